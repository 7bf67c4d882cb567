#pragma once
// Pictures encoded to bytes in memory, for files written in one piece.
// JPEG keeps full colour resolution (4:4:4): Qt's JPEG writer always
// subsamples the colour, which turns one-pixel coloured lines pale.
#include <QByteArray>
#include <QImage>
#include <optional>
#include <string>

namespace platform {

// The JPEG bytes of the image at quality 1-100 (-1: 75, the usual default),
// resolution 96 pixels per inch; nothing when the encoder fails, with its
// reason in `error`.
std::optional<QByteArray> EncodeJpeg(const QImage& image, int quality, std::string& error);

// PNG or BMP bytes through Qt's writers; nothing on failure, reason in `error`.
std::optional<QByteArray> EncodeWithQt(const QImage& image, const QByteArray& format, int quality,
                                       std::string& error);

}  // namespace platform
