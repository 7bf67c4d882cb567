// The reader class's other calls: graphs, titles, partitions, the update
// checks, the documents folder, the charting program's command, start-up of
// the chart engine, and the class's registration.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/components/component_factory.h"
#include "platform/stores/registry_store.h"
#include "platform/stores/settings.h"
#include "platform/stores/user_folders.h"
#include "reader_test_fixture.h"
#include "support/source_tree.h"
#include "tallyscope/service/fresh_read.h"
#include "tallyscope/chartdata/chart_state.h"
#include "tallyscope/chartdata/undo_redo.h"
#include "tallyscope/service/open_command.h"

namespace tallyscope::dial_tests {
namespace {

using platform::Flag;
using platform::Integer;

// ReaderClassTest adds nothing to ReaderTest. Each test therefore starts from the fixture's SetUp:
// reset chart and undo state, a recording message service, and a new reader built after that
// reset.
class ReaderClassTest : public ReaderTest {};

// Reads the file as raw bytes into one string. A path that cannot be opened yields an empty
// string.
std::string ReadTextFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(ReaderClassTest, GraphCountByChartType) {
    // Each corpus file is paired with the maximum graph type the reader must report: 1 for the
    // individuals and subgroup charts, 0 for every other chart here.
    const std::pair<const char*, Integer> cases[] = {
        {"v108_individuals.kvf", 1}, {"v108_subgroup.kvf", 1}, {"v108_run.kvf", 0},
        {"v105_count.kvf", 0},       {"v108_cusum.kvf", 0},    {"v108_rate.kvf", 0},
        {"v106t_proportion.kvf", 0}, {"v108_np.kvf", 0}};
    for (const auto& [file, graphs] : cases) {
        // Seeded with 7 so that a call that never writes the output cannot pass by chance.
        Integer maxGType = 7;
        // Starts true, so the assertion shows that a successful read clears it.
        Flag error = kTrue;
        Reader().ReadMaxGtypeFromKVFile(CorpusChart(file), maxGType, error);
        EXPECT_EQ(maxGType, graphs) << file;
        EXPECT_EQ(error, kFalse) << file;
    }
    // A missing file sets error and leaves the seeded 7 untouched, so the count is not written on
    // failure.
    Integer maxGType = 7;
    Flag error = kFalse;
    Reader().ReadMaxGtypeFromKVFile((RootFolder() / "none.kvf").string(), maxGType, error);
    EXPECT_EQ(maxGType, 7);
    EXPECT_EQ(error, kTrue);
}

TEST_F(ReaderClassTest, TitlesOfBothGraphs) {
    Flag error = kTrue;
    // Graph index 1 of the subgroup chart carries its second title, so indices 0 and 1 both
    // address real graphs.
    EXPECT_EQ(Reader().ReadTitleFromKVFile(CorpusChart("v108_subgroup.kvf"), 1, error),
              "Standard deviation");
    EXPECT_EQ(error, kFalse);
    EXPECT_EQ(Reader().ReadTitleFromKVFile(CorpusChart("v108_run.kvf"), 0, error), "Run chart");
    // The same flag is reused: the run chart read leaves it false, and only the missing file sets
    // it again.
    EXPECT_EQ(Reader().ReadTitleFromKVFile((RootFolder() / "none.kvf").string(), 0, error), "");
    EXPECT_EQ(error, kTrue);
}

TEST_F(ReaderClassTest, TitleOfAGraphBeyondTheSecondFailsTheCall) {
    Flag error = kFalse;
    EXPECT_EQ(Reader().ReadTitleFromKVFile(CorpusChart("v108_run.kvf"), 2, error), "");
    EXPECT_EQ(error, kTrue);
    // Graph index 2 is refused with an empty title, the error flag and error number 9.
    EXPECT_EQ(Reader().LastErrorNumber(), 9);
    EXPECT_EQ(Reader().ReadTitleFromKVFile(CorpusChart("v108_run.kvf"), 0, error), "Run chart");
    // The next good read resets LastErrorNumber to 0, so the number reflects only the latest call.
    EXPECT_EQ(Reader().LastErrorNumber(), 0);
}

TEST_F(ReaderClassTest, SingleValueReadsTakeFilesOpenInAnotherRecord) {
    Flag error = kFalse;
    Reader().ReadTitleFromKVFile(CorpusChart("v108_run.kvf"), 0, error);
    // A freshly built reader leaves Template empty (see EveryNewObjectStartsTheThreadAfresh), so
    // "X" here shows the title read loaded the file's settings into the shared chart record.
    EXPECT_EQ(Chart().Template, "X");
}

TEST_F(ReaderClassTest, PartitionOfTheLastPlottedPoint) {
    struct Case {
        int partitions;
        int points;
        int lastValue;  // index of the last point with a value, -1 none
        Integer expected;
    };
    // With 10 points in 5 partitions of two points, the last value at index 5 lies in partition 3
    // and index 9 in partition 5. With no value at all (-1), or a value only at index 0, the
    // answer is 1.
    const Case cases[] = {
        {5, 10, 5, 3}, {5, 10, 9, 5}, {1, 10, 9, 1}, {5, 10, -1, 1}, {3, 9, 0, 1}};
    for (const Case& t : cases) {
        ChartSpec spec;
        spec.partitions = t.partitions;
        for (int p = 0; p < t.points; ++p) {
            // Points up to lastValue get 10, 11 or 12 from 10 + p % 3. Later points are written as
            // empty.
            spec.values.push_back(p <= t.lastValue ? std::optional<double>(10 + p % 3)
                                                   : std::nullopt);
        }
        Integer part = 0;
        Flag error = kTrue;
        // Each round overwrites parts.kvf with the case's chart text.
        Reader().ReadLastDataPartitionStart1FromKVFile(WriteChart("parts.kvf", spec), part, error);
        EXPECT_EQ(part, t.expected) << t.partitions << " " << t.lastValue;
        EXPECT_EQ(error, kFalse);
    }
    Integer part = 4;
    Flag error = kFalse;
    Reader().ReadLastDataPartitionStart1FromKVFile((RootFolder() / "none.kvf").string(), part,
                                                   error);
    // Unlike the graph count, this output is written on failure: the seeded 4 becomes 1.
    EXPECT_EQ(part, 1);
    EXPECT_EQ(error, kTrue);
}

TEST_F(ReaderClassTest, ChartsWithoutNewExternalDataNeedNoUpdate) {
    // v108_subgroup.kvf has external data set to update on start-up; the
    // refresh brings nothing new here.
    for (const char* file : {"v108_individuals.kvf", "v108_subgroup.kvf"}) {
        Flag errorOrCancel = kTrue;
        EXPECT_EQ(Reader().DoesKVFileNeedUpdating(CorpusChart(file), errorOrCancel, kFalse), kFalse)
            << file;
        EXPECT_EQ(errorOrCancel, kFalse) << file;
    }
    // The overload without an error flag gives the same False answer.
    EXPECT_EQ(Reader().DoesKVFileNeedUpdating(CorpusChart("v108_run.kvf")), kFalse);
    Flag errorOrCancel = kFalse;
    EXPECT_EQ(Reader().DoesKVFileNeedUpdating((RootFolder() / "none.kvf").string(), errorOrCancel,
                                              kFalse),
              kFalse);
    EXPECT_EQ(errorOrCancel, kTrue);
    // The missing file raises a message, but no prompt recorded in the whole test may mention
    // external data.
    for (const auto& box : Messages().Messages()) {  // only the chart file reader's own
        EXPECT_EQ(box.prompt.find("external data"), std::string::npos) << box.prompt;
    }  // the reader's own message, nothing else
}

TEST_F(ReaderClassTest, UpdateOnOpenFollowsTheChartAlone) {
    Flag errorOrCancel = kTrue;
    const std::string subgroup = CorpusChart("v108_subgroup.kvf");
    const Flag withData = Reader().IsKVFileSetToUpdateOnOpen(subgroup, errorOrCancel);
    EXPECT_EQ(errorOrCancel, kFalse);
    // The answer matches the file's own ExDataUpdateOnStartup, which the question leaves in the
    // shared chart record.
    EXPECT_EQ(withData, Chart().ExDataUpdateOnStartup != 0 ? kTrue : kFalse);
    EXPECT_NE(Chart().ExDataFileType, 0);
    // A new reader reads the settings in its constructor. Turning off UpdateAllChartsOnStartup
    // must still leave the answer unchanged.
    platform::SaveSetting("Kelvane", "Database", "UpdateAllChartsOnStartup", "No");
    clsReadKVFiles fresh;
    EXPECT_EQ(fresh.IsKVFileSetToUpdateOnOpen(subgroup), withData);
    EXPECT_EQ(Reader().IsKVFileSetToUpdateOnOpen(CorpusChart("v108_run.kvf")), kFalse);
    EXPECT_EQ(
        Reader().IsKVFileSetToUpdateOnOpen((RootFolder() / "none.kvf").string(), errorOrCancel),
        kFalse);
    EXPECT_EQ(errorOrCancel, kTrue);
}

// The question reads the file only as far as the external-data settings and
// computes nothing, with the answer and failures of a whole read.
TEST_F(ReaderClassTest, UpdateOnOpenReadsNoFurtherThanTheExternalDataSettings) {
    const std::filesystem::path source = test_support::SourceTree();
    // The corpus is one external-data file plus every chart file in tests/data/charts.
    std::vector<std::string> files{(source / "tests/data/external/Speed.kvf").string()};
    for (const auto& entry : std::filesystem::directory_iterator(source / "tests/data/charts")) {
        files.push_back(entry.path().string());
    }
    for (const std::string& file : files) {
        Integer loadState = 0;
        // A full read supplies the reference answer: true only when both the external-data type
        // and the start-up update flag are nonzero.
        ASSERT_TRUE(FreshRead(file, loadState)) << file;
        const bool whole = Chart().ExDataFileType != 0 && Chart().ExDataUpdateOnStartup != 0;
        Flag errorOrCancel = kTrue;
        EXPECT_EQ(Reader().IsKVFileSetToUpdateOnOpen(file, errorOrCancel), whole ? kTrue : kFalse)
            << file;
        EXPECT_EQ(errorOrCancel, kFalse) << file;
        // blnEnoughPoints must still be False after the question, for every file.
        EXPECT_EQ(Chart().blnEnoughPoints, kFalse) << file;
    }
    // Speed.kvf is the one file expected to answer True.
    EXPECT_EQ(Reader().IsKVFileSetToUpdateOnOpen(files.front()), kTrue);

    // Failures before the settings: the reader's message, an error, False.
    const std::string text = ReadTextFile(files.front());
    // Cut at half the offset of the first "database", so the file ends before the external-data
    // settings.
    const std::string cut = WriteChart("cut.kvf", text.substr(0, text.find("database") / 2));
    // A text whose header is not a chart file's.
    const std::string alien = WriteChart("alien.kvf", "\"Some other file\"\r\n1,2\r\n");
    for (const std::string& file : {cut, alien}) {
        Messages().Clear();
        Flag errorOrCancel = kFalse;
        EXPECT_EQ(Reader().IsKVFileSetToUpdateOnOpen(file, errorOrCancel), kFalse) << file;
        EXPECT_EQ(errorOrCancel, kTrue) << file;
        Integer loadState = 0;
        const std::size_t shown = Messages().Messages().size();
        EXPECT_FALSE(FreshRead(file, loadState));
        // The question must show exactly as many messages as a full read. The total after
        // FreshRead is therefore twice the count seen after the question alone.
        EXPECT_EQ(Messages().Messages().size(), 2 * shown) << file;
    }
}

TEST_F(ReaderClassTest, DialOfAChartWithExternalDataSaysSo) {
    DialInfoRequest request;
    request.strFileName = CorpusChart("v108_subgroup.kvf");
    // Asking to check attachments makes the dial report the subgroup chart's external data as an
    // attachment, with no error and no external-data prompt.
    request.blnCheckAttachments = kTrue;
    const DialInfo d = Dial(request);
    EXPECT_EQ(d.blnError, kFalse);
    EXPECT_EQ(d.blnKVFileHasAttachment, kTrue);
    for (const auto& box : Messages().Messages()) {
        EXPECT_EQ(box.prompt.find("external data"), std::string::npos) << box.prompt;
    }
}

TEST_F(ReaderClassTest, DocumentsFolderComesFromThePlatform) {
    EXPECT_EQ(Reader().GetMyDocumentsFolder(), platform::DocumentsFolder());
    // The isolated environment still yields a non-empty documents folder.
    EXPECT_FALSE(Reader().GetMyDocumentsFolder().empty());
}

TEST_F(ReaderClassTest, ChartingProgramFromTheAssociation) {
    EXPECT_EQ(Reader().GetKelvanePathAndFileNameForOpenCommand(), "");
    // With .kvf mapped to this file type, the reader returns the quoted program path from the open
    // command without the "%1" argument.
    platform::RegisterFileAssociation(".kvf", "kelvane_spc_IDENTIFY", "\"/opt/kv/Kv\" \"%1\"");
    EXPECT_EQ(Reader().GetKelvanePathAndFileNameForOpenCommand(), "\"/opt/kv/Kv\"");
    // The same command under any other file type gives an empty result again. None of these cases
    // shows a message.
    platform::RegisterFileAssociation(".kvf", "Other_Type", "\"/opt/kv/Kv\" \"%1\"");
    EXPECT_EQ(Reader().GetKelvanePathAndFileNameForOpenCommand(), "");
    EXPECT_TRUE(Messages().Messages().empty());
}

TEST_F(ReaderClassTest, AssociationWithoutAFileTypeIsReported) {
    // A class key for the extension with no file type beneath it makes the call return empty and
    // show exactly one message.
    platform::CreateRegistryKey(platform::kHkeyClassesRoot, ".Kvf");
    EXPECT_EQ(Reader().GetKelvanePathAndFileNameForOpenCommand(), "");
    const auto boxes = Messages().Messages();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].prompt, "Unable to check SPC file association.");
}

