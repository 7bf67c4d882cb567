#pragma once
// The display's picture box: shows the surface the dashboard is drawn on and
// hands its mouse events to the window. Its paint handler only shows what is
// drawn; it never starts a drawing or an update.
#include <functional>
#include <memory>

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

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawImage(0, 0, platform::PictureImage(surface_->Image()));
    }
    void resizeEvent(QResizeEvent*) override { SetSurfaceSize(width(), height()); }
    void mouseMoveEvent(QMouseEvent* event) override {
        if (onMouseMove) onMouseMove(event->position().toPoint());
    }
    void mousePressEvent(QMouseEvent* event) override {
        if (onMouseDown) onMouseDown(event->button(), event->position().toPoint());
    }
    void mouseDoubleClickEvent(QMouseEvent*) override {
        if (onDoubleClick) onDoubleClick();
    }

  private:
    std::shared_ptr<platform::ImageSurface> surface_;
};

}  // namespace dashboard::display
