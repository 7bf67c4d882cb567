#pragma once
// Replaces every pixel of one exact colour in a picture by another, so that
// pictures drawn for the classic grey look take the desktop's or the skin's
// colours. Codes: 1 light grey (C0C0C0) to the button face (or the skin's
// background where the holder's window has a skin), 2 white to the button
// highlight, 3 dark grey (808080) to the button shadow, 4 the picture's
// top-left colour to the button face; any other code `lngFromColour` to
// `lngToColour`.
#include <optional>

#include "platform/drawing/picture.h"
#include "platform/runtime/types.h"

namespace dashboard {

// Anything with a picture: a picture box, an image, a button.
class PictureHolder {
  public:
    virtual ~PictureHolder() = default;
    virtual platform::PictureHandle Picture() const = 0;
    virtual void SetPicture(platform::PictureHandle picture) = 0;
    // The background colour of the skin of the holder's window, when it has
    // one that can be read.
    virtual std::optional<platform::Long> SkinBackColour() const { return std::nullopt; }
};

struct RecolourColours {
    platform::Long from = 0;
    platform::Long to = 0;

    bool operator==(const RecolourColours&) const = default;
};

// The colours a code replaces, for this picture and holder. System colours
// (0x800000nn) are given as their plain colours.
RecolourColours ChooseRecolourColours(const PictureHolder& objFromWithPictureProperty,
                                      platform::Long intRecolourCode, platform::Long lngFromColour,
                                      platform::Long lngToColour);

// The picture with every pixel of exactly `from` made `to`, at the same size.
// An empty picture stays empty; equal colours give the picture unchanged.
platform::PictureHandle RecolourPicture(const platform::PictureHandle& picture, platform::Long from,
                                        platform::Long to);

// Gives the target the source's picture recoloured by the code. Source and
// target may be the same holder. Nothing is reported: a holder without a
// picture passes its (empty) picture on.
void Recolour(PictureHolder& objFromWithPictureProperty, PictureHolder& objToWithPictureProperty,
              platform::Long intRecolourCode, platform::Long lngFromColour = 0,
              platform::Long lngToColour = 0);

}  // namespace dashboard
