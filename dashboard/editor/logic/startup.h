#pragma once
// The editor's start-up sequence, its first activation and its version check
// of the charting program, over a host that does what needs the window or
// the libraries. Each step names itself; a runtime error in a step is
// reported ("There was an error in loading:" ... "Location: " the step) and
// the sequence goes on with the next step.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dashboard/core/dashboard_document.h"
#include "dashboard/editor/logic/command_line.h"
#include "dashboard/editor/logic/file_commands.h"
#include "dashboard/editor/logic/recent_files.h"
#include "dashboard/editor/logic/web_settings.h"
#include "platform/runtime/dates.h"
#include "platform/services/process.h"

namespace dashboard::editor {

class StartupHost {
  public:
    virtual ~StartupHost() = default;
    // Shows the splash window; false when nobody could see it (an
    // unattended run), so the day's splash is still due.
    virtual bool ShowSplash() = 0;
    virtual std::array<Single, 5> GridMeasures() = 0;
    // The drawing model object; may raise (error 429 when not registered).
    virtual std::shared_ptr<DialLocator> CreateDashboardObject() = 0;
    // The chart reader object; may raise.
    virtual std::shared_ptr<ChartFileInspector> CreateChartReader() = 0;
    virtual void SetupScreen() = 0;
    virtual platform::ProgramStart StartProgram(const std::string& program,
                                                const std::vector<std::string>& arguments) = 0;
    virtual void WaitSeconds(Single seconds) = 0;
    virtual void ShowTipsIfWanted() = 0;
    // The program's own folder (for the updater's usual place).
    virtual std::string ProgramFolder() = 0;
};

// The editor window's state that the start-up fills.
struct EditorState {
    RecentFiles recent;
    Long rangesChartOptions = 0;
    bool endAfterWebPages = false;
    bool activatedOnce = false;
    CommandLine commandLine;
};

inline constexpr std::string_view kRequiredKelvaneVersion = "0004.0000.0000";

// The newest charting program version recorded in its settings ("" when the
// check is switched off, "0000.0000.0000" when none is recorded).
std::string GetLatestKelvaneInstallationNumber();
// Whether the splash is due: not shown yet on today's calendar day.
bool IsSplashDue(std::string_view lastShown, platform::Date now);

struct LoadResult {
    bool webPagesOnly = false;
    int exitStatus = 0;  // of a web-page run: 0 only when its pages were made
};

class EditorStartup {
  public:
    EditorStartup(DashboardDocument& document, EditorState& state, WebSettings& web,
                  FileCommands& files, StartupHost& host)
        : document_(document), state_(state), web_(web), files_(files), host_(host) {}

    // The load sequence for the joined command line.
    LoadResult Load(std::string_view commandLine, platform::Date now);
    // The first activation: the updater when due, then the tips.
    void FirstActivation(bool updateDue);

  private:
    template <typename Step>
    void Run(std::string_view name, Step step);
    void ReadStartSettings();
    void AskJpegQuality();
    LoadResult OpenNamedFile();
    void CheckKelvaneVersion();

    DashboardDocument& document_;
    EditorState& state_;
    WebSettings& web_;
    FileCommands& files_;
    StartupHost& host_;
};

}  // namespace dashboard::editor
