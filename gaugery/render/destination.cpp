/*
 * Wraps a drawing surface for the renderer: text measures are memoised per font and text, the
 * drawing area is held per thread, and text goes through ShownText. Fonts are numbered in fonts_
 * by the attributes that affect measuring. measured_ keys each result by the text's hash mixed
 * with that font number and the measure kind.
 */
#include "gaugery/render/destination.h"

#include <functional>

#include "gaugery/model/printer_geometry.h"
#include "platform/drawing/shown_text.h"

namespace gaugery {

namespace {

class OwnTextMeasure final : public TextMeasure {
  public:
    Single TextWidth(platform::DrawingSurface& surface, std::string_view text) const override {
        return surface.TextWidth(text);
    }
    Single TextHeight(platform::DrawingSurface& surface, std::string_view text) const override {
        return surface.TextHeight(text);
    }
};

DrawingArea& DrawingAreaOfThread() {
    thread_local DrawingArea area;
    return area;
}

}  // namespace

const TextMeasure& SurfaceTextMeasure() {
    static const OwnTextMeasure measure;
    return measure;
}

Destination::Destination(platform::DrawingSurface& surface, const TextMeasure& measure)
    : Destination(surface, measure, ReadRenderSettings()) {}

Destination::Destination(platform::DrawingSurface& surface, const TextMeasure& measure,
                         const RenderSettings& settings)
    : surface_(surface),
      measure_(measure),
      settings_(settings),
      pictureBox_(dynamic_cast<platform::ImageSurface*>(&surface) != nullptr) {
    // Swaps in a clone of the surface's font, so font changes made while drawing act on that
    // clone.
    surface_.SetFont(surface_.Font().Clone());
}

Long Destination::PixelsPerInchX() const { return gaugery::PixelsPerInchX(surface_); }

Double Destination::ScreenPixelsInDevice(Double screenPixels) const {
    // Scales by the ratio of screen twips per pixel to device twips per pixel; a device with half
    // the screen's twips per pixel gets twice the pixels.
    return screenPixels * kScreenTwipsPerPixelX / surface_.TwipsPerPixelX();
}

namespace {

// The attributes a text's measure depends on (the charset does not change it).
bool SameMeasures(const platform::FontAttributes& a, const platform::FontAttributes& b) {
    return a.size == b.size && a.weight == b.weight && a.italic == b.italic &&
           a.underline == b.underline && a.strikethrough == b.strikethrough && a.name == b.name;
}

}  // namespace

std::size_t Destination::CurrentFontNumber() {
    const platform::FontAttributes& font = surface_.Font().Attributes();
    // Fonts are only ever appended, so a number stays valid for cached measures; lastFont_ makes
    // the repeated case a single comparison.
    if (lastFont_ < fonts_.size() && SameMeasures(fonts_[lastFont_], font)) return lastFont_;
    for (std::size_t number = 0; number < fonts_.size(); ++number) {
        if (SameMeasures(fonts_[number], font)) return lastFont_ = number;
    }
    fonts_.push_back(font);
    return lastFont_ = fonts_.size() - 1;
}

Single Destination::Measured(std::string_view whole, Measure measure) {
    // Hashed, kept and measured as shown: a title of megabytes would
    // otherwise be copied into the table at every size tried.
    const std::string_view text = platform::ShownText(whole);
    const std::size_t font = CurrentFontNumber();
    const std::size_t hash = std::hash<std::string_view>{}(text) ^
                             ((font * 2 + static_cast<std::size_t>(measure)) * 0x9E3779B97F4A7C15u);
    // Different texts can share a hash, so every entry under it is checked on font, measure kind
    // and text before its value is reused.
    const auto [first, last] = measured_.equal_range(hash);
    for (auto kept = first; kept != last; ++kept) {
        const MeasuredText& entry = kept->second;
        if (entry.font == font && entry.measure == measure && entry.text == text) {
            return entry.value;
        }
    }
    const Single value = measure == Measure::kWidth ? measure_.TextWidth(surface_, text)
                                                    : measure_.TextHeight(surface_, text);
    // The table stores its own copy of the shown text, because the caller's view may not outlive
    // the entry.
    measured_.emplace(hash, MeasuredText{font, measure, std::string(text), value});
    return value;
}

void Destination::PrintAt(Double x, Double y, std::string_view text) {
    surface_.SetCurrentX(static_cast<Single>(x));
    surface_.SetCurrentY(static_cast<Single>(y));
    // Places the text at CurrentX and CurrentY, then prints only its shown part, the same part
    // that Measured measures.
    surface_.Print(platform::ShownText(text));
}

const DrawingArea& CurrentDrawingArea() { return DrawingAreaOfThread(); }

void SetDrawingArea(Double width, Double height) { DrawingAreaOfThread() = {width, height}; }

}  // namespace gaugery
