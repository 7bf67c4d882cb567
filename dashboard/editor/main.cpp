// The main program: the editor window is its start-up window. A "/jpeg "
// run makes the web pages of the named dashboard without showing anything
// and ends with status 0 only when the pages were made. Without a display
// any other start says so and ends with status 2.
#include <QApplication>
#include <filesystem>
#include <iostream>
#include <vector>

#include "dashboard/core/dashboard_document.h"
#include "dashboard/core/messages.h"
#include "dashboard/editor/logic/command_line.h"
#include "dashboard/editor/main_window.h"
#include "dashboard/ui/shared_dialog_presenter.h"
#include "gaugery/model/registration.h"
#include "platform/runtime/out_of_memory.h"
#include "platform/runtime/text.h"
#include "platform/services/headless.h"
#include "platform_widgets/program_end.h"
#include "platform_widgets/reporting_application.h"
#include "platform_widgets/widget_services.h"
#include "tallyscope/service/read_kv_files.h"

namespace {

// The command line as one line, its dashboard name made absolute against the
// working folder.
std::string ProgramCommandLine(int argc, char** argv) {
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) arguments.push_back(platform::Utf8ToCp1252(argv[i]));
    const auto folder = platform::FromFsPath(std::filesystem::current_path());
    return dashboard::editor::ProgramLine(arguments, folder.value_or(""));
}

// A name Windows-1252 cannot hold would be looked up changed ("??.dsh"): it is
// refused here, named as the user wrote it.
bool RefuseForeignName(const std::vector<std::string>& arguments) {
    const auto foreign = dashboard::editor::ForeignFileName(arguments);
    if (!foreign) return false;
    std::cerr << "Vedivurev cannot use \"" << *foreign
              << "\": file names outside the Windows-1252 character set are not supported.\n";
    return true;
}

// The program's document is a static that outlives main(), but the library
// objects it holds must end while this thread's state still exists: the chart
// reader removes its temporary files when it ends, and after main() it would
// find its state gone and leave them behind at every run.
class LibraryObjectsRelease {
  public:
    LibraryObjectsRelease() = default;
    ~LibraryObjectsRelease() {
        dashboard::DashboardDocument& document = dashboard::ProgramDocument();
        document.chartReader.reset();
        document.dashboardObject.reset();
    }
    LibraryObjectsRelease(const LibraryObjectsRelease&) = delete;
    LibraryObjectsRelease& operator=(const LibraryObjectsRelease&) = delete;
};

void ShowRuntimeError(const platform::RuntimeError& error) {
    dashboard::ShowCoreMessage(dashboard::ErrorMessage(error), dashboard::kStyleExclamation);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> raw;
    for (int i = 1; i < argc; ++i) raw.emplace_back(argv[i]);
    if (RefuseForeignName(raw)) return 2;
    const std::string commandLine = ProgramCommandLine(argc, argv);
    const dashboard::editor::CommandLine parsed = dashboard::editor::ParseCommandLine(commandLine);
    if (platform::HasNoDisplay() && !dashboard::editor::CanRunWithoutDisplay(parsed)) {
        std::cerr << dashboard::editor::NoDisplayUsage();
        return dashboard::editor::kNoDisplayExitStatus;
    }
    platform::PrepareApplicationStart(argc, argv, parsed.webPagesOnly);
    platform::ReportingApplication application(argc, argv, ShowRuntimeError);
    platform::InstallWidgetServices();
    dashboard::ui::InstallSharedDialogs();
    gaugery::RegisterGaugeryClasses();
    tallyscope::RegisterTallyscopeClasses();

    const LibraryObjectsRelease releasedBeforeExit;
    dashboard::editor::MainWindow window;
    // A failure nothing nearer caught (out of memory, say) is reported and
    // ends the run with status 1.
    return platform::ReportingRuntimeErrors(
        [&] {
            const auto result = window.Load(commandLine);
            if (result.webPagesOnly) return result.exitStatus;
            window.show();  // in the state and place the start-up restored
            // It ends when the editor closes (MainWindow::closeEvent).
            return platform::RunProgramLoop();
        },
        [](const platform::RuntimeError& error) {
            ShowRuntimeError(error);
            return 1;
        });
}
