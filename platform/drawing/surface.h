#pragma once
// The drawing surface of the old platform, as the rendering code uses a
// picture box or the printer: scale units with a movable origin, a pen
// (ForeColor, DrawWidth, DrawStyle), a fill (FillColor, FillStyle), a font and
// a current point, and the old drawing methods with their semantics. All
// drawing is aliased.
//
// Conventions kept from the old platform:
// - Colours are 0x00BBGGRR (red in the low byte); system colours 0x800000nn
//   are accepted wherever a colour is (see colour.h).
// - A point (x, y) in scale units lands on device pixel
//   ((x - ScaleLeft) / units per pixel, ...), rounded to the nearest pixel,
//   halves to even.
// - Line excludes its end point (one pixel wide lines); wider pens have round
//   ends. Boxes include both corners.
// - Print draws with (CurrentX, CurrentY) as the top-left of the text cell.
// - Point reads -1 outside the surface (and on a surface without pixel
//   memory); GetPixel, the direct read used for blending, reads white there.
//
// Extension point: a surface over another paint device (the printer) derives
// from DrawingSurface and hands its constructor a SurfaceDevice (declared in
// qt_surface.h), which supplies the painter, the size in device pixels, the
// resolution and, where it has one, the pixel memory. Every member below then
// works on that device in its own pixels and resolution (TwipsPerPixelX =
// 1440 / its pixels per inch). Where the device has no pixel memory, Point
// reads -1, GetPixel white, SetPixel and the flood fills do nothing, and lines
// and curves go through the painter. EraseOnBackColor() says whether setting
// BackColor erases (a picture box does, a printer page does not).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/drawing/font.h"
#include "platform/drawing/picture.h"
#include "platform/runtime/types.h"

namespace platform {

class SurfaceDevice;
struct RealisedFont;

namespace scale_mode {
inline constexpr Integer kUser = 0;
inline constexpr Integer kTwips = 1;
inline constexpr Integer kPoints = 2;
inline constexpr Integer kPixels = 3;
inline constexpr Integer kCharacters = 4;
inline constexpr Integer kInches = 5;
inline constexpr Integer kMillimeters = 6;
inline constexpr Integer kCentimeters = 7;
inline constexpr Integer kHimetric = 8;  // ScaleX/ScaleY only
}  // namespace scale_mode

namespace fill_style {
inline constexpr Integer kSolid = 0;
inline constexpr Integer kTransparent = 1;
// 2-7: horizontal, vertical, upward diagonal, downward diagonal, cross and
// diagonal cross hatching.
inline constexpr Integer kDiagonalCross = 7;
}  // namespace fill_style

namespace draw_style {
inline constexpr Integer kSolid = 0;
inline constexpr Integer kDash = 1;
inline constexpr Integer kDot = 2;
inline constexpr Integer kDashDot = 3;
inline constexpr Integer kDashDotDot = 4;
inline constexpr Integer kInvisible = 5;
inline constexpr Integer kInsideSolid = 6;
}  // namespace draw_style

// The forms of Line: a line, a box outline (B, filled with FillColor and
// FillStyle) and a box filled with the line's colour (BF).
enum class LineShape { kLine, kBox, kFilledBox };

// Whether Print ends the line (the old `Print text`) or keeps it (`Print text;`).
enum class PrintEnd { kNewLine, kKeepLine };

struct DevicePoint {
    Long x = 0;
    Long y = 0;
};

// The part of a picture to paint, in the surface's scale units.
struct PictureSource {
    Single x = 0;
    Single y = 0;
    Single width = 0;
    Single height = 0;
};

class DrawingSurface {
  public:
    virtual ~DrawingSurface();
    DrawingSurface(const DrawingSurface&) = delete;
    DrawingSurface& operator=(const DrawingSurface&) = delete;

    // --- The device ------------------------------------------------------
    Long PixelWidth() const;
    Long PixelHeight() const;
    Long PixelsPerInchX() const;
    Long PixelsPerInchY() const;
    Single TwipsPerPixelX() const;
    Single TwipsPerPixelY() const;
    // Whether the device keeps pixels that can be read back (a picture box).
    bool HasPixelMemory() const;

    // --- Scale ----------------------------------------------------------------
    // Setting a mode 1-7 resets ScaleLeft/ScaleTop to 0; mode 0 keeps the
    // current scale. Setting ScaleLeft, ScaleTop, ScaleWidth or ScaleHeight
    // makes the mode 0 (user), as the old platform did. Invalid values raise 380.
    Integer ScaleMode() const { return scaleMode_; }
    void SetScaleMode(Integer mode);
    Single ScaleLeft() const { return scaleLeft_; }
    void SetScaleLeft(Single left);
    Single ScaleTop() const { return scaleTop_; }
    void SetScaleTop(Single top);
    Single ScaleWidth() const;
    void SetScaleWidth(Single width);
    Single ScaleHeight() const;
    void SetScaleHeight(Single height);
    // Converts a width or height between scale modes (0: this surface's own
    // scale); the defaults are the old ones: from HIMETRIC to ScaleMode.
    // Unknown modes raise error 5.
    Single ScaleX(Single width, Integer fromScale = scale_mode::kHimetric,
                  std::optional<Integer> toScale = std::nullopt) const;
    Single ScaleY(Single height, Integer fromScale = scale_mode::kHimetric,
                  std::optional<Integer> toScale = std::nullopt) const;