TEST_F(ReaderClassTest, StartUpReadsTheSettingsBesideTheChart) {
    struct Case {
        const char* addUserName;
        Flag expected;
    };
    // "No", "no", "n", "0" and "0.5" read as False. Every other text here, the empty one included,
    // reads as True.
    const Case cases[] = {{"No", kFalse},  {"no", kFalse}, {"n", kFalse}, {"0", kFalse},
                          {"0.5", kFalse}, {"Yes", kTrue}, {"1", kTrue},  {"-1", kTrue},
                          {"", kTrue},     {"  x", kTrue}};
    for (const Case& t : cases) {
        platform::SaveSetting("Kelvane", "StartUp", "AddUserNameToComments", t.addUserName);
        // Constructing a reader reads the StartUp settings into the shared chart record. That is
        // why each case builds a new one.
        clsReadKVFiles reader;
        EXPECT_EQ(Chart().AddUserName, t.expected) << t.addUserName;
    }
    platform::SaveSetting("Kelvane", "StartUp", "CommentsUserName", "   ");
    platform::SaveSetting("Kelvane", "Database", "UpdateAllChartsOnStartup", "No");
    platform::SaveSetting("Kelvane", "StartUp", "Template", "Plant");
    clsReadKVFiles reader;
    // A CommentsUserName of only spaces falls back to the platform user name.
    EXPECT_EQ(Chart().CommentsUserName, platform::UserName());
    EXPECT_EQ(Chart().UpdateAllChartsOnStartup, kFalse);
    EXPECT_EQ(Chart().Template, "Plant");
    platform::SaveSetting("Kelvane", "StartUp", "CommentsUserName", " Ann Lee ");
    platform::DeleteSetting("Kelvane", "Database", "UpdateAllChartsOnStartup");
    clsReadKVFiles again;
    // Surrounding spaces are trimmed from a non-blank name.
    EXPECT_EQ(Chart().CommentsUserName, "Ann Lee");
    // With the setting deleted, UpdateAllChartsOnStartup defaults to True.
    EXPECT_EQ(Chart().UpdateAllChartsOnStartup, kTrue);
}

