// The web page readers on hand-made pages that show each line rule, and on
// the example's own pages as the page maker writes them.
#include "dashboard/web/report/web_page_reader.h"

#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <string>

#include "dashboard/display/display_test_support.h"
#include "dashboard/web/display_canvas.h"
#include "dashboard/web/web_text.h"
#include "platform/runtime/item_file.h"
#include "platform/runtime/locale.h"

namespace dashboard::web::report {
namespace {

namespace fs = std::filesystem;

// One row of the GetParameterFromHtmLine table: the attribute name asked for, the tag text, and
// the value expected back.
struct ParameterCase {
    const char* name;
    const char* html;
    const char* expected;
};

class GetParameterTest : public ::testing::TestWithParam<ParameterCase> {};

TEST_P(GetParameterTest, ReadsTheQuotedValue) {
    const ParameterCase& c = GetParam();
    // The tag text is streamed so a failing row can be identified.
    EXPECT_EQ(GetParameterFromHtmLine(c.name, c.html), c.expected) << c.html;
}

// The rows cover spaces around "=", either quote, an upper-case name, and a name appearing inside
// another attribute's value, which is ignored. They also cover a name with no "=" or no quoted
// value, which gives "", and an unquoted value, which is skipped for the next quoted one, as src
// gives "#imagemap". A value cut off at the line's end is returned as far as it goes. In each case
// the quoted text comes back as written: doubled quotes are kept and entities are not decoded.
INSTANTIATE_TEST_SUITE_P(
    Table, GetParameterTest,
    ::testing::Values(ParameterCase{"href", "<area href =\"a b.htm\" target ='_self'", "a b.htm"},
                      ParameterCase{"HREF", "<area href='x.htm'>", "x.htm"},
                      ParameterCase{"alt", "<area alt=\"Tom's dial\" />", "Tom's dial"},
                      ParameterCase{"alt", "<area title=\"alt='no'\" alt='yes' />", "yes"},
                      ParameterCase{"alt", "<area alt />", ""},
                      ParameterCase{"alt", "<area alt 'x' />", ""},
                      ParameterCase{"src", "<img src=pic.jpg usemap='#imagemap'>", "#imagemap"},
                      ParameterCase{"src", "<img src=pic.jpg>", ""},
                      ParameterCase{"coords", "<area shape ='rect' coords ='1,2,3,4'", "1,2,3,4"},
                      ParameterCase{"id", "<a name='cat1' id='cat1'></a>", "cat1"},
                      ParameterCase{"alt", "<area alt=''", ""},
                      ParameterCase{"alt", "<area alt='a''b'", "a''b"},
                      ParameterCase{"alt", "<area alt='cut off", "cut off"},
                      ParameterCase{"target", "<area href='x' />", ""},
                      // Two names before one "=" share its value.
                      ParameterCase{"href", "<area href=alt='x' />", "x"},
                      ParameterCase{"alt", "<area href=alt='x' />", "x"},
                      // A "~" of the text itself runs on into the quoted value.
                      ParameterCase{"alt", "<area alt=~'x' />", "~'x"},
                      ParameterCase{"alt", "<area title='ALT=\"no\"' ALT=\"yes\" />", "yes"},
                      ParameterCase{"alt", "<area alt", ""}));

// HtmlText and LinkAddress encode text, and their decoders must give back each original exactly.
// That includes a text that already holds "&amp;", a bare "%", and a link with spaces, "#", "?",
// "<", ">" and "'".
TEST(WebTextDecoding, UndoesThePageMakersEscapes) {
    for (const std::string text : {"a & b", "<Tom's \"dial\">", "plain", "&amp; already", "100%"}) {
        EXPECT_EQ(HtmlTextDecoded(HtmlText(text)), text);
    }
    for (const std::string link : {"my dial's #1 <50%>?.htm", "/a b/c.htm", "plain.htm"}) {
        EXPECT_EQ(LinkAddressDecoded(LinkAddress(link)), link);
    }
    // A full address whose escapes are already in place passes through the link decoder unchanged.
    EXPECT_EQ(LinkAddressDecoded("http://host/a%20b#top"), "http://host/a%20b#top");
    // An unknown named entity and "&#9999;" are kept as written, while the decimal and hexadecimal
    // references here decode to the letters shown.
    EXPECT_EQ(HtmlTextDecoded("&unknown; &#9999; &#65;&#x42;"), "&unknown; &#9999; AB");
    // Percent signs not followed by two hex digits, including one cut off at the end, stay as they
    // are.
    EXPECT_EQ(LinkAddressDecoded("50%zz%4"), "50%zz%4");
}

// Writes a picture and its page into the root folder under the same stem.
// ReadDialsInfoFromHTMLFile is given the picture's path and reads the page beside it, as the error
// tests below show by removing the page.
class WebPageReaderTest : public display::testing::DisplayTest {
  protected:
    // A 200 x 100 JPEG with the page beside it.
    std::string WritePage(const std::string& body) {
        const fs::path jpeg = RootFolder() / "Dash_dsh.jpg";
        QImage image(200, 100, QImage::Format_RGB32);
        image.fill(Qt::white);
        // The picture is saved for real because the reader opens it. The margins expected below
        // are worked out from its 200 x 100 size.
        EXPECT_TRUE(image.save(QString::fromStdString(jpeg.string()), "JPEG"));
        platform::ReplaceFileAtomically((RootFolder() / "Dash_dsh.htm").string(), body);
        return jpeg.string();
    }
    // Root folder with a trailing "/", the prefix the reader puts before each relative link,
    // including an empty one.
    std::string Folder() const { return RootFolder().string() + "/"; }
};

// Opens the map named "imagemap", the only map name the dial reader accepts, as the damaged-page
// table shows.
constexpr const char* kMapLine = "<map id ='imagemap' name='imagemap'>\r\n";

// Builds one area tag over three CRLF-ended lines, with the coords and alt text single-quoted and
// the href double-quoted.
std::string Area(const std::string& coords, const std::string& href, const std::string& alt) {
    return "<area shape ='rect' coords ='" + coords + "'\r\n href =\"" + href + "\" target ='_self'\r\n alt='" +
           alt + "' />\r\n";
}

// Only the first two areas are dropped, and the look-alikes "Reduce to nothing" and "enlarge to
// all" are kept. Each kept area gives four CRLF lines: link, picture path, alt text, then
// "autosize" and the tab-enclosed margins. The margins are left;top;right;bottom in pixels times
// 0.75. For Sites at 10,20,110,70 that gives 10 × 0.75 = 7.5, 20 × 0.75 = 15, (200 − 110) × 0.75 =
// 67.5 and (100 − 70) × 0.75 = 22.5.
TEST_F(WebPageReaderTest, KeepsDialAreasAndDropsTheResizingButtons) {
    const std::string jpeg = WritePage(std::string("<html>\r\n") + kMapLine +
                                       Area("0,0,20,10", "Big_dsh.htm", "Enlarge to 1024x768") +
                                       Area("0,12,20,22", "Small_dsh.htm", "Reduce to 800x600") +
                                       Area("10,20,110,70", "Sites_dsh.htm", "Sites") +
                                       Area("30,0,200,100", "", "Reduce to nothing") +
                                       Area("0,0,200,100", "all.htm", "enlarge to all") + " </map>\r\n</html>\r\n");
    const std::string f = Folder();
    EXPECT_EQ(ReadDialsInfoFromHTMLFile(jpeg),
              f + "Sites_dsh.htm\r\n" + jpeg + "\r\nSites\r\nautosize\t7.5;15;67.5;22.5\t\r\n" +
                  f + "\r\n" + jpeg + "\r\nReduce to nothing\r\nautosize\t22.5;0;0;0\t\r\n" +
                  f + "all.htm\r\n" + jpeg + "\r\nenlarge to all\r\nautosize\t0;0;0;0\t\r\n");
}

// Covers upper-case tags and names, spaces inside the map tag, attributes in another order and
// split over lines, and bare LF line ends. The link's "%20" and "%23" decode to a space and "#",
// the alt text's entities decode, and "/abs/x.htm" gets no folder prefix. For 4,8,104,58 the right
// margin is (200 − 104) × 0.75 = 72.
TEST_F(WebPageReaderTest, ReadsTagsInAnyShapeAndOrder) {
    const std::string jpeg = WritePage(
        "<HTML>\n< MAP ID='ImageMap'  NAME = 'IMAGEMAP' >\n"
        "<AREA SHAPE='rect' alt=\"Tom's &lt;dial&gt;\"\n coords='4,8,104,58'\n href=\"a%20b%23c.htm\" />\n"
        "<area shape='rect' href='/abs/x.htm' coords='0,0,1,1' alt='one line' />\n</map>\n</html>\n");
    const std::string f = Folder();
    EXPECT_EQ(ReadDialsInfoFromHTMLFile(jpeg),
              f + "a b#c.htm\r\n" + jpeg + "\r\nTom's <dial>\r\nautosize\t3;6;72;31.5\t\r\n" +
                  "/abs/x.htm\r\n" + jpeg + "\r\none line\r\nautosize\t0;0;149.25;74.25\t\r\n");
}

// Under a locale with a comma decimal separator the margin numbers use commas, 0.75 becoming 0,75,
// while ";" still separates them.
TEST_F(WebPageReaderTest, CommaLocaleWritesCommaMargins) {
    platform::ScopedLocale comma(platform::CommaLocale());
    const std::string jpeg = WritePage(std::string(kMapLine) + Area("1,2,3,4", "x.htm", "x") + "</map>\r\n");
    EXPECT_NE(ReadDialsInfoFromHTMLFile(jpeg).find("autosize\t0,75;1,5;147,75;72\t\r\n"), std::string::npos);
}

// An alt text and a link that are one and the same quoted text: the alt text
// keeps its "%", the link its "&amp;".
TEST_F(WebPageReaderTest, ALinkAndAltTextSharingTheirTextReadEachAsItsOwn) {
    // href and alt share one quoted value here. The link decodes "%20" but keeps "&amp;", while
    // the alt text decodes the entity but keeps "%20".
    const std::string jpeg =
        WritePage(std::string(kMapLine) +
                  "<area shape='rect' coords='1,2,3,4' href=alt='a%20b&amp;c' />\r\n"
                  "</map>\r\n");
    EXPECT_EQ(
        ReadDialsInfoFromHTMLFile(jpeg),
        Folder() + "a b&amp;c\r\n" + jpeg + "\r\na%20b&c\r\nautosize\t0.75;1.5;147.75;72\t\r\n");
}

// Concatenates piece the given number of times, reserving the whole length up front.
std::string Repeated(const std::string& piece, std::size_t times) {
    std::string text;
    text.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i) text += piece;
    return text;
}

// A page with one huge line (here about 2 MB across a tag of three lines)
// reads the same areas as any other: the alt text decoded whole, the link
// with every step applied.
TEST_F(WebPageReaderTest, AHugeAreaTagReadsLikeAnyOther) {
    // 65536 copies give about 1.2 MB of alt text and about 700 KB of link. Each "a%20b/../c/"
    // decodes to "a b/../c/" and the ".." step removes "a b/", leaving "c/" per copy, so the link
    // comes out as the folder, then "c/" repeated, then "x.htm".
    constexpr std::size_t kTimes = 64 * 1024;
    const std::string jpeg =
        WritePage(std::string(kMapLine) + Area("10,20,110,70", "Sites_dsh.htm", "Sites") +
                  Area("1,2,3,4", Repeated("a%20b/../c/", kTimes) + "x.htm",
                       Repeated("Scrap &amp; rework ", kTimes)) +
                  "</map>\r\n");
    const std::string f = Folder();
    const std::string dials = ReadDialsInfoFromHTMLFile(jpeg);
    EXPECT_EQ(dials,
              f + "Sites_dsh.htm\r\n" + jpeg + "\r\nSites\r\nautosize\t7.5;15;67.5;22.5\t\r\n" + f +
                  Repeated("c/", kTimes) + "x.htm\r\n" + jpeg + "\r\n" +
                  Repeated("Scrap & rework ", kTimes) + "\r\nautosize\t0.75;1.5;147.75;72\t\r\n");
}

// A huge alt text (here about 2 MB) followed by many ordinary areas: the
// huge area and every one after it come out whole and in order.
TEST_F(WebPageReaderTest, AHugeAltTextFollowedByMoreAreasReadsLikeAnyOther) {
    // About 2.2 MB of alt text in one area, then 200 ordinary areas. The check is that reading
    // past one huge line neither loses nor reorders the areas after it.
    constexpr std::size_t kTimes = 128 * 1024;
    constexpr std::size_t kFollowers = 200;
    const std::string jpeg = WritePage(
        std::string(kMapLine) + Area("1,2,3,4", "x.htm", Repeated("Scrap and rework ", kTimes)) +
        Repeated(Area("10,20,110,70", "Sites_dsh.htm", "Sites"), kFollowers) + "</map>\r\n");
    const std::string f = Folder();
    EXPECT_EQ(ReadDialsInfoFromHTMLFile(jpeg),
              f + "x.htm\r\n" + jpeg + "\r\n" + Repeated("Scrap and rework ", kTimes) +
                  "\r\nautosize\t0.75;1.5;147.75;72\t\r\n" +
                  Repeated(f + "Sites_dsh.htm\r\n" + jpeg +
                               "\r\nSites\r\nautosize\t7.5;15;67.5;22.5\t\r\n",
                           kFollowers));
}

// ReadDashboardJpegsFromHTMLFile gives a count line, then four lines per picture: the page link,
// the picture path with "%20" decoded and the folder prefixed, an empty line, and "autosize". This
// long anchor name is appended after "#", whereas the anchor "cat0" in the tests below gives the
// bare page.
TEST_F(WebPageReaderTest, AHugePictureLineReadsLikeAnyOther) {
    constexpr std::size_t kTimes = 128 * 1024;
    WritePage("<body>\r\n   <IMG alt='' src=\"" + Repeated("Dash%20board/", kTimes) +
              "cat0.jpg\"  usemap ='#imagemapcat0' >\r\n<a name='" + Repeated("c", kTimes) +
              "' id='" + Repeated("c", kTimes) + "'></a>\r\n</body>\r\n");
    const std::string page = (RootFolder() / "Dash_dsh.htm").string();
    EXPECT_EQ(ReadDashboardJpegsFromHTMLFile(page, false),
              "1\r\n" + page + "#" + Repeated("c", kTimes) + "\r\n" + Folder() +
                  Repeated("Dash board/", kTimes) + "cat0.jpg\r\n\r\nautosize\r\n");
}

// The same for a huge picture name followed by many ordinary pictures.
TEST_F(WebPageReaderTest, AHugePictureLineFollowedByMorePicturesReadsLikeAnyOther) {
    constexpr std::size_t kTimes = 128 * 1024;
    constexpr std::size_t kFollowers = 200;
    WritePage("<body>\r\n   <IMG alt='' src=\"" + Repeated("Dash board ", kTimes) +
              "cat0.jpg\"  usemap ='#imagemapcat0' >\r\n<a name='cat0' id='cat0'></a>\r\n" +
              Repeated("   <IMG alt='' src=\"P%20cat1.jpg\"  usemap ='#imagemapcat1' >\r\n"
                       "<a name='cat1' id='cat1'></a>\r\n",
                       kFollowers) +
              "</body>\r\n");
    const std::string page = (RootFolder() / "Dash_dsh.htm").string();
    const std::string f = Folder();
    // The count line is kFollowers + 1, here 201: the huge picture plus each follower.
    EXPECT_EQ(ReadDashboardJpegsFromHTMLFile(page, false),
              std::to_string(kFollowers + 1) + "\r\n" + page + "\r\n" + f +
                  Repeated("Dash board ", kTimes) + "cat0.jpg\r\n\r\nautosize\r\n" +
                  Repeated(page + "#cat1\r\n" + f + "P cat1.jpg\r\n\r\nautosize\r\n", kFollowers));
}

struct DamagedCase {
    const char* what;
    const char* page;
    const char* problem;  // what the reader says is wrong, after the page's name
};

// Combines the page-writing fixture with the table of damaged pages.
class DamagedPageTest : public WebPageReaderTest,
                        public ::testing::WithParamInterface<DamagedCase> {};

// A damaged page gives the empty result and says what is wrong with it;
// nothing is raised out of the reader.
TEST_P(DamagedPageTest, GivesAnEmptyResultAndSaysWhatIsWrong) {
    const DamagedCase& c = GetParam();
    const std::string jpeg = WritePage(c.page);
    std::string problem;
    // Starts as "not read" so an empty result proves the reader's return value was assigned.
    std::string dials = "not read";
    EXPECT_NO_THROW(dials = ReadDialsInfoFromHTMLFile(jpeg, &problem)) << c.what;
    EXPECT_EQ(dials, "") << c.what;
    EXPECT_EQ(problem, "The page \"" + (RootFolder() / "Dash_dsh.htm").string() +
                           "\" is damaged: " + c.problem)
        << c.what;
    // Called again without a problem string, which must not throw either.
    EXPECT_NO_THROW(dials = ReadDialsInfoFromHTMLFile(jpeg)) << c.what;
}

// Each row gives the damage, the page text, and what follows "is damaged: ". The map must be named
// "imagemap", an area tag must close and be followed by more of the page, coords must be exactly
// four numbers, and each must fit a picture. In that last case the quoted coordinates are cut
// short with "..." and "(Overflow)" is added.
INSTANTIATE_TEST_SUITE_P(
    Table, DamagedPageTest,
    ::testing::Values(
        DamagedCase{"another map name",
                    "<map id='imagemapcat1' name='imagemapcat1'>\r\n"
                    "<area shape='rect' coords='1,2,3,4' href='x' alt='x' />\r\n</map>\r\n",
                    "it holds no image map named \"imagemap\"."},
        DamagedCase{"no map", "<html></html>\r\n", "it holds no image map named \"imagemap\"."},
        DamagedCase{
            "cut-off area",
            "<map id='imagemap' name='imagemap'>\r\n<area shape='rect' coords='1,2,3,4'\r\n",
            "it ends inside an area tag."},
        DamagedCase{"area on the last line",
                    "<map id='imagemap' name='imagemap'>\r\n<area shape='rect' coords='1,2,3,4' "
                    "href='x' alt='x' />",
                    "it ends right after an area tag, without the end of its map."},
        DamagedCase{"three coords",
                    "<map id='imagemap' name='imagemap'>\r\n<area shape='rect' coords='1,2,3' "
                    "href='x' alt='x' "
                    "/>\r\n</map>\r\n",
                    "the area coordinates \"1,2,3\" are not four numbers."},
        DamagedCase{"five coords",
                    "<map id='imagemap' name='imagemap'>\r\n<area shape='rect' coords='1,2,3,4,5' "
                    "href='x' alt='x' "
                    "/>\r\n</map>\r\n",
                    "the area coordinates \"1,2,3,4,5\" are not four numbers."},
        DamagedCase{"words in coords",
                    "<map id='imagemap' name='imagemap'>\r\n<area shape='rect' coords='1,a,3,4' "
                    "href='x' alt='x' "
                    "/>\r\n</map>\r\n",
                    "the area coordinates \"1,a,3,4\" are not four numbers."},
        // A coordinate no Single holds, quoted only in part.
        DamagedCase{"huge coordinate",
                    "<map id='imagemap' name='imagemap'>\r\n<area shape='rect' coords='"
                    "1,2000000000000000000000000000000000000000000000000000000000000000000000,30,"
                    "20' href='x' alt='x' "
                    "/>\r\n</map>\r\n",
                    "the area coordinates \"1,20000000000000000000000000000000000000...\" lie "
                    "outside any picture "
                    "(Overflow)."},
        DamagedCase{"huge negative right edge",
                    "<map id='imagemap' name='imagemap'>\r\n<area shape='rect' "
                    "coords='1,2,-1E+308,4' href='x' "
                    "alt='x' />\r\n</map>\r\n",
                    "the area coordinates \"1,2,-1E+308,4\" lie outside any picture (Overflow)."}));

// A page whose last line holds a picture is damaged, and the earlier complete picture is not
// returned either, so the whole result is empty.
TEST_F(WebPageReaderTest, APageEndingOnAPictureLineIsDamaged) {
    WritePage("<body>\r\n<img src='a.jpg'>\r\n<p></p>\r\n<img src='b.jpg'>");
    const std::string page = (RootFolder() / "Dash_dsh.htm").string();
    std::string problem;
    EXPECT_EQ(ReadDashboardJpegsFromHTMLFile(page, false, &problem), "");
    EXPECT_EQ(problem, "The page \"" + page + "\" is damaged: it ends on a picture's line.");
}

// A missing page is named with "could not be read" and the error text. For a missing picture only
// the start of the message is checked.
TEST_F(WebPageReaderTest, AFileThatCannotBeReadIsNamed) {
    const std::string jpeg = WritePage("");
    fs::remove(RootFolder() / "Dash_dsh.htm");
    std::string problem;
    EXPECT_EQ(ReadDialsInfoFromHTMLFile(jpeg, &problem), "");
    EXPECT_EQ(problem, "The page \"" + (RootFolder() / "Dash_dsh.htm").string() +
                           "\" could not be read: File not found");
    const std::string missing = (RootFolder() / "none.jpg").string();
    EXPECT_EQ(ReadDialsInfoFromHTMLFile(missing, &problem), "");
    EXPECT_EQ(problem.rfind("The picture \"" + missing + "\" could not be read: ", 0), 0u)
        << problem;
}

// Without a problem string the same failures still give empty text.
TEST_F(WebPageReaderTest, MissingPictureOrPageGivesNothing) {
    EXPECT_EQ(ReadDialsInfoFromHTMLFile((RootFolder() / "none.jpg").string()), "");
    const std::string jpeg = WritePage("");
    fs::remove(RootFolder() / "Dash_dsh.htm");
    EXPECT_EQ(ReadDialsInfoFromHTMLFile(jpeg), "");
    EXPECT_EQ(ReadDashboardJpegsFromHTMLFile((RootFolder() / "none.htm").string(), false), "");
}

TEST_F(WebPageReaderTest, ParetoPicturesLinkToTheirAnchors) {
    WritePage("<body>\r\n   <IMG alt='' src=\"P%20cat0.jpg\"  usemap ='#imagemapcat0' >\r\n"
              "<a name='cat0' id='cat0'></a>\r\n<p></p>\r\n"
              "   <IMG alt='' src=\"P%20cat1.jpg\"  usemap ='#imagemapcat1' >\r\n"
              "<a name='cat1' id='cat1'></a>\r\n</body>\r\n");
    const std::string page = (RootFolder() / "Dash_dsh.htm").string();
    const std::string f = Folder();
    // With false the first picture links to the bare page and the second to "#cat1", each with its
    // decoded picture path.
    EXPECT_EQ(ReadDashboardJpegsFromHTMLFile(page, false),
              "2\r\n" + page + "\r\n" + f + "P cat0.jpg\r\n\r\nautosize\r\n" + page + "#cat1\r\n" + f +
                  "P cat1.jpg\r\n\r\nautosize\r\n");
    // With true every link line is empty while the picture lines stay.
    EXPECT_EQ(ReadDashboardJpegsFromHTMLFile(page, true),
              "2\r\n\r\n" + f + "P cat0.jpg\r\n\r\nautosize\r\n\r\n" + f + "P cat1.jpg\r\n\r\nautosize\r\n");
}

// The example's own pages: every dial comes back with the link the page maker
// wrote, cut from the picture inside its edges.
TEST_F(WebPageReaderTest, ExamplePagesRoundTrip) {
    // Works on a fresh copy of the example, whose pages are written by the page maker through a
    // hidden display.
    const fs::path folder = OpenExampleCopy();
    ASSERT_TRUE(MakeWebPageViaHiddenDisplay(Doc()));
    const std::string jpeg = (folder / "Example_dsh.jpg").string();
    const std::string dials = ReadDialsInfoFromHTMLFile(jpeg);
    ASSERT_FALSE(dials.empty());
    // Counts the dials in use from 0 through intHighestDial inclusive. Each must give exactly one
    // area, counted by the "\r\nautosize\t" that begins every area's last line.
    Integer inUse = 0;
    for (Integer i = 0; i <= Doc().intHighestDial; ++i) inUse += Doc().IsDialInUse(i) ? 1 : 0;
    std::size_t areas = 0;
    for (std::size_t at = dials.find("\r\nautosize\t"); at != std::string::npos;
         at = dials.find("\r\nautosize\t", at + 1)) {
        ++areas;
    }
    EXPECT_EQ(areas, static_cast<std::size_t>(inUse));
    EXPECT_NE(dials.find((folder / "Sites_dsh.htm").string() + "\r\n" + jpeg + "\r\n"), std::string::npos);
    EXPECT_NE(dials.find((folder / "Defects.htm").string() + "\r\n" + jpeg + "\r\n"), std::string::npos);
    // None of the page maker's resizing buttons survive the reader.
    EXPECT_EQ(dials.find("Enlarge to"), std::string::npos);
    const std::string page = (folder / "Example_dsh.htm").string();
    // The main page holds one picture, the dashboard's own JPEG, linked to the page with no
    // anchor.
    EXPECT_EQ(ReadDashboardJpegsFromHTMLFile(page, false),
              "1\r\n" + page + "\r\n" + jpeg + "\r\n\r\nautosize\r\n");
}

}  // namespace
}  // namespace dashboard::web::report
