// Updating the dials from their chart files, over the example dashboard.
#include "dashboard/display/dial_update.h"

#include <fstream>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "../../tallyscope/service/dial_chart_text.h"
#include "dashboard/core/dial_status.h"
#include "display_test_support.h"
#include "platform/components/component_factory.h"
#include "platform/runtime/dates.h"

namespace dashboard::display {
namespace {

using testing::DisplayTest;

// Host handed to ReadDialsFromChartFiles: each YieldToEvents call adds one turn, and cancellation
// starts once turns exceeds cancelAfterTurns. For example, with 2, CancelRequested is false after
// turns 1 and 2 and true from turn 3 on.
class ScriptedHost final : public DialUpdateHost {
  public:
    int cancelAfterTurns = -1;  // -1: never
    int turns = 0;
    void YieldToEvents() override { ++turns; }
    // The cancelAfterTurns >= 0 check keeps the default -1 from ever cancelling, whatever the
    // count of turns.
    bool CancelRequested() override { return cancelAfterTurns >= 0 && turns > cancelAfterTurns; }
    // Counts each request to call the charting program and reports it as not done, so a test can
    // check that the update made no such call.
    bool MultiCallerKelvaneFilesForDials(Integer, bool, const std::string&) override {
        ++kelvaneCalls;
        return false;
    }
    platform::Date LastKelvaneCall() const override { return platform::Now(); }
    int kelvaneCalls = 0;
};

// Every Run in one test uses the same host_, so turns and kelvaneCalls add up across repeated
// Runs.
class DialUpdateTest : public DisplayTest {
  protected:
    // updateAll sets blnUpdateDials; with false the read passes over dials that already hold
    // values, as DialsWithValuesArePassedOverUnlessAllAreUpdated shows.
    DialUpdateResult Run(bool updateAll = true) {
        DialUpdateOptions options;
        options.blnUpdateDials = updateAll;
        return ReadDialsFromChartFiles(Doc(), host_, options);
    }
    ScriptedHost host_;
};

// Nine dials in use: the eight .kvf charts read below plus the Sites.dsh dashboard, which DialOf
// finds at a non-negative index.
TEST_F(DialUpdateTest, ExampleOpensWithThreeGroupsAndANestedDashboard) {
    OpenExampleCopy();
    EXPECT_EQ(Doc().intHighestGroup, 2);
    EXPECT_EQ(Doc().CountDialsInUse(), 9);
    EXPECT_GE(DialOf("Sites.dsh"), 0);
}

// Any message raised during the read fails the test and shows its prompt, so a clean example must
// read without a single message.
TEST_F(DialUpdateTest, EveryExampleChartIsReadWithValues) {
    const auto folder = OpenExampleCopy();
    const DialUpdateResult result = Run();
    EXPECT_TRUE(result.blnAllUpdated);
    EXPECT_FALSE(result.blnCancelled);
    for (const auto& m : Messages().Messages()) ADD_FAILURE() << m.prompt;
    for (const char* file : {"Defects.kvf", "Scrap.kvf", "Returns.kvf", "OnTime.kvf",
                             "LeadTime.kvf", "Training.kvf", "Absence.kvf", "Safety.kvf"}) {
        SCOPED_TRACE(file);
        const DialRecord& dial = Doc().Dial(DialOf(file));
        EXPECT_TRUE(platform::IsTrue(dial.blnChartValuesSet));
        EXPECT_NE(dial.strVText, "");
        // The dial name is the file name cut at its first dot, e.g. "Defects.kvf" gives "Defects".
        EXPECT_EQ(dial.strDialName, std::string(file).substr(0, std::string(file).find('.')));
    }
    EXPECT_TRUE(platform::IsTrue(Doc().blnModified));  // unnamed chart dials got names
}

// A dial on a dashboard file gets fixed values instead of chart data: UCL 1 with text " ", LCL -1
// with empty text, value 0, direction 1, no symbol, and no chart-data table.
TEST_F(DialUpdateTest, NestedDashboardGetsFixedValues) {
    OpenExampleCopy();
    Run();
    const Integer i = DialOf("Sites.dsh");
    const DialRecord& dial = Doc().Dial(i);
    EXPECT_EQ(dial.sngUCL, 1);
    EXPECT_EQ(dial.strUCLText, " ");
    EXPECT_EQ(dial.sngLCL, -1);
    EXPECT_EQ(dial.strLCLText, "");
    EXPECT_EQ(dial.sngValueIndicator, 0);
    EXPECT_EQ(dial.lngLeftDownRightUpGoodBad, 1);
    EXPECT_TRUE(platform::IsTrue(dial.blnChartValuesSet));
    EXPECT_EQ(dial.strDialName, "Sites");
    EXPECT_EQ(dial.intIndicatorSymbols[0], kNoSymbol);
    // DialChartData is indexed by dial slot; a null entry means the dial keeps no point table.
    EXPECT_EQ(Doc().DialChartData[static_cast<std::size_t>(i)], nullptr);
}

// A chart dial keeps its points: Training.kvf holds three, and the first data point reads 55 both
// as text and as a number.
TEST_F(DialUpdateTest, ChartDialKeepsPointDataAsTable) {
    OpenExampleCopy();
    Run();
    const auto& data = Doc().DialChartData[static_cast<std::size_t>(DialOf("Training.kvf"))];
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->Count(), 3);
    EXPECT_EQ(data->Item(tallyscope::RDAI_Data, 0).ToString(), "55");
    EXPECT_EQ(data->Number(tallyscope::RDAI_Data, 0), 55);
}

// A dial on a file that is neither chart nor dashboard has its values reset to 0 and left unset,
// yet it is still named from the file stem, "Notes".
TEST_F(DialUpdateTest, OtherDocumentIsClearedAndNamed) {
    OpenExampleCopy();
    const Integer i = Doc().AddDial("Notes.txt", 0);
    Doc().Dial(i).sngUCL = 5;
    Run();
    EXPECT_EQ(Doc().Dial(i).sngUCL, 0);
    EXPECT_FALSE(platform::IsTrue(Doc().Dial(i).blnChartValuesSet));
    EXPECT_EQ(Doc().Dial(i).strDialName, "Notes");
}

TEST_F(DialUpdateTest, BrokenChartFileLeavesTheOthersUpdated) {
    const auto folder = OpenExampleCopy();
    // The temporary ofstream is written and closed at the end of this statement, before Run reads
    // the file: a header line followed by text that is not a chart.
    std::ofstream(folder / "Scrap.kvf", std::ios::trunc) << "\"Kelvane program, save version 1.08\"\r\nnot a chart\r\n";
    const DialUpdateResult result = Run();
    const DialRecord& broken = Doc().Dial(DialOf("Scrap.kvf"));
    EXPECT_FALSE(platform::IsTrue(broken.blnChartValuesSet));
    EXPECT_EQ(broken.strDescriptiveDialText, "Error");
    // One broken chart is enough to clear blnAllUpdated, while Defects and Safety are still read.
    EXPECT_FALSE(result.blnAllUpdated);
    bool reported = false;
    for (const auto& m : Messages().Messages()) {
        if (m.prompt.find("There was an error reading this file") != std::string::npos) reported = true;
    }
    EXPECT_TRUE(reported);
    EXPECT_TRUE(platform::IsTrue(Doc().Dial(DialOf("Defects.kvf")).blnChartValuesSet));
    EXPECT_TRUE(platform::IsTrue(Doc().Dial(DialOf("Safety.kvf")).blnChartValuesSet));
}

// A reader that runs out of memory on one chart: that dial alone shows the
// read error, the others are read.
class OutOfMemoryReader final : public platform::ComponentObject, public ChartFileInspector {
  public:
    std::string GetKelvanePathAndFileNameForOpenCommand() override { return {}; }
    bool IsKVFileSetToUpdateOnOpen(const std::string&) override { return false; }
    void GetDialInfoForKVFile(const tallyscope::DialInfoRequest& request,
                              tallyscope::DialInfo& info) override {
        // Only Scrap.kvf throws; every other file gets UCL 10, value 5 and the values-set flag.
        if (request.strFileName.find("Scrap.kvf") != std::string::npos) throw std::bad_alloc();
        info.sngUCL = 10;
        info.strUCLText = "10";
        info.sngValueIndicator = 5;
        info.strVText = "5";
        info.blnChartValuesSet = platform::kTrue;
    }
};

TEST_F(DialUpdateTest, AReaderOutOfMemoryFailsItsDialAlone) {
    OpenExampleCopy();
    // Registering this factory under the reader's class id makes the update build
    // OutOfMemoryReader for each chart; RegisterTallyscopeClasses afterwards puts the usual
    // classes back for later tests.
    platform::RegisterClass(tallyscope::kReaderClassId,
                            [] { return std::make_shared<OutOfMemoryReader>(); });
    const DialUpdateResult result = Run();
    tallyscope::RegisterTallyscopeClasses();
    EXPECT_FALSE(result.blnCancelled);
    EXPECT_FALSE(result.blnAllUpdated);
    EXPECT_EQ(Doc().Dial(DialOf("Scrap.kvf")).strDescriptiveDialText, "Error");
    EXPECT_TRUE(platform::IsTrue(Doc().Dial(DialOf("Safety.kvf")).blnChartValuesSet));
    std::size_t reported = 0;
    for (const auto& m : Messages().Messages()) {
        if (m.prompt.find("There was an error reading this file") != std::string::npos) ++reported;
    }
    // Exactly one read-error message, and no cancel, shows the allocation failure stays with
    // Scrap.kvf alone.
    EXPECT_EQ(reported, 1u);
}

// Here the dial already holds values from the first Run. After the rewrite without a header, the
// second Run leaves the values-set flag and the old UCL in place.
TEST_F(DialUpdateTest, BrokenChartKeepsValuesItHeld) {
    const auto folder = OpenExampleCopy();
    Run();
    const Single before = Doc().Dial(DialOf("Scrap.kvf")).sngUCL;
    std::ofstream(folder / "Scrap.kvf", std::ios::trunc) << "garbage\r\n";
    Run();
    EXPECT_TRUE(platform::IsTrue(Doc().Dial(DialOf("Scrap.kvf")).blnChartValuesSet));
    EXPECT_EQ(Doc().Dial(DialOf("Scrap.kvf")).sngUCL, before);
}

// A chart whose values lie too far apart for a value scale cannot be shown;
// the read error says why, so that the user can find the point.
TEST_F(DialUpdateTest, ValuesTooFarApartForTheScaleAreNamedInTheReadError) {
    // The scale would run from the tiny value (1E-38 lies below the Singles
    // of full precision and reads back as 9.999999E-39) up to the upper
    // limit of the individuals chart: mean + 2.66 x mean moving range.
    struct Case {
        // The ordinary point of the two-point chart.
        double value;
        // A point too small for a Single of full precision, which stretches the scale's lower end.
        double tinyValue;
        // The scale text the read error must name.
        const char* scale;
    };
    // The upper ends follow mean + 2.66 x moving range. For {1, 1e-38}: mean 0.5, range 1, so 0.5
    // + 2.66 = 3.16. For 9.9: 4.95 + 26.334 = 31.284. For 3.5: 1.75 + 9.31 = 11.06.
    const Case cases[] = {
        {1, 1e-38, "9.999999E-39 to 3.16"},
        {9.9, 1.2e-38, "1.2E-38 to 31.284"},
        {3.5, 1e-36, "1E-36 to 11.06"},
    };
    const auto folder = OpenExampleCopy();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        tallyscope::dial_tests::ChartSpec chart;
        chart.values = {c.value, c.tinyValue};
        std::ofstream(folder / "Scrap.kvf", std::ios::binary | std::ios::trunc)
            << tallyscope::dial_tests::ChartText(chart);
        // Messages are cleared each round so the single expected message belongs to this chart
        // alone.
        Messages().Clear();
        Run();
        const std::string path = (folder / "Scrap.kvf").string();
        std::vector<std::string> reported;
        for (const auto& m : Messages().Messages()) reported.push_back(m.prompt);
        ASSERT_EQ(reported.size(), 1u);
        // The prompt is the file path, CRLF, the error line, a blank line, then the reason with
        // both ends of the scale.
        EXPECT_EQ(reported[0], path +
                                   "\r\nThere was an error reading this file\r\n\r\n"
                                   "The chart's values lie too far apart for its value scale, "
                                   "which would run from " +
                                   std::string(c.scale) + ".");
        EXPECT_EQ(Doc().Dial(DialOf("Scrap.kvf")).strDescriptiveDialText, "Error");
        EXPECT_FALSE(platform::IsTrue(Doc().Dial(DialOf("Scrap.kvf")).blnChartValuesSet));
    }
}

