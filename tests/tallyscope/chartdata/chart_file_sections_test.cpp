// The optional sections of a version 1.08 chart file, one case per section:
// a small individuals chart (points 12, 14, 13, only the first counted;
// labels a, b, c; one split) followed by the section, read into the fields it
// names.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <set>
#include <string>

#include "chart_file_test_support.h"
#include "platform/runtime/dates.h"
#include "platform/stores/settings.h"
#include "tallyscope/chartdata/chart_file_format.h"

namespace tallyscope::chart_tests {
namespace {

using Check = std::function<void(const WorkingChart&)>;

// One parameter of the section suite: the keyword line and body are fed to SmallChart108, the read
// goes through ReadText, and the case passes when the reader reports no error, returns loadState
// and check accepts the working chart.
struct SectionCase {
    // Also the test name through Name, so it must be unique within its instantiation and hold only
    // letters, digits or underscores, as gtest requires of parameter names.
    const char* name;
    // Becomes the line right after the version header; each keyword sits between blanks, and
    // several keywords may share the line, as in " xv newxv ".
    std::string keywordLine;
    // Appended after the small chart's last line ("3,0"), so it is read where that chart's fixed
    // part ends; an empty body tests a keyword that carries no lines.
    std::string body;
    // Runs only after the read succeeded, on the chart the fixture's C() returns.
    Check check;
    // The state ReadText hands back; 0 unless a case expects the reader to report something else,
    // as the statscalcchangedci01 and datapointchangedci232 cases do with 1 and 2.
    Integer loadState = 0;
};

// Names each instance after the case, e.g. Basic/PresentSectionTest.ReadsIntoItsFields/xv, so a
// failure points at one section.
std::string Name(const ::testing::TestParamInfo<SectionCase>& info) { return info.param.name; }
// Lets gtest print a failing parameter by its name instead of dumping the raw bytes of the struct
// and its std::function.
void PrintTo(const SectionCase& section, std::ostream* out) { *out << section.name; }

// ChartFileTest supplies the reset and the reader calls; WithParamInterface adds GetParam for the
// SectionCase.
class PresentSectionTest : public ChartFileTest,
                           public ::testing::WithParamInterface<SectionCase> {};

// One body serves every SectionCase table below; each INSTANTIATE line runs it once per entry.
TEST_P(PresentSectionTest, ReadsIntoItsFields) {
    const SectionCase& section = GetParam();
    // ReadText clears the chart error, frees record 0 and resets the working chart first, so no
    // field is left from an earlier case; it returns -99 if the reader never set the state.
    const Integer state = ReadText(SmallChart108(section.keywordLine, section.body));
    // Stops the case on a reader error and prints the prompts the reader queued, since the field
    // checks after a failed read would only add noise.
    ASSERT_EQ(C().lngChartError, 0) << ::testing::PrintToString(MessageTexts());
    EXPECT_EQ(state, section.loadState) << "the whole section is read, nothing after it";
    // Runs after the state check, so a section that stopped early is reported before its fields
    // are.
    section.check(C());
}

// Sections that hold plain values, each read on its own into one or a few fields.
const SectionCase kBasicSections[] = {
    {"xv", " xv ", Lines({"1"}),
     [](const WorkingChart& c) {
         EXPECT_EQ(c.XV, 1);
         EXPECT_EQ(c.NewXV(0), 1);  // the last split carries on without " newxv "
     }},
    {"dp", " dp ", Lines({"2,3,0,4"}),
     [](const WorkingChart& c) {
         // The four values of the row land at positions 1 to 4 in file order, so DecPl counts from
         // 1.
         EXPECT_EQ(c.DecPl(1), 2);
         EXPECT_EQ(c.DecPl(2), 3);
         EXPECT_EQ(c.DecPl(3), 0);
         EXPECT_EQ(c.DecPl(4), 4);
     }},
    {"dpDisplayCodeBelow3", " dp ", Lines({"2,3,0,2"}),
     [](const WorkingChart& c) {
         // The same row as above with the fourth value 2 instead of 4: the second value, still 3
         // in the file, reads back as -1 while the fourth keeps its 2.
         EXPECT_EQ(c.DecPl(2), -1);
         EXPECT_EQ(c.DecPl(4), 2);
     }},
    {"nl", " nl ", Lines({"-1"}), [](const WorkingChart& c) { EXPECT_EQ(c.NegLcl, -1); }},
    {"secondFlags", " 2ndcoli% ", Lines({"-1,1,0"}),
     [](const WorkingChart& c) {
         // Still 1 from the chart's own row "14,1", not from the section, which fills only PGVI.
         EXPECT_EQ(c.RDataI(1), 1);
         EXPECT_EQ(c.PGVI(0), -1);  // both count
         EXPECT_EQ(c.PGVI(1), 1);   // both present, not counted
         EXPECT_EQ(c.PGVI(2), 0);
     }},
    {"percent", " percent ", Lines({"-1"}),
     [](const WorkingChart& c) { EXPECT_EQ(c.Percent, -1); }},
    {"symb", " symb ", Lines({"\"ab\",3,4,5"}),
     [](const WorkingChart& c) {
         // The quoted text is unquoted into Symb, and the three numbers after it fill Symbol from
         // index 0.
         EXPECT_EQ(c.Symb, "ab");
         EXPECT_EQ(c.Symbol(0), 3);
         EXPECT_EQ(c.Symbol(2), 5);
     }},
    {"haxl", " haxl ", Lines({"3,1", "\"12\",\"3\",\"2004\",\"\",\"\",\"\",\"\",\"\",\"\",\"x\""}),
     [](const WorkingChart& c) {
         // The first row gives the two numbers; the second holds ten quoted labels read into HAxlD
         // from 1, empty quotes included, so the tenth, "x", lands at 10.
         EXPECT_EQ(c.HAxLT, 3);
         EXPECT_EQ(c.HAxLNew, 1);
         EXPECT_EQ(c.HAxlD(1), "12");
         EXPECT_EQ(c.HAxlD(3), "2004");
         EXPECT_EQ(c.HAxlD(10), "x");
     }},
    {"symbtran", " symbtran ", Lines({"0"}),
     [](const WorkingChart& c) { EXPECT_EQ(c.SymbTran, 0); }},
    {"lineartrend", " lineartrend ", Lines({"1.5"}),
     [](const WorkingChart& c) {
         // 1.5 is exact as a float, so the equality check is safe from rounding.
         EXPECT_EQ(c.LTGrad(1), 1.5f);
         // Without " blntrendforsplits " the old trend chart becomes an
         // individuals chart whose split is a trend.
         EXPECT_EQ(c.CType, chart_type::kIndividuals);
         EXPECT_EQ(c.blnTrend(1), kTrue);
     }},
    {"laterValuesOfAnIndividualsChart", " 11-20ss ", Lines({"20,-1", "21,1"}),
     [](const WorkingChart& c) {
         // For other chart types than the subgroup chart the section starts
         // after observation 0.
         EXPECT_EQ(c.XData(0), 12);
         // The section's two rows land at observations 1 and 2, replacing 14 and the flag of 13
         // from the chart part.
         EXPECT_EQ(c.XData(1), 20);
         // The flag comes from the second row "21,1".
         EXPECT_EQ(c.XDataI(2), 1);
     }},
    {"dpflag", " dpflag ", Lines({"1"}), [](const WorkingChart& c) { EXPECT_EQ(c.DPFlag, 1); }},
    {"colsfonts", " colsfonts ",
     Lines({"1,2,3,4,5,6", "7,8,9,10,11,12", "13,14,15,16", "-1,0", "\"Title font\",18,-1,0,0,0",
            "\"V\",12,0,-1,0,0", "\"L\",13,0,0,-1,0", "\"H\",14,0,0,0,-1",
            "\"Labels\",9.5,-1,0,0,0", "\"S\",8,0,0,0,0", "\"G\",7,0,0,0,-1"}),
     [](const WorkingChart& c) {
         // Every colour and font item is a distinct value, so a field read into the wrong place
         // shows up: row one gives Title to Axes colours 1 to 6, row two Line to DP colours 7 to
         // 12.
         EXPECT_EQ(c.TitleCol, 1);
         EXPECT_EQ(c.AxesCol, 6);
         // First item of the second row.
         EXPECT_EQ(c.LineCol, 7);
         EXPECT_EQ(c.DPCol, 12);
         // Row three gives Grid, Stats and graph-text colours 13 to 16.
         EXPECT_EQ(c.GridCol, 13);
         EXPECT_EQ(c.StatsCol, 15);
         EXPECT_EQ(c.GTextCol, 16);
         // Row four "-1,0" gives StatsUseCol then TitleBox.
         EXPECT_EQ(c.StatsUseCol, -1);
         EXPECT_EQ(c.TitleBox, 0);
         // Seven font rows follow in the order title, vertical axis, L axis, horizontal axis,
         // labels, stats and graph text, each as name, size and four flags.
         EXPECT_EQ(c.TitleFName, "Title font");
         // The -1 in the fourth place of the "V" row sets italic; the fifth place is underline and
         // the sixth strike, as the next two checks show.
         EXPECT_EQ(c.VAxisFItalic, -1);
         EXPECT_EQ(c.LAxisFUnder, -1);
         EXPECT_EQ(c.HAxisFStrike, -1);
         EXPECT_EQ(c.HAxLFName, "Labels");
         // The labels font keeps a fractional size.
         EXPECT_EQ(c.HAxlFSize, 9.5f);
         EXPECT_EQ(c.StatsFSize, 8);
         EXPECT_EQ(c.GTextFName, "G");
         EXPECT_EQ(c.GTextFStrike, -1);
     }},
    {"cusum", " cusum ", Lines({"10"}),
     [](const WorkingChart& c) {
         // Reading the section turns the individuals chart into a cusum chart.
         EXPECT_EQ(c.CType, chart_type::kCusum);
         EXPECT_EQ(c.CusumTarget, 10);
         // Only the first point counts, so each later value is its difference from the target
         // added to GV(0) rather than a running sum.
         EXPECT_EQ(c.GV(0), 2);  // 12 - 10
         EXPECT_EQ(c.GV(1), 6);  // 2 + 4, not carried on
         EXPECT_EQ(c.GV(2), 5);  // 2 + 3
     }},
};
// Basic prefixes the names of the instances built from kBasicSections.
INSTANTIATE_TEST_SUITE_P(Basic, PresentSectionTest, ::testing::ValuesIn(kBasicSections), Name);

// Sections about reference lines, splits, limits, tolerances, texts and omitted points.
const SectionCase kLimitSections[] = {
    {"service", " service ", Lines({"1.5,2.5,-1,-1,0,0,1"}),
     [](const WorkingChart& c) {
         // Old reference lines become reference lines of one segment; the
         // zero line is drawn again without " newreflines ".
         EXPECT_EQ(c.intNumberSegments1Based(1), 1);
         EXPECT_EQ(c.sngRefLineValueAtStartOfSegment(1, 1), 1.5f);
         EXPECT_EQ(c.sngRefLineValueAtEndOfSegment(2, 1), 2.5f);
         EXPECT_EQ(c.intRefLineGroupGType(2), 1);
         EXPECT_EQ(c.intRefLineSegmentUntilHaxL(2, 1), -1);
         EXPECT_EQ(c.ZeroLine, kTrue);
     }},
    {"splitinfo", " splitinfo ", Lines({"2", "1,-1,0,.5", "3,0,-1,0", "-1", "20,15,10", "5,3,1"}),
     [](const WorkingChart& c) {
         // The count 2 is followed by one row per split; Split counts from 1 while SplitRun and
         // SplitNone count from 0, so row one's -1 lands in SplitRun(0) and row two's -1 in
         // SplitNone(1).
         EXPECT_EQ(c.SplitP, 2);
         EXPECT_EQ(c.Split(1), 1);
         EXPECT_EQ(c.Split(2), 3);
         EXPECT_EQ(c.SplitRun(0), -1);
         EXPECT_EQ(c.SplitNone(1), -1);
         // The lone "-1" line switches manual limits on; the two rows after it are upper, middle
         // and lower limits for indexes 0 and 1.
         EXPECT_EQ(c.ManualLim, -1);
         EXPECT_EQ(c.ManualUcl(0), 20);
         EXPECT_EQ(c.ManualMx(0), 15);
         EXPECT_EQ(c.ManualLcl(1), 1);
     }},
    {"movrange", " movrange ", Lines({"1,9", "Ranges", "mm"}),
     [](const WorkingChart& c) {
         // The pair and the two unquoted lines all land at index 1: lower limit first, then upper,
         // title and vertical axis text.
         EXPECT_EQ(c.Llim(1), 1);
         EXPECT_EQ(c.Ulim(1), 9);
         EXPECT_EQ(c.Title(1), "Ranges");
         EXPECT_EQ(c.VAxis(1), "mm");
     }},
    {"capability", " capability ", Lines({"16,10"}),
     [](const WorkingChart& c) {
         // The row "16,10" makes one pair, upper tolerance first.
         EXPECT_EQ(c.intNumberTolerancePairs1Based, 1);
         EXPECT_EQ(c.sngUppTol(1), 16);
         EXPECT_EQ(c.sngLowTol(1), 10);
     }},
    {"sgpstandev", " sgpstandev ", "", [](const WorkingChart& c) { EXPECT_EQ(c.SubGpSd, kTrue); }},
    {"partitions", " partitions ", Lines({"2,0", "5"}),
     [](const WorkingChart& c) {
         // The first row gives the partition count and the second flag; the third item comes from
         // its own line.
         EXPECT_EQ(c.intPartitions, 2);
         EXPECT_EQ(c.blnPartition2, 0);
         EXPECT_EQ(c.blnPartition3, 5);  // a plain item, not a flag
     }},
    {"graphtext", " graphtext ",
     Lines({"2", "High, again", "1,15,1,14", "0", "Low", "2,9,2,10", "1"}),
     [](const WorkingChart& c) {
         // The count line is followed by three lines per text: the text itself, taken whole so its
         // comma stays, four coordinates, and its graph type.
         EXPECT_EQ(c.NumGraphText, 2);
         EXPECT_EQ(c.GraphTextStr(1), "High, again");
         // The second coordinate of "1,15,1,14".
         EXPECT_EQ(c.GTextY(1), 15);
         // The fourth coordinate of the second text's "2,9,2,10".
         EXPECT_EQ(c.ToLineY(2), 10);
         EXPECT_EQ(c.GTextGType(2), 1);
         // Without " graphtextindividualfonts " every text has the chart's
         // graph-text font.
         EXPECT_EQ(c.GraphTextIndividual_FName(2), c.GTextFName);
         EXPECT_EQ(c.GraphTextIndividual_FSize(2), c.GTextFSize);
         EXPECT_EQ(c.GraphTextIndividual_Col(2), c.GTextCol);
     }},
    {"locked", " locked ", "", [](const WorkingChart& c) { EXPECT_EQ(c.blnLocked, kTrue); }},
    {"omissions", " omissions ", Lines({"anything", "omissions", "3,2", "7,0"}),
     [](const WorkingChart& c) {
         // The list has a fixed length of 100 characters whatever the number of rows read.
         ASSERT_EQ(c.Omissions.size(), 100u);
         // Each row a,b gives two characters, the second being a: "3,2" gives 4 then 3, "7,0"
         // gives 0 then 7; the stray first line is not taken as an entry.
         EXPECT_EQ(c.Omissions.substr(0, 4), std::string("\x04\x03\x00\x07", 4));
         // The list ends after the rows read: NUL pairs, not blanks (a blank
         // pair is an entry: 32 extra steps at point 32).
         EXPECT_EQ(c.Omissions.substr(4), std::string(96, '\0'));
     }},
    {"omissionsWithAHighSecondCharacter", " omissions ", Lines({"omissions", "255,1", "1,0"}),
     [](const WorkingChart& c) {
         // n = 255 + 512 = 767: characters 2 and 255.
         EXPECT_EQ(c.Omissions.substr(0, 4), std::string("\x02\xFF\x00\x01", 4));
     }},
};
// Limits prefixes the names of the instances built from kLimitSections.
INSTANTIATE_TEST_SUITE_P(Limits, PresentSectionTest, ::testing::ValuesIn(kLimitSections), Name);

// Sections that carry per-point data, dates and newer forms of older sections.
const SectionCase kPointSections[] = {
    {"dates", " dates ", Lines({"dates", "#2004-03-15 14:30:00#,#2004-04-01#"}),
     [](const WorkingChart& c) {
         // The line after "dates" holds two date literals between # signs; the first keeps its
         // time of day.
         EXPECT_EQ(c.dteCreated,
                   platform::DateSerial(2004, 3, 15) + platform::TimeSerial(14, 30, 0));
         // A literal without a time reads as midnight of that day.
         EXPECT_EQ(c.dteSecondDate, platform::DateSerial(2004, 4, 1));
     }},
    {"service34", " service34 ", Lines({"service34", "7,8", "0,-1", "0,1"}),
     [](const WorkingChart& c) {
         EXPECT_EQ(c.intNumberSegments1Based(3), 0);  // off
         EXPECT_EQ(c.intNumberSegments1Based(4), 1);
         EXPECT_EQ(c.sngRefLineValueAtStartOfSegment(4, 1), 8);
         EXPECT_EQ(c.intRefLineGroupGType(4), 1);
     }},
    {"importdescription", " importdescription ", Lines({"x", "From the log, daily"}),
     [](const WorkingChart& c) { EXPECT_EQ(c.ImportDescription, "From the log, daily"); }},
    {"lognos", " lognos ", Lines({"x", "Lot number", "-1", "L1", "L2", "L3"}),
     [](const WorkingChart& c) {
         // After the "x" line come the title, the on/off flag, then one label per point, three
         // here.
         EXPECT_EQ(c.LogNosTitle, "Lot number");
         EXPECT_EQ(c.blnLogNos, -1);
         // Labels fill LogNos from 0, in point order.
         EXPECT_EQ(c.LogNos(0), "L1");
         EXPECT_EQ(c.LogNos(2), "L3");
     }},
    {"lognosOff", " lognos ", Lines({"x", "Lot", "0"}),
     [](const WorkingChart& c) { EXPECT_EQ(c.blnLogNos, 0); }},
    {"comments", " comments ", Lines({"x", "first, with a comma", "", "\"third\""}),
     [](const WorkingChart& c) {
         // One line per point, taken whole: commas stay, an empty line gives an empty comment.
         EXPECT_EQ(c.Comments(0), "first, with a comma");
         EXPECT_EQ(c.Comments(1), "");
         EXPECT_EQ(c.Comments(2), "\"third\"");  // a line keeps its quotes
     }},
    {"realsdcapab", " capability realsdcapab ", Lines({"16,10"}),
     [](const WorkingChart& c) { EXPECT_EQ(c.UseRealSDCapab, kTrue); }},
    {"pointcolour", " pointcolour ", Lines({"x", "-1,255,16777215"}),
     [](const WorkingChart& c) {
         // One row of three colours, one per point from index 0; 16777215 fits, so the full range
         // of a colour value is read.
         EXPECT_EQ(c.PointColour(0), -1);
         EXPECT_EQ(c.PointColour(2), 16777215);
     }},
    {"reftolcol", " service reftolcol ",
     Lines({"1.5,2.5,-1,-1,0,0,1", "x", "\"Courier\"", "9,-1,0,0,-1", "11,12,13,14", "0,0,5", "One",
            "Two", "Three", "Four"}),
     [](const WorkingChart& c) {
         // The service row comes first, then after the "x" line the quoted font name, a row of
         // size and four flags, four colours, three switches, and four line texts.
         EXPECT_EQ(c.ReferenceFName, "Courier");
         EXPECT_EQ(c.ReferenceFSize, 9);
         EXPECT_EQ(c.ReferenceFBold, -1);
         EXPECT_EQ(c.ReferenceFStrike, -1);
         // The fourth of the four colours "11,12,13,14".
         EXPECT_EQ(c.TolCol, 14);
         EXPECT_EQ(c.blnRefLinesUseRefFont, 0);
         // The third switch is stored as read, 5, not folded to a flag.
         EXPECT_EQ(c.blnRefTolColFlag3, 5);
         // Old line 2 keeps its colour and text on its way to a new line.
         EXPECT_EQ(c.lngRefLineColour(2, 1), 11);
         // The four text lines fill strRefLineText from 1.
         EXPECT_EQ(c.strRefLineText(1), "One");
         EXPECT_EQ(c.strRefLineText(2), "Two");
     }},
    {"subgplineartrendOfAnIndividualsChart", " subgplineartrend ", "",
     [](const WorkingChart& c) {
         // The section still leaves nothing set on an individuals chart, in the flag and in the
         // first split's trend.
         EXPECT_EQ(c.SubGpLinearTrend, kFalse);  // cleared once read
         EXPECT_EQ(c.blnTrend(1), kFalse);
     }},
    {"graphtext2", " graphtext graphtext2 ",
     Lines({"1", "Old", "1,2,3,4", "0", "x", "2", "New one", "5,6,7,8", "1", "New two",
            "9,10,11,12", "0"}),
     [](const WorkingChart& c) {
         // One old text plus two new ones; the new texts take the first places and the old one
         // moves to the end.
         EXPECT_EQ(c.NumGraphText, 3);
         EXPECT_EQ(c.GraphTextStr(1), "New one");
         EXPECT_EQ(c.GraphTextStr(2), "New two");
         EXPECT_EQ(c.GraphTextStr(3), "Old");
         // The moved text keeps the coordinates "1,2,3,4" it had in the old block.
         EXPECT_EQ(c.GTextX(3), 1);
         EXPECT_EQ(c.ToLineY(3), 4);
         // The "1" after "5,6,7,8" is the first new text's graph type.
         EXPECT_EQ(c.GTextGType(1), 1);
     }},
    {"newxv", " xv newxv ", Lines({"1", "x", "-1,0"}),
     [](const WorkingChart& c) {
         // The row after "x" fills NewXV from 0, replacing the value the xv case shows coming from
         // XV.
         EXPECT_EQ(c.NewXV(0), -1);
         EXPECT_EQ(c.NewXV(1), 0);
     }},
};
INSTANTIATE_TEST_SUITE_P(Points, PresentSectionTest, ::testing::ValuesIn(kPointSections), Name);

// Sections that link the chart to external data, add-ons and display options.
const SectionCase kExternalSections[] = {
    {"databaseOfAnotherKind", " database ",
     Lines({"x",        "4",       "data.txt", "T",     "Index", "Label",    "Values",
            "Question", "Comment", "Symbols",  "17",    "5",     "SELECT 1", "-1,0",
            "filter",   "2,-1,0",  "before",   "after", "20",    "3",        "4"}),
     [](const WorkingChart& c) {
         // Type 4 is followed by file name, table, index, label, chart, question, comment and
         // symbol fields, then the rest of the settings, each on its own line.
         EXPECT_EQ(c.ExDataFileType, 4);
         EXPECT_EQ(c.ExDataFileName, "data.txt");
         EXPECT_EQ(c.ExDataLabelField, "Label");
         EXPECT_EQ(c.ExDataChartFields(0), "Values");
         EXPECT_EQ(c.ExDataCommentsFields(0), "Comment");
         EXPECT_EQ(c.ExDataSymbolField, "Symbols");
         // The last index stays text, while the position after it is read as a number.
         EXPECT_EQ(c.ExDataLastIndex, "17");
         EXPECT_EQ(c.ExDataLastHAxLPosition, 5);
         EXPECT_EQ(c.ExDataSQL, "SELECT 1");
         // First of "-1,0"; the row "2,-1,0" later gives the sort field and then ExDataZeroIsX.
         EXPECT_EQ(c.ExDataUserSQL, -1);
         EXPECT_EQ(c.ExDataLabelFilter, "filter");
         EXPECT_EQ(c.ExDataSortByFieldNumber, 2);
         EXPECT_EQ(c.ExDataZeroIsX, -1);
         EXPECT_EQ(c.ExDataOtherBeforeFileName, "before");
         EXPECT_EQ(c.ExDataOtherAfterFileName, "after");
         // End and start indexes stay text; the start position after them is numeric.
         EXPECT_EQ(c.ExDataEndIndex, "20");
         EXPECT_EQ(c.ExDataStartIndex, "3");
         EXPECT_EQ(c.ExDataStartHaxlPosition, 4);
         // Without " exdatastartnext " a chart with an end index updates
         // from the start.
         EXPECT_EQ(c.ExDatablnUpdateFROM1stInExternalData, kTrue);
         EXPECT_EQ(c.ExDatablnUpdateINTO1stInKV, kTrue);
     }},
    {"databaseWithoutFile", " xv database ", Lines({"1", "x", "0"}),
     [](const WorkingChart& c) {
         // With type 0 no further database lines follow, so "x" and "0" end the section.
         EXPECT_EQ(c.ExDataFileType, 0);
         // The xv value read first survives the database section.
         EXPECT_EQ(c.XV, 1);  // nothing more was read for the database
     }},
    {"datawithlabels", " datawithlabels ", Lines({"x", "-1,0"}),
     [](const WorkingChart& c) {
         // The row after "x" gives both switches in order.
         EXPECT_EQ(c.AddDataToLabels, -1);
         EXPECT_EQ(c.AlignLabels, 0);
     }},
    {"autotextdirection", " autotextdirection ", Lines({"x", "5"}),
     [](const WorkingChart& c) { EXPECT_EQ(c.AutoTextDirection, kTrue); }},
    {"nexthaxltodiagnose", " nexthaxltodiagnose ", Lines({"x", "7"}),
     [](const WorkingChart& c) { EXPECT_EQ(c.NextHAxLToDiagnose, 7); }},
    {"dotplotlastsplitoptions", " dotplotlastsplitoptions ", Lines({"x", "2"}),
     [](const WorkingChart& c) { EXPECT_EQ(c.intDotPlotLastSplitOptions, 2); }},
    {"blnzfactor", " blnzfactor newcapability ", Lines({"x", "0", "0,0,0"}),
     [](const WorkingChart& c) { EXPECT_EQ(c.blnZFactor, 0); }},
    {"dbsheetfieldnames", " dbsheetfieldnames ", Lines({"x", "A1:C1"}),
     [](const WorkingChart& c) {
         // The range string is kept as written, and reading it also sets the flag that the first
         // record holds names, which has no item of its own in the section.
         EXPECT_EQ(c.ExDataFieldNamesIndexInSheet, "A1:C1");
         EXPECT_EQ(c.ExDataFirstRecordInSheetIsNames, kTrue);
     }},
    {"blntargetwithin", " blntargetwithin ", "",
     // Without old capability limits and without " newcapability " the
     // tolerance default clears it again.
     [](const WorkingChart& c) { EXPECT_EQ(c.blnTargetWithin, kFalse); }},
    {"showucllcltextstate", " showucllcltextstate ", Lines({"x", "0"}),
     [](const WorkingChart& c) { EXPECT_EQ(c.intShowUclLclTestState, 0); }},
    {"advanceddbstuff", " advanceddbstuff ",
     Lines({"x", "#TRUE#", "rivevozor_SLICING", "d1", "d2"}),
     [](const WorkingChart& c) {
         // "#TRUE#" reads as kTrue.
         EXPECT_EQ(c.ExDataBlnUseAdvancedDLLHandling, kTrue);
         // The name in the file is not stored as written: it comes back in a different spelling,
         // without its suffix, while the next case's "Other" is kept unchanged.
         EXPECT_EQ(c.ExDataStrCreateObjectName, "RiveVozOR");
         // Both detail lines follow the name, one per line.
         EXPECT_EQ(c.ExDataStrAdvancedDetails1, "d1");
         EXPECT_EQ(c.ExDataStrAdvancedDetails2, "d2");
     }},
    {"advanceddbstuffOtherComponent", " advanceddbstuff ", Lines({"x", "#FALSE#", "Other", "", ""}),
     [](const WorkingChart& c) {
         // "#FALSE#" reads as kFalse.
         EXPECT_EQ(c.ExDataBlnUseAdvancedDLLHandling, kFalse);
         EXPECT_EQ(c.ExDataStrCreateObjectName, "Other");
     }},
    {"newgridcoldefault", " colsfonts newgridcoldefault ",
     Lines({"0,0,0,0,0,0", "0,0,0,0,0,0", "12632256,0,0,0", "0,0", "\"A\",1,0,0,0,0",
            "\"A\",1,0,0,0,0", "\"A\",1,0,0,0,0", "\"A\",1,0,0,0,0", "\"A\",1,0,0,0,0",
            "\"A\",1,0,0,0,0", "\"A\",1,0,0,0,0"}),
     [](const WorkingChart& c) { EXPECT_EQ(c.GridCol, 0xC0C0C0); }},
    {"blnscalereversed", " blnscalereversed ", "",
     [](const WorkingChart& c) { EXPECT_EQ(c.blnScaleReversed, kTrue); }},
    {"strDLLInfoString", " strDLLInfoString ", Lines({"x", "2", "ReportAddOn\tLast=12", "B"}),
     [](const WorkingChart& c) {
         // A count line of 2 and two lines read whole, the tab included, into entries 1 and 2.
         EXPECT_EQ(c.strDLLInfoString(1), "ReportAddOn\tLast=12");
         EXPECT_EQ(c.strDLLInfoString(2), "B");
         // An entry past the count reads as empty.
         EXPECT_EQ(c.strDLLInfoString(3), "");
     }},
};
// External prefixes the names of the instances built from kExternalSections.
INSTANTIATE_TEST_SUITE_P(External, PresentSectionTest, ::testing::ValuesIn(kExternalSections),
                         Name);

// Sections of display options, the newer tolerance layout and the newer reference lines.
const SectionCase kOptionSections[] = {
    {"strpucoldescription", " strpucoldescription ", Lines({"x", "\"Faults, all\",Metres"}),
     [](const WorkingChart& c) {
         // The quoted item keeps its comma; the unquoted second item is read plainly.
         EXPECT_EQ(c.strpuColDescription(0), "Faults, all");
         EXPECT_EQ(c.strpuColDescription(1), "Metres");
     }},
    {"ignorelcl0ucl100", " ignorelcl0ucl100 ", Lines({"x", "0,5"}),
     [](const WorkingChart& c) {
         EXPECT_EQ(c.blnIgnoreLCL0, 0);
         // Any nonzero value, here 5, is stored as kTrue.
         EXPECT_EQ(c.blnIgnoreUCL100, kTrue);
     }},
    {"blntrendforsplits", " blntrendforsplits ", Lines({"x", "5"}),
     [](const WorkingChart& c) {
         EXPECT_EQ(c.blnTrend(1), kTrue);
         // Reading the section also writes "-1" to the program settings under this key, outside
         // the working chart.
         EXPECT_EQ(platform::GetSetting("Kelvane", "StartUp", "AllowTrend"), "-1");
     }},
    {"intShowStats", " intShowStats ", Lines({"x", "3"}),
     [](const WorkingChart& c) { EXPECT_EQ(c.intShowStats, 3); }},
    {"alignucllcltodp", " dp alignucllcltodp ", Lines({"0,1,1,1", "x", "0"}),
     [](const WorkingChart& c) { EXPECT_EQ(c.blnAlignUclLclToDP, 0); }},
    {"ulimllimauto", " ulimllimauto ", Lines({"x", "-1,0,0,7"}),
     [](const WorkingChart& c) {
         // "-1,0,0,7" fills the upper switches 0 and 1, then the lower switches 0 and 1; 7 becomes
         // kTrue.
         EXPECT_EQ(c.blnULimAuto(0), kTrue);
         EXPECT_EQ(c.blnULimAuto(1), 0);
         EXPECT_EQ(c.blnLLimAuto(0), 0);
         EXPECT_EQ(c.blnLLimAuto(1), kTrue);
     }},
    {"wavypuchart", " wavypuchart ", Lines({"x", "0,-1"}),
     [](const WorkingChart& c) {
         // The row after "x" gives the wavy switch first.
         EXPECT_EQ(c.blnWavypuChart, 0);
         EXPECT_EQ(c.blnWavyOnlyWhenNeeded, kTrue);
     }},
    {"statsdataclacchanged", " statsdataclacchanged nl ", Lines({"-1", "x", "5,6"}),
     [](const WorkingChart& c) { EXPECT_EQ(c.NegLcl, -1); }},
    // The charting program names the two switches beside the tolerances.
    {"newcapability", " blnzfactor blntargetwithin newcapability ",
     Lines({"x", "2", "-1,0,4.5,.5,\"USL\",\"LSL\",255,65280,-1", "0,5,0,1,\"\",\"\",1,2,3",
            "-1,-1,-1"}),
     [](const WorkingChart& c) {
         // The count line gives two pairs, each row holding set flags, values, two quoted names,
         // two colours and an until position; the last line gives the three switches.
         EXPECT_EQ(c.intNumberTolerancePairs1Based, 2);
         EXPECT_EQ(c.blnUppTolSet(1), kTrue);
         EXPECT_EQ(c.blnLowTolSet(1), 0);
         EXPECT_EQ(c.sngUppTol(1), 4.5f);
         EXPECT_EQ(c.sngLowTol(1), 0.5f);
         // The second of the two colours in the first row.
         EXPECT_EQ(c.lngLowTolColour(1), 65280);
         EXPECT_EQ(c.intTolUntilHaxL(1), -1);
         // The 5 in row two's lower-set place becomes kTrue.
         EXPECT_EQ(c.blnLowTolSet(2), kTrue);
         EXPECT_EQ(c.intTolUntilHaxL(2), 3);
         // The "-1,-1,-1" line sets the three switches in the order UseRealSDCapab, blnZFactor,
         // blnTargetWithin.
         EXPECT_EQ(c.UseRealSDCapab, kTrue);
         EXPECT_EQ(c.blnZFactor, kTrue);
         EXPECT_EQ(c.blnTargetWithin, kTrue);
     }},
    // The zero line's flag also stands among the old reference lines.
    {"newreflines", " service newreflines ",
     Lines({"0,0,0,0,-1,0,0", "x", "9,1,\"Nominal, mid\",2", "-1,5,6,255,1", "0,7,8,65280,-1",
            "9,0,\"\",0", "9,0,\"\",0", "9,0,\"Last\",1", "-1,1,1,0,-1", "0"}),
     [](const WorkingChart& c) {
         // Each line is a row of an unchecked item, group type, quoted text and segment count,
         // followed by that many segment rows of used flag, start, end, colour and until position.
         EXPECT_EQ(c.intRefLineGroupGType(1), 1);
         EXPECT_EQ(c.strRefLineText(1), "Nominal, mid");
         EXPECT_EQ(c.intNumberSegments1Based(1), 2);
         EXPECT_EQ(c.blnSegmentUsed(1, 1), kTrue);
         EXPECT_EQ(c.sngRefLineValueAtEndOfSegment(1, 1), 6);
         EXPECT_EQ(c.lngRefLineColour(1, 2), 65280);
         EXPECT_EQ(c.intRefLineSegmentUntilHaxL(1, 1), 1);
         EXPECT_EQ(c.intNumberSegments1Based(2), 0);
         EXPECT_EQ(c.strRefLineText(4), "Last");
         // The closing "0" leaves the zero line off even though the service row carries a -1.
         EXPECT_EQ(c.ZeroLine, 0);
     }},
};
// Options prefixes the names of the instances built from kOptionSections.
INSTANTIATE_TEST_SUITE_P(Options, PresentSectionTest, ::testing::ValuesIn(kOptionSections), Name);

// Sections that hold links, limits for the control lines, and update options.
const SectionCase kLinkSections[] = {
    {"defaultpicturefromaddon", " defaultpicturefromaddon ", Lines({"x", "pictures\\a.bmp"}),
     [](const WorkingChart& c) { EXPECT_EQ(c.strDefaultPictureFromAddOn, "pictures\\a.bmp"); }},
    {"ucllclmaxmin", " ucllclmaxmin ", Lines({"x", "-1,25", "3,-2.5"}),
     [](const WorkingChart& c) {
         // A flag then a value per row; the 3 in the flag place becomes kTrue.
         EXPECT_EQ(c.blnUclMaxSet, kTrue);
         EXPECT_EQ(c.sngUclMax, 25);
         EXPECT_EQ(c.blnLclMinSet, kTrue);
         EXPECT_EQ(c.sngLclMin, -2.5f);
     }},
    {"statscalcchangedci01", " statscalcchangedci01 ", Lines({"x", "3"}),
     [](const WorkingChart&) {}, 1},
    {"statscalcchangedci01Zero", " statscalcchangedci01 ", Lines({"x", "0"}),
     [](const WorkingChart&) {}, 0},
    {"graphtextindividualfonts", " graphtext graphtextindividualfonts ",
     Lines({"1", "T", "1,2,3,4", "0", "x", "\"Courier New\"", "9,-1,0,-1,0,255", "skipped"}),
     [](const WorkingChart& c) {
         // After the old graph-text block and "x" come the quoted font name and a row of size,
         // bold, italic, underline, strike and colour; the last line lands in none of the fields
         // checked.
         EXPECT_EQ(c.GraphTextIndividual_FName(1), "Courier New");
         EXPECT_EQ(c.GraphTextIndividual_FSize(1), 9);
         EXPECT_EQ(c.GraphTextIndividual_FBold(1), -1);
         EXPECT_EQ(c.GraphTextIndividual_FUnder(1), -1);
         EXPECT_EQ(c.GraphTextIndividual_Col(1), 255);
     }},
    {"exdatastartnext", " exdatastartnext ", Lines({"x", "0,-1", "2.5"}),
     [](const WorkingChart& c) {
         // The row after "x" fills the two update switches; the line after it is the update
         // option.
         EXPECT_EQ(c.ExDatablnUpdateFROM1stInExternalData, 0);
         EXPECT_EQ(c.ExDatablnUpdateINTO1stInKV, kTrue);
         // The empty line in the next case gives 0.
         EXPECT_EQ(c.ExDatalngUpdateOptions, 2);  // halves to even
     }},
    {"exdatastartnextEmptyLine", " exdatastartnext ", Lines({"x", "0,-1", ""}),
     [](const WorkingChart& c) { EXPECT_EQ(c.ExDatalngUpdateOptions, 0); }},
    {"datapointchangedci232", " datapointchangedci232 ", "", [](const WorkingChart&) {}, 2},
    {"userhyperlink", " userhyperlink ", Lines({"x", "http://a/b", "A, B", "1"}),
     [](const WorkingChart& c) {
         // Each line is taken whole, so the name keeps its comma.
         EXPECT_EQ(c.strUserHyperlink, "http://a/b");
         EXPECT_EQ(c.strUserHyperlinkName, "A, B");
         EXPECT_EQ(c.intUserHyperlinkOption, kTrue);
     }},
    {"exdatafilenamelastknownabsolute", " exdatafilenamelastknownabsolute ",
     Lines({"x", "/data/a.xls"}),
     [](const WorkingChart& c) { EXPECT_EQ(c.strExDataFileNameLastKnownAbsolute, "/data/a.xls"); }},
    {"shiftedalongtotal", " shiftedalongtotal ", Lines({"x", "70000,-3"}),
     [](const WorkingChart& c) {
         // 70000 lies outside a 16-bit range, and the check needs it back whole.
         EXPECT_EQ(c.lngShiftedAlong, 70000);
         EXPECT_EQ(c.lngShiftedAlongTotal, -3);
     }},
    {"drilldown1", " drilldown1 ", Lines({"x", "SELECT a, b", "[p]", "100000"}),
     [](const WorkingChart& c) {
         // Both strings are lines taken whole; the number after them again lies outside a 16-bit
         // range.
         EXPECT_EQ(c.strDrillDown1, "SELECT a, b");
         EXPECT_EQ(c.strDrillDown2, "[p]");
         EXPECT_EQ(c.lngDrillDown, 100000);
     }},
};
// Links prefixes the names of the instances built from kLinkSections.
INSTANTIATE_TEST_SUITE_P(Links, PresentSectionTest, ::testing::ValuesIn(kLinkSections), Name);

// --- The keyword line --------------------------------------------------------

struct KeywordCase {
    // The text of a keyword line as found in a file.
    const char* line;
    // A keyword with its blanks, as the reader looks for it.
    const char* keyword;
    // Whether the line should count as naming the section.
    bool named;
};

class KeywordLineTest : public ::testing::TestWithParam<KeywordCase> {};

// The cases show that a keyword needs its blanks in the line, that one blank can end one keyword
// and start the next, that a longer keyword does not name a shorter one it contains, and that case
// matters.
TEST_P(KeywordLineTest, NamesASectionByItsKeywordWithBlanks) {
    EXPECT_EQ(NamesSection(GetParam().line, GetParam().keyword), GetParam().named)
        << "\"" << GetParam().line << "\" and \"" << GetParam().keyword << "\"";
}

// Keywords prefixes the names of these instances, which are numbered by position since no name
// generator is given.
INSTANTIATE_TEST_SUITE_P(
    Keywords, KeywordLineTest,
    ::testing::Values(KeywordCase{" xv  dp ", " xv ", true}, KeywordCase{" xv  dp ", " dp ", true},
                      KeywordCase{"xv  dp ", " xv ", false}, KeywordCase{"xv  dp ", " dp ", true},
                      KeywordCase{" xv dp ", " dp ", true},  // shared blank
                      KeywordCase{" service34 ", " service ", false},
                      KeywordCase{" newcapability ", " capability ", false},
                      KeywordCase{" XV ", " xv ", false}, KeywordCase{"", " xv ", false}));

// Checks the table the reader walks: its size, fixed keywords at known positions, no keyword
// twice, and a reader function for every entry.
TEST(ChartSectionTable, HoldsEverySectionOnceInReadingOrder) {
    const auto sections = ChartSections();
    ASSERT_EQ(sections.size(), kChartSectionCount);
    EXPECT_EQ(sections.front().keyword, " xv ");
    // Position 6 holds the keyword from kLabelDefinitionKeyword.
    EXPECT_EQ(sections[6].keyword, kLabelDefinitionKeyword);
    EXPECT_EQ(sections[22].keyword, " omissions ");
    EXPECT_EQ(sections[46].keyword, " strDLLInfoString ");
    EXPECT_EQ(sections.back().keyword, " drilldown1 ");
    std::set<std::string_view> keywords;
    for (const ChartSection& section : sections) {
        // insert reports false for a keyword already seen, so a duplicate fails and is printed.
        EXPECT_TRUE(keywords.insert(section.keyword).second) << section.keyword;
        // A section without a reader function fails here.
        EXPECT_NE(section.read, nullptr);
    }
}

}  // namespace
}  // namespace tallyscope::chart_tests
