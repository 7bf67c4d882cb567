/*
 * Tests the folder and user helpers. They cover the temporary and documents folders, which can be
 * set, reset to environment defaults, or refused when their names do not convert. They also cover
 * unique temporary files made in a per-process work folder, removal of work folders left by dead
 * runs, FileExists and UserName. IsolatedTest supplies the folders under RootFolder, and
 * ScopedVariable puts back any environment variable a test changes.
 */
#include "platform/stores/user_folders.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>

#include "platform/runtime/errors.h"
#include "platform/runtime/text.h"
#include "support/isolated_environment.h"

namespace platform {
namespace {

// Sets or removes an environment variable for its lifetime.
class ScopedVariable {
  public:
    // The previous value is copied before setenv or unsetenv runs, since a later setenv may
    // invalidate the pointer getenv returned. A null value unsets the variable.
    ScopedVariable(const char* name, const char* value) : name_(name) {
        if (const char* previous = std::getenv(name)) previous_ = previous;
        if (value != nullptr) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    // A variable that was absent before is unset again rather than left set to an empty string.
    ~ScopedVariable() {
        if (previous_) {
            setenv(name_.c_str(), previous_->c_str(), 1);
        } else {
            unsetenv(name_.c_str());
        }
    }

  private:
    std::string name_;
    // Empty means the variable was absent, which is distinct from having been set to "".
    std::optional<std::string> previous_;
};

class UserFoldersTest : public test_support::IsolatedTest {};

TEST_F(UserFoldersTest, FoldersPointIntoTheTestsOwnFolder) {
    EXPECT_EQ(TemporaryFolder(), TemporaryFolderPath().string());
    EXPECT_EQ(DocumentsFolder(), DocumentsFolderPath().string());
}

TEST_F(UserFoldersTest, DefaultsComeFromTheEnvironment) {
    ResetTemporaryFolder();
    ResetDocumentsFolder();
    EXPECT_EQ(TemporaryFolder(), TemporaryFolderPath().string());
    EXPECT_EQ(DocumentsFolder(), DocumentsFolderPath().string());
    // Even with the documents variable unset, DocumentsFolder falls back to some non-empty path.
    const ScopedVariable noDocuments(kDocumentsFolderVariable, nullptr);
    EXPECT_FALSE(DocumentsFolder().empty());
}

TEST_F(UserFoldersTest, TrailingSeparatorIsDropped) {
    SetTemporaryFolder(TemporaryFolderPath().string() + "/");
    EXPECT_EQ(TemporaryFolder(), TemporaryFolderPath().string());
}

TEST_F(UserFoldersTest, FolderThatDoesNotConvertIsRefused) {
    for (const char* name : {"\xE6\x97\xA5\xE6\x9C\xAC", "bad\xFF"}) {
        const std::filesystem::path folder = RootFolder() / name;
        // Setting the folder succeeds. The error is raised only when DocumentsFolder converts the
        // name, with the message from UnsupportedNameMessage.
        SetDocumentsFolder(folder);
        try {
            DocumentsFolder();
            ADD_FAILURE() << "accepted " << name;
        } catch (const RuntimeError& error) {
            EXPECT_EQ(error.Description(), UnsupportedNameMessage(folder));
        }
    }
}

TEST_F(UserFoldersTest, UniqueTemporaryFilesAreCreatedEmpty) {
    const std::string first = MakeUniqueTemporaryFile("kvf");
    const std::string second = MakeUniqueTemporaryFile("kvf");
    EXPECT_NE(first, second);
    for (const std::string& file : {first, second}) {
        const std::filesystem::path path(file);
        // Files land in ProcessWorkFolder, a folder directly under the temporary folder. Each is a
        // new, empty regular file whose name starts with the prefix and ends in .tmp.
        EXPECT_EQ(path.parent_path().parent_path(), TemporaryFolderPath());
        EXPECT_EQ(path.parent_path().string(), ProcessWorkFolder());
        EXPECT_TRUE(path.filename().string().starts_with("kvf")) << file;
        EXPECT_EQ(path.extension(), ".tmp");
        EXPECT_TRUE(std::filesystem::is_regular_file(path));
        EXPECT_EQ(std::filesystem::file_size(path), 0u);
    }
}

// A killed run's working folder (its lock free) is removed at the next
// start with everything in it; a living run's folder and anything else in
// the temporary folder stay.
TEST_F(UserFoldersTest, KilledRunsWorkingFoldersAreRemoved) {
    const std::filesystem::path temporary = TemporaryFolderPath() / "shared";
    std::filesystem::create_directories(temporary / "vdwork-killed");
    std::ofstream(temporary / "vdwork-killed" / ".lock") << "";
    std::ofstream(temporary / "vdwork-killed" / "kvu123456.tmp") << "left";
    std::filesystem::create_directories(temporary / "vdwork-living");
    std::ofstream(temporary / "vdwork-living" / ".lock") << "";
    std::ofstream(temporary / "kvu999999.tmp") << "someone else's";
    std::filesystem::create_directories(temporary / "vdwork-not-ours");
    // The pipe makes the parent wait until the child holds the living folder's lock. Without it,
    // the cleanup could run before flock and remove that folder too.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const int lock = ::open((temporary / "vdwork-living" / ".lock").c_str(), O_RDWR);
        // _exit leaves the forked child without running the test framework's exit handlers. If the
        // child fails here, the parent's read returns 0 and its assertion fails.
        if (lock < 0 || ::flock(lock, LOCK_EX) != 0) ::_exit(1);
        (void)::write(ready[1], "x", 1);
        for (;;) ::pause();
    }
    char signal = 0;
    ASSERT_EQ(::read(ready[0], &signal, 1), 1);
    SetTemporaryFolder(temporary);
    // The first MakeUniqueTemporaryFile after the folder changes removes the dead run's folder.
    // The child is killed only afterwards, so its lock is held during the check.
    const std::filesystem::path made = std::filesystem::path(MakeUniqueTemporaryFile("kvu"));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    EXPECT_FALSE(std::filesystem::exists(temporary / "vdwork-killed"));
    EXPECT_TRUE(std::filesystem::exists(temporary / "vdwork-living" / ".lock"));
    EXPECT_TRUE(std::filesystem::exists(temporary / "kvu999999.tmp"));
    // A work-named folder without a .lock file is left alone, as is the loose .tmp file.
    EXPECT_TRUE(std::filesystem::exists(temporary / "vdwork-not-ours"));
    EXPECT_TRUE(std::filesystem::exists(made));
}

TEST_F(UserFoldersTest, UniqueTemporaryFileInAMissingFolderRaises) {
    SetTemporaryFolder(RootFolder() / "missing");
    try {
        MakeUniqueTemporaryFile("x");
        ADD_FAILURE() << "no error";
    } catch (const RuntimeError& error) {
        // A missing folder raises RuntimeError with number 75 rather than creating the folder.
        EXPECT_EQ(error.Number(), 75);
    }
}

TEST_F(UserFoldersTest, FileExistsOnlyForRegularFiles) {
    const std::filesystem::path file = RootFolder() / "caf\xC3\xA9.kvf";
    std::ofstream(file) << "x";
    std::filesystem::create_symlink(file, RootFolder() / "link");
    std::filesystem::create_symlink(RootFolder() / "nowhere", RootFolder() / "dangling");
    const std::string root = RootFolder().string();
    // The path is given in the program's single-byte text, while the file on disk has the two-byte
    // name, so FileExists converts before looking. A symlink to a file counts. Directories,
    // dangling links, empty or backslash paths and a path with an embedded NUL do not.
    const struct {
        std::string path;
        bool exists;
    } cases[] = {
        {root + "/caf\xE9.kvf", true},
        {root + "/link", true},
        {root, false},
        {root + "/", false},
        {root + "/missing.kvf", false},
        {root + "/dangling", false},
        {"", false},
        {"C:\\Data\\chart.kvf", false},
        {std::string("a\0b", 3), false},
    };
    for (const auto& c : cases) EXPECT_EQ(FileExists(c.path), c.exists) << c.path;
}

TEST_F(UserFoldersTest, UserNameFromTheEnvironmentElseThePasswordDatabase) {
    {
        const ScopedVariable user("USER", "tester");
        EXPECT_EQ(UserName(), "tester");
    }
    // With both USER and LOGNAME unset, UserName falls back to the password entry of the effective
    // user, converted through Utf8ToCp1252.
    const ScopedVariable noUser("USER", nullptr);
    const ScopedVariable noLogName("LOGNAME", nullptr);
    const passwd* entry = ::getpwuid(::geteuid());
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(UserName(), Utf8ToCp1252(entry->pw_name));
}

}  // namespace
}  // namespace platform
