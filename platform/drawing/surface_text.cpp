// Text and pictures on the surface.
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/drawing/qt_font.h"
#include "platform/drawing/qt_pens.h"
#include "platform/drawing/qt_picture.h"
#include "platform/drawing/shown_text.h"
#include "platform/drawing/surface.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/qt_text.h"

namespace platform {

namespace {

// The lines of a text: CR LF, a lone CR and a lone LF each end a line.
std::vector<std::string_view> SplitLines(std::string_view text) {
    // Each line is a view into `text`, so nothing is copied. For "a\r\nb\n" the loop yields "a"
    // and "b", and the tail adds a third, empty line.
    std::vector<std::string_view> lines;
    std::size_t begin = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.push_back(text.substr(begin, i - begin));
        // The LF of a CR LF pair is skipped here so that it does not end a second, empty line.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        begin = i + 1;
    }
    // The text after the last break is always added, so the result is never empty: an empty text
    // gives one empty line. Print relies on this when it reads lines.back().
    lines.push_back(text.substr(begin));
    return lines;
}

// The width is in device pixels as Qt measures it; callers multiply by the absolute units per
// pixel to get scale units.
int LineWidthPixels(const RealisedFont& font, std::string_view line) {
    return font.metrics.horizontalAdvance(ToQString(line));
}

// The source part, given in scale units, in the picture's own pixels (shown
// at 96 per inch).
QRectF PictureSourcePixels(const PictureSource& source, Double twipsPerUnitX,
                           Double twipsPerUnitY) {
    // 1440 twips per inch over 96 pixels per inch gives 15. With twipsPerUnitX of 1 the scale is
    // 1/15, so a source x of 150 lands on picture pixel 10.
    constexpr Double kPictureTwipsPerPixel = 15.0;
    const Double scaleX = twipsPerUnitX / kPictureTwipsPerPixel;
    const Double scaleY = twipsPerUnitY / kPictureTwipsPerPixel;
    return QRectF(source.x * scaleX, source.y * scaleY, source.width * scaleX,
                  source.height * scaleY);
}

}  // namespace

// --- Text ---------------------------------------------------------------------

void DrawingSurface::PrintLine(std::string_view line, const RealisedFont& font) {
    const Long x = ToDeviceX(currentX_);
    const Long y = ToDeviceY(currentY_);
    const QString text = ToQString(line);
    QPainter& painter = StartPainting(*device_);
    // save and restore keep the translation, rotation, font and pen from reaching later drawing on
    // the same painter.
    painter.save();
    painter.translate(x, y);
    // The angle is divided by 10 to get the degrees Qt takes and negated for the turn's direction,
    // so 900 gives rotate(-90).
    if (textAngle_ != 0) painter.rotate(-textAngle_ / 10.0);
    // The background box is drawn in the turned frame, one line tall and as wide as the text.
    if (!fontTransparent_) {
        painter.fillRect(QRect(0, 0, font.metrics.horizontalAdvance(text), font.metrics.height()),
                         ToQColor(ResolveColourArgument(backColor_)));
    }
    painter.setFont(font.font);
    painter.setPen(ToQColor(ResolveColourArgument(foreColor_)));
    // drawText takes the baseline, so dropping by the ascent puts the top of the glyphs at the
    // current position.
    painter.drawText(QPoint(0, font.metrics.ascent()), text);
    painter.restore();
}

// A longer text (a damaged file's title line of megabytes) is cut before Qt
// shapes it whole.
void DrawingSurface::Print(std::string_view text, PrintEnd end) {
    const std::shared_ptr<const RealisedFont> font = CurrentFont();
    // The line height is turned from pixels into scale units; the absolute value keeps the step
    // positive whatever the sign of unitsPerPixelY_.
    const Double lineHeight = font->metrics.height() * std::fabs(unitsPerPixelY_);
    const std::vector<std::string_view> lines = SplitLines(ShownText(text));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The first line goes on from the current position; each later one starts at scaleLeft_,
        // one line lower.
        if (i > 0) {
            currentX_ = scaleLeft_;
            currentY_ = static_cast<Single>(currentY_ + lineHeight);
        }
        PrintLine(lines[i], *font);
    }
    // For "ab\ncd" without kNewLine, Y moves down once and X ends at scaleLeft_ plus the width of
    // "cd".
    if (end == PrintEnd::kNewLine) {
        currentX_ = scaleLeft_;
        currentY_ = static_cast<Single>(currentY_ + lineHeight);
    } else {
        const Double width = LineWidthPixels(*font, lines.back()) * std::fabs(unitsPerPixelX_);
        currentX_ = static_cast<Single>(currentX_ + width);
    }
}

Single DrawingSurface::TextWidth(std::string_view text) {
    const std::shared_ptr<const RealisedFont> font = CurrentFont();
    int widest = 0;
    // The widest line sets the width, so "a\nlonger" measures as "longer".
    for (std::string_view line : SplitLines(ShownText(text))) {
        widest = std::max(widest, LineWidthPixels(*font, line));
    }
    return static_cast<Single>(widest * std::fabs(unitsPerPixelX_));
}

Single DrawingSurface::TextHeight(std::string_view text) {
    const std::shared_ptr<const RealisedFont> font = CurrentFont();
    // The empty line after a trailing break counts, so "a\n" measures two lines tall.
    const auto lineCount = static_cast<Double>(SplitLines(ShownText(text)).size());
    return static_cast<Single>(lineCount * font->metrics.height() * std::fabs(unitsPerPixelY_));
}

// --- Pictures -------------------------------------------------------------------

void DrawingSurface::PaintPicture(const PictureHandle& picture, Single x, Single y,
                                  std::optional<Single> width, std::optional<Single> height,
                                  std::optional<PictureSource> source) {
    if (picture.IsEmpty()) {
        RaiseError(error_number::kInvalidPicture, "PaintPicture");
    }
    const QImage& image = PictureImage(picture);
    // The full size in scale units is used wherever width or height is left out.
    const Single fullWidth = ScaleX(static_cast<Single>(picture.Width()));
    const Single fullHeight = ScaleY(static_cast<Single>(picture.Height()));
    // Each corner is rounded to device pixels on its own, and the painted size is their
    // difference.
    const Long left = ToDeviceX(x);
    const Long top = ToDeviceY(y);
    const Long right = ToDeviceX(x + width.value_or(fullWidth));
    const Long bottom = ToDeviceY(y + height.value_or(fullHeight));
    const QRectF from =
        source ? PictureSourcePixels(*source, TwipsPerUnitX(scaleMode_), TwipsPerUnitY(scaleMode_))
               : QRectF(image.rect());
    // A negative width or height paints the picture mirrored.
    const bool mirrorX = right < left;
    const bool mirrorY = bottom < top;
    // The rectangle is normalised: left 100 and right 40 give x 40, width 60, with mirrorX set.
    const QRect to(QPoint(std::min(left, right), std::min(top, bottom)),
                   QSize(std::abs(right - left), std::abs(bottom - top)));
    // A zero-sized target or source paints nothing.
    if (to.isEmpty() || from.isEmpty()) return;
    QPainter& painter = StartPainting(*device_);
    if (!mirrorX && !mirrorY) {
        painter.drawImage(QRectF(to), image, from);
        return;
    }
    // The source part is cut out first, with toAlignedRect rounding it to whole pixels, so only
    // that part is flipped.
    const QImage part = image.copy(from.toAlignedRect()).mirrored(mirrorX, mirrorY);
    painter.drawImage(QRectF(to), part, QRectF(part.rect()));
}

}  // namespace platform
