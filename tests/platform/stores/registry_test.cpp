/*
 * Tests for the registry kept in a text store file, where each key is a section named by its root
 * and path, and a default value is a line starting with =. Open keys go into a per-thread table of
 * handles. CloseRegistryKeysFrom(n) closes the entries from position n on. Every test must leave
 * the table as it found it, and the fixture checks this. GetMachineOrUserSetting reads the
 * machine-wide value first and falls back to the user's setting when the machine key cannot be
 * read.
 */
#include "platform/stores/registry.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "platform/stores/registry_store.h"
#include "platform/stores/settings.h"
#include "support/isolated_environment.h"

namespace platform {
namespace {

constexpr char kMachinePath[] = "SOFTWARE\\VALDE Devado";
constexpr char kStartUpPath[] = "SOFTWARE\\VALDE Devado\\Kelvane\\StartUp";
constexpr char kOption[] = "VerticalPrintingOption";

class RegistryTest : public test_support::IsolatedTest {
  protected:
    // The balance is checked first. Closing from 0 then empties the table, so a failing test
    // leaves no keys open for the next one.
    void TearDown() override {
        EXPECT_EQ(RegistryOpenKeyCount(), countAtStart_) << "open-key table left unbalanced";
        CloseRegistryKeysFrom(0);
        IsolatedTest::TearDown();
    }