// A missing chart is marked "Not Found" and raises no message, unlike a chart that fails to read.
TEST_F(DialUpdateTest, MissingChartIsNotFoundWithoutMessage) {
    const auto folder = OpenExampleCopy();
    std::filesystem::remove(folder / "Absence.kvf");
    Run();
    EXPECT_EQ(Doc().Dial(DialOf("Absence.kvf")).strDescriptiveDialText, "Not Found");
    EXPECT_TRUE(Messages().Messages().empty());
}

TEST_F(DialUpdateTest, CancelStopsAndKeepsWhatWasRead) {
    OpenExampleCopy();
    host_.cancelAfterTurns = 2;  // after the first dial and its read
    const DialUpdateResult result = Run();
    EXPECT_TRUE(result.blnCancelled);
    EXPECT_FALSE(result.blnAllUpdated);
    // Dial 0 was read before the cancel took effect; Safety.kvf had not been reached, so it still
    // has no values.
    EXPECT_TRUE(platform::IsTrue(Doc().Dial(0).blnChartValuesSet));
    EXPECT_FALSE(platform::IsTrue(Doc().Dial(DialOf("Safety.kvf")).blnChartValuesSet));
}

// After the first Run every dial has values. Run(false) passes over dial 0, so its 999 stays and
// blnAllUpdated is false; Run(true) reads it again and replaces the 999.
TEST_F(DialUpdateTest, DialsWithValuesArePassedOverUnlessAllAreUpdated) {
    OpenExampleCopy();
    Run();
    Doc().Dial(0).sngUCL = 999;
    EXPECT_FALSE(Run(false).blnAllUpdated);
    EXPECT_EQ(Doc().Dial(0).sngUCL, 999);
    EXPECT_TRUE(Run(true).blnAllUpdated);
    EXPECT_NE(Doc().Dial(0).sngUCL, 999);
}

