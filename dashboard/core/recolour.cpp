/*
 * Recolour reads the source holder's picture, asks ChooseRecolourColours for the pair of colours
 * its code stands for, and passes both to RecolourPicture. RecolourPicture paints the picture onto
 * a working surface of the same size, sets each pixel that exactly matches the from colour, and
 * returns the surface's image for the target holder. Colours are run through Plain first so that
 * system colour indexes can be compared with pixel values.
 */
#include "dashboard/core/recolour.h"

#include <memory>

#include "platform/drawing/colour.h"
#include "platform/drawing/surface.h"

namespace dashboard {

using platform::Long;

namespace {

constexpr Long kLightGrey = 0xC0C0C0;
constexpr Long kWhite = 0xFFFFFF;
constexpr Long kDarkGrey = 0x808080;
// The window system's colour indexes 15, 20 and 16.
constexpr Long kButtonFace = static_cast<Long>(0x8000000Fu);
constexpr Long kButtonHighlight = static_cast<Long>(0x80000014u);
constexpr Long kButtonShadow = static_cast<Long>(0x80000010u);

// A value that TranslateOleColour cannot translate is kept as given, so plain colours pass through
// unchanged.
Long Plain(Long colour) { return platform::TranslateOleColour(colour).value_or(colour); }

// The picture painted on a surface of its own size.
std::unique_ptr<platform::ImageSurface> WorkSurface(const platform::PictureHandle& picture) {
    auto surface =
        std::make_unique<platform::ImageSurface>(picture.PixelWidth(), picture.PixelHeight());
    surface->PaintPicture(picture, 0, 0);
    return surface;
}

Long TopLeftColour(const platform::PictureHandle& picture) {
    // With an empty picture, code 4 gives the button face as both from and to, so RecolourPicture
    // returns the picture unchanged.
    if (picture.IsEmpty()) return Plain(kButtonFace);  // nothing to replace
    return WorkSurface(picture)->GetPixel(0, 0);
}

}  // namespace

RecolourColours ChooseRecolourColours(const PictureHolder& objFromWithPictureProperty,
                                      Long intRecolourCode, Long lngFromColour, Long lngToColour) {
    switch (intRecolourCode) {
        case 1:
            return {kLightGrey,
                    objFromWithPictureProperty.SkinBackColour().value_or(Plain(kButtonFace))};
        case 2:
            return {kWhite, Plain(kButtonHighlight)};
        case 3:
            return {kDarkGrey, Plain(kButtonShadow)};
        case 4:
            // The top-left pixel is taken to be the background colour. Every pixel of that exact
            // colour becomes the button face.
            return {TopLeftColour(objFromWithPictureProperty.Picture()), Plain(kButtonFace)};
        default:
            return {Plain(lngFromColour), Plain(lngToColour)};
    }
}

platform::PictureHandle RecolourPicture(const platform::PictureHandle& picture, Long from,
                                        Long to) {
    // This skips the per-pixel pass and its working surface when no pixel could change.
    if (picture.IsEmpty() || from == to) return picture;
    const auto surface = WorkSurface(picture);
    for (Long y = 0; y < picture.PixelHeight(); ++y) {
        for (Long x = 0; x < picture.PixelWidth(); ++x) {
            // Only exact matches are replaced: a pixel one shade off the from colour stays as it
            // is.
            if (surface->GetPixel(x, y) == from) surface->SetPixel(x, y, to);
        }
    }
    return surface->Image();
}

void Recolour(PictureHolder& objFromWithPictureProperty, PictureHolder& objToWithPictureProperty,
              Long intRecolourCode, Long lngFromColour, Long lngToColour) {
    // The picture is read before SetPicture is called, so the source and the target can be the
    // same holder.
    const platform::PictureHandle picture = objFromWithPictureProperty.Picture();
    const RecolourColours colours = ChooseRecolourColours(
        objFromWithPictureProperty, intRecolourCode, lngFromColour, lngToColour);
    objToWithPictureProperty.SetPicture(RecolourPicture(picture, colours.from, colours.to));
}

}  // namespace dashboard
