#pragma once
// The web page maker: turns the open dashboard into its web page set (a page,
// a JPEG picture and an image map per image size, the entry page that picks
// a page by screen size, the chart pages through the charting program) and
// answers which file a dial's or the dashboard's page or picture is.
//
// It draws through a display window (a hidden one for the editor's runs),
// which it reaches through WebPageCanvas.
#include <optional>
#include <string>
#include <string_view>

#include "dashboard/core/dashboard_document.h"
#include "dashboard/web/kelvane_commands.h"
#include "dashboard/web/web_html.h"
#include "dashboard/web/web_names.h"

namespace gaugery {
class clsDashboard;
}
namespace platform {
class ImageSurface;
}

namespace dashboard::web {

// What the page maker needs of the display window.
class WebPageCanvas {
  public:
    virtual ~WebPageCanvas() = default;
    // Reads every chart dial afresh from its chart file (without starting the
    // charting program).
    virtual void UpdateDials() = 0;
    // Draws the current display type at `width` x `height` pixels, fonts
    // scaled by `fontFactor`. nullptr when the drawing failed.
    virtual platform::ImageSurface* DrawPicture(Long width, Long height, Single fontFactor) = 0;
    // The positions the last drawing left, for its image map.
    virtual DrawnPicture LastDrawing() = 0;
    // Has the charting program make the chart pages of every chart dial
    // (`options` as in kelvane_options); false when that was cancelled or
    // failed. A display window runs its own caller, which notes the call's
    // time and holds off the repaint update while the caller waits.
    virtual bool CallChartingProgram(DashboardDocument& document, Long options,
                                     bool showAsButtonOverAutoUpdate);
    // A visible window shows a wait message while pages are made, and is
    // drawn again at its own size afterwards.
    virtual void ShowWaitMessage() {}
    virtual void RestoreDisplay() {}
    // The screen's size in pixels (the primary screen's by default).
    virtual PixelSize ScreenPixels();
};

// The positions of the dial library's model after a drawing.
DrawnPicture DrawnPictureFromModel(gaugery::clsDashboard& model);

struct MakeWebPageOptions {
    bool showMsgBoxAtEnd = false;
    bool redrawDashboardAfterwards = false;
    // During continuous updating: the charting program's progress lies over
    // the display's Continuously Update button.
    bool showAsButtonOverAutoUpdate = false;
    // A "/jpeg /update " or "/noupdate " run's choice, for this run only.
    std::optional<bool> updateDialsFirst;
};

// Makes the whole page set of `document`. True when every page and picture
// was made. The batch program's handshake holds the dashboard and the main
// page while the run lasts and is empty afterwards, on every way out.
bool MakeWebPage(DashboardDocument& document, WebPageCanvas& canvas,
                 const MakeWebPageOptions& options = {});

// Name-only mode: answers a request "dial;htm|jpg;row;" (dial -1 for the
// dashboard) with the file's path; nothing when the names cannot be worked
// out (the web path lies outside the web folder, an unsafe page name).
std::optional<std::string> WebPageFileNameFor(const DashboardDocument& document,
                                              std::string_view request);

// A dial's (or, for -1, the dashboard's) web page or picture for an image
// size row; "" when there is none.
std::string GetDialWebPagePathAndFileName(const DashboardDocument& document, Integer dialIndex,
                                          bool htmTrueJpgFalse, Integer dimensionNumber = 0);

// Creates the folder and its missing parents; reports failures itself. Only
// absolute Linux folders are created (a drive letter or a relative folder
// would end up below the working folder).
void CheckFoldersExistAndCreateIfNeeded(std::string_view pathOnly);

}  // namespace dashboard::web
