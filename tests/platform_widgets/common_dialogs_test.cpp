// The Qt-free side of the common dialogs: filter strings, the scripted and
// unattended services, the process-wide routing and the refusal of names.
#include "platform/dialogs/common_dialogs.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/dialogs/message_service.h"
#include "platform/runtime/text.h"
#include "platform_widgets/dialog_driver.h"
#include "platform_widgets/qt_common_dialogs.h"

namespace platform {
namespace {

// Each case pairs a Windows-style filter string (descriptions and patterns joined by bars) with
// the FileFilter list ParseFileFilter must return. The name becomes the test's suffix, so it must
// stay a unique, valid gtest name.
struct FilterCase {
    const char* name;
    const char* windowsFilter;
    std::vector<FileFilter> expected;
};

// Traced: "Text|*.txt|Everything" gives the unpaired last description the pattern "*.*".
// "Pictures| *.bmp ; *.jpg ;" loses the blanks and the empty piece after the last semicolon. A
// trailing bar adds no entry. A byte above 0x7F in a description comes back unchanged.
const FilterCase kFilterCases[] = {
    {"Empty", "", {}},
    {"DescriptionAndPatternPairs",
     "Dashboard files (*.dsh)|*.dsh|All files (*.*)|*.*",
     {{"Dashboard files (*.dsh)", {"*.dsh"}}, {"All files (*.*)", {"*.*"}}}},
    {"SeveralPatternsAndTrailingBar",
     "Chart and dashboard files (*.Kvf;*.Dsh)|*.Kvf;*.Dsh|",
     {{"Chart and dashboard files (*.Kvf;*.Dsh)", {"*.Kvf", "*.Dsh"}}}},
    {"BlanksAroundPatternsDropped",
     "Pictures| *.bmp ; *.jpg ;",
     {{"Pictures", {"*.bmp", "*.jpg"}}}},
    {"DescriptionWithoutPatterns",
     "Text|*.txt|Everything",
     {{"Text", {"*.txt"}}, {"Everything", {"*.*"}}}},
    {"EmptyPatternPiece", "Anything|", {{"Anything", {"*.*"}}}},
    {"Windows1252Kept", "Caf\xE9 files|*.caf", {{"Caf\xE9 files", {"*.caf"}}}},
};

class FileFilterCaseTest : public ::testing::TestWithParam<FilterCase> {};

TEST_P(FileFilterCaseTest, SplitsTheWindowsForm) {
    EXPECT_EQ(ParseFileFilter(GetParam().windowsFilter), GetParam().expected);
}

// The generator makes each case's name its instance name, e.g.
// Filters/FileFilterCaseTest.SplitsTheWindowsForm/Empty.
INSTANTIATE_TEST_SUITE_P(Filters, FileFilterCaseTest, ::testing::ValuesIn(kFilterCases),
                         [](const auto& info) { return std::string(info.param.name); });

// SetUp installs only the recording message service, so refusals can be read back; each test
// installs its own dialog service or leaves the default. TearDown uninstalls both, so no service
// outlives its test.
class CommonDialogRoutingTest : public ::testing::Test {
  protected:
    void SetUp() override { InstallMessageService(messages_); }
    void TearDown() override {
        InstallCommonDialogService(nullptr);
        InstallMessageService(nullptr);
    }

