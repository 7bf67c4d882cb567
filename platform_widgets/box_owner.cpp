/*
 * Picks the owner for a box in order: the modal window in front, the active window, then the first
 * top-level window shown on screen as a plain window, dialog or sheet.
 */
#include "platform_widgets/box_owner.h"

#include <QApplication>
#include <QWidget>

namespace platform {
namespace {

bool CanOwnBoxes(const QWidget& window) {
    // A widget with WA_DontShowOnScreen reports itself visible yet never appears, so it cannot own
    // a box.
    if (!window.isVisible() || window.testAttribute(Qt::WA_DontShowOnScreen)) return false;
    const Qt::WindowType type = window.windowType();
    return type == Qt::Window || type == Qt::Dialog || type == Qt::Sheet;
}

QWidget* VisibleProgramWindow() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (CanOwnBoxes(*window)) return window;
    }
    return nullptr;
}

}  // namespace

QWidget* BoxOwner() {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    if (QWidget* active = QApplication::activeWindow()) return active;
    return VisibleProgramWindow();
}

}  // namespace platform