// With the options Run sets, the update never asks the host for a charting-program call.
TEST_F(DialUpdateTest, NoChartingProgramCallWithoutDelayOrPictureView) {
    OpenExampleCopy();
    Run();
    EXPECT_EQ(host_.kelvaneCalls, 0);
}

// g in either case gives 1 from current values 10 or 0, but keeps a current 2. r gives -1, n gives
// 0, and a, x or an empty letter give 10.
TEST(ForcedSignificance, LetterTable) {
    struct Row { const char* letter; Long current; Long expected; };
    for (const Row& row : {Row{"g", 10, 1}, Row{"G", 0, 1}, Row{"r", 10, -1}, Row{"n", 1, 0},
                           Row{"a", -1, 10}, Row{"", 1, 10}, Row{"g", 2, 2}, Row{"x", 0, 10}}) {
        EXPECT_EQ(ForcedSignificanceFromLetter(row.letter, row.current), row.expected)
            << row.letter << " " << row.current;
    }
}

// Bits 0 and 4 give no warning; 5 names the statistics and the additional information but not the
// plotted points.
TEST(LaterVersionWarning, BitsTable) {
    EXPECT_EQ(LaterVersionWarning(0), "");
    EXPECT_EQ(LaterVersionWarning(4), "");
    const std::string five = LaterVersionWarning(5);
    EXPECT_NE(five.find("The statistics (e.g. control limits etc.)"), std::string::npos);
    EXPECT_NE(five.find("There was additional information"), std::string::npos);
    EXPECT_EQ(five.find("The points plotted"), std::string::npos);
}

// A second call on the same date adds no message; a later date shows the warning again.
TEST_F(DialUpdateTest, LaterVersionWarningOncePerDay) {
    const platform::Date today = platform::DateSerial(2024, 5, 6);
    ShowLaterVersionWarningOncePerDay(1, today);
    ShowLaterVersionWarningOncePerDay(1, today);
    EXPECT_EQ(Messages().Messages().size(), 1u);
    ShowLaterVersionWarningOncePerDay(1, today + 1);
    EXPECT_EQ(Messages().Messages().size(), 2u);
}

}  // namespace
}  // namespace dashboard::display
