#pragma once
// Qt side of pictures: the image inside a PictureHandle. Include only from
// .cpp files.
#include <QImage>

#include "platform/drawing/picture.h"

namespace platform {

struct PictureData {
    QImage image;  // RGB32, or premultiplied ARGB32 when it has transparency
};

// A picture holding a copy of `image`; a null image gives the empty picture.
PictureHandle MakePicture(const QImage& image);
// The picture's image; a null image for the empty picture.
const QImage& PictureImage(const PictureHandle& picture);

}  // namespace platform
