/*
 * Loads picture files and wraps images in shared, read-only picture data. LoadPicture checks the
 * path on disk, lets QImageReader judge the format by the file's content, refuses any format
 * outside the known list, and passes the decoded image to MakePicture. MakePicture converts every
 * image to RGB32, or to premultiplied ARGB32 when it has alpha, so drawing code only ever meets
 * those two formats. PixelsToHimetric turns the pixel counts into 0.01 mm sizes at 96 pixels per
 * inch.
 */
#include "platform/drawing/picture.h"

#include <QByteArray>
#include <QImageReader>
#include <array>
#include <filesystem>
#include <system_error>

#include "platform/drawing/qt_picture.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/text.h"

namespace platform {

namespace {

constexpr int kPictureDotsPerInch = 96;
constexpr Long kHimetricPerInch = 2540;

// The formats the old picture loader knew (Qt's names).
constexpr std::array<const char*, 5> kPictureFormats = {"bmp", "jpeg", "png", "gif", "ico"};

bool IsPictureFormat(const QByteArray& format) {
    for (const char* known : kPictureFormats) {
        if (format == known) return true;
    }
    return false;
}

QImage NormalisedImage(const QImage& image) {
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                         : QImage::Format_RGB32);
}

[[noreturn]] void RaiseInvalidPicture() {
    RaiseError(error_number::kInvalidPicture, "LoadPicture");
}

}  // namespace

Long PixelsToHimetric(Long pixels) {
    // The product is taken in long long so that a large pixel count times 2540 does not overflow
    // Long.
    const long long scaled = static_cast<long long>(pixels) * kHimetricPerInch;
    const long long half = kPictureDotsPerInch / 2;
    // Integer division truncates toward zero, so the negative case rounds the magnitude and then
    // restores the sign. For example, 1 px gives (2540 + 48) / 96 = 26 and -1 px gives -26; 96 px
    // gives 2540 exactly.
    const long long rounded = scaled >= 0 ? (scaled + half) / kPictureDotsPerInch
                                          : -((-scaled + half) / kPictureDotsPerInch);
    return static_cast<Long>(rounded);
}

Long PictureHandle::PixelWidth() const { return data_ ? data_->image.width() : 0; }

Long PictureHandle::PixelHeight() const { return data_ ? data_->image.height() : 0; }

PictureHandle MakePicture(const QImage& image) {
    // A null image gives the empty handle, never a handle that holds a null image.
    if (image.isNull()) return PictureHandle();
    auto data = std::make_shared<PictureData>();
    data->image = NormalisedImage(image);
    return PictureHandle(std::move(data));
}

const QImage& PictureImage(const PictureHandle& picture) {
    // A static null image lets the empty handle return a reference like any other picture.
    static const QImage kNoImage;
    return picture.Data() ? picture.Data()->image : kNoImage;
}

PictureHandle LoadPicture(std::string_view cp1252Path) {
    // The empty path never touches the disk.
    if (cp1252Path.empty()) return PictureHandle();
    const std::filesystem::path path = ToFsPath(cp1252Path);
    std::error_code error;
    // The error_code overload does not throw. A status that cannot be read counts as a missing
    // file and raises error 53.
    const auto status = std::filesystem::status(path, error);
    if (!std::filesystem::exists(status)) RaiseError(error_number::kFileNotFound, "LoadPicture");
    if (!std::filesystem::is_regular_file(status)) {
        RaiseError(error_number::kPathFileAccessError, "LoadPicture");
    }
    QImageReader reader(QString::fromStdString(path.string()));
    // The content decides, so a file whose extension names another format is still read as what it
    // really is.
    reader.setDecideFormatFromContent(true);
    // format() is the name Qt detected. A name outside the five known ones raises 481 before any
    // decoding.
    if (!IsPictureFormat(reader.format())) RaiseInvalidPicture();
    const QImage image = reader.read();
    if (image.isNull()) RaiseInvalidPicture();
    return MakePicture(image);
}

}  // namespace platform
