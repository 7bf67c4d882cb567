/*
 * Lets the web page maker draw through a display window: each request goes to the window's own
 * dial update, charting program caller and picture refresh. DrawPicture keeps the picture box's
 * first size and hides it while pictures are drawn; RestoreDisplay puts that size back, refreshes
 * at font factor 1 and shows the picture again. The destructor does the same for a visible window
 * left unrestored.
 */
#include "dashboard/web/display_canvas.h"

#include <algorithm>

#include "dashboard/display/chart_views.h"
#include "dashboard/display/display_window.h"
#include "gaugery/model/dashboard.h"
#include "platform/runtime/numbers.h"

namespace dashboard::web {

DisplayCanvas::~DisplayCanvas() {
    // A hidden window or one already restored needs nothing; the catch keeps a failing refresh
    // from escaping the destructor.
    if (restored_ || !window_.isVisible()) return;
    try {
        RestoreDisplay();
    } catch (...) {
        // The picture is shown again at the next drawing.
    }
}

void DisplayCanvas::UpdateDials() { window_.UpdateDialsFromKelvaneFiles(true, true); }

bool DisplayCanvas::CallChartingProgram(DashboardDocument& /*document*/, Long options,
                                        bool showAsButtonOverAutoUpdate) {
    // The document argument is unused; the window's own caller works from the window's document.
    return window_.MultiCallerKelvaneFilesForDials(static_cast<Integer>(options),
                                                   showAsButtonOverAutoUpdate, "");
}

void DisplayCanvas::ShowWaitMessage() { window_.ShowWebPagesWaitMessage(true); }

// The picture box is hidden while it is drawn at the pictures' sizes, so a
// visible window shows its wait message instead of the pictures.
platform::ImageSurface* DisplayCanvas::DrawPicture(Long width, Long height, Single fontFactor) {
    platform::ImageSurface& surface = window_.PictureSurface();
    // Only the first call keeps the size, so later pictures drawn at other sizes do not replace
    // the one to restore.
    if (!sizeKept_) {
        keptWidth_ = surface.PixelWidth();
        keptHeight_ = surface.PixelHeight();
        sizeKept_ = true;
    }
    // Each drawing marks the display as needing a restore again.
    restored_ = false;
    window_.SetPictureShown(false);
    window_.SetPictureSize(width, height);
    // A failed refresh returns nullptr instead of the surface.
    if (!window_.ShowAndRefreshDashboard(false, false, fontFactor)) return nullptr;
    return &window_.PictureSurface();
}

DrawnPicture DisplayCanvas::LastDrawing() {
    const auto model = window_.DrawingModel();
    // Without a drawing model the result is an empty default picture.
    DrawnPicture drawn = model ? DrawnPictureFromModel(*model) : DrawnPicture{};
    const auto pareto = window_.KeptParetoChart();
    if (!pareto) return drawn;
    drawn.drawnAsPareto = true;
    // Positions 1 to the category count; the store publishes at most 300.
    const Integer count =
        std::clamp<Integer>(window_.Document().Pareto.intCategoryCount, 0, 300);
    // A count of 350 gives 300 bars; a negative count gives none.
    for (Integer p = 1; p <= count; ++p) {
        drawn.paretoBars.push_back(
            {{pareto->sngCategoryXCentre(p), pareto->sngCategoryYCentre(p),
              pareto->sngCategoryWidth(p), pareto->sngCategoryHeight(p)},
             {pareto->sngNameOfCategoryXCentre(p), pareto->sngNameOfCategoryYCentre(p),
              pareto->sngNameOfCategoryWidth(p), pareto->sngNameOfCategoryHeight(p)},
             platform::CInt(pareto->intPositionCategoryReference(p))});
    }
    return drawn;
}

void DisplayCanvas::RestoreDisplay() {
    window_.ShowWebPagesWaitMessage(false);
    // Without a drawing there is no kept size to put back, so only the wait message goes.
    if (!sizeKept_) return;
    // Set before the refresh, so if the refresh throws the destructor does not try again.
    restored_ = true;
    window_.SetPictureSize(keptWidth_, keptHeight_);
    window_.ShowAndRefreshDashboard(false, false, 1);
    window_.SetPictureShown(true);
}

bool MakeWebPageViaHiddenDisplay(DashboardDocument& document, const MakeWebPageOptions& options) {
    display::frmDisplay window(document);
    // The canvas is declared after the window, so it is destroyed first and never outlives the
    // window it refers to; the hidden window makes its destructor do nothing.
    DisplayCanvas canvas(window);
    const bool made = MakeWebPage(document, canvas, options);
    window.Unload();
    return made;
}

}  // namespace dashboard::web
