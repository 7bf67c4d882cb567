#include "dashboard/charts/vertical_text.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "dashboard/core/settings_keys.h"
#include "platform/drawing/colour.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/numbers.h"
#include "platform/stores/registry.h"

namespace dashboard::charts {

using platform::Double;

namespace {

constexpr Integer kTurnedUpward = 900;  // tenths of a degree
constexpr Long kWhite = 0xFFFFFF;
constexpr Single kSmallestBitmapFontSize = 5;
constexpr Single kLargestBitmapFontSize = 400;

Long PlainColour(Long colour) { return platform::TranslateOleColour(colour).value_or(colour); }

// Whether turned text at the place lies wholly on the page: the box from
// x + offset across by the text height, and from y up by its width.
bool FitsOnPage(platform::DrawingSurface& page, const VerticalTextPlace& place,
                std::string_view text, const gaugery::TextMeasure& measure) {
    const Double left = static_cast<Double>(place.x) + place.offsetX;
    const Double across = measure.TextHeight(page, text);
    const Double up = measure.TextWidth(page, text);
    return left >= 0 && place.y - up >= 0 && left + across < page.ScaleWidth() &&
           place.y < page.ScaleHeight();
}

void PrintTurned(platform::DrawingSurface& objTarget, const VerticalTextPlace& place,
                 std::string_view text, Long colour, bool blnIsPrinter,
                 const gaugery::TextMeasure& measure) {
    const bool transparent = objTarget.FontTransparent();
    objTarget.SetFontTransparent(true);
    SelectRotatedFont(objTarget);
    if (!blnIsPrinter || FitsOnPage(objTarget, place, text, measure)) {
        objTarget.SetCurrentX(place.x + place.offsetX);
        objTarget.SetCurrentY(place.y);
        objTarget.SetForeColor(colour);
        objTarget.Print(text);
    }
    RestoreFont(objTarget);
    objTarget.SetFontTransparent(transparent);
}

// The size at which the work picture's text is about as high as the target's:
// from 5 points up while each size comes at least as close, ending at the
// first size that is farther off, or at 400 points. Neighbouring sizes often
// give the same pixel height (11 and 12 points both 17 pixels on the screen),
// so an equal height goes on to the next size: stopping there would leave a
// printer's 131-pixel line at a 17-pixel work picture.
void MatchFontHeight(platform::ImageSurface& work, Single targetHeight) {
    Single best = kSmallestBitmapFontSize;
    Double bestDistance = std::numeric_limits<Double>::infinity();
    for (Single size = kSmallestBitmapFontSize; size <= kLargestBitmapFontSize; size += 1) {
        work.Font().SetSize(size);
        const Double distance =
            std::fabs(static_cast<Double>(work.TextHeight("Xg")) - targetHeight);
        if (distance > bestDistance) break;
        best = size;
        bestDistance = distance;
    }
    work.Font().SetSize(best);
}

// Draws the text into the first work picture on the background colour.
void DrawIntoWorkPicture(platform::DrawingSurface& objTarget, std::string_view text, Long colour,
                         platform::ImageSurface& work, bool blnIsPrinter) {
    work.SetFont(platform::FontHandle(objTarget.Font().Attributes()));
    work.SetTextAngle(0);
    MatchFontHeight(work, objTarget.TextHeight("Xg"));
    const Long width = std::max<Long>(1, platform::CLng(work.TextWidth(text)));
    const Long height = std::max<Long>(1, platform::CLng(work.TextHeight(text)));
    work.Resize(width, height);
    work.SetBackColor(blnIsPrinter ? kWhite : PlainColour(objTarget.BackColor()));
    work.Cls();
    work.SetForeColor(colour);
    work.SetFontTransparent(true);
    work.SetCurrentX(0);
    work.SetCurrentY(0);
    work.Print(text);
}

// Each run of one colour down a pixel column of the work picture becomes a
// line across the target, so the text's background is never drawn.
void DrawAsLines(platform::DrawingSurface& objTarget, const VerticalTextPlace& place,
                 platform::ImageSurface& work) {
    const Long width = work.PixelWidth();
    const Long height = work.PixelHeight();
    const Long background = PlainColour(work.BackColor());
    const Integer drawWidth = objTarget.DrawWidth();
    objTarget.SetDrawWidth(1);
    const Double left = static_cast<Double>(place.x) + place.offsetX;
    const Double top = static_cast<Double>(place.y) - width;
    const platform::PixelAccess pixels(work);
    for (Long c = 0; c < width; ++c) {
        const Double row = top + (width - 1 - c);
        Long r = 0;
        while (r < height) {
            const Long runColour = pixels.Get(c, r);
            Long end = r;
            while (end + 1 < height && pixels.Get(c, end + 1) == runColour) ++end;
            if (runColour != background) {
                objTarget.Line(static_cast<Single>(left + r), static_cast<Single>(row),
                               static_cast<Single>(left + end + 1), static_cast<Single>(row),
                               runColour);
            }
            r = end + 1;
        }
    }
    objTarget.SetDrawWidth(drawWidth);
}

}  // namespace

Integer GetVerticalPrintingOption() {
    const SettingKey& key = settings::kVerticalPrintingOption;
    const std::string text =
        platform::GetMachineOrUserSetting(key.app, key.section, key.key, key.defaultValue);
    if (text.empty()) return kTurnedLinesOption;
    try {
        return platform::CInt(platform::Val(text));
    } catch (const platform::RuntimeError&) {
        return kTurnedLinesOption;
    }
}

bool SelectRotatedFont(platform::DrawingSurface& surface) {
    surface.SetTextAngle(kTurnedUpward);
    return false;
}

void RestoreFont(platform::DrawingSurface& surface) { surface.SetTextAngle(0); }

void PrintVertical(platform::DrawingSurface& objTarget, const VerticalTextPlace& place,
                   std::string_view text, Long colour, const WorkPictures& pictures,
                   bool blnIsPrinter, bool blnBlackWhite, const gaugery::TextMeasure& measure) {
    if (blnIsPrinter && blnBlackWhite) colour = 0;
    const Integer option = blnIsPrinter ? GetVerticalPrintingOption() : kTurnedFontOption;
    if (option != kTurnedFontOption) {
        PrintVerticalByBitmap(objTarget, place, text, colour, pictures, blnIsPrinter, option);
        return;
    }
    PrintTurned(objTarget, place, text, colour, blnIsPrinter, measure);
}

void PrintVerticalByBitmap(platform::DrawingSurface& objTarget, const VerticalTextPlace& place,
                           std::string_view text, Long colour, const WorkPictures& pictures,
                           bool blnIsPrinter, Integer option) {
    const Integer targetMode = objTarget.ScaleMode();
    const Integer workMode = pictures.first.ScaleMode();
    objTarget.SetScaleMode(platform::scale_mode::kPixels);
    pictures.first.SetScaleMode(platform::scale_mode::kPixels);
    DrawIntoWorkPicture(objTarget, text, colour, pictures.first, blnIsPrinter);
    if (!blnIsPrinter || option == kTurnedBlockOption) {
        RotatePicture90(pictures.first, pictures.second);
        const Single width = static_cast<Single>(pictures.second.PixelWidth());
        const Single height = static_cast<Single>(pictures.second.PixelHeight());
        objTarget.PaintPicture(pictures.second.Image(), place.x + place.offsetX, place.y - height,
                               width, height);
    } else {
        DrawAsLines(objTarget, place, pictures.first);
    }
    objTarget.SetScaleMode(targetMode);
    pictures.first.SetScaleMode(workMode);
}

void RotatePicture90(platform::ImageSurface& source, platform::ImageSurface& destination) {
    source.SetScaleMode(platform::scale_mode::kPixels);
    destination.SetScaleMode(platform::scale_mode::kPixels);
    const Long width = source.PixelWidth();
    const Long height = source.PixelHeight();
    const Long background = PlainColour(source.BackColor());
    destination.SetBackColor(background);
    destination.Resize(height, width);
    destination.Cls();
    const platform::PixelAccess from(source);
    platform::PixelAccess to(destination);
    for (Long y = 0; y < height; ++y) {
        for (Long x = 0; x < width; ++x) {
            const Long pixel = from.Get(x, y);
            if (pixel != background) to.Set(y, width - 1 - x, pixel);
        }
    }
}

}  // namespace dashboard::charts
