/*
 * Tests for opening targets with the desktop. OpenWithDesktop refuses program files with a
 * message, passes documents, folders and web addresses to the installed desktop opener, and
 * reports failures as a message built from a shell error code and its text. The fixture installs a
 * recording message service and an opener that records each target and returns openerSucceeds_.
 * That lets the tests see both what was opened and what was shown. OpenWithDesktopCode returns the
 * code alone, and ShellErrorText maps codes to the texts used in the messages.
 */
#include "platform/services/shell.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/dialogs/message_service.h"
#include "tests/support/isolated_environment.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

class ShellTest : public test_support::IsolatedTest {
  protected:
    void SetUp() override {
        IsolatedTest::SetUp();
        InstallMessageService(messages_);
        // The opener captures this, so TearDown must remove it before the fixture is destroyed. It
        // is removed before the message service, the reverse of the order they were installed in.
        SetDesktopOpener([this](const std::string& target) {
            opened_.push_back(target);
            return openerSucceeds_;
        });
    }
    void TearDown() override {
        SetDesktopOpener({});
        InstallMessageService(nullptr);
        IsolatedTest::TearDown();
    }

    // perm_options::add keeps the file's existing permission bits and only adds extra.
    std::string MakeFile(const std::string& name, fs::perms extra = fs::perms::none) {
        const fs::path file = RootFolder() / name;
        std::ofstream(file) << "content";
        fs::permissions(file, extra, fs::perm_options::add);
        return file.string();
    }

    // Shared with the installed message service, so the test can read back every message shown.
    std::shared_ptr<RecordingMessageService> messages_ =
        std::make_shared<RecordingMessageService>();
    std::vector<std::string> opened_;
    bool openerSucceeds_ = true;
};

// A file counts as a program if it has any execute bit (owner or others) or a program extension,
// compared ignoring case. Each one is refused with exactly one exclamation message that has an
// empty title and a prompt starting with the fixed text and the path. Its code is kAccessDenied.
TEST_F(ShellTest, ProgramFilesAreRefusedWithAMessageAndNotOpened) {
    const std::vector<std::string> programs = {
        MakeFile("run", fs::perms::owner_exec),
        MakeFile("script.txt", fs::perms::others_exec),
        MakeFile("tool.sh"),
        MakeFile("setup.EXE"),
        MakeFile("old.com"),
        MakeFile("batch.Bat"),
        MakeFile("batch.cmd"),
        MakeFile("launcher.desktop"),
        MakeFile("Tool.AppImage"),
    };
    for (const std::string& program : programs) {
        messages_->Clear();
        EXPECT_TRUE(IsProgramFile(program)) << program;
        EXPECT_FALSE(OpenWithDesktop(program)) << program;
        const std::vector<MessageRequest> shown = messages_->Messages();
        ASSERT_EQ(shown.size(), 1u) << program;
        // rfind at position 0 is a starts-with check.
        EXPECT_EQ(shown[0].prompt.rfind("I was unable to open\r\n\r\n" + program + "\r\n\r\n", 0),
                  0u)
            << shown[0].prompt;
        EXPECT_NE(shown[0].prompt.find("program"), std::string::npos) << shown[0].prompt;
        EXPECT_EQ(shown[0].buttons, message_box::kExclamation);
        EXPECT_EQ(shown[0].title, "");
        EXPECT_EQ(OpenWithDesktopCode(program), shell_result::kAccessDenied);
    }
    // The opener is never reached for a program file.
    EXPECT_TRUE(opened_.empty());
}

TEST_F(ShellTest, DocumentsAndFoldersGoToTheOpenerAsAbsolutePaths) {
    const std::string document = MakeFile("report 1.pdf");
    const std::string folder = RootFolder().string();
    EXPECT_FALSE(IsProgramFile(document));
    EXPECT_FALSE(IsProgramFile(folder));
    EXPECT_TRUE(OpenWithDesktop(document));
    EXPECT_TRUE(OpenWithDesktop(folder));
    EXPECT_EQ(opened_, (std::vector<std::string>{document, folder}));
    EXPECT_TRUE(messages_->Messages().empty());
}

// Addresses go to the opener as given and are not treated as program files, even one whose path
// ends in .exe.
TEST_F(ShellTest, WebAddressesGoToTheOpenerUnchanged) {
    const std::vector<std::string> addresses = {
        "https://example.com/charts/a b.htm?x=1",
        "mailto:someone@example.com",
        "ftp://files.example.com/setup.exe",
    };
    for (const std::string& address : addresses) EXPECT_TRUE(OpenWithDesktop(address)) << address;
    EXPECT_EQ(opened_, addresses);
    EXPECT_TRUE(messages_->Messages().empty());
}

// A missing file or folder gives its own code even though the opener would succeed, so existence
// is checked before the opener is called. An opener returning false gives 31, for files and
// addresses alike.
TEST_F(ShellTest, FailuresAreReportedWithTheOldShellTexts) {
    struct Case {
        std::string target;
        bool openerSucceeds;
        Long code;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {(RootFolder() / "missing.pdf").string(), true, 2, "File not found"},
        {(RootFolder() / "no folder" / "a.pdf").string(), true, 3, "Path not found"},
        {MakeFile("unknown.xyz"), false, 31, "No association for file extension"},
        {"https://example.com/", false, 31, "No association for file extension"},
    };
    for (const Case& c : cases) {
        messages_->Clear();
        openerSucceeds_ = c.openerSucceeds;
        EXPECT_EQ(OpenWithDesktopCode(c.target), c.code) << c.target;
        EXPECT_FALSE(OpenWithDesktop(c.target)) << c.target;
        const std::vector<MessageRequest> shown = messages_->Messages();
        ASSERT_EQ(shown.size(), 1u) << c.target;
        // The full prompt is the fixed text, the target and the error text, separated by CRLF
        // pairs.
        EXPECT_EQ(shown[0].prompt, "I was unable to open\r\n\r\n" + c.target +
                                       "\r\n\r\nThe error message is: " + c.reason);
    }
}

// Codes without a text, including 0, give "Unknown error".
TEST(ShellErrorTextTest, KnownAndUnknownCodes) {
    EXPECT_EQ(ShellErrorText(2), "File not found");
    EXPECT_EQ(ShellErrorText(27), "Incomplete or invalid file association");
    EXPECT_EQ(ShellErrorText(32), "DLL not found");
    EXPECT_EQ(ShellErrorText(0), "Unknown error");
    EXPECT_EQ(ShellErrorText(12), "Unknown error");
}

}  // namespace
}  // namespace platform
