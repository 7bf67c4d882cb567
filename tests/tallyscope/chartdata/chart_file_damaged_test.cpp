// Damaged chart files made from good ones: cut short at every item, items
// that do not fit their fields, "nan" and "inf", counts beyond the chart's
// limits, garbage. Each is refused cleanly: lngChartError names the error,
// one failure box names the file, the load state is left unset.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "chart_file_test_support.h"

namespace tallyscope::chart_tests {
namespace {

// Fixture for files that must be refused. ExpectRefused checks the error code, the unset load
// state and the failure box in one place, so each damaged case below only states its bytes and its
// code.
class DamagedTest : public ChartFileTest {
  protected:
    // Clears earlier messages first so that texts.back() is the box raised by this read. Every
    // read uses the same fixed path so the prefix check below can match it, and -99 is the state
    // the reader returns when it leaves the load state unset.
    void ExpectRefused(const std::string& bytes, Long error, const std::string& what) {
        Messages().Clear();
        const Integer state = ReadText(bytes, "/charts/damaged.kvf");
        EXPECT_EQ(C().lngChartError, error) << what;
        EXPECT_EQ(state, -99) << what;
        const auto texts = MessageTexts();
        ASSERT_FALSE(texts.empty()) << what;
        // rfind with a start of 0 can only match at offset 0. So this checks that the last message
        // begins with the file name, a colon and CR LF, whatever description follows.
        EXPECT_EQ(texts.back().rfind("/charts/damaged.kvf:\r\n", 0), 0u) << what;
    }
};

// Joins line to itself times times; zero or a negative count gives an empty string. Example:
// Repeat("3,0\r\n", 2) gives "3,0\r\n3,0\r\n".
std::string Repeat(const std::string& line, int times) {
    std::string text;
    for (int k = 0; k < times; ++k) text += line;
    return text;
}

// --- Cut short ---------------------------------------------------------------

class CutShortTest : public DamagedTest, public ::testing::WithParamInterface<const char*> {};

// Every cut after a comma or a line end before the file's last line leaves at
// least one item unread.
TEST_P(CutShortTest, EveryCutBeforeTheLastItemFailsWithInputPastEnd) {
    const std::string bytes = FileBytes(ChartDataFile(GetParam()));
    // Searching back from size()-3 skips the file's own final CR LF, so lastLine is the start of
    // the last line and no cut reaches the final item. Example: for "A\r\n0\r\n" (size 6),
    // rfind('\n', 3) finds offset 2 and lastLine is 3, the "0". The file must end in CR LF and be
    // at least 3 bytes long.
    const std::size_t lastLine = bytes.rfind('\n', bytes.size() - 3) + 1;
    // Starting after the first line keeps the header whole, so every cut tests a missing item
    // rather than a broken header.
    const std::size_t firstLine = bytes.find('\n') + 1;
    int cuts = 0;
    for (std::size_t p = firstLine; p < lastLine; ++p) {
        // Cuts only just after a comma or a line end, so each cut ends on an item boundary. A cut
        // inside a number would still parse as a shorter value and might not fail.
        if (bytes[p - 1] != ',' && bytes[p - 1] != '\n') continue;
        // 62 is the code the reader test pairs with "Input past end of file". The label carries
        // the cut offset, so a failing cut can be found again.
        ExpectRefused(bytes.substr(0, p), 62, "cut at " + std::to_string(p));
        ++cuts;
    }
    // Guards against a file with so few boundaries between its header and last line that the loop
    // would pass while testing almost nothing.
    EXPECT_GT(cuts, 10);
}

// Names each case by the file name up to its first dot, e.g. "v108_np.kvf" gives "v108_np"; gtest
// parameter names may not hold a dot.
INSTANTIATE_TEST_SUITE_P(Corpus, CutShortTest,
                         ::testing::Values("v103_individuals.kvf", "v105_count.kvf",
                                           "v106t_proportion.kvf", "v107_subgroup.kvf",
                                           "v108_individuals.kvf", "v108_subgroup.kvf",
                                           "v108_np.kvf", "v108_pareto.kvf", "v108_rate.kvf",
                                           "v108_count_capability.kvf"),
                         [](const auto& info) {
                             std::string name = info.param;
                             return name.substr(0, name.find('.'));
                         });

// --- Items that do not fit ---------------------------------------------------

struct ItemCase {
    const char* name;
    const char* file;
    // Only the first occurrence is replaced, so the text must pick out the intended item; most
    // rows start with CR LF to pin the match to the start of a line.
    const char* find;  // replaced at its first occurrence
    const char* with;
    Long error;
};

class BadItemTest : public DamagedTest, public ::testing::WithParamInterface<ItemCase> {};

TEST_P(BadItemTest, IsRefusedWithItsError) {
    const ItemCase& t = GetParam();
    std::string bytes = FileBytes(ChartDataFile(t.file));
    const std::size_t at = bytes.find(t.find);
    // A missing find string stops the case here, rather than reading an unchanged file that would
    // load without error.
    ASSERT_NE(at, std::string::npos) << t.find;
    // Replaces exactly the length of find, so with may be longer or shorter than the text it
    // stands in for.
    bytes.replace(at, std::string(t.find).size(), t.with);
    ExpectRefused(bytes, t.error, t.name);
}

// Rows with the same kind of fault share a code. All non-numeric forms of the run chart's first
// value (fifty, nan, inf, -Infinity, &H37, raw bytes) give 13. Values too large for their field
// (1E39 for a Single, 40000 for an Integer, 3000000000 for a Long) give 6.
const ItemCase kBadItems[] = {
    {"textForAValue", "v108_run.kvf", "\r\n55,-1", "\r\nfifty,-1", 13},
    {"nanValue", "v108_run.kvf", "\r\n55,-1", "\r\nnan,-1", 13},
    {"infValue", "v108_run.kvf", "\r\n55,-1", "\r\ninf,-1", 13},
    {"negativeInfinity", "v108_run.kvf", "\r\n55,-1", "\r\n-Infinity,-1", 13},
    {"hexValue", "v108_run.kvf", "\r\n55,-1", "\r\n&H37,-1", 13},
    {"valueBeyondASingle", "v108_run.kvf", "\r\n55,-1", "\r\n1E39,-1", 6},
    {"flagBeyondAnInteger", "v108_run.kvf", "\r\n55,-1", "\r\n55,40000", 6},
    {"chartTypeAsText", "v108_run.kvf", "\r\n0,0,100", "\r\nrun,0,100", 13},
    {"pointCountBeyondAnInteger", "v108_run.kvf", "\r\n2,0\r\n", "\r\n40000,0\r\n", 6},
    {"nanScaleLimit", "v103_individuals.kvf", "-1,0,20,0", "-1,0,NaN,0", 13},
    {"colourBeyondALong", "v108_individuals.kvf", "255,255,255", "3000000000,255,255", 6},
    {"notADate", "v108_individuals.kvf", "#2004-04-01#", "#2004-13-45#", 13},
    {"notABoolean", "v108_subgroup.kvf", "#TRUE#", "maybe", 13},
    {"updateOptionsNotANumber", "v108_subgroup.kvf", "0,-1\r\n3\r\n", "0,-1\r\nthree\r\n", 13},
    {"dayMonthYearLabelWithoutBlanks", "v107_subgroup.kvf", "-3,0,30,5,1", "-3,0,30,3,1", 5},
    {"garbageBytes", "v108_run.kvf", "\r\n55,-1", "\r\n\xff\xfe\x01\x80,-1", 13},
};
INSTANTIATE_TEST_SUITE_P(Items, BadItemTest, ::testing::ValuesIn(kBadItems),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Counts beyond the chart's limits ----------------------------------------

struct CountCase {
    const char* name;
    std::string bytes;
    Long error;
};

class BadCountTest : public DamagedTest, public ::testing::WithParamInterface<CountCase> {};

// All bytes come from the table, so the fixture only runs the shared refusal checks.
TEST_P(BadCountTest, IsRefusedBeforeAnyArrayIsSizedForIt) {
    ExpectRefused(GetParam().bytes, GetParam().error, GetParam().name);
}

// A version 1.08 header, an empty keyword line, then block1, so each count case starts straight at
// the fixed chart block.
std::string FixedStart(const std::string& block1) { return Header("1.08") + "\r\n" + block1; }

// Most rows sit one step past a limit that CountsAtTheirLimitsRead accepts. For example, 18
// categories allow 250 points but 251 fail, and 50 graph texts read but 51 fail.
const CountCase kBadCounts[] = {
    {"pointIndexBelowMinusOne", FixedStart(Lines({"-1,0,20,0,0", "-2,0", "0"})), 9},
    {"moreThan32000Points", FixedStart(Lines({"-1,0,20,0,0", "32000,0", "0"})), 9},
    {"negativeSubgroupIndex", FixedStart(Lines({"-3,0,20,0,0", "11,0", "0", "0,10,-1"})), 9},
    {"noValuePerSubgroup", FixedStart(Lines({"-3,0,20,0,0", "1,0", "0", "0,10,5"})), 9},
    {"moreSubgroupsThanTheLimit", FixedStart(Lines({"-3,0,20,0,0", "31999,0", "0", "0,10,1600"})),
     9},
    {"moreThan50Splits", ChartOfPoints(3, "", "", "51\r\n" + Repeat("3,0\r\n", 51)), 9},
    {"moreThan50SplitsWithSplitInfo",
     ChartOfPoints(3, " splitinfo ", "51\r\n" + Repeat("3,0,0,0\r\n", 51)), 9},
    {"moreThan18Categories", ChartOfPoints(3, " pareto ", "19\r\n"), 9},
    {"negativeCategories", ChartOfPoints(3, " pareto ", "-1\r\n"), 9},
    {"tooManyPointsFor18Categories", ChartOfPoints(251, " pareto ", "18\r\n"), 9},
    {"tooManyPointsForAnyCategory", ChartOfPoints(501, " pareto ", "1\r\n"), 9},
    {"moreThan50GraphTexts",
     ChartOfPoints(3, " graphtext ", "51\r\n" + Repeat("t\r\n1,2,3,4\r\n0\r\n", 51)), 9},
    {"graphTextMovedBeyond50",
     ChartOfPoints(3, " graphtext graphtext2 ", Lines({"1", "t", "1,2,3,4", "0", "x", "50"})), 9},
    {"moreThan10TolerancePairs",
     ChartOfPoints(3, " newcapability ",
                   "x\r\n11\r\n" + Repeat("-1,-1,1,0,\"\",\"\",0,0,-1\r\n", 11) + "0,0,0\r\n"),
     9},
    {"moreThan10Segments",
     ChartOfPoints(3, " newreflines ", "x\r\n0,0,\"\",11\r\n" + Repeat("-1,1,1,0,-1\r\n", 11)), 9},
    {"omissionBeyond32767", ChartOfPoints(3, " omissions ", Lines({"omissions", "0,64"})), 6},
    {"negativeOmission", ChartOfPoints(3, " omissions ", Lines({"omissions", "-1,0"})), 5},
};
INSTANTIATE_TEST_SUITE_P(Counts, BadCountTest, ::testing::ValuesIn(kBadCounts),
                         [](const auto& info) { return std::string(info.param.name); });

// The limits themselves are allowed.
TEST_F(DamagedTest, CountsAtTheirLimitsRead) {
    // 250 points of 18 categories each, every count 1. Pareto counts start at index 500, so the
    // last one is 500 + 249*18 + 17 = 4999, which the next check reads.
    ReadText(ChartOfPoints(
        250, " pareto ",
        "18\r\n" + Repeat("n\r\na\r\n", 18) + Repeat(Repeat("1,", 17) + "1\r\n", 250) + "0,0\r\n"));
    EXPECT_EQ(C().lngChartError, 0);
    EXPECT_EQ(C().XData(4999), 1);
    ReadText(ChartOfPoints(3, " omissions ", Lines({"omissions", "-1,64", "0,0"})));  // n = 32767
    EXPECT_EQ(C().lngChartError, 0);
    // The omission count is stored high byte first in the first two bytes: 0x7F, 0xFF gives 32767.
    EXPECT_EQ(C().Omissions.substr(0, 4), std::string("\x7F\xFF\0\0", 4));
    // Each graph text takes three lines: the text, four numbers and a 0.
    ReadText(ChartOfPoints(3, " graphtext ", "50\r\n" + Repeat("t\r\n1,2,3,4\r\n0\r\n", 50)));
    EXPECT_EQ(C().lngChartError, 0);
    EXPECT_EQ(C().NumGraphText, 50);
}

// More added graph texts than the chart holds are read into the last entry.
TEST_F(DamagedTest, AddedGraphTextsBeyondFiftyShareTheLastEntry) {
    std::string texts;
    for (int k = 1; k <= 52; ++k) texts += "text " + std::to_string(k) + "\r\n1,2,3,4\r\n0\r\n";
    // The graphtext section holds 0 texts; the graphtext2 section follows with its x line and a
    // count of 52.
    ReadText(ChartOfPoints(3, " graphtext graphtext2 ", "0\r\nx\r\n52\r\n" + texts));
    ASSERT_EQ(C().lngChartError, 0);
    EXPECT_EQ(C().NumGraphText, 50);
    EXPECT_EQ(C().GraphTextStr(49), "text 49");
    // Texts 50, 51 and 52 all go to entry 50, so the last one read is the one left there.
    EXPECT_EQ(C().GraphTextStr(50), "text 52");
}

// --- Garbage -----------------------------------------------------------------

// Random bytes after a good start: never a crash or a hang, and a chart that
// reads holds no NaN or infinity.
TEST_F(DamagedTest, RandomBytesAfterTheHeader) {
    // A fixed seed makes the 300 rounds the same on every run, so a failing round can be
    // reproduced.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> length(0, 400);
    const std::string alphabet = "0123456789,-.\r\n\" E#";
    for (int round = 0; round < 300; ++round) {
        // The keyword line names several sections, so the random bytes reach those section readers
        // too.
        std::string bytes = Header("1.08") + " xv dp symb colsfonts pareto omissions \r\n";
        const int n = length(random);
        for (int k = 0; k < n; ++k) {
            const int b = byte(random);
            // A draw below 200 picks from the alphabet of digits and separators, so most input
            // looks like items and gets past the first parse. Draws of 200 to 255 add raw bytes.
            bytes += b < 200 ? alphabet[static_cast<std::size_t>(b) % alphabet.size()]
                             : static_cast<char>(b);
        }
        Messages().Clear();
        ReadText(bytes);
        // Refused files are skipped. Only a chart that read is checked, over XData up to TNVal and
        // GV up to GVMax, both inclusive.
        if (C().lngChartError != 0) continue;
        for (Long k = 0; k <= C().TNVal; ++k) EXPECT_TRUE(std::isfinite(C().XData(k)));
        for (Long k = 0; k <= C().GVMax; ++k) EXPECT_TRUE(std::isfinite(C().GV(k)));
    }
}

}  // namespace
}  // namespace tallyscope::chart_tests
