#pragma once
// Qt side of the drawing surface: the paint device behind a DrawingSurface,
// and the image of a picture box. Include only from .cpp files; the drawing
// API itself stays free of Qt.
#include <QImage>
#include <QPainter>
#include <QSize>

#include "platform/drawing/surface.h"

namespace platform {

// What a surface draws on. The painter works in device pixels with no
// transform; each drawing call sets the pen, brush, font and hints it needs.
class SurfaceDevice {
  public:
    virtual ~SurfaceDevice() = default;

    virtual QSize PixelSize() const = 0;
    virtual int DotsPerInchX() const = 0;
    virtual int DotsPerInchY() const = 0;
    // A painter that is active on the device. A device may keep it open
    // across calls (a printer page) or open it on demand (an image).
    virtual QPainter& Painter() = 0;
    // The pixel memory (Format_RGB32) with every painter call so far applied,
    // or nullptr for a device that keeps none. Touching the memory and then
    // asking for Painter() again keeps the program order.
    virtual QImage* Pixels() = 0;
};

// The picture box's device: an RGB32 image at 96 pixels per inch. Its painter
// is opened on demand and ended whenever the memory is touched directly.
class ImageDevice final : public SurfaceDevice {
  public:
    ImageDevice(int width, int height);
    ~ImageDevice() override;

    QSize PixelSize() const override { return size_; }
    int DotsPerInchX() const override { return kDotsPerInch; }
    int DotsPerInchY() const override { return kDotsPerInch; }
    QPainter& Painter() override;
    QImage* Pixels() override;

    void Resize(int width, int height, QRgb background);

    static constexpr int kDotsPerInch = 96;

  private:
    QImage image_;  // at least 1x1, so that a surface of no size can still paint
    QSize size_;
    QPainter painter_;
};

// The drawing as it stands (every drawing call applied).
const QImage& SurfaceImage(ImageSurface& surface);

// Colour value <-> Qt, red in the low byte of the value.
constexpr QRgb ToQRgb(Long colour) {
    return 0xFF000000u | ((static_cast<QRgb>(colour) & 0xFFu) << 16) |
           (static_cast<QRgb>(colour) & 0xFF00u) | ((static_cast<QRgb>(colour) >> 16) & 0xFFu);
}
constexpr Long FromQRgb(QRgb rgb) {
    return static_cast<Long>(((rgb >> 16) & 0xFFu) | (rgb & 0xFF00u) | ((rgb & 0xFFu) << 16));
}

}  // namespace platform
