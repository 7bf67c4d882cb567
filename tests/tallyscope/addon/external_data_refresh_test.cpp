// Refreshing a chart's attached external data: where the import starts, the
// file check's answers, the cut after a full refresh, and the reader class
// with the data-wizard stand-in (tests/fakes/data_wizard_addon.cpp).
#include "tallyscope/service/external_data_refresh.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "addon_test_support.h"
#include "platform/services/file_check.h"
#include "platform/stores/settings.h"
#include "tallyscope/service/read_kv_files.h"
#include "support/source_tree.h"

namespace tallyscope::addon_tests {
namespace {

namespace fs = std::filesystem;
using platform::CheckFileResult;
using platform::FileCheckRequest;

// A file check that answers as told and remembers what it was asked.
class ScriptedCheck final : public platform::FileCheck {
  public:
    CheckFileResult answer;
    std::vector<FileCheckRequest> requests;
    std::vector<Integer> flags;

    platform::FileCheckResult LocateFile(const FileCheckRequest&) override { return {}; }
    CheckFileResult CheckFile(const FileCheckRequest& request, Integer intCheckFlag) override {
        requests.push_back(request);
        flags.push_back(intCheckFlag);
        return answer;
    }
};

class ExternalDataRefreshTest : public AddOnTest {
  protected:
    // Register the add-on, give the chart a data file type of 1 and one field, and install a fresh
    // scripted check so each test can set its answer and read back what it was asked.
    void SetUp() override {
        AddOnTest::SetUp();
        RegisterAddOn("RiveVozOR");
        WorkingChart& c = Chart();
        c.ExDataFileType = 1;
        c.ExDataChartFields(0) = "Value";
        check_ = std::make_shared<ScriptedCheck>();
        platform::InstallFileCheck(check_);
    }
    void TearDown() override {
        platform::InstallFileCheck(nullptr);
        AddOnTest::TearDown();
    }

    // The extra script lines come after the two zero flags, so a later "set Cancel Boolean -1" in
    // more overrides the first one, as the full refresh test relies on.
    void Answer(const std::string& more = {}) {
        AddOn().Script("set Cancel Boolean 0\nset NoMoreDataToGet Boolean 0\n" + more);
    }
    // Records(3) builds "grid GetArray 1" and appends " 1", " 2" and " 3" in turn, giving "grid
    // GetArray 1 1 2 3".
    static std::string Records(Long count) {
        std::string grid = "grid GetArray 1";
        for (Long k = 1; k <= count; ++k) grid += " " + std::to_string(k);
        return grid;
    }
    // rfind(..., 0) == 0 is a prefix test, so this returns the first GetArray call in the log, or
    // "not called" when the import never asked for records.
    std::string GetArrayLine() {
        for (const std::string& line : AddOn().Log()) {
            if (line.rfind("clsData call GetArray", 0) == 0) return line;
        }
        return "not called";
    }
    // The tests treat the creation line as the sign that an import actually ran.
    bool Created() {
        for (const std::string& line : AddOn().Log()) {
            if (line == "create RiveVozOR.clsData") return true;
        }
        return false;
    }

