// The Help menu and the About box: the printed guide beside the program,
// opened through a recording opener; the updater, absent (one note) and as
// the stand-in; the About texts, the registry reads and the start of the
// system information program.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <filesystem>
#include <fstream>

#include "dashboard/core/version_info.h"
#include "dashboard/editor/about_window.h"
#include "dashboard/editor/logic/about.h"
#include "dashboard/editor/logic/help_menu.h"
#include "dashboard/editor/main_window.h"
#include "gaugery/model/registration.h"
#include "platform/dialogs/message_service.h"
#include "platform/services/shell.h"
#include "platform/stores/registry_store.h"
#include "support/fake_programs.h"
#include "support/isolated_environment.h"
#include "tests/platform_widgets/dialog_driver.h"

namespace dashboard::editor {
namespace {

namespace fs = std::filesystem;
using widgets_test::DialogDriver;

// Each test gets an isolated environment, a recording message service in place of on-screen boxes,
// and a desktop opener that only records its targets in `opened`; TearDown removes both before the
// base teardown, in the reverse order of SetUp.
class HelpAboutTest : public test_support::IsolatedTest {
  protected:
    void SetUp() override {
        IsolatedTest::SetUp();
        platform::InstallMessageService(messages);
        // The lambda captures this and returns true, so every open reports success; a test then
        // sees exactly which paths the program asked to open, and no real viewer starts.
        platform::SetDesktopOpener([this](const std::string& target) {
            opened.push_back(target);
            return true;
        });
        // Registering the classes and resetting ProgramDocument means each MainWindow starts from
        // an empty document rather than one left behind by an earlier test.
        gaugery::RegisterGaugeryClasses();
        ProgramDocument() = DashboardDocument();
    }
    void TearDown() override {
        // An empty function clears the recording opener before the fixture and its `opened` vector
        // are destroyed, since the lambda still holds this.
        platform::SetDesktopOpener({});
        platform::InstallMessageService(nullptr);
        IsolatedTest::TearDown();
    }
    // Searches every QAction under the menu bar, so entries inside submenus are found too; the
    // text must match exactly, ampersand mnemonic included; without a match it records a nonfatal
    // failure and returns nullptr.
    static QAction* Action(MainWindow& window, const QString& text) {
        for (QAction* action : window.menuBar()->findChildren<QAction*>()) {
            if (action->text() == text) return action;
        }
        ADD_FAILURE() << "no menu entry " << text.toStdString();
        return nullptr;
    }
    // Flattens the recorded messages to their prompt texts in recording order, so a whole sequence
    // compares in one EXPECT_EQ.
    std::vector<std::string> Prompts() const {
        std::vector<std::string> prompts;
        for (const auto& m : messages->Messages()) prompts.push_back(m.prompt);
        return prompts;
    }
    // The folder of the running executable, where the guide is expected to lie beside the program.
    static std::string ProgramFolder() {
        return QCoreApplication::applicationDirPath().toStdString();
    }

