#pragma once
// The page maker's drawing through a display window: the editor's runs
// (Make Now, "/jpeg ", making pages on closing) load a hidden display, make
// the pages through it and unload it; the report export and the continuous
// updating make them over the visible display, which shows a wait message
// with its picture hidden while the pictures are drawn. Either way the
// charting program is called through the window's own caller.
#include "dashboard/core/dashboard_document.h"
#include "dashboard/web/web_page_maker.h"

namespace dashboard::display {
class frmDisplay;
}

namespace dashboard::web {

class DisplayCanvas final : public WebPageCanvas {
  public:
    explicit DisplayCanvas(display::frmDisplay& window) : window_(window) {}
    // A visible window whose run ended early (an error) gets its picture
    // back and loses the wait message.
    ~DisplayCanvas() override;
    DisplayCanvas(const DisplayCanvas&) = delete;
    DisplayCanvas& operator=(const DisplayCanvas&) = delete;

    void UpdateDials() override;
    bool CallChartingProgram(DashboardDocument& document, Long options,
                             bool showAsButtonOverAutoUpdate) override;
    platform::ImageSurface* DrawPicture(Long width, Long height, Single fontFactor) override;
    DrawnPicture LastDrawing() override;
    void ShowWaitMessage() override;
    void RestoreDisplay() override;

  private:
    display::frmDisplay& window_;
    bool sizeKept_ = false;
    bool restored_ = false;
    Long keptWidth_ = 0;
    Long keptHeight_ = 0;
};

// Loads a hidden display window, makes the page set through it and unloads
// it. True when every page and picture was made.
bool MakeWebPageViaHiddenDisplay(DashboardDocument& document,
                                 const MakeWebPageOptions& options = {});

}  // namespace dashboard::web
