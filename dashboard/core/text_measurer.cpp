/*
 * Implements the two sized measurers. SurfaceTextMeasurer forwards every call to the drawing
 * surface it refers to. FontTextMeasurer owns a one-by-one image surface set to twips with the
 * given font, and delegates to a SurfaceTextMeasurer over that surface.
 */
#include "dashboard/core/text_measurer.h"

namespace dashboard {

using platform::Single;

Single SurfaceTextMeasurer::TextWidth(std::string_view text) { return surface_.TextWidth(text); }

Single SurfaceTextMeasurer::TextHeight(std::string_view text) { return surface_.TextHeight(text); }

Single SurfaceTextMeasurer::FontSize() const { return surface_.Font().Size(); }

void SurfaceTextMeasurer::SetFontSize(Single points) { surface_.Font().SetSize(points); }

namespace {

std::unique_ptr<platform::ImageSurface> TwipsSurface(const platform::FontAttributes& font) {
    auto surface = std::make_unique<platform::ImageSurface>(1, 1);
    // The scale mode set here is what makes every width and height from this surface come out in
    // twips.
    surface->SetScaleMode(platform::scale_mode::kTwips);
    surface->SetFont(platform::FontHandle(font));
    return surface;
}

}  // namespace

FontTextMeasurer::FontTextMeasurer(const platform::FontAttributes& font)
    : surface_(TwipsSurface(font)), measurer_(*surface_) {}

FontTextMeasurer::~FontTextMeasurer() = default;

Single FontTextMeasurer::TextWidth(std::string_view text) { return measurer_.TextWidth(text); }

Single FontTextMeasurer::TextHeight(std::string_view text) { return measurer_.TextHeight(text); }

Single FontTextMeasurer::FontSize() const { return measurer_.FontSize(); }

void FontTextMeasurer::SetFontSize(Single points) { measurer_.SetFontSize(points); }

}  // namespace dashboard