    std::shared_ptr<platform::RecordingMessageService> messages =
        std::make_shared<platform::RecordingMessageService>();
    std::vector<std::string> opened;
};

// The Help menu is found by its top-level text; entry 1 must be a separator, so the four actions
// are three commands around it.
TEST_F(HelpAboutTest, TheHelpMenuHasItsFourEntriesInOrder) {
    MainWindow window;
    QMenu* help = nullptr;
    for (QAction* action : window.menuBar()->actions()) {
        if (action->text() == "&Help") help = action->menu();
    }
    ASSERT_NE(help, nullptr);
    const auto actions = help->actions();
    ASSERT_EQ(actions.size(), 4);
    EXPECT_EQ(actions[0]->text(), "Setup for &Multiple linked Dashboards ...");
    EXPECT_TRUE(actions[1]->isSeparator());
    EXPECT_EQ(actions[2]->text(), "Look for &Updates on the Web ...");
    EXPECT_EQ(actions[3]->text(), "&About ...");
}

// The guide must be a real PDF, not an empty placeholder: its first five bytes read "%PDF-" and it
// is over 2000 bytes; the menu must then hand exactly that path to the opener once, with no
// message shown.
TEST_F(HelpAboutTest, ThePrintedGuideIsBesideTheProgramAndOpensFromTheMenu) {
    const std::string document = HelpDocumentPath(ProgramFolder());
    EXPECT_EQ(fs::path(document).filename(), "Setup for Multiple linked Dashboards.pdf");
    ASSERT_TRUE(fs::is_regular_file(document)) << document;
    std::ifstream in(document, std::ios::binary);
    // head starts as five NUL characters; if the file is shorter, the unread tail stays NUL and
    // the comparison fails.
    std::string head(5, '\0');
    in.read(head.data(), 5);
    EXPECT_EQ(head, "%PDF-");
    EXPECT_GT(fs::file_size(document), 2000u);
    MainWindow window;
    Action(window, "Setup for &Multiple linked Dashboards ...")->trigger();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(fs::path(opened[0]), fs::path(document));
    EXPECT_TRUE(messages->Messages().empty());
}

// No updater is registered in the isolated environment, so the menu gives exactly one message,
// matched by substring only.
TEST_F(HelpAboutTest, NoUpdaterInstalledIsSaidOnce) {
    MainWindow window;
    Action(window, "Look for &Updates on the Web ...")->trigger();
    ASSERT_EQ(messages->Messages().size(), 1u);
    EXPECT_NE(messages->Messages()[0].prompt.find("updater is not installed"), std::string::npos);
}

// With the fake updater registered, the start function wraps StartInNormalWindow and keeps the
// process id; the fake writes each run to a log under the root folder.
TEST_F(HelpAboutTest, TheUpdaterStartsWithoutArgumentsInANormalWindow) {
    test_support::RegisterFakeUpdater();
    test_support::FakeProgramLog log(RootFolder());
    platform::Long started = 0;
    StartUpdaterFromHelp(ProgramFolder(), [&](const std::string& program,
                                              const std::vector<std::string>& arguments) {
        const auto start = StartInNormalWindow(program, arguments);
        started = start.processId;
        return start;
    });
    // A zero id means nothing was started; waiting up to 30 for the process lets the fake finish
    // its log entry before Runs() reads it.
    ASSERT_NE(started, 0);
    ASSERT_TRUE(platform::WaitForProcess(started, 30));
    const auto runs = log.Runs();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].program, "fake_updater");
    EXPECT_TRUE(runs[0].arguments.empty());
    EXPECT_EQ(runs[0].windowState, "1");
    EXPECT_TRUE(messages->Messages().empty());
}

// The version line is "Install Version: ", then the install version, ten spaces and the build
// version; with no install key the install part is empty, so the spaces follow the colon directly.
TEST_F(HelpAboutTest, AboutTextsFollowTheVersionBlock) {
    frmAbout about;
    const AboutTexts texts = about.Load(true);
    EXPECT_EQ(texts.caption, "About The Orvane");
    EXPECT_EQ(texts.title, "The Orvane");
    EXPECT_EQ(texts.version, "Install Version: " + std::string(10, ' ') + "Build Version 2.0.0");
    EXPECT_EQ(texts.description, std::string(version::kFileDescription) + "\r\n" +
                                     version::kCopyright +
                                     "\r\nTrademarks:" + version::kTrademarks);
    EXPECT_TRUE(messages->Messages().empty());
    // Both the value name and the data are empty, so the "2.5" that then appears in the version
    // line can only come from the key's path.
    platform::SetRegistryValue(platform::kHkeyLocalMachine,
                               "SOFTWARE\\VALDE Devado\\The Orvane\\2.5", "", "");
    EXPECT_EQ(about.Load(true).version,
              "Install Version: 2.5" + std::string(10, ' ') + "Build Version 2.0.0");
}

// A version block with an empty trademarks field drops the Trademarks line from the description,
// and Load(false) adds the icon reminder after the text reminder, in that order.
TEST_F(HelpAboutTest, MissingTextsAndIconRemindTheAuthors) {
    frmAbout about({"Product", "Description", "Copyright", "", "1.2.3"});
    const AboutTexts texts = about.Load(false);
    EXPECT_EQ(texts.description, "Description\r\nCopyright");
    EXPECT_EQ(Prompts(), (std::vector<std::string>{"set filedescription, copyright and trademarks",
                                                   "set icon picture"}));
}

