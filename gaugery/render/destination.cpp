#include "gaugery/render/destination.h"

#include "gaugery/model/printer_geometry.h"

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
    surface_.SetFont(surface_.Font().Clone());
}

Long Destination::PixelsPerInchX() const { return gaugery::PixelsPerInchX(surface_); }

Double Destination::ScreenPixelsInDevice(Double screenPixels) const {
    return screenPixels * kScreenTwipsPerPixelX / surface_.TwipsPerPixelX();
}

Single Destination::Measured(std::string_view text, Measure measure) {
    const platform::FontAttributes& font = surface_.Font().Attributes();
    MeasureKey key{font.name,      font.size,          font.weight, font.italic,
                   font.underline, font.strikethrough, measure,     std::string(text)};
    const auto found = measured_.find(key);
    if (found != measured_.end()) return found->second;
    const Single value = measure == Measure::kWidth ? measure_.TextWidth(surface_, text)
                                                    : measure_.TextHeight(surface_, text);
    measured_.emplace(std::move(key), value);
    return value;
}

void Destination::PrintAt(Double x, Double y, std::string_view text) {
    surface_.SetCurrentX(static_cast<Single>(x));
    surface_.SetCurrentY(static_cast<Single>(y));
    surface_.Print(text);
}

const DrawingArea& CurrentDrawingArea() { return DrawingAreaOfThread(); }

void SetDrawingArea(Double width, Double height) { DrawingAreaOfThread() = {width, height}; }

}  // namespace gaugery
