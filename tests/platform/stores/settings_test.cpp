/*
 * Tests for the settings store: one INI file per application in SettingsFolder(), with a lock file
 * beside it, holding sections of key=value lines. Reads must see changes made by other processes
 * and by hand. Writes go through a marked temporary, so a failed or killed write leaves the old
 * file as it was. Names match ignoring case. Tests that need a second writer run this same test
 * binary again as a child, filtered to the child test, with its work named in environment
 * variables.
 */
#include "platform/stores/settings.h"

#include <gtest/gtest.h>

#include "support/file_size_limit.h"
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QProcess>
#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>

#include "platform/runtime/errors.h"
#include "platform/runtime/locale.h"
#include "platform/stores/store_document.h"
#include "support/isolated_environment.h"

namespace platform {
namespace {

constexpr char kApp[] = "Vedivurev";

// The child side of the tests that need a second process: writes the keys
// <prefix>0 .. <prefix><count-1> of section "Child" with the given value.
constexpr char kChildApp[] = "SPC_TEST_CHILD_APP";
constexpr char kChildPrefix[] = "SPC_TEST_CHILD_PREFIX";
constexpr char kChildCount[] = "SPC_TEST_CHILD_COUNT";
constexpr char kChildValue[] = "SPC_TEST_CHILD_VALUE";

TEST(SettingsChildProcess, WritesTheSettingsNamedInItsEnvironment) {
    const char* app = std::getenv(kChildApp);
    // Without the environment this test is skipped, so an ordinary run writes nothing. The parent
    // checks the child's output for SKIPPED to catch a child that did not get its environment.
    if (app == nullptr) GTEST_SKIP() << "runs only as a child of the settings tests";
    const int count = std::atoi(std::getenv(kChildCount));
    for (int i = 0; i < count; ++i) {
        SaveSetting(app, "Child", std::getenv(kChildPrefix) + std::to_string(i),
                    std::getenv(kChildValue));
    }
}

std::unique_ptr<QProcess> StartChildWriter(const std::string& prefix, int count,
                                           const std::string& value) {
    auto child = std::make_unique<QProcess>();
    // The child inherits this process's environment, plus the four variables naming its work.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kChildApp, kApp);
    environment.insert(kChildPrefix, QString::fromStdString(prefix));
    environment.insert(kChildCount, QString::number(count));
    environment.insert(kChildValue, QString::fromStdString(value));
    child->setProcessEnvironment(environment);
    // Merged channels let readAll return the child's standard output and error together.
    child->setProcessChannelMode(QProcess::MergedChannels);
    child->start(QCoreApplication::applicationFilePath(),
                 {"--gtest_filter=SettingsChildProcess.*"});
    // Returned without waiting, so the caller can write while the child does.
    return child;
}

void ExpectChildSucceeded(QProcess& child) {
    // Waits up to 60 seconds. The child's output goes into any failure message.
    ASSERT_TRUE(child.waitForFinished(60000));
    const std::string output = child.readAll().toStdString();
    EXPECT_EQ(child.exitCode(), 0) << output;
    EXPECT_EQ(output.find("SKIPPED"), std::string::npos) << output;
}

std::string FileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

struct stat StatusOf(const std::filesystem::path& file) {
    // Zero-filled, so a failed stat gives zeros as well as a failed check.
    struct stat status {};
    EXPECT_EQ(::stat(file.c_str(), &status), 0);
    return status;
}

class SettingsTest : public test_support::IsolatedTest {};

TEST_F(SettingsTest, MissingValueGivesTheDefault) {
    // Without a default argument, a missing value reads as the empty string.
    EXPECT_EQ(GetSetting(kApp, "StartUp", "Template"), "");
    EXPECT_EQ(GetSetting(kApp, "StartUp", "Template", "X"), "X");
    SaveSetting(kApp, "StartUp", "Other", "1");
    EXPECT_EQ(GetSetting(kApp, "StartUp", "Template", "X"), "X");
    EXPECT_EQ(GetSetting(kApp, "Elsewhere", "Other", "X"), "X");
}

TEST_F(SettingsTest, SavedValueIsReadAndReplaced) {
    SaveSetting(kApp, "StartUp", "Template", "first");
    EXPECT_EQ(GetSetting(kApp, "StartUp", "Template", "X"), "first");
    // Saving an empty value keeps the key. It reads as "" rather than the default, and the file
    // keeps Template= with nothing after it.
    SaveSetting(kApp, "StartUp", "Template", "");
    EXPECT_EQ(GetSetting(kApp, "StartUp", "Template", "X"), "");
    EXPECT_EQ(SettingsFile(kApp), SettingsFolder() / "Vedivurev.ini");
    EXPECT_EQ(FileBytes(SettingsFile(kApp)), "[StartUp]\nTemplate=\n");
}

TEST_F(SettingsTest, DeleteKeySectionAndApplication) {
    SaveSetting(kApp, "A", "k1", "1");
    SaveSetting(kApp, "A", "k2", "2");
    SaveSetting(kApp, "B", "k1", "3");
    SaveSetting("Batchweave", "A", "k1", "4");

    // Section and key match ignoring case. Deleting a key leaves its neighbours, and deleting a
    // section leaves the other sections. Deleting the application removes its file but not another
    // application's.
    DeleteSetting(kApp, "a", "K1");
    EXPECT_EQ(GetSetting(kApp, "A", "k1", "gone"), "gone");
    EXPECT_EQ(GetSetting(kApp, "A", "k2"), "2");

    DeleteSetting(kApp, "A");
    EXPECT_EQ(GetSetting(kApp, "A", "k2", "gone"), "gone");
    EXPECT_EQ(GetSetting(kApp, "B", "k1"), "3");

    DeleteSetting(kApp);
    EXPECT_EQ(GetSetting(kApp, "B", "k1", "gone"), "gone");
    EXPECT_FALSE(std::filesystem::exists(SettingsFile(kApp)));
    EXPECT_EQ(GetSetting("Batchweave", "A", "k1"), "4");

    DeleteSetting(kApp, "Missing", "key");  // nothing to delete: no error
    DeleteSetting("Never written");
}

TEST_F(SettingsTest, AllSettingsOfASectionInTheOrderWritten) {
    SaveSetting(kApp, "Recent", "File2", "b.dsh");
    SaveSetting(kApp, "Recent", "File1", "a.dsh");
    SaveSetting(kApp, "Other", "File3", "c.dsh");
    // Writing file2 again replaces File2's value in place: the entry keeps its first position and
    // the name as first written.
    SaveSetting(kApp, "Recent", "file2", "B.dsh");
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(GetAllSettings(kApp, "RECENT"), (Pairs{{"File2", "B.dsh"}, {"File1", "a.dsh"}}));
    EXPECT_EQ(GetAllSettings(kApp, "Missing"), Pairs{});
    EXPECT_EQ(GetAllSettings("Never written", "Recent"), Pairs{});
}

TEST_F(SettingsTest, NamesIgnoreCaseAndKeepTheCaseFirstWritten) {
    SaveSetting("Vedivurev", "StartUp", "Template", "1");
    SaveSetting("VEDIVUREV", "STARTUP", "TEMPLATE", "2");
    EXPECT_EQ(GetSetting("vedivurev", "startup", "template"), "2");
    // The file name keeps the case first written, whatever case later calls use.
    EXPECT_EQ(SettingsFile("vEdIvUrEv"), SettingsFolder() / "Vedivurev.ini");
    EXPECT_EQ(FileBytes(SettingsFolder() / "Vedivurev.ini"), "[StartUp]\nTemplate=2\n");
    // One settings file (beside it only its lock file, which stays).
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(SettingsFolder())) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Vedivurev.ini", "Vedivurev.ini.lock"}));
}

TEST_F(SettingsTest, UnusableApplicationNamesAreRefused) {
    // Each of these must raise error 5; none of them gives a usable file name in the settings
    // folder.
    for (const std::string& app : {std::string(), std::string("."), std::string(".."),
                                   std::string("a/b"), std::string("a\0b", 3)}) {
        try {
            SaveSetting(app, "S", "K", "V");
            ADD_FAILURE() << "accepted \"" << app << "\"";
        } catch (const RuntimeError& error) {
            EXPECT_EQ(error.Number(), 5);
        }
    }
}

// Saving the same value under names that differ only in case, and deleting a missing key, must not
// rewrite the file. A rewrite would show as a new inode or a new modification time, which the 20
// ms pause makes visible.
TEST_F(SettingsTest, WriteThatChangesNothingLeavesTheFileAlone) {
    SaveSetting(kApp, "S", "K", "value");
    const struct stat before = StatusOf(SettingsFile(kApp));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    SaveSetting(kApp, "s", "k", "value");
    DeleteSetting(kApp, "S", "missing");
    const struct stat after = StatusOf(SettingsFile(kApp));
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
}

struct NumberCase {
    std::string stored;  // empty: no value stored
    Double asDouble;
    Long asLong;
    Integer asInteger;
};

// Halves round to the even neighbour: 1.5 and 2.5 both give 2, -2.5 gives -2, and .5 gives 0.
// 32767.5 rounds to 32768, past Integer's range, so Integer gives its default while Long gives
// 32768. 2147483647.5 and 1E+10 pass Long's range as well. Text that is not wholly a number,
// including True and nan, gives the default for all three.
TEST_F(SettingsTest, NumbersReadWithTheDefaultForWhatIsNoNumber) {
    constexpr Double kD = -7.25;
    constexpr Long kL = -7;
    constexpr Integer kI = -8;
    const NumberCase cases[] = {
        {"", kD, kL, kI},
        {"12", 12, 12, 12},
        {" .5", 0.5, 0, 0},
        {"1.5", 1.5, 2, 2},
        {"2.5", 2.5, 2, 2},
        {"-2.5", -2.5, -2, -2},
        {"1E+10", 1e10, kL, kI},
        {"32767.4", 32767.4, 32767, 32767},
        {"32767.5", 32767.5, 32768, kI},
        {"-32768.5", -32768.5, -32768, -32768},
        {"2147483647.5", 2147483647.5, kL, kI},
        {"abc", kD, kL, kI},
        {"12abc", kD, kL, kI},
        {"True", kD, kL, kI},
        {"nan", kD, kL, kI},
    };
    for (const NumberCase& c : cases) {
        // Deleting the application makes each case start without the value, so the empty case
        // reads the defaults.
        DeleteSetting(kApp);
        if (!c.stored.empty()) SaveSetting(kApp, "N", "Value", c.stored);
        EXPECT_EQ(GetSettingNumber(kApp, "N", "Value", kD), c.asDouble) << c.stored;
        EXPECT_EQ(GetSettingLong(kApp, "N", "Value", kL), c.asLong) << c.stored;
        EXPECT_EQ(GetSettingInteger(kApp, "N", "Value", kI), c.asInteger) << c.stored;
    }
}

TEST_F(SettingsTest, NumbersWrittenWithTheLocalesDecimalSignAreRead) {
    // Under a locale whose decimal sign is a comma, both the comma and the period forms read as
    // numbers.
    const ScopedLocale comma(CommaLocale());
    SaveSetting(kApp, "N", "Comma", "1,5");
    SaveSetting(kApp, "N", "Period", "2.25");
    EXPECT_EQ(GetSettingNumber(kApp, "N", "Comma", 0), 1.5);
    EXPECT_EQ(GetSettingNumber(kApp, "N", "Period", 0), 2.25);
}

TEST_F(SettingsTest, EveryByteSurvivesTheFile) {
    std::string bytes;
    // All 256 byte values, including NUL, line breaks, = and [, go into one value.
    for (int code = 0; code < 256; ++code) bytes += static_cast<char>(code);
    SaveSetting(kApp, "Bytes", "All", bytes);
    EXPECT_EQ(GetSetting(kApp, "Bytes", "All"), bytes);
    // Parsing the file itself shows that the bytes were stored on disk, not only kept in memory.
    const StoreDocument onDisk = ParseStoreDocument(FileBytes(SettingsFile(kApp)));
    ASSERT_NE(onDisk.FindEntry("Bytes", "All"), nullptr);
    EXPECT_EQ(onDisk.FindEntry("Bytes", "All")->value, bytes);
}

TEST_F(SettingsTest, SettingsFollowTheConfigFolderOfTheEnvironment) {
    // Forces the folder to be worked out again from ConfigHome().
    ResetSettingsFolder();
    EXPECT_EQ(SettingsFolder(), ConfigHome() / "SpcDashboard");
}

TEST_F(SettingsTest, ValueWrittenByAnotherProcessIsSeen) {
    SaveSetting(kApp, "Child", "Handshake0", "Waiting");
    // The value is read once before the child writes, so the later read must pick up the change
    // rather than repeat the earlier answer.
    EXPECT_EQ(GetSetting(kApp, "Child", "Handshake0"), "Waiting");
    const auto child = StartChildWriter("Handshake", 1, "Completed");
    ExpectChildSucceeded(*child);
    EXPECT_EQ(GetSetting(kApp, "Child", "Handshake0"), "Completed");
}

TEST_F(SettingsTest, EditInPlaceOfTheSameSizeIsSeen) {
    SaveSetting(kApp, "S", "K", "1");
    EXPECT_EQ(GetSetting(kApp, "S", "K"), "1");
    // Well within one second, but later than the file system's clock tick.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    {
        std::fstream file(SettingsFile(kApp), std::ios::in | std::ios::out | std::ios::binary);
        // Overwrites the 1 just before the final line break. The file keeps its size, so only its
        // modification time shows the change.
        file.seekp(-2, std::ios::end);
        file.write("2", 1);
    }
    EXPECT_EQ(GetSetting(kApp, "S", "K"), "2");
}