// On a hit, GetKeyValue returns true and writes the data; on a missing value or a missing key it
// returns false and empties the out string.
TEST_F(HelpAboutTest, GetKeyValueReadsTheRegistryStore) {
    platform::SetRegistryValue(platform::kHkeyLocalMachine, "SOFTWARE\\Test", "Number", "6699");
    std::string value = "old";
    EXPECT_TRUE(
        frmAbout::GetKeyValue(platform::kHkeyLocalMachine, "SOFTWARE\\Test", "Number", value));
    EXPECT_EQ(value, "6699");
    EXPECT_FALSE(
        frmAbout::GetKeyValue(platform::kHkeyLocalMachine, "SOFTWARE\\Test", "None", value));
    EXPECT_EQ(value, "");
    // Reset to "old" so the missing-key case proves that it also clears the string.
    value = "old";
    EXPECT_FALSE(
        frmAbout::GetKeyValue(platform::kHkeyLocalMachine, "SOFTWARE\\Missing", "Number", value));
    EXPECT_EQ(value, "");
}

// The injected start function records the program and returns process id 42, so nothing real runs;
// with no registry entries nothing starts and the unavailable message is shown.
TEST_F(HelpAboutTest, SystemInformationStartsTheRegisteredProgramOrSaysItIsUnavailable) {
    std::vector<std::string> startedPrograms;
    frmAbout about;
    about.start = [&](const std::string& program, const std::vector<std::string>&) {
        startedPrograms.push_back(program);
        platform::ProgramStart start;
        start.processId = 42;
        return start;
    };
    about.StartSysInfo();
    EXPECT_TRUE(startedPrograms.empty());
    EXPECT_EQ(Prompts(),
              (std::vector<std::string>{"System Information Is Unavailable At This Time"}));
    // The shared tools folder counts only when the program is in it.
    platform::SetRegistryValue(platform::kHkeyLocalMachine, std::string(kSharedToolsKey),
                               std::string(kSharedToolsValue), RootFolder().string());
    // With the folder registered but no program in it, nothing starts; by the final count this
    // call adds a second message.
    about.StartSysInfo();
    EXPECT_TRUE(startedPrograms.empty());
    // A one-byte file is enough, since only the program file's presence is needed.
    std::ofstream(RootFolder() / "MSINFO32.EXE") << "x";
    about.StartSysInfo();
    ASSERT_EQ(startedPrograms.size(), 1u);
    EXPECT_EQ(fs::path(startedPrograms[0]), RootFolder() / "MSINFO32.EXE");
    const std::string fake = test_support::FakeProgramPath("fake_updater").string();
    // The program's own key wins over the shared tools folder: the fake path starts, although
    // MSINFO32.EXE still exists there.
    platform::SetRegistryValue(platform::kHkeyLocalMachine, std::string(kMsInfoKey),
                               std::string(kMsInfoValue), fake);
    about.StartSysInfo();
    ASSERT_EQ(startedPrograms.size(), 2u);
    EXPECT_EQ(startedPrograms[1], fake);
    // The two messages are one each from the first two calls, where nothing could be started.
    EXPECT_EQ(messages->Messages().size(), 2u);
}

// DialogDriver runs the lambda against the modal AboutWindow; with no registry entries, the System
// Information button gives the unavailable prompt, and OK closes the box so that Answered() holds.
TEST_F(HelpAboutTest, TheAboutBoxOpensFromTheMenuAndStartsSystemInformation) {
    MainWindow window;
    DialogDriver<AboutWindow> driver([](AboutWindow& box) {
        EXPECT_EQ(box.windowTitle(), "About The Orvane");
        EXPECT_EQ(box.TitleLabel()->text(), "The Orvane");
        EXPECT_TRUE(box.VersionLabel()->text().endsWith("Build Version 2.0.0"));
        EXPECT_FALSE(box.windowIcon().isNull());
        box.SysInfoButton()->click();
        box.OkButton()->click();
    });
    Action(window, "&About ...")->trigger();
    EXPECT_TRUE(driver.Answered());
    EXPECT_EQ(Prompts(),
              (std::vector<std::string>{"System Information Is Unavailable At This Time"}));
}

}  // namespace
}  // namespace dashboard::editor
