/*
 * Runs one web page export for a dashboard. MakeWebPage reads the settings into a Run, and MakeAll
 * works out the names, records the batch handshake, has the charting program make its pages, plans
 * the image sizes, writes the entry page, makes each size's page with its pictures and image maps,
 * and reports the outcome. Every exit from MakeWebPage, returned or thrown, clears the handshake,
 * and failing to clear it fails the run. WebPageCanvas draws, gives the screen size and calls the
 * charting program; Run carries what all steps share, and its plan is set before any page step
 * reads it.
 */
#include "dashboard/web/web_page_maker.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "dashboard/core/dont_show_again.h"
#include "dashboard/core/msg_input_boxes.h"
#include "dashboard/core/program_helpers.h"
#include "dashboard/core/settings_keys.h"
#include "dashboard/editor/logic/web_settings.h"
#include "dashboard/web/kelvane_caller.h"
#include "dashboard/web/web_messages.h"
#include "platform/drawing/surface.h"
#include "platform/paths/relative_paths.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/item_file.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/text.h"

namespace dashboard::web {
namespace {

namespace box = platform::message_box;
namespace opt = kelvane_options;

// The resize buttons' pictures: a light square with a dark sign.
constexpr Long kButtonSize = 17;
constexpr Long kButtonFace = 0xE0E0E0;
constexpr Long kButtonInk = 0x404040;

// Clears the batch program's handshake; false, after saying so, when the
// settings could not be written (the batch program would then wait for a
// page that is not coming, so the run must fail).
bool ClearHandshake() {
    // Both saves are made in separate statements, so the second is tried even when the first
    // fails.
    const bool fromCleared = SaveSetting(settings::kCompletedFrom, "");
    const bool toCleared = SaveSetting(settings::kCompletedTo, "");
    if (fromCleared && toCleared) return true;
    ShowMsgBox("The finished web page could not be reported to the batch program: the settings "
               "could not be saved.",
               box::kExclamation);
    return false;
}

// One run's settings and names.
struct Run {
    DashboardDocument& document;
    WebPageCanvas& canvas;
    const MakeWebPageOptions& options;
    editor::WebSettings web;
    WebLayoutSettings layout;
    WebNames names;
    PagePlan plan;
    std::string lastPage;
};

void ShowIfAsked(const Run& run, std::string_view text) {
    if (run.options.showMsgBoxAtEnd) ShowMsgBox(text, box::kExclamation);
}

// The outside-folder message appears only in interactive runs, the unsafe-name one always; either
// failure stops MakeAll before the handshake is written.
bool WorkOutNames(Run& run) {
    const WebNamesResult result =
        WorkOutWebNames(run.document.strFilePath, run.document.strWebPageFileName, run.web);
    if (result.problem == NamesProblem::kOutsideWebFolder) {
        ShowIfAsked(run, OutsideWebFolderMessage(run.web.AbsoluteFolderToGenerateRelativeLinks));
        return false;
    }
    if (result.problem == NamesProblem::kUnsafePageName) {
        ShowMsgBox("No web page was made: the dashboard's web page file name must be a plain file "
                   "name, without \"/\", \"\\\" or \"..\":\r\n" + run.document.strWebPageFileName,
                   box::kExclamation);
        return false;
    }
    run.names = result.names;
    return true;
}

// Skipped with success unless chart HTML is wanted or the display value is 3. The chart page
// folder is saved to the settings for the call, and both folder settings are cleared afterwards
// whatever the result.
bool MakeChartPages(Run& run) {
    const Long display = run.document.DashboardDisplay;
    if (!run.web.MakeKelvaneHTML && display != 3) return true;
    const Long options = (run.web.SaveKelvaneFilesIfUsed ? opt::kSave : 0) |
                         (run.web.MakeKelvaneHTML ? opt::kHtml : 0);
    SaveSetting(settings::kFolderAsSetByDashboardTemp, run.names.chartPageFolder);
    const bool made = run.canvas.CallChartingProgram(run.document, options,
                                                     run.options.showAsButtonOverAutoUpdate);
    SaveSetting(settings::kFolderAsSetByDashboard, "");
    SaveSetting(settings::kFolderAsSetByDashboardTemp, "");
    return made;
}

// The sizes the pages can be made at: a table in use must hold rows, and a
// main page must come out of it.
bool CheckPlan(const Run& run) {
    if (run.plan.rows.empty()) {
        ShowMsgBox("No web page was made: no web page image sizes are set. Please set them with "
                   "the Web Builder menu's Size of Web Page(s).",
                   box::kExclamation);
        return false;
    }
    if (run.plan.mainPage.empty()) {
        ShowMsgBox("No web page was made: the default web page image size (row " +
                       platform::CStr(static_cast<Long>(run.web.DimensionsDefaultIndex)) +
                       ") is not one of the image sizes set. Please choose the default size "
                       "with the Web Builder menu's Size of Web Page(s).",
                   box::kExclamation);
        return false;
    }
    return true;
}

// The file is replaced in one piece, so a failed write leaves any earlier entry page; the error
// box closes by itself so an unattended run is not held up.
bool WriteEntryPage(const Run& run) {
    if (!run.plan.entryPage) return true;
    try {
        platform::ReplaceFileAtomically(
            run.plan.entryPagePath,
            EntryPageText(run.plan, ReadNumberSetting(settings::kMarkOfTheWeb) != 0));
        return true;
    } catch (const platform::RuntimeError& error) {
        ShowTimedErrorBox("An error occured making html file:\r\n" + run.plan.entryPagePath +
                              "\r\n\r\n" + std::to_string(error.Number()) + ": " +
                              error.Description(),
                          "Error Making Web Page Files");
        return false;
    }
}

// Draws a filled box outlined from (0, top) to (16, top + 16), a bar across at top + 8 from x 4 to
// 13, and for plus a bar down at x 8 from top + 4 to top + 13.
void PaintButton(platform::ImageSurface& surface, Long top, bool plus) {
    const auto size = static_cast<Single>(kButtonSize);
    const auto y = static_cast<Single>(top);
    surface.Line(0, y, size - 1, y + size - 1, kButtonFace, platform::LineShape::kFilledBox);
    surface.Line(0, y, size - 1, y + size - 1, kButtonInk, platform::LineShape::kBox);
    const Single middle = y + (size - 1) / 2;
    surface.Line(4, middle, size - 4, middle, kButtonInk);
    if (plus) surface.Line((size - 1) / 2, y + 4, (size - 1) / 2, y + size - 4, kButtonInk);
}

std::string PaintResizeButtons(const Run& run, std::size_t row, platform::ImageSurface& surface) {
    const ResizeButtons buttons =
        ResizeButtonsFor(run.plan, run.names, row, kButtonSize, kButtonSize);
    if (buttons.enlarge) PaintButton(surface, 0, true);
    if (buttons.reduce) PaintButton(surface, buttons.reduceTop, false);
    return buttons.areas;
}

// Category 0 shows the bars themselves; a positive category shows them as charts.
void ShowParetoCategory(DashboardDocument& document, Integer category) {
    document.Pareto.intCategoryToShow = category;
    document.Pareto.blnBarsAreCharts = category > 0 ? platform::kTrue : platform::kFalse;
}

// Draws and exports one picture of a page; false, after saying why, when it
// was not made. The old picture stays until the new one is complete: the
// save replaces it in one piece, and a drawing or save that fails leaves it
// as it was.
bool MakePicture(Run& run, std::size_t row, Integer category, std::vector<PagePicture>& pictures,
                 std::string& maps) {
    const ImageRow& image = run.plan.rows[row];
    // Category -1 marks a page that is not a Pareto category page and adds no part; otherwise the
    // part is "cat0", "cat1" and so on.
    const std::string categoryPart = category < 0 ? "" : "cat" + platform::CStr(static_cast<Long>(category));
    if (run.options.redrawDashboardAfterwards) run.canvas.ShowWaitMessage();
    if (category >= 0) ShowParetoCategory(run.document, category);
    const std::string path =
        PicturePath(run.names, image, categoryPart, run.web.RemoveSpacesLowercaseFilenames);
    platform::ImageSurface* surface =
        run.canvas.DrawPicture(image.width, image.height, FontFactor(run.plan, image, run.layout));
    if (surface == nullptr) {
        ShowMsgBox("The dashboard could not be drawn for the picture:\r\n" + path, box::kExclamation);
        return false;
    }
    // Resize buttons go only on a page's first picture, category 0 on a Pareto page.
    const bool firstPicture = pictures.empty();
    const std::string buttons = firstPicture ? PaintResizeButtons(run, row, *surface) : "";
    try {
        // Quality is clamped to 0 to 100 before narrowing to int.
        surface->SaveImage(path, "JPEG", static_cast<int>(std::clamp<Long>(run.web.Quality, 0, 100)));
    } catch (const platform::RuntimeError& error) {
        ShowTimedErrorBox("The picture could not be made:\r\n" + path + "\r\n\r\n" +
                              std::to_string(error.Number()) + ": " + error.Description(),
                          "Error Making Web Page Files");
        return false;
    }
    const std::string mapName = "imagemap" + categoryPart;
    // Maps gather across the page's pictures, each named by its category so they stay distinct.
    maps += GetHTMLImageMap(run.document, run.web, run.canvas.LastDrawing(),
                            {image.page, mapName, run.names.chartPageFolder,
                             run.options.showMsgBoxAtEnd, buttons, image.sizePart});
    pictures.push_back({path, mapName});
    return true;
}

// Makes one page with its pictures; `made` turns false when a picture
// failed, and the page is then left as it was, with the pictures it links
// to. False when the page could not be written (no further page is made).
bool MakePage(Run& run, std::size_t row, bool& made) {
    const ImageRow& image = run.plan.rows[row];
    run.lastPage = image.page;
    std::vector<PagePicture> pictures;
    std::string maps;
    bool picturesMade = true;
    if (IsParetoCategoryPage(run.document)) {
        for (Integer c = 0; c <= run.document.Pareto.intCategoryCount; ++c) {
            // The call comes before the &&, so a failed category never stops the later ones from
            // being drawn.
            picturesMade = MakePicture(run, row, c, pictures, maps) && picturesMade;
        }
        // Category 0 is restored after the loop, leaving the dashboard showing bars.
        ShowParetoCategory(run.document, 0);
    } else {
        picturesMade = MakePicture(run, row, -1, pictures, maps);
    }
    // The page is not written, but the run goes on to the next sizes.
    if (!picturesMade) {
        made = false;
        return true;
    }
    return MakeHTML(PageContentFor(run.document, run.web, image.page, std::move(pictures),
                                   std::move(maps)));
}

// False when a page write stopped the run or when any picture of any page failed.
bool MakePages(Run& run) {
    bool made = true;
    for (std::size_t row = 0; row < run.plan.rows.size(); ++row) {
        if (!MakePage(run, row, made)) return false;
    }
    return made;
}

// Interactive runs only; a failure names the last page tried, and success offers "&Show Web Page",
// button 2, to open the main page.
void ReportEnd(const Run& run, bool made) {
    if (!run.options.showMsgBoxAtEnd) return;
    if (!made) {
        ShowMsgBox("Unable to make HTML file:\r\n\r\n" + run.lastPage +
                       "\r\n\r\nPlease check that the folder/drive is not write protected.",
                   box::kExclamation);
        return;
    }
    frmDontShowAgain box;
    box.strMessage = "Vedivurev HTML file made:\r\n\r\n" + run.plan.mainPage +
                     "\r\n\r\nClick on the 'Show Web Page' button to show this page.";
    box.intImageToUse = dont_show_again_image::kInformation;
    box.intButtonsToUse = dont_show_again_buttons::kCustom;
    box.vArrayTextForOthers_0Ignored = {"", "Close", "&Show Web Page"};
    box.intDefaultButton = 1;
    box.intCancelButtonForOthers = 1;
    box.strCaption = "Web Page Made";
    if (box.ShowMessageBoxForGeneral() == 2) OpenWithShellExecute(run.plan.mainPage);
}

// The handshake is recorded only after the names are valid, chart pages come before the plan,
// dials are updated before any drawing, and the plan is checked before any file is written.
bool MakeAll(Run& run) {
    if (!WorkOutNames(run)) return false;
    SaveSetting(settings::kCompletedFrom, run.document.strFilePath);
    // The plain name, base plus suffix, which the batch program is told to expect.
    SaveSetting(settings::kCompletedTo, run.names.base + run.names.pageSuffix + ".htm");
    if (!run.names.chartPageFolder.empty()) {
        CheckFoldersExistAndCreateIfNeeded(run.names.chartPageFolder);
    }
    if (!MakeChartPages(run)) return false;
    if (run.web.UpdateDialsFirst) run.canvas.UpdateDials();
    CheckFoldersExistAndCreateIfNeeded(platform::FolderOfPath(run.names.base));
    const PixelSize screen = run.canvas.ScreenPixels();
    run.plan = PlanPages(run.names, run.web, run.layout,
                         ScreenSizedPicture(run.web, run.layout, screen.width, screen.height));
    if (!CheckPlan(run) || !WriteEntryPage(run)) return false;
    const bool made = MakePages(run);
    if (run.options.redrawDashboardAfterwards) run.canvas.RestoreDisplay();
    ReportEnd(run, made);
    return made;
}

}  // namespace

bool WebPageCanvas::CallChartingProgram(DashboardDocument& document, Long options,
                                        bool /*showAsButtonOverAutoUpdate*/) {
    return MultiCallerKelvaneFilesForDials(document, options);
}

PixelSize WebPageCanvas::ScreenPixels() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // 1920x1080 is used when there is no primary screen.
    if (screen == nullptr) return {1920, 1080};
    const QSize size = screen->size();
    return {size.width(), size.height()};
}

bool MakeWebPage(DashboardDocument& document, WebPageCanvas& canvas,
                 const MakeWebPageOptions& options) {
    bool made = false;
    try {
        Run run{document, canvas, options, {}, ReadWebLayoutSettings(), {}, {}, {}};
        editor::ReadWebSettings(run.web);
        // When given, the caller's choice overrides the saved setting.
        if (options.updateDialsFirst) run.web.UpdateDialsFirst = *options.updateDialsFirst;
        made = MakeAll(run);
    } catch (...) {
        ClearHandshake();  // on every way out
        throw;
    }
    // ClearHandshake comes first so it runs even when the run failed.
    return ClearHandshake() && made;
}

}  // namespace dashboard::web
