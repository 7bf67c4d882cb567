// The undo and redo temporary files of the working chart.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "chart_test_fixture.h"
#include "platform/runtime/text.h"
#include "platform/stores/user_folders.h"
#include "tallyscope/chartdata/chart_reset.h"

namespace tallyscope::chart_tests {
namespace {

namespace fs = std::filesystem;

class UndoRedoTest : public ChartTest {
  protected:
    // The names of the files in the process's working folder inside the
    // temporary folder, sorted (its lock file aside).
    std::vector<std::string> TemporaryFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(platform::ProcessWorkFolder())) {
            const std::string name = entry.path().filename().string();
            if (name != ".lock") names.push_back(name);
        }
        std::sort(names.begin(), names.end());
        return names;
    }
};

// A missing file reads as an empty vector, because the unopened stream yields no characters.
std::vector<unsigned char> Bytes(const std::string& path) {
    std::ifstream file(platform::ToFsPath(path), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The exact bytes that each file of a fresh pair holds.
const std::vector<unsigned char> kHeader = {0x00, 0x00, 0x0F, 0x00, 0x00, 0x00, 0xFF,
                                            0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00};

TEST_F(UndoRedoTest, AResetMakesAPairOfFilesHoldingTheHeader) {
    ASSERT_TRUE(TemporaryFiles().empty());
    ResetWorkingChart();
    const UndoRedoState& state = UndoRedo();
    const std::vector<std::string> files = TemporaryFiles();
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].substr(0, 3), "kvr");
    EXPECT_EQ(files[1].substr(0, 3), "kvu");
    // The undo file sits in the process's work folder, one level inside the temporary folder.
    EXPECT_EQ(fs::path(state.UndoFileName).parent_path().parent_path(), TemporaryFolderPath());
    EXPECT_EQ(fs::path(state.UndoFileName).filename().string(), files[1]);
    EXPECT_EQ(fs::path(state.RedoFileName).filename().string(), files[0]);
    EXPECT_EQ(Bytes(state.UndoFileName), kHeader);
    EXPECT_EQ(Bytes(state.RedoFileName), kHeader);
}

// Further resets reuse the same pair while holdOnlyHeader stays true, so no extra files appear.
TEST_F(UndoRedoTest, ThePairIsMadeOnceAndKeptWhileItHoldsOnlyTheHeader) {
    ResetWorkingChart();
    const std::string firstUndo = UndoRedo().UndoFileName;
    const std::string firstRedo = UndoRedo().RedoFileName;
    ResetWorkingChart();
    ResetWorkingChart();
    EXPECT_EQ(TemporaryFiles().size(), 2u);
    EXPECT_EQ(UndoRedo().UndoFileName, firstUndo);
    EXPECT_EQ(UndoRedo().RedoFileName, firstRedo);
    EXPECT_EQ(Bytes(firstUndo), kHeader);
    EXPECT_EQ(Bytes(firstRedo), kHeader);
}

TEST_F(UndoRedoTest, APairNotHoldingTheHeaderIsReplacedAtTheNextReset) {
    ResetWorkingChart();
    const std::string firstUndo = UndoRedo().UndoFileName;
    // Clearing the flag makes the next reset delete the old pair and create a new one; the count
    // staying at 2 shows the old files are not left behind.
    UndoRedo().holdOnlyHeader = false;  // as after a step were recorded
    ResetWorkingChart();
    EXPECT_EQ(TemporaryFiles().size(), 2u);
    EXPECT_FALSE(platform::FileExists(firstUndo));
    EXPECT_TRUE(platform::FileExists(UndoRedo().UndoFileName));
    EXPECT_EQ(Bytes(UndoRedo().UndoFileName), kHeader);
}

// After a failed reset the names are empty. Once the folder is usable again, the next reset
// creates the pair, so the failure does not block later tries.
TEST_F(UndoRedoTest, AResetAfterAFailedPairTriesAgain) {
    const fs::path usable = TemporaryFolderPath();
    platform::SetTemporaryFolder(usable / "missing");
    ResetWorkingChart();
    ASSERT_EQ(UndoRedo().UndoFileName, "");
    platform::SetTemporaryFolder(usable);
    ResetWorkingChart();
    EXPECT_EQ(TemporaryFiles().size(), 2u);
    EXPECT_EQ(Bytes(UndoRedo().UndoFileName), kHeader);
    EXPECT_EQ(Bytes(UndoRedo().RedoFileName), kHeader);
}

TEST_F(UndoRedoTest, TheEndOfTheReaderRemovesBothFiles) {
    ResetWorkingChart();
    ResetWorkingChart();
    // Deletes both files and clears holdOnlyHeader; the second call must still succeed with
    // nothing to delete.
    CloseUndoRedoFiles();
    EXPECT_TRUE(TemporaryFiles().empty());
    EXPECT_FALSE(UndoRedo().holdOnlyHeader);
    CloseUndoRedoFiles();  // nothing left to remove: no failure
    EXPECT_TRUE(TemporaryFiles().empty());
}

TEST_F(UndoRedoTest, RecordingAStepChangesNothing) {
    ResetWorkingChart();
    const WorkingChart before = Chart();
    // Recording leaves the chart equal to its copy and writes nothing past the header.
    SaveUndoState("Number of data", 0, 0);
    EXPECT_TRUE(Chart() == before);
    EXPECT_EQ(Bytes(UndoRedo().UndoFileName), kHeader);
    EXPECT_EQ(Bytes(UndoRedo().RedoFileName), kHeader);
}

TEST_F(UndoRedoTest, AnUnusableTemporaryFolderIsIgnored) {
    platform::SetTemporaryFolder(TemporaryFolderPath() / "missing");
    ResetWorkingChart();
    EXPECT_EQ(UndoRedo().UndoFileName, "");
    EXPECT_EQ(UndoRedo().RedoFileName, "");
    // The reset still completes and gives the chart its reset values, even though no files were
    // created.
    EXPECT_EQ(Chart().TNVal, 24);
}

}  // namespace
}  // namespace tallyscope::chart_tests