    // --- Drawing state ----------------------------------------------------
    Long ForeColor() const { return foreColor_; }
    void SetForeColor(Long colour);
    Long BackColor() const { return backColor_; }
    // On a picture box this erases everything to the new colour, as it did.
    void SetBackColor(Long colour);
    Long FillColor() const { return fillColor_; }
    void SetFillColor(Long colour);
    Integer FillStyle() const { return fillStyle_; }
    void SetFillStyle(Integer style);  // 0-7
    Integer DrawWidth() const { return drawWidth_; }
    void SetDrawWidth(Integer width);  // 1-32767
    Integer DrawStyle() const { return drawStyle_; }
    void SetDrawStyle(Integer style);  // 0-6; styles 1-4 only at width 1
    Single CurrentX() const { return currentX_; }
    void SetCurrentX(Single x) { currentX_ = x; }
    Single CurrentY() const { return currentY_; }
    void SetCurrentY(Single y) { currentY_ = y; }
    // Text is drawn without its background by default.
    bool FontTransparent() const { return fontTransparent_; }
    void SetFontTransparent(bool transparent) { fontTransparent_ = transparent; }
    // The surface's font. Setting shares the handle (later changes made
    // through either handle reach the next text drawn).
    FontHandle& Font() { return font_; }
    const FontHandle& Font() const { return font_; }
    void SetFont(FontHandle font) { font_ = std::move(font); }
    // Turns printed text counter-clockwise, in tenths of a degree (the
    // escapement of a turned font); 0 by default.
    Integer TextAngle() const { return textAngle_; }
    void SetTextAngle(Integer tenthsOfDegree) { textAngle_ = tenthsOfDegree; }

    // --- Drawing ------------------------------------------------------------
    // Erases to BackColor; CurrentX and CurrentY become 0.
    void Cls();
    // A line, box or filled box from (x1, y1) to (x2, y2) in `colour`
    // (ForeColor when omitted); the current point moves to (x2, y2).
    void Line(Single x1, Single y1, Single x2, Single y2, std::optional<Long> colour = std::nullopt,
              LineShape shape = LineShape::kLine);
    // The same from the current point (the old `Line -(x2, y2)`).
    void LineTo(Single x2, Single y2, std::optional<Long> colour = std::nullopt,
                LineShape shape = LineShape::kLine);
    // A circle, ellipse, arc or pie centred on (x, y); the radius is in
    // horizontal scale units and belongs to the longer axis: aspect < 1
    // flattens vertically, > 1 horizontally. Angles are radians
    // counter-clockwise from 3 o'clock within -2*pi..2*pi (else error 5); a
    // negative angle also draws the radius to it. Full circles and pies are
    // filled with FillColor/FillStyle; the outline uses `colour` (ForeColor
    // when omitted), DrawWidth and DrawStyle. The current point moves to the
    // centre.
    void Circle(Single x, Single y, Single radius, std::optional<Long> colour = std::nullopt,
                std::optional<Single> start = std::nullopt,
                std::optional<Single> end = std::nullopt, Single aspect = 1.0f);
    // One pixel (a dot DrawWidth across when wider); the current point moves there.
    void PSet(Single x, Single y, std::optional<Long> colour = std::nullopt);
    // The colour of the pixel at (x, y); -1 outside the surface or where the
    // device has no pixel memory.
    Long Point(Single x, Single y);
    // A polygon in device pixels, outlined with the pen and filled with the
    // fill (alternate rule), as the old polygon call on the device context.
    void Polygon(std::span<const DevicePoint> points);
    // A polygon in device pixels filled and outlined one pixel wide in one colour.
    void FillPolygon(std::span<const DevicePoint> points, Long colour);
    // Fills, in device pixels, the 4-connected area of the start pixel's
    // colour (FloodFillSurface) or the area bounded by `border`
    // (FloodFillBorder). Nothing happens outside the surface or without pixel
    // memory.
    void FloodFillSurface(Long x, Long y, Long colour);
    void FloodFillBorder(Long x, Long y, Long border, Long colour);

    // --- Direct pixel access (device pixels) ---------------------------------
    // In program order with every drawing call before and after. A read
    // outside the surface is white (0xFFFFFF); a write outside does nothing.
    Long GetPixel(Long x, Long y);
    void SetPixel(Long x, Long y, Long colour);

    // --- Text (Windows-1252) ----------------------------------------------------
    // Draws at the current point in ForeColor. Lines separated by CR LF (or a
    // lone CR or LF) go one under the other, the later ones from the left edge
    // (ScaleLeft). kNewLine then moves CurrentX to ScaleLeft and CurrentY one
    // line down; kKeepLine leaves the current point at the end of the text.
    void Print(std::string_view text, PrintEnd end = PrintEnd::kNewLine);
    // In scale units: the widest line; the line height times the number of lines.
    Single TextWidth(std::string_view text);
    Single TextHeight(std::string_view text);

