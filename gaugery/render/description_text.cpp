/*
 * Sizes the description band from the dial's box and indicator row, fits the description's font to
 * it, records the fit on the dial, and prints the text centred on the dial's X position.
 */
#include "gaugery/render/description_text.h"

#include "gaugery/render/font_attributes.h"
#include "platform/runtime/numbers.h"

namespace gaugery {

DescriptionBand DescriptionBandOf(const clsDial& dial) {
    const Double top = dial.DescriptionTopFraction();
    const Double height = dial.Height();
    DescriptionBand band;
    if (dial.HideIndicators()) {
        // E.g. height 200 and top fraction 0.1: with the row hidden the band is 80; with a
        // 20-pixel symbol row it is 76 - 20 - 10 = 46.
        band.height = (0.5 - top) * height;
    } else {
        band.height = 0.38 * height - top * height - dial.IndicatorSymbolHeight() / 2.0;
    }
    band.width = dial.Width() - 4 * dial.LineWidthPixels();
    return band;
}

Double DescriptionTextTop(const clsDial& dial, Double textHeight) {
    const Double y = dial.Y_Position();
    const Double height = dial.Height();
    if (dial.HideIndicators()) {
        const Double bandTop = y + dial.DescriptionTopFraction() * height;
        // With the row hidden, the text is centred vertically between the band's top and the box's
        // middle.
        return ((y + 0.5 * height) + bandTop) / 2 - 0.5 * textHeight;
    }
    return y + 0.38 * height - dial.IndicatorSymbolHeight() - 0.85 * textHeight;
}

void DrawDescriptionText(clsDial& dial, Destination& dest) {
    const DescriptionBand band = DescriptionBandOf(dial);
    const std::string& text = dial.Description();
    SetFontAttributes(text, dest, dial.InheritedDialFont(), band.width, band.height,
                      dial.InheritedMinDialDescriptionFontSize(), 1);
    platform::FontHandle used = dial.DialTextFontUsed();
    // An empty description records the dial's inherited font instead of the fitted one.
    CopyFont(used, text.empty() ? dial.InheritedDialFont() : dest.Font());
    dial.SetMaxTextHeight(platform::CLng(band.height));
    dial.SetMaxTextWidth(band.width);
    dest->SetForeColor(dial.TextColour());
    const Double left = dial.X_Position() - dest.TextWidth(text) / 2.0;
    dest.PrintAt(left, DescriptionTextTop(dial, dest.TextHeight(text)), text);
}

}  // namespace gaugery