TEST_F(ReaderClassTest, EveryNewObjectStartsTheThreadAfresh) {
    // Dialing the run chart first leaves chart records behind for the constructor to clear.
    Dial(CorpusChart("v108_run.kvf"));
    for (int round = 0; round < 2; ++round) {
        clsReadKVFiles reader;
        // After construction there is one record (upper bound 0), named "Chart1", with untitled
        // number 2, no user-set name, no error and no template. The second round shows a repeat
        // construction gives the same state.
        EXPECT_EQ(ChartRecordUBound(), 0);
        EXPECT_EQ(Chart().strKelvaneFileName, "Chart1");
        EXPECT_EQ(Chart().intUntitledChartNumber, 2);
        EXPECT_EQ(Chart().blnKelvaneFileNameSetByUser, kFalse);
        EXPECT_EQ(Chart().lngChartError, 0);
        EXPECT_EQ(ChartRecord(0).strKelvaneFileName, "Chart1");
        EXPECT_TRUE(Chart().Template.empty());
    }
}

TEST_F(ReaderClassTest, EndingTheObjectRemovesItsTemporaryFiles) {
    // The fixture's reader has already created its undo and redo files.
    const std::string undo = UndoRedo().UndoFileName;
    const std::string redo = UndoRedo().RedoFileName;
    ASSERT_FALSE(undo.empty());
    EXPECT_TRUE(std::filesystem::exists(undo));
    {
        clsReadKVFiles second;  // replaces the files of the first
        EXPECT_FALSE(std::filesystem::exists(undo));
    }
    // When the second reader ends, its own undo file is removed, and the first reader's redo file
    // is gone as well.
    EXPECT_FALSE(std::filesystem::exists(UndoRedo().UndoFileName));
    EXPECT_FALSE(std::filesystem::exists(redo));
}

TEST_F(ReaderClassTest, ClassIsCreatedByItsIdentifier) {
    RegisterTallyscopeClasses();
    EXPECT_TRUE(platform::IsClassRegistered("Tallyscope.clsReadKVFiles"));
    // The lower-case identifier still finds the class registered under
    // "Tallyscope.clsReadKVFiles", so the lookup ignores case.
    const auto reader = platform::CreateObjectAs<clsReadKVFiles>("tallyscope.clsreadkvfiles");
    ASSERT_TRUE(reader);
    EXPECT_EQ(
        reader->ReadTitleFromKVFile(CorpusChart("v108_run.kvf"), 0, *std::make_unique<Flag>()),
        "Run chart");
    // Unregisters the class at the end of the test.
    platform::UnregisterClass("Tallyscope.clsReadKVFiles");
}

}  // namespace
}  // namespace tallyscope::dial_tests
