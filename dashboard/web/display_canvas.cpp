#include "dashboard/web/display_canvas.h"

#include "dashboard/display/display_window.h"
#include "gaugery/model/dashboard.h"

namespace dashboard::web {

void DisplayCanvas::UpdateDials() { window_.UpdateDialsFromKelvaneFiles(true, true); }

platform::ImageSurface* DisplayCanvas::DrawPicture(Long width, Long height, Single fontFactor) {
    platform::ImageSurface& surface = window_.PictureSurface();
    if (!sizeKept_) {
        keptWidth_ = surface.PixelWidth();
        keptHeight_ = surface.PixelHeight();
        sizeKept_ = true;
    }
    window_.SetPictureSize(width, height);
    if (!window_.ShowAndRefreshDashboard(false, false, fontFactor)) return nullptr;
    return &window_.PictureSurface();
}

DrawnPicture DisplayCanvas::LastDrawing() {
    const auto model = window_.DrawingModel();
    return model ? DrawnPictureFromModel(*model) : DrawnPicture{};
}

void DisplayCanvas::RestoreDisplay() {
    if (!sizeKept_) return;
    window_.SetPictureSize(keptWidth_, keptHeight_);
    window_.ShowAndRefreshDashboard(false, false, 1);
}

bool MakeWebPageViaHiddenDisplay(DashboardDocument& document, const MakeWebPageOptions& options) {
    display::frmDisplay window(document);
    DisplayCanvas canvas(window);
    const bool made = MakeWebPage(document, canvas, options);
    window.Unload();
    return made;
}

}  // namespace dashboard::web
