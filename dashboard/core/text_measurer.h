#pragma once
// Measuring text for layout and wrapping. The helpers that fit and wrap text
// and the shared dialogs' layouts measure through this interface, so that
// they work on any drawing surface and tests can use a measurer whose every
// character has the same width.
#include <memory>
#include <string_view>

#include "platform/drawing/font.h"
#include "platform/drawing/surface.h"
#include "platform/runtime/types.h"

namespace dashboard {

class TextMeasurer {
  public:
    virtual ~TextMeasurer() = default;
    // The width of the widest line (lines end at CR LF, CR or LF).
    virtual platform::Single TextWidth(std::string_view text) = 0;
    // The height of all lines together.
    virtual platform::Single TextHeight(std::string_view text) = 0;
};

// A measurer whose font size can be changed, as a drawing surface's can.
class SizedTextMeasurer : public TextMeasurer {
  public:
    virtual platform::Single FontSize() const = 0;
    // May raise a runtime error (a size of 0 or less raises error 380).
    virtual void SetFontSize(platform::Single points) = 0;
};

// Measures on a drawing surface, in the surface's scale units, with the
// surface's font.
class SurfaceTextMeasurer final : public SizedTextMeasurer {
  public:
    explicit SurfaceTextMeasurer(platform::DrawingSurface& surface) : surface_(surface) {}

    platform::Single TextWidth(std::string_view text) override;
    platform::Single TextHeight(std::string_view text) override;
    platform::Single FontSize() const override;
    void SetFontSize(platform::Single points) override;

  private:
    platform::DrawingSurface& surface_;
};

// Measures in twips in a given font, on a small surface of its own (the
// hidden measuring surface of a window that is never shown).
class FontTextMeasurer final : public SizedTextMeasurer {
  public:
    explicit FontTextMeasurer(const platform::FontAttributes& font = {});
    ~FontTextMeasurer() override;

    platform::Single TextWidth(std::string_view text) override;
    platform::Single TextHeight(std::string_view text) override;
    platform::Single FontSize() const override;
    void SetFontSize(platform::Single points) override;

  private:
    std::unique_ptr<platform::ImageSurface> surface_;
    SurfaceTextMeasurer measurer_;
};

}  // namespace dashboard
