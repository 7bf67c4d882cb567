/*
 * Copies font attributes between handles and shrinks a destination's font step by step until a
 * text fits a box; the title, central text and gauge texts are sized this way before they are
 * measured and printed.
 */
#include "gaugery/render/font_attributes.h"

namespace gaugery {

void CopyFont(platform::FontHandle& target, const platform::FontHandle& source) {
    target.SetBold(source.Bold());
    target.SetItalic(source.Italic());
    target.SetName(source.Name());
    target.SetSize(source.Size());
    target.SetStrikethrough(source.Strikethrough());
    target.SetUnderline(source.Underline());
}

void SetFontAttributes(std::string_view text, Destination& dest, const platform::FontHandle& font,
                       Double maxWidth, Double maxHeight, Single minSize, Single lines) {
    platform::FontHandle& own = dest.Font();
    CopyFont(own, font);
    const Single start = own.Size();
    bool widthFits = false;
    bool heightFits = false;
    // Example: from 12 points, with the height fitting at once and the width fitting at 10, the
    // loop stops at 10. A start below 1 point skips the loop and keeps the copied size.
    for (Single size = start; size >= 1; size = size - 0.5f) {
        own.SetSize(size);
        widthFits = widthFits || maxWidth == 0 || dest.TextWidth(text) <= maxWidth;
        heightFits = heightFits || maxHeight == 0 ||
                     static_cast<Double>(dest.TextHeight(text)) * lines <= maxHeight;
        if (widthFits && heightFits) break;
    }
    if (own.Size() < minSize) own.SetSize(minSize);
}

}  // namespace gaugery
