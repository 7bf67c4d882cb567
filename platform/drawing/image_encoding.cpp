/*
 * Turns a QImage into encoded bytes. EncodeJpeg goes through TurboJPEG with full-resolution colour
 * and a patched JFIF header; EncodeWithQt goes through Qt's image writer for a named format. Both
 * return nullopt on failure and put the reason in error, which is left untouched on success.
 */
#include "platform/drawing/image_encoding.h"

#include <turbojpeg.h>

#include <QBuffer>
#include <QImageWriter>
#include <algorithm>
#include <memory>

namespace platform {
namespace {

constexpr int kDefaultJpegQuality = 75;
constexpr int kPixelsPerInch = 96;

struct CompressorDeleter {
    void operator()(void* handle) const { tjDestroy(handle); }
};
struct BufferDeleter {
    void operator()(unsigned char* buffer) const { tjFree(buffer); }
};

// TurboJPEG writes a JFIF header without units (aspect ratio 1:1); the
// pictures have always said 96 pixels per inch, so the header says so too.
void SetJfifResolution(QByteArray& jpeg) {
    const char kJfif[] = "JFIF";
    // Offsets follow the JFIF APP0 layout: marker byte at 3, identifier at 6, units at 13,
    // horizontal and vertical density at 14 and 16, big-endian, so 96 is written as the bytes 0
    // and 96. Any other header is left as it is.
    if (jpeg.size() < 18 || static_cast<unsigned char>(jpeg[3]) != 0xE0 ||
        jpeg.mid(6, 4) != QByteArray(kJfif)) {
        return;
    }
    jpeg[13] = 1;  // dots per inch
    for (int at : {14, 16}) {
        jpeg[at] = static_cast<char>(kPixelsPerInch >> 8);
        jpeg[at + 1] = static_cast<char>(kPixelsPerInch & 0xFF);
    }
}

}  // namespace

std::optional<QByteArray> EncodeJpeg(const QImage& image, int quality, std::string& error) {
    // RGB888 matches TJPF_RGB; bytesPerLine is passed as the pitch because Qt rows can carry
    // padding.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    if (rgb.isNull()) {
        error = "The picture is empty";
        return std::nullopt;
    }
    const std::unique_ptr<void, CompressorDeleter> compressor(tjInitCompress());
    if (!compressor) {
        error = tjGetErrorStr2(nullptr);
        return std::nullopt;
    }
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    const int result = tjCompress2(
        compressor.get(), rgb.constBits(), rgb.width(), static_cast<int>(rgb.bytesPerLine()),
        rgb.height(), TJPF_RGB, &buffer, &size, TJSAMP_444,
        quality < 0 ? kDefaultJpegQuality : std::clamp(quality, 1, 100), TJFLAG_ACCURATEDCT);
    // The buffer is owned before the result is checked, so it is freed on every path; the
    // QByteArray below copies it first.
    const std::unique_ptr<unsigned char, BufferDeleter> owned(buffer);
    if (result != 0) {
        error = tjGetErrorStr2(compressor.get());
        return std::nullopt;
    }
    QByteArray jpeg(reinterpret_cast<const char*>(buffer), static_cast<qsizetype>(size));
    SetJfifResolution(jpeg);
    return jpeg;
}

std::optional<QByteArray> EncodeWithQt(const QImage& image, const QByteArray& format, int quality,
                                       std::string& error) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    // Quality is passed through unchecked; what it means is up to the writer for the format.
    writer.setQuality(quality);
    if (!writer.write(image)) {
        error = writer.errorString().toStdString();
        return std::nullopt;
    }
    return bytes;
}

}  // namespace platform
