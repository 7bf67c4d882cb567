/*
 * Runs the editor's start-up, with each step wrapped by Run so that a runtime error is reported
 * under the step's name and the next step still runs. Load parses the command line and may show
 * the daily splash. It then creates the document's objects through the host, reads the settings
 * and opens a named file. Unless the run only makes web pages, it then sets up the screen and
 * checks the charting program's version. A web-pages-only run instead returns right after making
 * its pages, with an exit status. FirstActivation acts only on its first call after a load.
 */
#include "dashboard/editor/logic/startup.h"

#include <cmath>
#include <iostream>

#include "dashboard/core/dashboard_file.h"
#include "dashboard/core/dial_status.h"
#include "dashboard/core/dont_show_again.h"
#include "dashboard/core/msg_input_boxes.h"
#include "dashboard/core/settings_keys.h"
#include "dashboard/editor/logic/help_menu.h"
#include "platform/dialogs/message_service.h"
#include "platform/paths/relative_paths.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/out_of_memory.h"
#include "platform/runtime/text.h"
#include "platform/services/outside_programs.h"
#include "platform/stores/settings.h"

namespace dashboard::editor {
namespace {

namespace box = platform::message_box;
constexpr std::string_view kCrLf2 = "\r\n\r\n";

void ReportLoadError(const platform::RuntimeError& error, std::string_view step) {
    std::string text = "There was an error in loading:";
    // Example message: "There was an error in loading:", a blank line, "429: " and the
    // description, a blank line, then "Location: creating dashboard object".
    text.append(kCrLf2).append(std::to_string(error.Number())).append(": ");
    text.append(error.Description()).append(kCrLf2).append("Location: ").append(step);
    ShowMsgBox(text, box::kExclamation);
}

// Empties the batch program's handshake ("From", "To") when a "/jpeg " run
// ends, whichever way it ends, so that a waiting batch run never sees a
// stale "From". A failed write is not worth an exception out of a destructor.
class BatchHandshakeCleared {
  public:
    BatchHandshakeCleared() = default;
    ~BatchHandshakeCleared() {
        try {
            SaveSetting(settings::kCompletedFrom, "");
            SaveSetting(settings::kCompletedTo, "");
        } catch (...) {
        }
    }
    BatchHandshakeCleared(const BatchHandshakeCleared&) = delete;
    BatchHandshakeCleared& operator=(const BatchHandshakeCleared&) = delete;
};

bool NoChartingProgram(const std::string& command) {
    // Quotes are removed before trimming, so a command made only of quotes and spaces counts as no
    // program.
    return platform::Trim(platform::Replace(command, "\"", "")).empty();
}

}  // namespace

std::string GetLatestKelvaneInstallationNumber() {
    // A zero setting gives the empty string, and the scan of recorded installations is skipped.
    if (ReadNumberSetting(settings::kInstallationsDoNotCheck) == 0) return {};
    std::string newest = "0000.0000.0000";
    for (const auto& [key, value] :
         platform::GetAllSettings(settings::kKelvaneApp, settings::kInstallationsSection)) {
        // Only keys whose first ten letters are "appexename", in any case, name an installation;
        // the rest of the key is its version.
        if (platform::LCase(key.substr(0, 10)) != "appexename") continue;
        std::string version = key.substr(std::min<std::size_t>(10, key.size()));
        // Versions compare as text, so zero-padded fields order as numbers do: "0004.0000.0000" is
        // above "0003.9999.9999".
        if (version > newest) newest = std::move(version);
    }
    return newest;
}

bool IsSplashDue(std::string_view lastShown, platform::Date now) {
    const auto last = platform::ParseDateLiteral(lastShown);
    if (!last) return true;
    // Whole days are compared. A last showing at day 45000.9 and now at 45001.1 floor to different
    // days, so the splash is due; an unreadable stored date also makes it due.
    return std::floor(now) - std::floor(*last) != 0;
}

template <typename Step>
void EditorStartup::Run(std::string_view name, Step step) {
    // The step's runtime error goes to ReportLoadError with the step's name, and Run then returns
    // normally, which lets Load go on.
    platform::ReportingRuntimeErrors(
        step, [&](const platform::RuntimeError& error) { ReportLoadError(error, name); });
}

LoadResult EditorStartup::Load(std::string_view commandLine, platform::Date now) {
    state_.endAfterWebPages = false;
    state_.activatedOnce = false;
    Run("initial checking command", [&] { state_.commandLine = ParseCommandLine(commandLine); });
    const CommandLine& line = state_.commandLine;
    // A file name or an update-dials option on the command line counts as a named start, and a
    // named start skips the splash.
    const bool named = !line.fileName.empty() || line.updateDialsFirst.has_value();
    if (!named) {
        Run("showing splash", [&] {
            if (!IsSplashDue(ReadSetting(settings::kSplashLastShown), now)) return;
            if (!host_.ShowSplash()) return;
            SaveSetting(settings::kSplashLastShown, platform::WriteDateLiteral(now));
        });
    }
    Run("initial calculations", [&] { document_.sngGridMeasures = host_.GridMeasures(); });
    Run("creating dashboard object",
        [&] { document_.dashboardObject = host_.CreateDashboardObject(); });
    Run("creating kelvane reader", [&] { document_.chartReader = host_.CreateChartReader(); });
    Run("getting kelvane exe name", [&] { GetKelvaneExeName(document_); });
    Run("getting settings", [&] { ReadStartSettings(); });
    // A web-pages-only run skips this question, so an unattended run never waits on a message box.
    if (!line.webPagesOnly) Run("getting settings", [&] { AskJpegQuality(); });
    Run("calling initvars", [&] { document_.InitVars(); });
    if (named || line.webPagesOnly) {
        LoadResult result = OpenNamedFile();
        // A web-pages-only run ends here, before the screen set-up and the version check.
        if (result.webPagesOnly) return result;
    }
    Run("calling setupscreen", [&] { host_.SetupScreen(); });
    Run("checking Kelvane version", [&] { CheckKelvaneVersion(); });
    return {};
}

void EditorStartup::ReadStartSettings() {
    namespace k = settings;
    PrintSettings& print = document_.print;
    print.DrawBorder = ReadFlagSetting(k::kDrawBorder);
    print.sngTopMargin = ReadSingleSetting(k::kTopMargin);
    print.sngBottomMargin = ReadSingleSetting(k::kBottomMargin);
    print.sngLeftMargin = ReadSingleSetting(k::kLeftMargin);
    print.sngRightMargin = ReadSingleSetting(k::kRightMargin);
    print.PrintBold = ReadFlagSetting(k::kPrintBold);
    // Collation, copies and orientation are fixed at each start and are not read from the
    // settings.
    print.blnCollate = platform::kFalse;
    print.intCopies = 1;
    print.intOrientation = 2;
    print.BackgroundPicture = ReadSetting(k::kBackgroundPicture);
    print.BackgroundColour = ReadLongSetting(k::kBackgroundColour);
    print.DialsBackgroundColour = ReadLongSetting(k::kDialsBackgroundColour);
    LogoSettings& logo = document_.logo;
    logo.LogoPicture = ReadSetting(k::kLogoPicture);
    logo.blnLogoTopLeft = ReadFlagSetting(k::kLogoTopLeft);
    logo.blnLogoTopRight = ReadFlagSetting(k::kLogoTopRight);
    logo.blnLogoBottomLeft = ReadFlagSetting(k::kLogoBottomLeft);
    logo.blnLogoBottomRight = ReadFlagSetting(k::kLogoBottomRight);
    logo.sngLogoScaleFactor = ReadSingleSetting(k::kLogoScaleFactor);
    state_.rangesChartOptions = ReadLongSetting(k::kRangesChartOptions);
    state_.recent.Load();
    ReadWebSettings(web_);
}

void EditorStartup::AskJpegQuality() {
    if (web_.Quality < 100 && ReadNumberSetting(settings::kJpegQuality100Asked) == 0) {
        const std::string prompt =
            std::string("The quality of the web page images is set at less than 100%. ") +
            "For improved and crisper images it is recommended to set the quality to 100%. " +
            "This will, however, increase the size of the Jpeg files.\r\n\r\n" +
            "Do you want to set the web page quality to 100%?";
        if (ShowMsgBox(prompt, box::kYesNoCancel + box::kExclamation, "Web Page Quality") ==
            platform::message_answer::kYes) {
            web_.Quality = 100;
            SaveSetting(settings::kJpegQuality, "100");
        }
    }
    // The asked flag is saved whatever the answer, and also when the quality is already 100, so
    // the question is put at most once; Cancel counts as No.
    SaveSetting(settings::kJpegQuality100Asked, "-1");
}

LoadResult EditorStartup::OpenNamedFile() {
    const CommandLine& line = state_.commandLine;
    // The update-dials choice from the command line reaches the web settings only in a
    // web-pages-only run.
    if (line.webPagesOnly && line.updateDialsFirst) web_.UpdateDialsFirst = *line.updateDialsFirst;
    bool opened = false;
    Run("opening " + line.fileName, [&] { opened = OpenData(document_, line.fileName); });
    if (!line.webPagesOnly) {
        // An interactive start ends here; the path added is the document's recorded path, read
        // after the open step.
        Run("updating recent file list",
            [&] { files_.AddToRecentFileList(document_.strFilePath); });
        return {};
    }
    // The guard is constructed here, so it clears the handshake on both returns below.
    const BatchHandshakeCleared handshakeCleared;
    // Status 2 stays when the file could not be opened or the making step raised; the step sets 0
    // when the pages were made and 1 otherwise.
    LoadResult result{true, 2};
    state_.endAfterWebPages = true;
    if (!opened) {
        std::cerr << "vedivurev: the dashboard file " << platform::Cp1252ToUtf8(line.fileName)
                  << " could not be opened; no web pages made\n";
        return result;
    }
    Run("calling make jpeg", [&] {
        web_.MadeWhenClose = true;
        const bool made = files_.MakeWebPageViaDisplay(true, false);
        web_.MadeWhenClose = false;
        result.exitStatus = made ? 0 : 1;
    });
    return result;
}

void EditorStartup::CheckKelvaneVersion() {
    if (NoChartingProgram(document_.strKelvaneCommand)) {
        frmDontShowAgain note;
        note.strAppEXENameToUse = std::string(settings::kProgramApp);
        note.ShowMessageBoxUsingDefaults(
            "No charting program (Kelvane) is associated with chart files, so its version was "
            "not checked and charts cannot be opened in it.",
            dont_show_again_image::kInformation, dont_show_again_buttons::kOk, "Kelvane",
            "NoKelvaneForVersionCheck", 1);
        return;
    }
    bool passed = false;
    // Round one only checks. On a failure the charting program is started with "/checkversion"
    // added to its own arguments and given a second to record its version; round two then checks
    // again and ends the loop either way.
    for (int round = 1; round <= 2 && !passed; ++round) {
        passed = GetLatestKelvaneInstallationNumber() >= kRequiredKelvaneVersion;
        if (passed || round == 2) break;
        const auto command = platform::SplitCommandLine(document_.strKelvaneCommand);
        auto arguments = command.arguments;
        arguments.push_back("/checkversion");
        host_.StartProgram(command.program, arguments);
        host_.WaitSeconds(1);
    }
    if (passed) return;
    ShowMsgBox(
        std::string("NOTE: This version of The Orvane requires a later version of Kelvane ") +
            "to be installed (Kelvane build version " + std::string(kRequiredKelvaneVersion) +
            ")." + "\r\n\r\n" +
            "Certain features (e.g. viewing RuvedIvevod, reading data from Dicing && "
            "Slicing sources, making Web pages) " +
            "might not work correctly. It is strongly recommended to update Kelvane.",
        box::kExclamation);
}

void EditorStartup::FirstActivation(bool updateDue) {
    // The flag makes every later call return at once, until Load resets it.
    if (state_.activatedOnce) return;
    state_.activatedOnce = true;
    // The updater is the maker's own business: its failures are ignored.
    platform::ReportingRuntimeErrors(
        [&] {
            if (!updateDue) return;
            // The updater is started with "/autorun" only when an update is due; any runtime error
            // is dropped, and the tips below still come.
            host_.StartProgram(UpdaterProgramPath(host_.ProgramFolder()), {"/autorun"});
        },
        [](const platform::RuntimeError&) {});
    host_.ShowTipsIfWanted();
}

}  // namespace dashboard::editor
