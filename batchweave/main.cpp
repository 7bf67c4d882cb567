// Batchweave: makes the web pages of many dashboards by running the main
// program once per dashboard. Given a folder, it makes those of every
// dashboard in the folder and its subfolders without asking anything and
// ends with status 0 (all made), 1 (some not made) or 2 (no run); its window
// shows where there is a display. Without a folder it opens its window.
#include <QApplication>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "batchweave/interface_window.h"
#include "batchweave/logic/command_line.h"
#include "dashboard/core/messages.h"
#include "dashboard/core/msg_input_boxes.h"
#include "dashboard/ui/shared_dialog_presenter.h"
#include "platform/dialogs/message_service.h"
#include "platform/runtime/out_of_memory.h"
#include "platform/runtime/qt_text.h"
#include "platform/runtime/text.h"
#include "platform/services/headless.h"
#include "platform_widgets/program_end.h"
#include "platform_widgets/reporting_application.h"
#include "platform_widgets/widget_services.h"

namespace {

bool IsFolder(const std::string& folder) {
    std::error_code error;
    return std::filesystem::is_directory(platform::ToFsPath(folder), error);
}

std::string OwnFolder() {
    return platform::FromFsPath(
               std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()))
        .value_or("");
}

// The folder as a full path: the main program is handed full paths.
std::string AbsoluteFolder(const std::string& folder) {
    std::error_code error;
    const std::filesystem::path absolute =
        std::filesystem::absolute(platform::ToFsPath(folder), error);
    return error ? folder : platform::FromFsPath(absolute).value_or(folder);
}

// The unattended run over one folder; its exit status.
int RunFolder(const std::string& commandLineFolder) {
    namespace status = batchweave::exit_status;
    // An empty name (a command line of two quotes) is no folder, not the
    // working folder.
    const std::string folder =
        commandLineFolder.empty() ? commandLineFolder : AbsoluteFolder(commandLineFolder);
    if (folder.empty() || !IsFolder(folder)) {
        dashboard::ShowMsgBox("The folder \"" + folder + "\" does not exist.",
                              platform::message_box::kExclamation);
        return status::kNoRun;
    }
    if (platform::IsHeadlessRun()) {
        batchweave::BuilderView noWindow;
        batchweave::MakeRequest request;
        request.folder = folder;
        request.ownFolder = OwnFolder();
        return batchweave::MakeWebPages(request, noWindow);
    }
    batchweave::InterfaceWindow window(OwnFolder());
    window.Load(folder);
    window.show();
    return window.MakeWebPagesNow();
}

void ShowRuntimeError(const platform::RuntimeError& error) {
    dashboard::ShowMsgBox(dashboard::ErrorMessage(error), platform::message_box::kExclamation);
}

}  // namespace

int main(int argc, char** argv) {
    std::string refusal;
    const std::optional<std::string> line =
        batchweave::JoinProgramArguments(std::vector<std::string>(argv + 1, argv + argc), &refusal);
    if (!line) {
        std::cerr << "batchweave: " << platform::Cp1252ToUtf8(refusal) << '\n';
        return batchweave::exit_status::kNoRun;
    }
    const std::optional<std::string> folder = batchweave::CommandLineFolder(*line);
    platform::PrepareApplicationStart(argc, argv, false);
    if (folder) platform::SetUnattendedRun(true);
    if (!folder && platform::IsHeadlessRun()) {
        std::cerr << batchweave::kUsage;
        return batchweave::exit_status::kNoRun;
    }
    platform::ReportingApplication application(argc, argv, ShowRuntimeError);
    platform::InstallWidgetServices();
    dashboard::ui::InstallSharedDialogs();
    // A failure nothing nearer caught (out of memory, say) is reported; the
    // run has then not made every page.
    return platform::ReportingRuntimeErrors(
        [&] {
            if (folder) return RunFolder(*folder);
            batchweave::InterfaceWindow window(OwnFolder());
            window.Load(std::nullopt);
            window.show();
            // It ends when the window closes (InterfaceWindow::closeEvent).
            return platform::RunProgramLoop();
        },
        [](const platform::RuntimeError& error) {
            ShowRuntimeError(error);
            return batchweave::exit_status::kSomeNotMade;
        });
}