TEST_F(SettingsTest, ConcurrentWritersLoseNothing) {
    constexpr int kCount = 30;
    // The two children and this process each write 30 keys at the same time; all 90 must be
    // present with their own values.
    const auto first = StartChildWriter("First", kCount, "1");
    const auto second = StartChildWriter("Second", kCount, "2");
    for (int i = 0; i < kCount; ++i) SaveSetting(kApp, "Child", "Parent" + std::to_string(i), "0");
    ExpectChildSucceeded(*first);
    ExpectChildSucceeded(*second);
    EXPECT_EQ(GetAllSettings(kApp, "Child").size(), 3u * kCount);
    for (int i = 0; i < kCount; ++i) {
        const std::string n = std::to_string(i);
        EXPECT_EQ(GetSetting(kApp, "Child", "First" + n), "1") << n;
        EXPECT_EQ(GetSetting(kApp, "Child", "Second" + n), "2") << n;
        EXPECT_EQ(GetSetting(kApp, "Child", "Parent" + n), "0") << n;
    }
}

TEST_F(SettingsTest, ThreadsShareTheStore) {
    constexpr int kThreads = 4;
    constexpr int kKeys = 25;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // Four threads write 25 keys each and read each key straight back; 100 entries must
        // remain.
        threads.emplace_back([t] {
            for (int k = 0; k < kKeys; ++k) {
                const std::string key = "T" + std::to_string(t) + "K" + std::to_string(k);
                SaveSetting(kApp, "Threads", key, key);
                EXPECT_EQ(GetSetting(kApp, "Threads", key), key);
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(GetAllSettings(kApp, "Threads").size(), static_cast<size_t>(kThreads * kKeys));
}

using test_support::FileSizeLimit;

TEST_F(SettingsTest, WriteFailingHalfWayLeavesTheOldFileIntact) {
    SaveSetting(kApp, "S", "Old", "old value");
    const std::string before = FileBytes(SettingsFile(kApp));
    try {
        // The limit lasts only for this block, so the checks below run without it.
        const FileSizeLimit limit(4096);
        SaveSetting(kApp, "S", "Big", std::string(100000, 'x'));
        ADD_FAILURE() << "the failed write was not reported";
    } catch (const RuntimeError& error) {
        // A write cut short by the limit is reported as error 75.
        EXPECT_EQ(error.Number(), 75);
    }
    EXPECT_TRUE(FileBytes(SettingsFile(kApp)) == before) << "the old file was changed";
    EXPECT_TRUE(GetSetting(kApp, "S", "Big", "none") == "none") << "the failed write is read";
    EXPECT_EQ(GetSetting(kApp, "S", "Old"), "old value");
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(SettingsFolder())) {
        // The lock file stays by design: the kernel releases its lock.
        if (entry.path().extension() != ".lock") names.push_back(entry.path().filename().string());
    }
    // Only the settings file remains, so the temporary of the failed write was removed.
    EXPECT_EQ(names, std::vector<std::string>{"Vedivurev.ini"});
}

TEST_F(SettingsTest, WriteIntoAnUnwritableFolderFailsCleanly) {
    SaveSetting(kApp, "S", "Old", "old value");
    // Without write permission on the folder, the save must throw.
    std::filesystem::permissions(SettingsFolder(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    // A root user writes regardless of the permission bits, so the test cannot run as root.
    if (::access(SettingsFolder().c_str(), W_OK) == 0) GTEST_SKIP() << "running as root";
    EXPECT_THROW(SaveSetting(kApp, "S", "New", "x"), RuntimeError);
    // Write permission is restored before the reads.
    std::filesystem::permissions(SettingsFolder(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    EXPECT_EQ(GetSetting(kApp, "S", "Old"), "old value");
    EXPECT_EQ(GetSetting(kApp, "S", "New", "none"), "none");
}


// The smallest cut: a settings file of a few bytes cannot even begin.
TEST_F(SettingsTest, WriteCutAtTheFirstBytesLeavesTheOldFileIntact) {
    SaveSetting(kApp, "S", "Old", "old value");
    const std::string before = FileBytes(SettingsFile(kApp));
    {
        // A 10-byte limit cuts the write within its first bytes, and the old file must remain byte
        // for byte.
        const FileSizeLimit limit(10);
        EXPECT_THROW(SaveSetting(kApp, "S", "New", std::string(100, 'x')), RuntimeError);
    }
    EXPECT_TRUE(FileBytes(SettingsFile(kApp)) == before) << "the old file was changed";
    EXPECT_EQ(GetSetting(kApp, "S", "New", "none"), "none");
}

// A writer killed while it holds the lock must not hold up the next one: the
// kernel releases the lock with the process.
TEST_F(SettingsTest, AWriterKilledHoldingTheLockDoesNotBlockTheNext) {
    SaveSetting(kApp, "S", "Old", "old value");
    int ready[2];
    // The pipe tells the parent when the child holds the lock, so the kill happens while the lock
    // is held.
    ASSERT_EQ(::pipe(ready), 0);
    const std::string lockPath = SettingsFile(kApp).native() + ".lock";
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Takes an exclusive flock on the settings lock file, then waits for ever.
        const int lock = ::open(lockPath.c_str(), O_RDWR | O_CREAT, 0600);
        if (lock < 0 || ::flock(lock, LOCK_EX) != 0) ::_exit(1);
        (void)::write(ready[1], "x", 1);
        for (;;) ::pause();
    }
    char signal = 0;
    ASSERT_EQ(::read(ready[0], &signal, 1), 1);
    ::kill(child, SIGKILL);
    // The child is reaped before the timing starts, so its lock has gone with the process.
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    const auto start = std::chrono::steady_clock::now();
    SaveSetting(kApp, "S", "New", "new value");
    // Five seconds is far above a normal write, so a longer write means it waited on the dead
    // child's lock.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5))
        << "the write waited for a dead process's lock";
    EXPECT_EQ(GetSetting(kApp, "S", "New"), "new value");
}

// A FIFO in the settings file's place is not opened for reading (it would
// block for ever): the store reads it as unreadable and writes refuse it.
TEST_F(SettingsTest, AFifoInPlaceOfTheFileDoesNotHang) {
    // The folder is made first, since no setting has been written yet.
    std::filesystem::create_directories(SettingsFile(kApp).parent_path());
    ASSERT_EQ(::mkfifo(SettingsFile(kApp).c_str(), 0600), 0);
    EXPECT_EQ(GetSetting(kApp, "S", "Key", "default"), "default");
    EXPECT_THROW(SaveSetting(kApp, "S", "Key", "x"), RuntimeError);
}
// A writer killed before its rename leaves a marked temporary: the next
// write removes it (once it is old enough not to be a write in progress),
// and a user's own copy beside the file stays.
TEST_F(SettingsTest, AKilledWritersTemporaryIsRemovedAndOtherFilesStay) {
    SaveSetting(kApp, "S", "Old", "old value");
    // Named like a writer's temporary: a dot, the file name, .vdtmp- and a suffix.
    const std::filesystem::path leftover = SettingsFolder() / ".Vedivurev.ini.vdtmp-abc123";
    const std::filesystem::path backup = SettingsFolder() / "Vedivurev.ini.backup";
    std::ofstream(leftover) << "cut";
    std::ofstream(backup) << "mine";
    // Aged by an hour so it cannot pass for a write in progress.
    std::filesystem::last_write_time(
        leftover, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    SaveSetting(kApp, "S", "New", "new value");
    EXPECT_FALSE(std::filesystem::exists(leftover));
    // The backup does not carry the temporary's marker, so it must stay.
    EXPECT_TRUE(std::filesystem::exists(backup));
}

}  // namespace
}  // namespace platform
