#pragma once
// A picture as the old object model had it: a shared, read-only image whose
// size is given in 0.01 mm (HIMETRIC) as if its pixels were shown at 96 pixels
// per inch. An empty handle is the "no picture" value.
#include <memory>
#include <string_view>

#include "platform/runtime/types.h"

namespace platform {

struct PictureData;  // the image itself; see qt_picture.h

// Pixels at 96 per inch in 0.01 mm, rounded to the nearest (halves away from
// zero): 96 px -> 2540.
Long PixelsToHimetric(Long pixels);

class PictureHandle {
  public:
    PictureHandle() = default;  // the empty picture
    explicit PictureHandle(std::shared_ptr<const PictureData> data) : data_(std::move(data)) {}

    bool IsEmpty() const { return data_ == nullptr; }
    // Size in 0.01 mm; 0 for the empty picture.
    Long Width() const { return PixelsToHimetric(PixelWidth()); }
    Long Height() const { return PixelsToHimetric(PixelHeight()); }
    Long PixelWidth() const;
    Long PixelHeight() const;

    const PictureData* Data() const { return data_.get(); }

  private:
    std::shared_ptr<const PictureData> data_;
};

// Loads a BMP, JPEG, PNG, GIF (first frame) or ICO file; the path is
// Windows-1252 text. An empty path gives the empty picture. A missing file
// raises error 53, a file of another or broken format error 481
// "Invalid picture"; a path that is not a file, error 75.
PictureHandle LoadPicture(std::string_view cp1252Path);

}  // namespace platform
