// The stand-in for the maker's file-check component.
#include "platform/services/file_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/isolated_environment.h"

namespace platform {
namespace {

// No members of its own: each test just gets the isolated root folder.
class FileCheckTest : public test_support::IsolatedTest {};

TEST_F(FileCheckTest, OnlyAnExistingOrdinaryFileIsThereAndUsable) {
    const auto file = RootFolder() / "data.csv";
    std::ofstream(file) << "a\n";
    struct Case {
        std::string path;
        bool usable;
    };
    // Only the written file counts: a folder, a missing path and the empty path must each be
    // refused by both CheckFile and LocateFile.
    const Case cases[] = {
        {file.string(), true},
        {RootFolder().string(), false},                   // a folder
        {(RootFolder() / "missing.csv").string(), false},  // nothing there
        {"", false},
    };
    for (const Case& t : cases) {
        FileCheckRequest request;
        request.strFile = t.path;
        // CheckFile answers in flag form, so the bool is turned with ToFlag, while LocateFile's
        // blnExists is compared as a bool; the two must agree on every case and no other outcome
        // may be set.
        const CheckFileResult check = ExistingFilesCheck().CheckFile(request, kTrue);
        EXPECT_EQ(check.blnUsable, ToFlag(t.usable)) << t.path;
        EXPECT_EQ(check.blnReplacementChosen, kFalse);
        EXPECT_EQ(check.blnCancel, kFalse);
        EXPECT_EQ(check.blnSkip, kFalse);
        EXPECT_EQ(check.strReplacement, "");
        const FileCheckResult located = ExistingFilesCheck().LocateFile(request);
        EXPECT_EQ(located.blnExists, t.usable) << t.path;
        EXPECT_FALSE(located.blnFoundElsewhere || located.blnStop || located.blnCancel);
    }
}

TEST_F(FileCheckTest, AnInstalledCheckAnswersUntilTheStandInIsPutBack) {
    // A check that cancels every CheckFile call, installed to show that InstalledFileCheck hands
    // out whatever was installed.
    struct Cancelling final : FileCheck {
        FileCheckResult LocateFile(const FileCheckRequest&) override { return {}; }
        CheckFileResult CheckFile(const FileCheckRequest&, Integer) override {
            CheckFileResult r;
            r.blnCancel = kTrue;
            return r;
        }
    };
    InstallFileCheck(std::make_shared<Cancelling>());
    EXPECT_EQ(InstalledFileCheck().CheckFile({}, kFalse).blnCancel, kTrue);
    // Installing nullptr puts the default back: InstalledFileCheck then returns the very object
    // ExistingFilesCheck returns, compared by address.
    InstallFileCheck(nullptr);
    EXPECT_EQ(&InstalledFileCheck(), &ExistingFilesCheck());
}

}  // namespace
}  // namespace platform
