// The picture box: a surface over an RGB32 image in memory.
#include <algorithm>

#include "platform/drawing/image_encoding.h"
#include "platform/drawing/qt_pens.h"
#include "platform/drawing/qt_picture.h"
#include "platform/drawing/qt_surface.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/item_file.h"
#include "platform/runtime/qt_text.h"
#include "platform/runtime/text.h"

namespace platform {

namespace {

constexpr QRgb kWhite = 0xFFFFFFFFu;
// 96 pixels per inch, as dots per metre (rounds back to 96).
constexpr int kDotsPerMeter = 3780;

// An image of at least one pixel: a surface of no size still has a painter
// to draw into, and its pixel memory reads as absent.
QImage NewImage(int width, int height, QRgb background) {
    if (width < 0 || height < 0) {
        RaiseError(error_number::kInvalidPropertyValue, "ImageSurface");
    }
    QImage image(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    if (image.isNull()) RaiseError(error_number::kOutOfMemory, "ImageSurface");
    image.setDotsPerMeterX(kDotsPerMeter);
    image.setDotsPerMeterY(kDotsPerMeter);
    image.fill(background);
    return image;
}

}  // namespace

ImageDevice::ImageDevice(int width, int height)
    : image_(NewImage(width, height, kWhite)), size_(width, height) {}

ImageDevice::~ImageDevice() {
    if (painter_.isActive()) painter_.end();
}

QPainter& ImageDevice::Painter() {
    if (!painter_.isActive()) painter_.begin(&image_);
    return painter_;
}

QImage* ImageDevice::Pixels() {
    if (painter_.isActive()) painter_.end();
    return size_.isEmpty() ? nullptr : &image_;
}

void ImageDevice::Resize(int width, int height, QRgb background) {
    if (painter_.isActive()) painter_.end();
    QImage resized = NewImage(width, height, background);
    if (!size_.isEmpty()) {
        QPainter copier(&resized);
        copier.setCompositionMode(QPainter::CompositionMode_Source);
        copier.drawImage(QPoint(0, 0), image_, QRect(QPoint(0, 0), size_));
    }
    image_ = std::move(resized);
    size_ = QSize(width, height);
}

ImageSurface::ImageSurface(Long pixelWidth, Long pixelHeight)
    : DrawingSurface(std::make_unique<ImageDevice>(pixelWidth, pixelHeight)) {}

ImageSurface::~ImageSurface() = default;

void ImageSurface::Resize(Long pixelWidth, Long pixelHeight) {
    static_cast<ImageDevice&>(Device()).Resize(pixelWidth, pixelHeight,
                                               ToQRgb(ResolveColourArgument(BackColor())));
}

PictureHandle ImageSurface::Image() {
    QImage* pixels = Device().Pixels();
    return pixels != nullptr ? MakePicture(*pixels) : PictureHandle();
}

// Encoded in memory, then written in one piece: a failed write leaves the
// picture that was there before, never half a picture.
void ImageSurface::SaveImage(std::string_view cp1252Path, std::string_view format, int quality) {
    const QByteArray writerFormat = ToQString(format).toLower().toLatin1();
    const bool jpeg = writerFormat == "jpeg" || writerFormat == "jpg";
    if (!jpeg && writerFormat != "png" && writerFormat != "bmp") {
        RaiseError(error_number::kInvalidProcedureCall, "SaveImage");
    }
    QImage* pixels = Device().Pixels();
    if (pixels == nullptr) {
        RaiseError(error_number::kPathFileAccessError, "SaveImage", "The picture is empty");
    }
    std::string reason;
    const std::optional<QByteArray> bytes = jpeg
                                                ? EncodeJpeg(*pixels, quality, reason)
                                                : EncodeWithQt(*pixels, writerFormat, quality, reason);
    if (!bytes) RaiseError(error_number::kPathFileAccessError, "SaveImage", reason);
    ReplaceFileAtomically(cp1252Path, std::string_view(bytes->constData(),
                                                       static_cast<std::size_t>(bytes->size())));
}

const QImage& SurfaceImage(ImageSurface& surface) {
    static const QImage kNoImage;
    const QImage* pixels = surface.Device().Pixels();
    return pixels != nullptr ? *pixels : kNoImage;
}

}  // namespace platform