    // Shared with the platform after SetUp installs it, so the test keeps reading the same object
    // the refresh code calls.
    std::shared_ptr<ScriptedCheck> check_;
};

// Each case sets the same chart fields: start index "s", shifted total 4, start position 2, last
// index "9", last position 5, update options 3. A full refresh asks GetArray for the start index
// with the shifted total and starts at position 2. Appending asks for the last index with Long 1
// and starts at 5 + 1 = 6. A non-empty end index re-reads from the start and sets the options to
// 2. Asking to read from the first record but not write into the first point gives a notice,
// clears the first flag and appends.
TEST_F(ExternalDataRefreshTest, TheOptionsSayWhereTheImportStartsInTheSourceAndTheChart) {
    struct Case {
        const char* what;
        Flag fromFirst, intoFirst;
        std::string endIndex;
        std::string expectedCall;
        Long firstPosition;
        bool notice;
    };
    const std::vector<Case> cases = {
        {"a full refresh", kTrue, kTrue, "", "String \"s\", Long 4", 2, false},
        {"appending", kFalse, kFalse, "", "String \"9\", Long 1", 6, false},
        {"an end index re-reads from the start", kFalse, kFalse, "99", "String \"s\", Long 4", 2,
         false},
        {"options of a later version append", kTrue, kFalse, "", "String \"9\", Long 1", 6, true},
    };
    for (const Case& t : cases) {
        WorkingChart& c = Chart();
        c.ExDatablnUpdateFROM1stInExternalData = t.fromFirst;
        c.ExDatablnUpdateINTO1stInKV = t.intoFirst;
        c.ExDataEndIndex = t.endIndex;
        c.ExDatalngUpdateOptions = 3;
        c.ExDataStartIndex = "s";
        c.lngShiftedAlongTotal = 4;
        c.ExDataStartHaxlPosition = 2;
        c.ExDataLastIndex = "9";
        c.ExDataLastHAxLPosition = 5;
        // Cleared each round so the message count only covers this case's refresh.
        Messages().Clear();
        Answer(Records(1));
        UpdateExternalData(-1, kTrue);
        EXPECT_EQ(GetArrayLine(), "clsData call GetArray " + t.expectedCall) << t.what;
        EXPECT_EQ(c.ExDataLastHAxLPosition, t.firstPosition) << t.what;
        EXPECT_EQ(Messages().Messages().size(), t.notice ? 1u : 0u) << t.what;
        if (!t.endIndex.empty()) {
            EXPECT_EQ(c.ExDatalngUpdateOptions, 2) << t.what;
        }
        if (t.notice) {
            EXPECT_EQ(Messages().Messages()[0].prompt.rfind(
                          "The data was attached in a later version of Kelvane, and the updating "
                          "options are not available in this version.",
                          0),
                      0u);
            EXPECT_FALSE(IsTrue(c.ExDatablnUpdateFROM1stInExternalData));
        }
    }
}

// Usable and replacement answers import; cancel stops with error -1; skip and not usable stop
// without an error. The relative "data.csv" is resolved against the folder of "/charts/a.kvf"
// before the check sees it, and the check is called once with flag 0.
TEST_F(ExternalDataRefreshTest, TheFileChecksAnswersDecide) {
    struct Case {
        const char* what;
        CheckFileResult answer;
        bool imported;
        Long error;
    };
    auto result = [](Flag usable, Flag replacement, Flag cancel, Flag skip) {
        CheckFileResult r;
        r.blnUsable = usable;
        r.blnReplacementChosen = replacement;
        r.blnCancel = cancel;
        r.blnSkip = skip;
        // Every case carries this replacement, but only the case that chooses a replacement
        // changes the chart's file name.
        r.strReplacement = "/charts/data/new.csv";
        return r;
    };
    const std::vector<Case> cases = {
        {"usable", result(kTrue, kFalse, kFalse, kFalse), true, 0},
        {"cancel", result(kTrue, kFalse, kTrue, kFalse), false, -1},
        {"skip", result(kTrue, kFalse, kFalse, kTrue), false, 0},
        {"not usable", result(kFalse, kFalse, kFalse, kFalse), false, 0},
        {"a replacement", result(kFalse, kTrue, kFalse, kFalse), true, 0},
    };
    for (const Case& t : cases) {
        WorkingChart& c = Chart();
        c.ExDataFileName = "data.csv";
        c.strKelvaneFileName = "/charts/a.kvf";
        c.blnKelvaneFileNameSetByUser = kTrue;
        c.blnDataChanged = kFalse;
        // Requests are cleared per case so the size check counts only this refresh; flags keeps
        // growing, so flags[0] is always the first case's flag.
        check_->answer = t.answer;
        check_->requests.clear();
        Answer(Records(1));
        UpdateExternalData(0, kTrue);
        EXPECT_EQ(Created(), t.imported) << t.what;
        EXPECT_EQ(c.lngChartError, t.error) << t.what;
        ASSERT_EQ(check_->requests.size(), 1u) << t.what;
        EXPECT_EQ(check_->requests[0].strFile, "/charts/data.csv") << t.what;
        EXPECT_EQ(check_->requests[0].strOwnerFile, "/charts/a.kvf") << t.what;
        EXPECT_EQ(check_->requests[0].OptionsAppName, "Kelvane") << t.what;
        EXPECT_EQ(check_->flags[0], 0) << t.what;
    }
    // The replacement case is last in the table, so the chart still holds its result:
    // "/charts/data/new.csv" stored relative to "/charts" with a backslash separator.
    EXPECT_EQ(Chart().ExDataFileName, "data\\new.csv");  // the replacement, relative
}

// Advanced handling with an unregistered object name ends with error 3021 before the file check
// runs, without a message and without touching any other chart field.
TEST_F(ExternalDataRefreshTest, WithoutARegisteredDataWizardNothingHappens) {
    WorkingChart& c = Chart();
    c.ExDataBlnUseAdvancedDLLHandling = kTrue;
    c.ExDataStrCreateObjectName = "NotRegistered";
    c.ExDataFileName = "data.csv";
    const WorkingChart before = c;
    UpdateExternalData(-1, kTrue);
    EXPECT_EQ(c.lngChartError, 3021);
    EXPECT_TRUE(check_->requests.empty());
    EXPECT_TRUE(Messages().Messages().empty());
    // Restore the error field so the equality compares every other field against the copy.
    c.lngChartError = before.lngChartError;
    EXPECT_TRUE(c == before);
    // File type 0 means the chart has no external data, so the refresh returns with error 0.
    c.ExDataFileType = 0;
    UpdateExternalData(-1, kTrue);
    EXPECT_EQ(c.lngChartError, 0);  // no external data at all
}

// With ReduceSizeForExData set, a 100-point chart refreshed from position 0 with 60 records ends
// with TNVal 59, the last of points 0 to 59. A cancel keeps TNVal at 99 and sets error -1.
// ChangeNumberOfData resets the size to 100 each round.
TEST_F(ExternalDataRefreshTest, AFullRefreshCutsTheChartToTheImportedRecordsButNotAfterACancel) {
    platform::SaveSetting("Kelvane", "Database", "ReduceSizeForExData", "1");
    for (const bool cancel : {false, true}) {
        WorkingChart& c = Chart();
        ChangeNumberOfData(100, kFalse);
        for (Long p = 0; p < 100; ++p) c.XDataI(p) = kTrue;
        c.ExDatablnUpdateFROM1stInExternalData = kTrue;
        c.ExDatablnUpdateINTO1stInKV = kTrue;
        c.ExDataStartHaxlPosition = 0;
        // The cancel line follows the zero set by Answer, so the add-on reports a cancel after
        // giving its records.
        Answer(Records(60) + (cancel ? "\nset Cancel Boolean -1" : ""));
        UpdateExternalData(-1, kTrue);
        EXPECT_EQ(c.TNVal, cancel ? 99 : 59) << cancel;
        EXPECT_EQ(c.lngChartError, cancel ? -1 : 0);
    }
}

// The reader class over the fixture chart, with the data-wizard stand-in.
class ReaderRefreshTest : public ExternalDataRefreshTest {
  protected:
    // Remove the scripted check installed by the base SetUp, register the data-wizard class from
    // the library next to the recording add-on, and copy the fixture chart and its data file into
    // the root folder.
    void SetUp() override {
        ExternalDataRefreshTest::SetUp();
        platform::InstallFileCheck(nullptr);
        platform::RegisterAddOnClass("RiveVozOR.clsData",
                                     (RecordingAddOnPath().parent_path() /
                                      "spc_data_wizard_addon.so")
                                         .string());
        const fs::path fixture =
            test_support::SourceTree() / "tests" / "data" / "external";
        for (const char* name : {"Speed.kvf", "Speed.csv"}) {
            fs::copy_file(fixture / name, RootFolder() / name);
        }
    }
    void TearDown() override {
        // The cancel variable is process-wide, so it is cleared before a later test reads it.
        unsetenv("SPC_FAKE_WIZARD_CANCEL");
        ExternalDataRefreshTest::TearDown();
    }
    // This hides the base Chart(), which returns the working chart; tests here call
    // tallyscope::Chart() for that.
    std::string Chart() const { return (RootFolder() / "Speed.kvf").string(); }
    void AppendRecord(const std::string& value) {
        // Each record is appended with a CRLF line end.
        std::ofstream(RootFolder() / "Speed.csv", std::ios::app) << value << "\r\n";
    }
};

// Unchanged data needs no update; one appended record makes it need one. With the wizard told to
// cancel, the answer is kFalse and the error out-parameter is set.
TEST_F(ReaderRefreshTest, TheUpdateCheckAnswersFromTheNewRecords) {
    clsReadKVFiles reader;
    Flag error = kFalse;
    EXPECT_EQ(reader.DoesKVFileNeedUpdating(Chart(), error, kFalse), kFalse);
    EXPECT_EQ(error, kFalse);
    AppendRecord("99");
    EXPECT_EQ(reader.DoesKVFileNeedUpdating(Chart(), error, kFalse), kTrue);
    EXPECT_EQ(error, kFalse);
    setenv("SPC_FAKE_WIZARD_CANCEL", "1", 1);
    EXPECT_EQ(reader.DoesKVFileNeedUpdating(Chart(), error, kFalse), kFalse);
    EXPECT_EQ(error, kTrue);
}

// The chart fields in which two charts differ.
std::vector<std::string> DifferingFields(const ChartFields& a, const ChartFields& b) {
    // TSF_RECORD_FIELDS expands the macro once per chart field; each field is compared with == and
    // its stringified name is collected when it differs, so an empty result means every field
    // matches.
    std::vector<std::string> names;
#define TSF_DIFFERING_FIELD(name, Type, Shape, Reset, Copy, Aliases) \
    if (!(a.name == b.name)) names.push_back(#name);
    TSF_RECORD_FIELDS(TSF_DIFFERING_FIELD)
#undef TSF_DIFFERING_FIELD
    return names;
}

// A seventh record (99) appended to the data file: the import gives what the
// chart file that holds it gives (Speed_after_import.kvf, the record typed in
// as point 6 with the label the definition makes there and the import's place
// moved on): the same points, labels and limits, and the same dial.
TEST_F(ReaderRefreshTest, AnAppendedRecordGivesTheChartThatHoldsIt) {
    clsReadKVFiles reader;
    AppendRecord("99");
    DialInfoRequest request;
    request.strFileName = Chart();
    request.intNumberOfSymbols = 8;
    request.blnCheckAttachments = kTrue;
    DialInfo imported;
    reader.GetDialInfoForKVFile(request, imported);
    ASSERT_EQ(imported.blnError, kFalse);
    // Copied now because the next GetDialInfoForKVFile loads the held file into the same working
    // chart.
    const WorkingChart importedChart = tallyscope::Chart();

    const WorkingChart& c = importedChart;
    // Seven points, indices 0 to 6, so TNVal is 6.
    const std::vector<Single> values{12, 14, 11, 15, 13, 16, 99};
    const std::vector<std::string> labels{"1", "2", "3", "6", "7", "8", "9"};
    ASSERT_EQ(c.TNVal, 6);
    for (Long p = 0; p <= c.TNVal; ++p) {
        EXPECT_EQ(c.XData(p), values[static_cast<std::size_t>(p)]) << p;
        EXPECT_EQ(c.HAxL(p), labels[static_cast<std::size_t>(p)]) << p;
    }
    EXPECT_EQ(c.XDataI(6), kTrue);
    EXPECT_EQ(c.Split(c.SplitP), 7);
    EXPECT_EQ(c.ExDataLastIndex, "7");
    EXPECT_EQ(c.ExDataLastHAxLPosition, 6);
    // The last split's counted points are 15, 16 and 99 (13 is not counted):
    // centre 130 / 3, moving ranges 1 and 83, limits 2.66 x 42 either side,
    // the upper one held at the chart's maximum of 25.
    EXPECT_NEAR(imported.sngLCL, 130.0 / 3 - 2.66 * 42, 1e-4);
    EXPECT_EQ(imported.sngUCL, 25);
    EXPECT_EQ(imported.sngValueIndicator, 99);
    EXPECT_EQ(imported.strLabelForValue, "9");

    const fs::path heldFile = RootFolder() / "held.kvf";
    fs::copy_file(test_support::SourceTree() / "tests/data/external/Speed_after_import.kvf",
                  heldFile);
    request.strFileName = heldFile.string();
    // The held file is read without checking attachments, so its content is compared as it stands.
    request.blnCheckAttachments = kFalse;
    DialInfo expected;
    reader.GetDialInfoForKVFile(request, expected);
    ASSERT_EQ(expected.blnError, kFalse);
    // Set aside what is not the chart's content: the file's names, the
    // changed mark, the reader's count of included points and the spare
    // entry behind the last point of the per-point arrays.
    WorkingChart held = tallyscope::Chart();
    held.strKelvaneFileName = importedChart.strKelvaneFileName;
    held.strExDataFileNameLastKnownAbsolute = importedChart.strExDataFileNameLastKnownAbsolute;
    held.blnDataChanged = importedChart.blnDataChanged;
    held.intIncludedPoints = importedChart.intIncludedPoints;
    // The spare entry sits one past the last point: 6 + 1 = 7.
    const Long spare = held.TNVal + 1;
    held.HAxL(spare) = importedChart.HAxL(spare);
    held.Symbol(spare) = importedChart.Symbol(spare);
    held.PointColour(spare) = importedChart.PointColour(spare);
    EXPECT_EQ(DifferingFields(importedChart, held), std::vector<std::string>{});
    // Packing the dial's shown values into one tuple lets a single comparison cover all seven
    // fields.
    const auto shown = [](const DialInfo& d) {
        return std::tuple(d.sngUCL, d.sngLCL, d.sngValueIndicator, d.strUCLText, d.strLCLText,
                          d.strVText, d.strLabelForValue);
    };
    EXPECT_EQ(shown(imported), shown(expected));
    EXPECT_EQ(imported.intIndicatorSymbols, expected.intIndicatorSymbols);

    // The import changes the working chart, never the file.
    request.strFileName = Chart();
    // Attachments are still unchecked from the held read, so this returns the file's own last
    // point, the sixth record 16 with label "8", showing the appended record never reached the
    // file.
    reader.GetDialInfoForKVFile(request, expected);
    EXPECT_EQ(expected.sngValueIndicator, 16);
    EXPECT_EQ(expected.strLabelForValue, "8");
}

}  // namespace
}  // namespace tallyscope::addon_tests
