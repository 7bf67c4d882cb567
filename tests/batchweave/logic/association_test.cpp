/*
 * Checks how the main program is found through the ".dsh" file association in an isolated
 * environment. Each test registers an association, calls FindMainProgram on the test's own bin
 * folder and checks the program chosen, whether it came from the association, the prompts the
 * recording message service caught and that no registry key stays open. When there is no ".dsh"
 * key, the search falls back to a program beside Batchweave. GetAssociatedProgram's text cutting
 * is also pinned down. The recording service is installed in SetUp and removed in TearDown.
 */
#include "batchweave/logic/association.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/dialogs/message_service.h"
#include "platform/stores/registry.h"
#include "platform/stores/registry_store.h"
#include "support/isolated_environment.h"

namespace batchweave {
namespace {

namespace fs = std::filesystem;

class AssociationTest : public test_support::IsolatedTest {
  protected:
    void SetUp() override {
        IsolatedTest::SetUp();
        platform::InstallMessageService(messages_);
        fs::create_directories(Own());
    }
    void TearDown() override {
        platform::InstallMessageService(nullptr);
        IsolatedTest::TearDown();
    }

    fs::path Own() const { return RootFolder() / "own bin"; }
    // Writes a one-line shell script and gives the owner either full rights or read only, so a
    // test can make a program that exists but cannot be run.
    std::string Program(const fs::path& path, bool executable = true) const {
        fs::create_directories(path.parent_path());
        std::ofstream(path) << "#!/bin/sh\n";
        fs::permissions(path, executable ? fs::perms::owner_all : fs::perms::owner_read);
        return path.string();
    }
    static void Associate(std::string_view type, std::string_view command) {
        platform::RegisterFileAssociation(".dsh", type, command);
    }
    std::vector<std::string> Prompts() const {
        std::vector<std::string> prompts;
        for (const auto& box : messages_->Messages()) prompts.push_back(box.prompt);
        return prompts;
    }

    std::shared_ptr<platform::RecordingMessageService> messages_ =
        std::make_shared<platform::RecordingMessageService>();
};

TEST_F(AssociationTest, TheAssociationsProgramIsUsed) {
    const std::string quoted = Program(RootFolder() / "main prog" / "vedi");
    const std::string plain = Program(RootFolder() / "plain" / "vedi");
    const std::string blanks = Program(RootFolder() / "with blanks" / "my vedi");
    // An executable named ".../with" exists, yet the blank-bearing case below must still resolve
    // to the whole ".../with blanks/my vedi" path.
    Program(RootFolder() / "with");  // a shorter prefix naming another program
    struct Case {
        const char* type;
        std::string command;
        std::string program;
    };
    const Case cases[] = {
        {"Dashboard_Dsh_Identify", "\"" + quoted + "\" \"%1\"", quoted},
        {"dashboard_dsh_IDENTIFY", "\"" + quoted + "\" \"%1\"", quoted},
        {"Dashboard_Dsh_Identify", plain + " %1", plain},
        {"Dashboard_Dsh_Identify", blanks + " /x %1", blanks},
    };
    for (const Case& c : cases) {
        Associate(c.type, c.command);
        const MainProgram main = FindMainProgram(Own().string());
        EXPECT_EQ(main.program, c.program) << c.command;
        EXPECT_TRUE(main.fromAssociation) << c.command;
    }
    // Zero open keys means every key that was opened while looking up was closed again.
    EXPECT_EQ(platform::RegistryOpenKeyCount(), 0);
    EXPECT_EQ(Prompts(), std::vector<std::string>{});
}

TEST_F(AssociationTest, NoUsableAssociationGivesNoProgram) {
    // Lies beside Batchweave, but any ".dsh" key, even an unusable one, stops the fallback to it.
    Program(Own() / "vedivurev");  // never used while a ".dsh" key exists
    const std::string missing = (RootFolder() / "gone" / "vedi").string();
    const std::string notExecutable = Program(RootFolder() / "text" / "vedi", false);
    // A different type, a missing program (quoted or plain) and a program that cannot be run each
    // give an empty program and no prompt.
    const std::pair<const char*, std::string> cases[] = {
        {"Other_Type", "\"" + Program(RootFolder() / "other") + "\" \"%1\""},
        {"Dashboard_Dsh_Identify", "\"" + missing + "\" \"%1\""},
        {"Dashboard_Dsh_Identify", missing + " %1"},
        {"Dashboard_Dsh_Identify", "\"" + notExecutable + "\" \"%1\""},
    };
    for (const auto& [type, command] : cases) {
        Associate(type, command);
        EXPECT_EQ(FindMainProgram(Own().string()).program, "") << type << " " << command;
    }
    EXPECT_EQ(Prompts(), std::vector<std::string>{});
}

TEST_F(AssociationTest, AnUnreadableValueIsReported) {
    Program(Own() / "vedivurev");  // not used: the key exists
    // The key without a default value; then a value of 2048 characters or
    // more, which does not fit the reading buffer.
    platform::CreateRegistryKey(platform::kHkeyClassesRoot, ".dsh");
    EXPECT_EQ(FindMainProgram(Own().string()).program, "");
    platform::SetRegistryValue(platform::kHkeyClassesRoot, ".dsh", "", std::string(3000, 'x'));
    EXPECT_EQ(FindMainProgram(Own().string()).program, "");
    EXPECT_EQ(GetAssociatedProgram("dsh", kDashboardFileTypeId), "");
    // Three prompts: one from each FindMainProgram call and one from GetAssociatedProgram, each
    // the same message.
    EXPECT_EQ(Prompts(), std::vector<std::string>(3, std::string(kUnableToCheckAssociation)));
    EXPECT_EQ(platform::RegistryOpenKeyCount(), 0);
}

TEST_F(AssociationTest, WithoutAnyDshKeyTheProgramBesideBatchweave) {
    // With no ".dsh" key at all, the lookup reports kNoKey and FindMainProgram turns to the
    // program beside Batchweave.
    EXPECT_EQ(LookUpAssociation(".dsh", kDashboardFileTypeId).state, AssociationState::kNoKey);
    EXPECT_EQ(FindMainProgram(Own().string()).program, "");  // none beside it
    const std::string sibling = Program(Own() / "vedivurev");
    const MainProgram main = FindMainProgram(Own().string());
    EXPECT_EQ(main.program, sibling);
    EXPECT_FALSE(main.fromAssociation);
    // The description names the fallback, so a user can tell it apart from an associated program.
    EXPECT_NE(main.Description().find("beside Batchweave"), std::string::npos);
}

TEST_F(AssociationTest, ThePartsLaunchTextIsCutAsTheChartFileReaderCutsIt) {
    // The extension is accepted with or without the dot. A quoted command keeps its quotes up to
    // the closing one; a plain command keeps the blank before "%1"; another type gives "".
    Associate("Dashboard_Dsh_Identify", "\"/opt/v/vedivurev\" \"%1\"");
    EXPECT_EQ(GetAssociatedProgram("dsh", kDashboardFileTypeId), "\"/opt/v/vedivurev\"");
    Associate("Dashboard_Dsh_Identify", "/opt/v/vedivurev %1");
    EXPECT_EQ(GetAssociatedProgram(".dsh", kDashboardFileTypeId), "/opt/v/vedivurev ");
    Associate("Another", "/opt/v/vedivurev %1");
    EXPECT_EQ(GetAssociatedProgram(".dsh", kDashboardFileTypeId), "");
}

}  // namespace
}  // namespace batchweave