    // --- Pictures -----------------------------------------------------------
    // Paints the picture at (x, y), stretched to width x height when given
    // (else at its own size), from the source part when given; all in scale
    // units. An empty picture raises error 481.
    void PaintPicture(const PictureHandle& picture, Single x, Single y,
                      std::optional<Single> width = std::nullopt,
                      std::optional<Single> height = std::nullopt,
                      std::optional<PictureSource> source = std::nullopt);

    // The paint device, for Qt-side code (qt_surface.h).
    SurfaceDevice& Device() { return *device_; }
    const SurfaceDevice& Device() const { return *device_; }

  protected:
    explicit DrawingSurface(std::unique_ptr<SurfaceDevice> device);
    // Whether setting BackColor erases the surface (a picture box does, the
    // printer does not).
    virtual bool EraseOnBackColor() const { return true; }

  private:
    void Erase();
    void StrokeSegment(Long x1, Long y1, Long x2, Long y2, Long plainColour);
    void DrawBox(Long x1, Long y1, Long x2, Long y2, Long plainColour, LineShape shape);
    void PrintLine(std::string_view line, const RealisedFont& font);
    void FloodFill(Long x, Long y, Long colour, std::optional<Long> border);
    Long ToDeviceX(Single x) const;
    Long ToDeviceY(Single y) const;
    Double UnitsPerPixelX() const { return unitsPerPixelX_; }
    Double UnitsPerPixelY() const { return unitsPerPixelY_; }
    Double TwipsPerUnitX(Integer mode) const;
    Double TwipsPerUnitY(Integer mode) const;
    std::shared_ptr<const RealisedFont> CurrentFont() const;

    std::unique_ptr<SurfaceDevice> device_;
    Integer scaleMode_ = scale_mode::kPixels;
    Single scaleLeft_ = 0;
    Single scaleTop_ = 0;
    Double unitsPerPixelX_ = 1;
    Double unitsPerPixelY_ = 1;
    Long foreColor_ = 0x000000;
    Long backColor_ = 0xFFFFFF;
    Long fillColor_ = 0x000000;
    Integer fillStyle_ = fill_style::kTransparent;
    Integer drawWidth_ = 1;
    Integer drawStyle_ = draw_style::kSolid;
    Single currentX_ = 0;
    Single currentY_ = 0;
    bool fontTransparent_ = true;
    Integer textAngle_ = 0;
    FontHandle font_;
};

// A run of direct pixel reads and writes, for work that touches pixel after
// pixel with nothing else drawn in between (smooth lines blend each edge
// pixel with what is there). The pixel memory is taken once when the access
// is made, so each Get and Set is a bounds check and a colour conversion.
// They follow GetPixel and SetPixel: device pixels, colours 0x00BBGGRR, a read
// outside (or on a surface without pixel memory) is white, a write outside
// does nothing; Set takes a plain colour (not a system colour). No other
// drawing call may be made on the surface while the access is in use.
class PixelAccess {
  public:
    explicit PixelAccess(DrawingSurface& surface);

    Long Get(Long x, Long y) const {
        if (!Inside(x, y)) return 0xFFFFFF;
        const std::uint32_t argb = bits_[static_cast<std::size_t>(y) * stride_ + x];
        return static_cast<Long>(((argb >> 16) & 0xFFu) | (argb & 0xFF00u) |
                                 ((argb & 0xFFu) << 16));
    }
    void Set(Long x, Long y, Long plainColour) {
        if (!Inside(x, y)) return;
        const auto bgr = static_cast<std::uint32_t>(plainColour);
        bits_[static_cast<std::size_t>(y) * stride_ + x] =
            0xFF000000u | ((bgr & 0xFFu) << 16) | (bgr & 0xFF00u) | ((bgr >> 16) & 0xFFu);
    }

  private:
    bool Inside(Long x, Long y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    std::uint32_t* bits_ = nullptr;
    Long width_ = 0;
    Long height_ = 0;
    std::size_t stride_ = 0;  // in pixels
};

// The picture box: a surface over an image in memory at 96 pixels per inch
// (15 twips per pixel), white at first, in pixel units.
class ImageSurface : public DrawingSurface {
  public:
    ImageSurface(Long pixelWidth, Long pixelHeight);
    ~ImageSurface() override;

    // A new size; what fits is kept, new parts are BackColor.
    void Resize(Long pixelWidth, Long pixelHeight);
    // A snapshot of the drawing as a picture (the old Image property).
    PictureHandle Image();
    // Writes the drawing to a file, replacing it in one piece; format "JPEG"
    // (full colour resolution), "PNG" or "BMP"; quality 0-100 for JPEG, -1
    // for the writer's default. A failed write raises error 75 with the
    // reason and leaves the old file as it was.
    void SaveImage(std::string_view cp1252Path, std::string_view format, int quality = -1);
};

}  // namespace platform
