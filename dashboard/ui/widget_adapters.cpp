/*
 * Adapts Qt widgets to the core's list, window and picture interfaces, converting pixels to twips
 * at each crossing. QtListBoxView lets the core's ListIndexAtPoint work on a QListWidget.
 * QtPlacedWindow reports and sets a window's state and its outer rectangle. QLabelPictureHolder
 * moves pictures into and out of a label's pixmap.
 */
#include "dashboard/ui/widget_adapters.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>

#include "dashboard/ui/qt_dialog_support.h"
#include "platform/drawing/qt_picture.h"

namespace dashboard::ui {

using platform::Integer;
using platform::Single;

// --- List ---------------------------------------------------------------------

Single QtListBoxView::Width() const { return ToTwips(list_.viewport()->width()); }

// Uses the viewport's size, so the frame and scroll bars are not counted.
Single QtListBoxView::Height() const { return ToTwips(list_.viewport()->height()); }

Integer QtListBoxView::TopIndex() const {
    // The row under the viewport's top-left pixel is the first one shown; an empty list gives 0.
    const QModelIndex top = list_.indexAt(QPoint(0, 0));
    return static_cast<Integer>(top.isValid() ? top.row() : 0);
}

Integer QtListBoxView::ListCount() const { return static_cast<Integer>(list_.count()); }

Single QtListBoxView::RowHeight() const {
    // Row 0's size stands for every row; an empty list, or a row with no height, falls back to the
    // font's line height.
    const int row = list_.count() > 0 ? list_.sizeHintForRow(0) : list_.fontMetrics().height();
    return ToTwips(row > 0 ? row : list_.fontMetrics().height());
}

Integer ListIndexAtPoint(const QListWidget& list, QPoint point) {
    return ListIndexAtPoint(QtListBoxView(list), ToTwips(point.x()), ToTwips(point.y()));
}

// --- Window -----------------------------------------------------------------------

bool QtPlacedWindow::IsVisible() const { return window_.isVisible(); }

Integer QtPlacedWindow::WindowState() const {
    const Qt::WindowStates state = window_.windowState();
    if (state & Qt::WindowMinimized) return window_state::kMinimised;
    // Full screen also counts as maximised, but setting maximised gives a plain maximised window,
    // not full screen.
    if (state & (Qt::WindowMaximized | Qt::WindowFullScreen)) return window_state::kMaximised;
    return window_state::kNormal;
}

void QtPlacedWindow::SetWindowState(Integer state) {
    switch (state) {
        case window_state::kMinimised:
            window_.setWindowState(Qt::WindowMinimized);
            break;
        case window_state::kMaximised:
            window_.setWindowState(Qt::WindowMaximized);
            break;
        default:
            window_.setWindowState(Qt::WindowNoState);
            break;
    }
}

WindowRect QtPlacedWindow::Rect() const {
    // Includes the window frame, so Move takes the same outer rectangle that Rect returns.
    const QRect frame = window_.frameGeometry();
    return {ToTwips(frame.x()), ToTwips(frame.y()), ToTwips(frame.width()),
            ToTwips(frame.height())};
}

void QtPlacedWindow::Move(const WindowRect& rect) {
    // The frame's extra size is taken off so the outer size matches rect; for example, a frame 8
    // pixels wider than the inside turns a 408-pixel rect into 400 pixels inside, and never less
    // than 1.
    const QSize frameExtra = window_.frameGeometry().size() - window_.geometry().size();
    window_.move(ToPixels(rect.left), ToPixels(rect.top));
    window_.resize(std::max(1, ToPixels(rect.width) - frameExtra.width()),
                   std::max(1, ToPixels(rect.height) - frameExtra.height()));
}

std::optional<WindowRect> QtPlacedWindow::DesktopArea() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return std::nullopt;
    // virtualGeometry spans every screen that makes up the desktop together with the primary
    // screen.
    const QRect area = screen->virtualGeometry();
    return WindowRect{ToTwips(area.x()), ToTwips(area.y()), ToTwips(area.width()),
                      ToTwips(area.height())};
}

// --- Picture ------------------------------------------------------------------------

platform::PictureHandle QLabelPictureHolder::Picture() const {
    return platform::MakePicture(label_.pixmap().toImage());
}

void QLabelPictureHolder::SetPicture(platform::PictureHandle picture) {
    // An empty handle clears the label's pixmap.
    label_.setPixmap(picture.IsEmpty() ? QPixmap()
                                       : QPixmap::fromImage(platform::PictureImage(picture)));
}

}  // namespace dashboard::ui
