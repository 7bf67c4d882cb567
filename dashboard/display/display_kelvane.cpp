// The display window's side of the charting program: the multi-caller the dial
// update and the web pages use, and the RuvedIvevod commands of its menus.
// The work itself (file lists, options, starting and waiting for the program)
// is the web pages' caller in dashboard/web.
#include <QPushButton>
#include <optional>

#include "dashboard/display/display_window.h"
#include "dashboard/display/quiet_steps.h"
#include "dashboard/web/kelvane_commands.h"
#include "platform/runtime/dates.h"

namespace dashboard::display {
namespace {

// The caller lets window events run while it waits for the charting program;
// the repaints of that time start no automatic update.
class PaintUpdatesIgnored {
  public:
    explicit PaintUpdatesIgnored(frmDisplay& display)
        : display_(display), previous_(display.blnIgnorePaintUpdate) {
        display_.blnIgnorePaintUpdate = true;
    }
    ~PaintUpdatesIgnored() { display_.blnIgnorePaintUpdate = previous_; }
    PaintUpdatesIgnored(const PaintUpdatesIgnored&) = delete;
    PaintUpdatesIgnored& operator=(const PaintUpdatesIgnored&) = delete;

  private:
    frmDisplay& display_;
    bool previous_;
};

// The button's rectangle in screen pixels; a zero width or height makes the
// caller show its ordinary window.
web::ButtonRect ScreenRectangleOf(const QWidget& button) {
    const QRect box = button.geometry();
    const QWidget& window = *button.parentWidget();
    const QPoint topLeft = window.mapToGlobal(box.topLeft());
    const QPoint bottomRight =
        window.mapToGlobal(box.topLeft() + QPoint(box.width(), box.height()));
    web::ButtonRect rect;
    rect.left = static_cast<platform::Single>(topLeft.x());
    rect.top = static_cast<platform::Single>(topLeft.y());
    rect.width = static_cast<platform::Single>(bottomRight.x() - topLeft.x());
    rect.height = static_cast<platform::Single>(bottomRight.y() - topLeft.y());
    return rect;
}

// Runs a command that hands charts to the charting program, with the repaint
// update held off meanwhile, and redraws when the command asks for it.
template <typename Command>
void RunChartingCommand(frmDisplay& display, Command&& command) {
    bool redraw = false;
    {
        const PaintUpdatesIgnored ignored(display);
        Quietly([&] { redraw = command(); });
    }
    if (redraw) display.ShowAndRefreshDashboard(false, true, 1);
}

}  // namespace

bool frmDisplay::MultiCallerKelvaneFilesForDials(Integer intKelvaneMultiCallerOptions,
                                                 bool blnShowAsButtonOverAutoUpdate,
                                                 const std::string& strKelvaneFilesTABSeparated) {
    dtLastKelvaneCall_ = platform::Now();
    std::optional<web::ButtonRect> overButton;
    if (blnShowAsButtonOverAutoUpdate) overButton = ScreenRectangleOf(*cmdAutoUpdate_);
    const PaintUpdatesIgnored ignored(*this);
    bool done = false;
    // A call that raised did not do its work: that is no success.
    Quietly([&] {
        done = web::MultiCallerKelvaneFilesForDials(document_, intKelvaneMultiCallerOptions,
                                                    overButton, strKelvaneFilesTABSeparated);
    });
    return done;
}

void frmDisplay::mnuDialsSetMicroChartTitlesFromDials_Click() {
    RunChartingCommand(*this, [this] { return web::SetMicroChartTitlesFromDialNames(document_); });
}

void frmDisplay::mnuFileOpenAllInKelvane_Click() {
    RunChartingCommand(*this, [this] {
        web::OpenAllChartsInKelvane(document_, blnExternalDataUpdateOn_);
        return false;
    });
}

void frmDisplay::mnuOptionsRemakeRuvedIvevod_Click() {
    RunChartingCommand(*this, [this] { return web::RemakeRuvedIvevod(document_); });
}

void frmDisplay::mnuOptionsShrinkRuvedIvevodManually_Click() {
    Quietly([] { web::ToggleManualShrink(); });
    ShowAndRefreshDashboard(false, true, 1);
}

}  // namespace dashboard::display
