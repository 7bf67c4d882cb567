#pragma once
// The display's picture box: shows the surface the dashboard is drawn on and
// hands its mouse events to the window. Its paint handler only shows what is
// drawn; it never starts a drawing or an update.
#include <functional>
#include <memory>
#include <optional>

#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include "platform/drawing/qt_picture.h"
#include "platform/drawing/surface.h"

namespace dashboard::display {

class PictureBox final : public QWidget {
  public:
    explicit PictureBox(QWidget* parent)
        : QWidget(parent), surface_(std::make_shared<platform::ImageSurface>(1, 1)) {
        setMouseTracking(true);
    }

    const std::shared_ptr<platform::ImageSurface>& Surface() const { return surface_; }
    void SetSurfaceSize(platform::Long width, platform::Long height) {
        width = std::max<platform::Long>(width, 1);
        height = std::max<platform::Long>(height, 1);
        if (surface_->PixelWidth() != width || surface_->PixelHeight() != height) {
            surface_->Resize(width, height);
        }
    }

    // The window's handlers; the point is in pixels of the picture.
    std::function<void(QPoint)> onMouseMove;
    std::function<void(Qt::MouseButton, QPoint)> onMouseDown;
    std::function<void()> onDoubleClick;

    // The move mode of a dial name: an outline of the name's box follows the
    // pointer; a left click drops it there (onDrop gets the point), any other
    // click ends the move without a drop.
    std::function<void(QPoint)> onDrop;
    void StartMove(QRect outline) {
        moveOutline_ = outline;
        update();
    }
    void EndMove() {
        moveOutline_.reset();
        update();
    }
    bool IsMoving() const { return moveOutline_.has_value(); }
    QRect MoveOutline() const { return moveOutline_.value_or(QRect()); }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawImage(0, 0, platform::PictureImage(surface_->Image()));
        if (moveOutline_) {
            painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(*moveOutline_);
        }
    }
    void resizeEvent(QResizeEvent*) override { SetSurfaceSize(width(), height()); }
    void mouseMoveEvent(QMouseEvent* event) override {
        if (moveOutline_) {
            moveOutline_->moveCenter(event->position().toPoint());
            update();
            return;
        }
        if (onMouseMove) onMouseMove(event->position().toPoint());
    }
    void mousePressEvent(QMouseEvent* event) override {
        if (moveOutline_) {
            EndMove();
            if (event->button() == Qt::LeftButton && onDrop) onDrop(event->position().toPoint());
            return;
        }
        if (onMouseDown) onMouseDown(event->button(), event->position().toPoint());
    }
    void mouseDoubleClickEvent(QMouseEvent*) override {
        if (onDoubleClick) onDoubleClick();
    }

  private:
    std::shared_ptr<platform::ImageSurface> surface_;
    std::optional<QRect> moveOutline_;
};

}  // namespace dashboard::display