    std::shared_ptr<RecordingMessageService> messages_ =
        std::make_shared<RecordingMessageService>();
};

// Several tests reuse this request; its title is the one the unattended test looks for in the
// cancellation line.
OpenFileRequest DashboardOpenRequest() {
    OpenFileRequest request;
    request.title = "Open dashboard";
    request.initialFolder = "/data/boards";
    request.filter = "Dashboard files (*.dsh)|*.dsh";
    return request;
}

TEST_F(CommonDialogRoutingTest, ScriptedServiceAnswersFromItsQueueAndRecordsTheRequests) {
    auto scripted = std::make_shared<ScriptedCommonDialogService>();
    InstallCommonDialogService(scripted);
    // One chosen file name and filter index 1, compared whole against what AskOpenFile returns.
    const OpenFileChoice chosen{{"/data/boards/Line 1.dsh"}, 1};
    scripted->QueueOpenFile(chosen);
    scripted->QueueColour(0x123456);

    const OpenFileRequest request = DashboardOpenRequest();
    EXPECT_EQ(AskOpenFile(request), chosen);        // answered although the run is unattended
    EXPECT_EQ(AskOpenFile(request), std::nullopt);  // queue empty: cancelled
    EXPECT_EQ(AskColour({"Back colour", 0}), 0x123456);

    // Every request is recorded, even the one answered from an empty queue, so three come back in
    // call order: two open-file requests and then the colour request.
    const std::vector<CommonDialogRequest> requests = scripted->Requests();
    ASSERT_EQ(requests.size(), 3U);
    EXPECT_EQ(std::get<OpenFileRequest>(requests[0]), request);
    EXPECT_EQ(std::get<OpenFileRequest>(requests[1]), request);
    EXPECT_EQ(std::get<ColourRequest>(requests[2]).title, "Back colour");
}

// The service is called directly here, without routing. A queued nullopt is used up like any
// answer, so the second SaveFile gets the queued choice. Clear() also empties the recorded
// requests.
TEST_F(CommonDialogRoutingTest, ScriptedCancelIsQueuedLikeAnAnswer) {
    ScriptedCommonDialogService scripted;
    scripted.QueueSaveFile(std::nullopt);
    scripted.QueueSaveFile(SaveFileChoice{"/tmp/out.dsh", 2});
    EXPECT_EQ(scripted.SaveFile({}), std::nullopt);
    EXPECT_EQ(scripted.SaveFile({}), (SaveFileChoice{"/tmp/out.dsh", 2}));
    scripted.Clear();
    EXPECT_TRUE(scripted.Requests().empty());
}

// In an unattended run the on-screen service is passed by: every dialog is
// cancelled at once, nothing is shown, and a line says so.
TEST_F(CommonDialogRoutingTest, UnattendedRunCancelsTheQtDialogsWithoutShowingThem) {
    // The test needs the run already marked unattended. The driver rejects any QDialog, so a
    // dialog shown by mistake cannot hang the test, and Answered() being false shows none was
    // shown.
    ASSERT_TRUE(IsUnattendedRun());
    InstallCommonDialogService(std::make_shared<QtCommonDialogService>());
    widgets_test::DialogDriver<QDialog> driver([](QDialog& dialog) { dialog.reject(); });

    ::testing::internal::CaptureStderr();
    EXPECT_EQ(AskOpenFile(DashboardOpenRequest()), std::nullopt);
    EXPECT_EQ(AskSaveFile({}), std::nullopt);
    EXPECT_EQ(AskColour({}), std::nullopt);
    EXPECT_EQ(AskFont({}), std::nullopt);
    EXPECT_EQ(AskPrinter({"", {"PDF"}, "PDF"}), std::nullopt);
    const std::string log = ::testing::internal::GetCapturedStderr();

    EXPECT_FALSE(driver.Answered());
    // Only the open-file line is matched in full, including the request's title; the other four
    // kinds are matched by their names alone.
    EXPECT_NE(log.find("Open file dialog \"Open dashboard\" cancelled"), std::string::npos) << log;
    for (const char* kind :
         {"Save file dialog", "Colour dialog", "Font dialog", "Printer dialog"}) {
        EXPECT_NE(log.find(kind), std::string::npos) << kind;
    }
}

// With no service installed, the current service is expected to be an
// UnattendedCommonDialogService rather than null; the dynamic_cast checks its real type.
TEST_F(CommonDialogRoutingTest, NoServiceInstalledMeansUnattendedAnswers) {
    InstallCommonDialogService(nullptr);
    EXPECT_NE(dynamic_cast<UnattendedCommonDialogService*>(CurrentCommonDialogService().get()),
              nullptr);
}

// The path is built from UTF-8 bytes, as the file system holds it. AcceptChosenName is expected to
// return the same name in Windows-1252 bytes and to show no message.
TEST_F(CommonDialogRoutingTest, NamesThatConvertAreAcceptedAsWindows1252) {
    const std::filesystem::path path(std::string("/data/Caf\xC3\xA9 \xE2\x82\xAC.dsh"));
    EXPECT_EQ(AcceptChosenName(path), "/data/Caf\xE9 \x80.dsh");
    EXPECT_TRUE(messages_->Messages().empty());
}

// One name in the list that Windows-1252 cannot hold refuses the whole list: nullopt comes back
// although the first name converts, and exactly one message names the failing path.
TEST_F(CommonDialogRoutingTest, NameWindows1252CannotHoldIsRefusedWithItsMessage) {
    const std::filesystem::path good("/data/a.dsh");
    const std::filesystem::path greek(std::string("/data/\xCE\xA9mega.dsh"));
    EXPECT_EQ(AcceptChosenNames({good, greek}), std::nullopt);

    const std::vector<MessageRequest> shown = messages_->Messages();
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_EQ(shown[0].prompt, UnsupportedNameMessage(greek));
    // Masking with kButtonSetMask keeps only the button-set bits, so any icon or default-button
    // bits in the flags cannot affect the check.
    EXPECT_EQ(shown[0].buttons & message_box::kButtonSetMask, message_box::kOkOnly);
}

}  // namespace
}  // namespace platform
