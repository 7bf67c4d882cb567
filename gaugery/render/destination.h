#pragma once
// What the drawing draws on: the host's picture box or the printer, with the
// few facts about it that the drawing needs beside the surface's own members,
// the settings read for the pass, and the way texts are measured.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "gaugery/model/model_types.h"
#include "gaugery/render/render_settings.h"
#include "platform/drawing/surface.h"

namespace gaugery {

// How the drawing measures text in the surface's current font, in its scale
// units: the widest line, and the line height times the number of lines. Every
// measure of the drawing goes through one of these, so that tests can draw
// with fixed metrics that do not depend on the installed fonts.
class TextMeasure {
  public:
    virtual ~TextMeasure() = default;
    virtual Single TextWidth(platform::DrawingSurface& surface, std::string_view text) const = 0;
    virtual Single TextHeight(platform::DrawingSurface& surface, std::string_view text) const = 0;
};

// The surface's own measures (the fonts as drawn).
const TextMeasure& SurfaceTextMeasure();

// Twips per pixel of the platform's screen (96 pixels per inch).
inline constexpr Single kScreenTwipsPerPixelX = 15;

class Destination {
  public:
    // Reads the drawing settings once, for the pass about to run, and gives
    // the surface a font object of its own, so that fitting a text on the
    // surface never changes a font of the model.
    explicit Destination(platform::DrawingSurface& surface,
                         const TextMeasure& measure = SurfaceTextMeasure());
    Destination(platform::DrawingSurface& surface, const TextMeasure& measure,
                const RenderSettings& settings);

    platform::DrawingSurface& Surface() { return surface_; }
    // The surface's members (measure text through TextWidth/TextHeight below).
    platform::DrawingSurface* operator->() { return &surface_; }

    // A picture box: a surface whose pixels can be read back.
    bool IsPictureBox() const { return pictureBox_; }
    // Smooth outlines are drawn on a picture box with the setting on.
    bool IsSmooth() const { return pictureBox_ && settings_.UseSmoothLines; }
    const RenderSettings& Settings() const { return settings_; }

    // Measured once per font and text in a pass: fitting a font measures the
    // same few texts at the same sizes on dial after dial. Texts are measured
    // and printed as shown (platform::ShownText: their first 64K characters).
    Single TextWidth(std::string_view text) { return Measured(text, Measure::kWidth); }
    Single TextHeight(std::string_view text) { return Measured(text, Measure::kHeight); }
    platform::FontHandle& Font() { return surface_.Font(); }

    Long PixelsPerInchX() const;
    // How many of the surface's pixels make `screenPixels` pixels of the screen.
    Double ScreenPixelsInDevice(Double screenPixels) const;

    // Prints `text` with the top left of its cell at (x, y), ending the line.
    void PrintAt(Double x, Double y, std::string_view text);

  private:
    enum class Measure { kWidth, kHeight };
    // A measure already taken: found by the font's number in fonts_, the
    // measure and the text's hash, and confirmed by the text itself.
    struct MeasuredText {
        std::size_t font;
        Measure measure;
        std::string text;
        Single value;
    };
    Single Measured(std::string_view text, Measure measure);
    // The number of the surface's current font in fonts_ (added when new).
    std::size_t CurrentFontNumber();

    platform::DrawingSurface& surface_;
    // The attributes that change a measure, of every font measured with.
    std::vector<platform::FontAttributes> fonts_;
    std::size_t lastFont_ = 0;
    std::unordered_multimap<std::size_t, MeasuredText> measured_;
    const TextMeasure& measure_;
    RenderSettings settings_;
    bool pictureBox_;
};

// The library-wide drawing area of this thread: the size of the area the last
// drawing pass drew in, in its destination's units.
struct DrawingArea {
    Double width = 0;
    Double height = 0;
};
const DrawingArea& CurrentDrawingArea();
void SetDrawingArea(Double width, Double height);

}  // namespace gaugery
