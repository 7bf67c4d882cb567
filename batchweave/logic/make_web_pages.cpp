/*
 * Runs "Make Web Pages" in MakeWebPages: it finds the main program, searches the request's folder
 * for "*.dsh" files, turns the found list into a TAB-separated run list and hands it to
 * frmDashboardHTML through the view's RunModally. Names the search refused are shown in one
 * message box before the run. Once the search has begun, Restore puts the view's button and busy
 * state back on every return. The exit status combines the run's results with whether anything was
 * refused.
 */
#include "batchweave/logic/make_web_pages.h"

#include <iostream>
#include <vector>

#include "batchweave/logic/association.h"
#include "batchweave/logic/folder_search.h"
#include "dashboard/core/msg_input_boxes.h"
#include "platform/dialogs/message_service.h"
#include "platform/runtime/fields.h"

namespace batchweave {
namespace {

namespace box = platform::message_box;

// The found list (CR LF separated) as the run list (TAB after each path).
std::string RunListOf(std::string found, int& count) {
    std::string runList;
    count = 0;
    // Each path taken from `found` gets a TAB after it, the last one too, and `count` is the
    // number of paths; the loop ends at the first empty item. Two found paths a and b give
    // "a\tb\t" with count 2.
    for (std::string file = platform::Inp(found); !file.empty(); file = platform::Inp(found)) {
        runList += file + "\t";
        ++count;
    }
    return runList;
}

void ReportRefused(const std::vector<std::string>& refused) {
    if (refused.empty()) return;
    std::string text;
    // Messages are joined with CR LF between them and none before the first, so all refusals show
    // in a single box.
    for (const std::string& message : refused) text += (text.empty() ? "" : "\r\n") + message;
    dashboard::ShowMsgBox(text, box::kExclamation);
}

int StatusOf(const BatchRunResults& results, bool refusedAny) {
    // Status 0 only when the run made every dashboard and the search refused nothing; one refused
    // name makes it 1 even if every found dashboard was made.
    return results.AllMade() && !refusedAny ? exit_status::kAllMade : exit_status::kSomeNotMade;
}

void Restore(BuilderView& view) {
    view.SetMakeCaption(std::string(kMakeCaption));
    view.SetMakeEnabled(true);
    view.SetBusy(false);
}

}  // namespace

std::string StartInformation() {
    return std::string(
               "This program will use the settings as chosen in the Web Builder menu in "
               "The Orvane. ") +
           "Please check these if necessary." + "\r\n\r\n" +
           "If The Orvane is open then it is recommended that you close it " +
           "before using this program." + "\r\n\r\n" +
           "It could be much quicker to make the web pages if any existing linked Excel files "
           "are already open.";
}

int MakeWebPages(const MakeRequest& request, BuilderView& view) {
    const MainProgram main = FindMainProgram(request.ownFolder);
    if (main.program.empty()) {
        dashboard::ShowMsgBox(kNotTheMainProgram, box::kExclamation);
        return exit_status::kNoRun;
    }
    view.ShowProgramNote("Web pages are made by " + main.Description());
    if (platform::IsUnattendedRun())
        std::cerr << "batchweave: using " << main.Description() << '\n';
    view.SetMakeEnabled(false);
    view.SetMakeCaption(std::string(kSearchingCaption));
    view.Repaint();
    view.SetBusy(true);

    std::vector<std::string> refused;
    int count = 0;
    const std::string runList = RunListOf(
        SearchThisAndSubFolders(request.folder, "*.dsh", request.searchSubFolders, false, &refused),
        count);
    ReportRefused(refused);
    // The "no files" box is shown only when no refusal was reported. Dashboards that were there
    // but refused make the status 1, and an empty folder makes it 2.
    if (count == 0) {
        if (refused.empty()) dashboard::ShowMsgBox(kNoFilesFound);
        Restore(view);
        return refused.empty() ? exit_status::kNoRun : exit_status::kSomeNotMade;
    }
    frmDashboardHTML run;
    run.strDashboardFilesTABSeparated = runList;
    run.strDashboardExe = main.program;
    run.blnMoveToTopLeft = true;
    run.blnContinuouslyMake = request.continuously;
    view.SetMakeCaption(std::string(kMakingCaption));
    view.Repaint();
    view.RunModally(run);
    Restore(view);
    return StatusOf(run.Results(), !refused.empty());
}

}  // namespace batchweave
