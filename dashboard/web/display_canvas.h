#pragma once
// The page maker's drawing through a display window: the editor's runs
// (Make Now, "/jpeg ", making pages on closing) load a hidden display, make
// the pages through it and unload it.
#include "dashboard/core/dashboard_document.h"
#include "dashboard/web/web_page_maker.h"

namespace dashboard::display {
class frmDisplay;
}

namespace dashboard::web {

class DisplayCanvas final : public WebPageCanvas {
  public:
    explicit DisplayCanvas(display::frmDisplay& window) : window_(window) {}

    void UpdateDials() override;
    platform::ImageSurface* DrawPicture(Long width, Long height, Single fontFactor) override;
    DrawnPicture LastDrawing() override;
    void RestoreDisplay() override;

  private:
    display::frmDisplay& window_;
    bool sizeKept_ = false;
    Long keptWidth_ = 0;
    Long keptHeight_ = 0;
};

// Loads a hidden display window, makes the page set through it and unloads
// it. True when every page and picture was made.
bool MakeWebPageViaHiddenDisplay(DashboardDocument& document,
                                 const MakeWebPageOptions& options = {});

}  // namespace dashboard::web
