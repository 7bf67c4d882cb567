#pragma once
// The core's small window interfaces over Qt widgets: a list widget for the
// row finder, a top-level window for the position helpers, and a label for
// recolouring its picture.
#include <QListWidget>
#include <QPoint>
#include <optional>
#include <string>

#include "dashboard/core/recolour.h"
#include "dashboard/core/window_helpers.h"

class QLabel;

namespace dashboard::ui {

// Sizes in twips at 15 to a pixel; the row height is the list's own.
class QtListBoxView final : public ListBoxView {
  public:
    explicit QtListBoxView(const QListWidget& list) : list_(list) {}
    platform::Single Width() const override;
    platform::Single Height() const override;
    platform::Integer TopIndex() const override;
    platform::Integer ListCount() const override;
    platform::Single RowHeight() const override;

  private:
    const QListWidget& list_;
};

// The row under a point of the list's viewport (pixels): -1 on the border, -2
// below the last row.
platform::Integer ListIndexAtPoint(const QListWidget& list, QPoint point);

// A top-level window; the outer frame's place and size in twips.
class QtPlacedWindow final : public PlacedWindow {
  public:
    QtPlacedWindow(QWidget& window, std::string name) : window_(window), name_(std::move(name)) {}
    std::string Name() const override { return name_; }
    bool IsVisible() const override;
    platform::Integer WindowState() const override;
    void SetWindowState(platform::Integer state) override;
    WindowRect Rect() const override;
    void Move(const WindowRect& rect) override;
    std::optional<WindowRect> DesktopArea() const override;

  private:
    QWidget& window_;
    std::string name_;
};

// A label's picture; `skin` is the background colour of its window's skin.
class QLabelPictureHolder final : public PictureHolder {
  public:
    explicit QLabelPictureHolder(QLabel& label, std::optional<platform::Long> skin = std::nullopt)
        : label_(label), skin_(skin) {}
    platform::PictureHandle Picture() const override;
    void SetPicture(platform::PictureHandle picture) override;
    std::optional<platform::Long> SkinBackColour() const override { return skin_; }

  private:
    QLabel& label_;
    std::optional<platform::Long> skin_;
};

}  // namespace dashboard::ui
