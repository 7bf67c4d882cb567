// Read scopes of the store files: one look at each file per scope.
#include "platform/stores/store_read_scope.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "platform/stores/settings.h"
#include "support/isolated_environment.h"

namespace platform {
namespace {

constexpr char kApp[] = "Vedivurev";

class StoreReadScopeTest : public test_support::IsolatedTest {
  protected:
    // Another process's write: a new file renamed over the old one.
    void ReplaceFromOutside(const std::string& text) const {
        const std::filesystem::path file = SettingsFolder() / "Vedivurev.ini";
        const std::filesystem::path next = SettingsFolder() / "Vedivurev.ini.new";
        std::ofstream(next, std::ios::binary) << text;
        std::filesystem::rename(next, file);
    }
    static std::string Read() { return GetSetting(kApp, "S", "K", "none"); }
};

TEST_F(StoreReadScopeTest, NumbersTellScopesApart) {
    EXPECT_EQ(CurrentStoreReadScope(), 0u);
    std::uint64_t first = 0;
    {
        const StoreReadScope outer;
        first = CurrentStoreReadScope();
        EXPECT_NE(first, 0u);
        {
            const StoreReadScope inner;
            EXPECT_EQ(CurrentStoreReadScope(), first);
        }
        EXPECT_EQ(CurrentStoreReadScope(), first);
    }
    EXPECT_EQ(CurrentStoreReadScope(), 0u);
    const StoreReadScope next;
    EXPECT_NE(CurrentStoreReadScope(), first);
}

TEST_F(StoreReadScopeTest, AWriteFromOutsideIsSeenByTheNextScope) {
    SaveSetting(kApp, "S", "K", "1");
    {
        const StoreReadScope scope;
        EXPECT_EQ(Read(), "1");
        ReplaceFromOutside("[S]\nK=2\n");
        EXPECT_EQ(Read(), "1");  // the file was looked at once in this scope
    }
    EXPECT_EQ(Read(), "2");  // outside any scope: every read looks
    ReplaceFromOutside("[S]\nK=3\n");
    const StoreReadScope scope;
    EXPECT_EQ(Read(), "3");
}

TEST_F(StoreReadScopeTest, OnlyTheOutermostScopeEndsTheCheckedFiles) {
    SaveSetting(kApp, "S", "K", "1");
    const StoreReadScope outer;
    {
        const StoreReadScope inner;
        EXPECT_EQ(Read(), "1");
    }
    ReplaceFromOutside("[S]\nK=2\n");
    const StoreReadScope inner;
    EXPECT_EQ(Read(), "1");
}

TEST_F(StoreReadScopeTest, OwnWritesAreSeenAtOnceInTheScope) {
    const StoreReadScope scope;
    EXPECT_EQ(Read(), "none");
    EXPECT_EQ(GetSetting("VEDIVUREV", "S", "K", "none"), "none");
    SaveSetting(kApp, "S", "K", "1");
    EXPECT_EQ(Read(), "1");
    // The file just made is found under another spelling of the name too.
    EXPECT_EQ(GetSetting("VEDIVUREV", "S", "K", "none"), "1");
    DeleteSetting(kApp, "S", "K");
    EXPECT_EQ(Read(), "none");
}

TEST_F(StoreReadScopeTest, AScopeBelongsToItsThread) {
    SaveSetting(kApp, "S", "K", "1");
    const StoreReadScope scope;
    EXPECT_EQ(Read(), "1");
    ReplaceFromOutside("[S]\nK=2\n");
    std::optional<std::string> seenByAnotherThread;
    std::thread([&] { seenByAnotherThread = Read(); }).join();
    EXPECT_EQ(seenByAnotherThread, "2");
    // The other thread's read refreshed the process's cache: this scope may
    // answer the newer value, never an older one.
    EXPECT_EQ(Read(), "2");
}

}  // namespace
}  // namespace platform