    std::string StoreText() const {
        std::ifstream in(RegistryFilePath(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Taken when the fixture is constructed, before the test opens any key.
    Integer countAtStart_ = RegistryOpenKeyCount();
};

// One machine-or-user case: whether the machine section exists, the machine and user values to
// store (nullopt means none), and the expected result.
struct MachineOrUserCase {
    const char* name;
    bool sectionExists;
    std::optional<std::string> machineValue;
    std::optional<std::string> userValue;
    std::string expected;
};

// A machine value that exists wins even when it is empty. A section without the value, or no
// machine key at all, falls back to the user value and then to the default. 2047 characters are
// read whole, while 2048 count as unreadable and fall back. A NUL ends the value.
TEST_F(RegistryTest, MachineWideValueWinsOverTheUsersSetting) {
    const MachineOrUserCase cases[] = {
        {"machine value wins", true, "1", "0", "1"},
        {"empty machine value wins", true, "", "0", ""},
        {"section without the value", true, std::nullopt, "0", "0"},
        {"section without the value, no user value", true, std::nullopt, std::nullopt, "dflt"},
        {"no machine key", false, std::nullopt, "0", "0"},
        {"2047 characters are read whole", true, std::string(2047, 'm'), "0",
         std::string(2047, 'm')},
        {"2048 characters are too long", true, std::string(2048, 'm'), "0", "0"},
        {"2048 characters, no user value", true, std::string(2048, 'm'), std::nullopt, "dflt"},
        {"cut at NUL", true, std::string("ab\0cd", 5), "0", "ab"},
    };
    for (const MachineOrUserCase& c : cases) {
        // Each case starts from nothing: the whole machine SOFTWARE tree and the user's settings
        // are deleted.
        DeleteRegistryKey(kHkeyLocalMachine, "SOFTWARE");
        DeleteSetting("Kelvane");
        if (c.sectionExists) {
            // An unrelated value creates the section without the option.
            SetRegistryValue(kHkeyLocalMachine, kStartUpPath, "Unrelated", "x");
        }
        if (c.machineValue)
            SetRegistryValue(kHkeyLocalMachine, kStartUpPath, kOption, *c.machineValue);
        if (c.userValue) SaveSetting("Kelvane", "StartUp", kOption, *c.userValue);
        EXPECT_EQ(GetMachineOrUserSetting("Kelvane", "StartUp", kOption, "dflt"), c.expected)
            << c.name;
        // Each lookup closes every key it opened.
        EXPECT_EQ(RegistryOpenKeyCount(), countAtStart_) << c.name;
    }
}

TEST_F(RegistryTest, NamesCompareIgnoringCase) {
    SetRegistryValue(kHkeyLocalMachine, kStartUpPath, kOption, "1");
    // Application, section, value and path names all match ignoring case.
    EXPECT_EQ(GetMachineOrUserSetting("KELVANE", "startup", "verticalprintingoption", ""), "1");
    EXPECT_EQ(ReadRegistryValue(kHkeyLocalMachine, "software\\valde devado\\kelvane\\STARTUP",
                                "VERTICALPRINTINGOPTION"),
              "1");
}

// Subkeys come back in the order they were created, not sorted.
TEST_F(RegistryTest, SubkeysInTheOrderCreated) {
    for (const char* version : {"5.0", "4.2", "6.1"}) {
        CreateRegistryKey(kHkeyLocalMachine, std::string(kMachinePath) + "\\Versions\\" + version);
    }
    // The lower-case "versions" finds the existing key, so Deep goes under 4.2, as the checks
    // below show.
    SetRegistryValue(kHkeyLocalMachine, std::string(kMachinePath) + "\\versions\\4.2\\Deep", "Path",
                     "/opt");
    EXPECT_EQ(GetRegistrySubkeys("Versions"), (std::vector<std::string>{"5.0", "4.2", "6.1"}));
    EXPECT_EQ(GetRegistrySubkeys("Versions\\4.2"), std::vector<std::string>{"Deep"});
    // A key without subkeys gives nullopt, the same as a missing key, rather than an empty list.
    EXPECT_EQ(GetRegistrySubkeys("Versions\\5.0"), std::nullopt) << "a key without subkeys";
    EXPECT_EQ(GetRegistrySubkeys("Missing"), std::nullopt) << "a missing key";
    EXPECT_EQ(RegistryOpenKeyCount(), countAtStart_);
}

TEST_F(RegistryTest, OpenQueryAndCloseLevelByLevel) {
    SetRegistryValue(kHkeyLocalMachine, kStartUpPath, kOption, "1");
    // start is the position the first key opened here takes. For example, with an empty table
    // start is 1, the two opens bring the count to 2, and closing from 1 brings it back to 0.
    const Integer start = RegistryOpenKeyCount() + 1;
    // Handles start at -5 so the checks show that they were overwritten.
    Long software = -5;
    EXPECT_EQ(OpenRegistryKey(kHkeyLocalMachine, "SOFTWARE", software), 0);
    Long startUp = -5;
    // An open handle can serve as the root of a further open whose path spans several levels.
    EXPECT_EQ(OpenRegistryKey(software, "VALDE Devado\\Kelvane\\StartUp", startUp), 0);
    EXPECT_EQ(RegistryOpenKeyCount(), start + 1);

    std::string data = "unchanged";
    // A missing value gives 2 and leaves data untouched.
    EXPECT_EQ(QueryRegistryValue(startUp, "Missing", data), 2);
    EXPECT_EQ(data, "unchanged");
    EXPECT_EQ(QueryRegistryValue(startUp, kOption, data), 0);
    EXPECT_EQ(data, "1");

    Long missing = -5;
    // A failed open gives 2, sets the handle to 0, and adds nothing to the table.
    EXPECT_EQ(OpenRegistryKey(software, "Nobody", missing), 2);
    EXPECT_EQ(missing, 0);
    EXPECT_EQ(RegistryOpenKeyCount(), start + 1);

    CloseRegistryKeysFrom(start);
    EXPECT_EQ(RegistryOpenKeyCount(), start - 1);
    data = "unchanged";
    // A closed handle gives 6 and leaves data untouched.
    EXPECT_EQ(QueryRegistryValue(startUp, kOption, data), 6) << "a closed key";
    EXPECT_EQ(data, "unchanged");
}

TEST_F(RegistryTest, CloseFromZeroClosesEveryKey) {
    SetRegistryValue(kHkeyLocalMachine, kStartUpPath, kOption, "1");
    Long handles[3] = {};
    for (Long& handle : handles) {
        ASSERT_EQ(OpenRegistryKey(kHkeyLocalMachine, kStartUpPath, handle), 0);
    }
    // Opening the same path more than once gives a separate handle each time.
    EXPECT_NE(handles[0], handles[1]);
    CloseRegistryKeysFrom(0);
    EXPECT_EQ(RegistryOpenKeyCount(), 0);
    std::string data;
    for (Long handle : handles) EXPECT_EQ(QueryRegistryValue(handle, kOption, data), 6);
    // The fixture's balance check must now expect an empty table.
    countAtStart_ = 0;
}

// With the table full, an open fails with -1 and handle 0. The machine lookup then cannot open its
// key and gives the user's value until keys are closed again.
TEST_F(RegistryTest, FullTableRefusesFurtherOpens) {
    SetRegistryValue(kHkeyLocalMachine, kStartUpPath, kOption, "machine");
    SaveSetting("Kelvane", "StartUp", kOption, "user");
    const Integer start = RegistryOpenKeyCount() + 1;
    Long handle = 0;
    while (RegistryOpenKeyCount() < kMaxOpenRegistryKeys) {
        ASSERT_EQ(OpenRegistryKey(kHkeyLocalMachine, "SOFTWARE", handle), 0);
    }
    handle = -5;
    EXPECT_EQ(OpenRegistryKey(kHkeyLocalMachine, "SOFTWARE", handle), -1);
    EXPECT_EQ(handle, 0);
    EXPECT_EQ(GetMachineOrUserSetting("Kelvane", "StartUp", kOption, ""), "user");
    EXPECT_EQ(GetRegistrySubkeys(""), std::nullopt);
    EXPECT_EQ(RegistryOpenKeyCount(), kMaxOpenRegistryKeys);
    CloseRegistryKeysFrom(start);
    EXPECT_EQ(GetMachineOrUserSetting("Kelvane", "StartUp", kOption, ""), "machine");
}

// A new thread sees an empty table, so this thread's handle is unknown there and the query gives
// 6.
TEST_F(RegistryTest, EachThreadHasItsOwnTable) {
    Long handle = 0;
    ASSERT_EQ(OpenRegistryKey(kHkeyLocalMachine, "", handle), 0);
    Integer otherCount = -1;
    Long otherResult = -1;
    std::thread([&] {
        otherCount = RegistryOpenKeyCount();
        std::string data;
        otherResult = QueryRegistryValue(handle, "x", data);
    }).join();
    EXPECT_EQ(otherCount, 0);
    EXPECT_EQ(otherResult, 6);
    // Closes only the one key this test opened.
    CloseRegistryKeysFrom(countAtStart_ + 1);
}

// Registering writes the extension key with the identifier as its default value, and the open
// command under identifier\shell\open\command. OpenCommandFor quotes both the program path and %1.
// The store text shows each level written as its own section.
TEST_F(RegistryTest, AssociationRoundTrip) {
    // With no association yet, the command is empty.
    EXPECT_EQ(GetAssociationOpenCommand(".dsh"), "");
    RegisterFileAssociation(".dsh", "Dashboard_Dsh_Identify", OpenCommandFor("/opt/vedivurev"));
    // The extension is matched ignoring case.
    EXPECT_EQ(GetAssociationOpenCommand(".DSH"), "\"/opt/vedivurev\" \"%1\"");
    EXPECT_EQ(StoreText(),
              "[HKEY_CLASSES_ROOT\\.dsh]\n"
              "=Dashboard_Dsh_Identify\n"
              "\n"
              "[HKEY_CLASSES_ROOT\\Dashboard_Dsh_Identify]\n"
              "\n"
              "[HKEY_CLASSES_ROOT\\Dashboard_Dsh_Identify\\shell]\n"
              "\n"
              "[HKEY_CLASSES_ROOT\\Dashboard_Dsh_Identify\\shell\\open]\n"
              "\n"
              "[HKEY_CLASSES_ROOT\\Dashboard_Dsh_Identify\\shell\\open\\command]\n"
              "=\"/opt/vedivurev\" \"%1\"\n");

    // Followed the way the chart reader and the batch program do it.
    const Integer start = RegistryOpenKeyCount() + 1;
    Long extension = 0;
    ASSERT_EQ(OpenRegistryKey(kHkeyClassesRoot, ".dsh", extension), 0);
    std::string identifier;
    // The extension's default value, read with the empty name, is the identifier that leads to the
    // command key.
    ASSERT_EQ(QueryRegistryValue(extension, "", identifier), 0);
    Long command = 0;
    ASSERT_EQ(OpenRegistryKey(kHkeyClassesRoot, identifier + "\\shell\\open\\command", command), 0);
    std::string openCommand;
    EXPECT_EQ(QueryRegistryValue(command, "", openCommand), 0);
    EXPECT_EQ(openCommand, "\"/opt/vedivurev\" \"%1\"");
    CloseRegistryKeysFrom(start);
}

// Deletion follows whole path parts: removing A takes A\B with it but leaves AB. Names match
// ignoring case.
TEST_F(RegistryTest, DeletingAKeyDeletesItsSubkeysOnly) {
    SetRegistryValue(kHkeyLocalMachine, "SOFTWARE\\A\\B", "v", "1");
    SetRegistryValue(kHkeyLocalMachine, "SOFTWARE\\AB", "v", "2");
    DeleteRegistryKey(kHkeyLocalMachine, "software\\a");
    EXPECT_FALSE(RegistryKeyExists(kHkeyLocalMachine, "SOFTWARE\\A"));
    EXPECT_FALSE(RegistryKeyExists(kHkeyLocalMachine, "SOFTWARE\\A\\B"));
    EXPECT_EQ(ReadRegistryValue(kHkeyLocalMachine, "SOFTWARE\\AB", "v"), "2");
    EXPECT_EQ(RegistrySubkeys(kHkeyLocalMachine, "SOFTWARE"), std::vector<std::string>{"AB"});
    // A root key exists even when nothing is stored under it.
    EXPECT_TRUE(RegistryKeyExists(kHkeyClassesRoot, ""));
}

TEST_F(RegistryTest, HandWrittenKeysImplyTheirParents) {
    {
        // Replaces the store with a single deep section that has no parent sections.
        std::ofstream out(RegistryFilePath(), std::ios::binary);
        out << "[HKEY_LOCAL_MACHINE\\SOFTWARE\\VALDE Devado\\Versions\\3.1]\n";
    }
    EXPECT_EQ(GetRegistrySubkeys("Versions"), std::vector<std::string>{"3.1"});
    EXPECT_TRUE(RegistryKeyExists(kHkeyLocalMachine, "SOFTWARE"));
}

TEST_F(RegistryTest, StoreLocationFollowsTheEnvironment) {
    // Forces the location to be worked out again from the current environment.
    ResetRegistryStoreFile();
    EXPECT_EQ(RegistryStoreFile(), RegistryFilePath());
}

}  // namespace
}  // namespace platform
