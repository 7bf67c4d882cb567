// The surface's state: device facts, scale units, drawing properties,
// erasing and direct pixel access. The drawing methods are in
// surface_shapes.cpp and surface_text.cpp, the picture box in
// image_surface.cpp.
#include "platform/drawing/surface.h"

#include <cmath>

#include "platform/drawing/colour.h"
#include "platform/drawing/qt_font.h"
#include "platform/drawing/qt_pens.h"
#include "platform/drawing/qt_surface.h"
#include "platform/runtime/errors.h"

namespace platform {

namespace {

// At 96 dpi this gives 1440 / 96 = 15 twips per pixel.
constexpr Double kTwipsPerInch = 1440.0;
// Device coordinates beyond this are refused as an overflow, as the old
// platform's 27-bit device space did.
constexpr Double kDeviceLimit = 134217727.0;

[[noreturn]] void RaiseInvalidProperty(const char* property) {
    RaiseError(error_number::kInvalidPropertyValue, property);
}

// The colour is stored as given, only checked to translate. It is resolved when used, so a system
// colour keeps following the system.
Long CheckedColourProperty(Long colour, const char* property) {
    if (!TranslateOleColour(colour)) RaiseInvalidProperty(property);
    return colour;
}

Long ToDevice(Single value, Single origin, Double unitsPerPixel) {
    // For example, with scaleLeft_ 0 and 15 units per pixel (twips at 96 dpi), x = 1500 maps to
    // pixel 100. Results that are not finite or lie beyond the limit raise an overflow instead of
    // being cast.
    const Double device = (static_cast<Double>(value) - origin) / unitsPerPixel;
    if (!std::isfinite(device) || std::fabs(device) > kDeviceLimit) {
        RaiseError(error_number::kOverflow);
    }
    return static_cast<Long>(std::nearbyint(device));
}

}  // namespace

DrawingSurface::DrawingSurface(std::unique_ptr<SurfaceDevice> device)
    : device_(std::move(device)) {}

DrawingSurface::~DrawingSurface() = default;

// --- The device ---------------------------------------------------------------

Long DrawingSurface::PixelWidth() const { return device_->PixelSize().width(); }

Long DrawingSurface::PixelHeight() const { return device_->PixelSize().height(); }

Long DrawingSurface::PixelsPerInchX() const { return device_->DotsPerInchX(); }

Long DrawingSurface::PixelsPerInchY() const { return device_->DotsPerInchY(); }

Single DrawingSurface::TwipsPerPixelX() const {
    return static_cast<Single>(kTwipsPerInch / device_->DotsPerInchX());
}

Single DrawingSurface::TwipsPerPixelY() const {
    return static_cast<Single>(kTwipsPerInch / device_->DotsPerInchY());
}

// On an image device, asking for the memory also ends an open painter. A picture box of no size
// reports none.
bool DrawingSurface::HasPixelMemory() const { return device_->Pixels() != nullptr; }

// --- Scale -------------------------------------------------------------------

Double DrawingSurface::TwipsPerUnitX(Integer mode) const {
    // Only user, pixel and character units can differ between the axes (a character is 120 twips
    // wide but 240 high). Every other mode is the same on both axes and is answered by
    // TwipsPerUnitY.
    const Double twipsPerPixel = kTwipsPerInch / device_->DotsPerInchX();
    switch (mode) {
        case scale_mode::kUser:
            return twipsPerPixel / unitsPerPixelX_;
        case scale_mode::kPixels:
            return twipsPerPixel;
        case scale_mode::kCharacters:
            return 120.0;
        default:
            break;
    }
    return TwipsPerUnitY(mode);
}

Double DrawingSurface::TwipsPerUnitY(Integer mode) const {
    switch (mode) {
        case scale_mode::kUser:
            // For example, at 96 dpi with unitsPerPixelY_ = 15, one user unit is 15 / 15 = 1 twip.
            return kTwipsPerInch / device_->DotsPerInchY() / unitsPerPixelY_;
        case scale_mode::kTwips:
            return 1.0;
        case scale_mode::kPoints:
            return 20.0;
        case scale_mode::kPixels:
            return kTwipsPerInch / device_->DotsPerInchY();
        case scale_mode::kCharacters:
            return 240.0;
        case scale_mode::kInches:
            return kTwipsPerInch;
        case scale_mode::kMillimeters:
            return kTwipsPerInch / 25.4;
        case scale_mode::kCentimeters:
            return kTwipsPerInch / 2.54;
        case scale_mode::kHimetric:
            return kTwipsPerInch / 2540.0;
        default:
            // Any unknown mode raises error 5; ScaleX and ScaleY pass their mode arguments through
            // here.
            RaiseError(error_number::kInvalidProcedureCall);
    }
}

void DrawingSurface::SetScaleMode(Integer mode) {
    // Only modes from kUser to kCentimeters may be set as the surface's own ScaleMode.
    if (mode < scale_mode::kUser || mode > scale_mode::kCentimeters) {
        RaiseInvalidProperty("ScaleMode");
    }
    // Switching to user mode keeps the current scale and origin. A standard mode sets both from
    // the device; twips at 96 dpi, for example, give 15 units per pixel, and inches give 15 /
    // 1440.
    if (mode != scale_mode::kUser) {
        unitsPerPixelX_ = kTwipsPerInch / device_->DotsPerInchX() / TwipsPerUnitX(mode);
        unitsPerPixelY_ = kTwipsPerInch / device_->DotsPerInchY() / TwipsPerUnitY(mode);
        scaleLeft_ = 0;
        scaleTop_ = 0;
    }
    scaleMode_ = mode;
}

void DrawingSurface::SetScaleLeft(Single left) {
    // Moving the origin keeps the units per pixel and marks the scale as the user's own.
    scaleLeft_ = left;
    scaleMode_ = scale_mode::kUser;
}

void DrawingSurface::SetScaleTop(Single top) {
    scaleTop_ = top;
    scaleMode_ = scale_mode::kUser;
}

Single DrawingSurface::ScaleWidth() const {
    // For example, 800 pixels at 15 units per pixel gives a ScaleWidth of 12000.
    return static_cast<Single>(PixelWidth() * unitsPerPixelX_);
}

Single DrawingSurface::ScaleHeight() const {
    return static_cast<Single>(PixelHeight() * unitsPerPixelY_);
}

void DrawingSurface::SetScaleWidth(Single width) {
    // Zero or non-finite widths are refused. A negative width is accepted and makes x grow
    // leftward.
    if (width == 0 || !std::isfinite(width)) RaiseInvalidProperty("ScaleWidth");
    // The divisor is at least 1, so a surface of no width gives units per pixel equal to the width
    // rather than dividing by zero.
    unitsPerPixelX_ = static_cast<Double>(width) / std::max<Long>(PixelWidth(), 1);
    scaleMode_ = scale_mode::kUser;
}

void DrawingSurface::SetScaleHeight(Single height) {
    if (height == 0 || !std::isfinite(height)) RaiseInvalidProperty("ScaleHeight");
    unitsPerPixelY_ = static_cast<Double>(height) / std::max<Long>(PixelHeight(), 1);
    scaleMode_ = scale_mode::kUser;
}

Single DrawingSurface::ScaleX(Single width, Integer fromScale,
                              std::optional<Integer> toScale) const {
    // The conversion goes through twips. For example, 1 inch to pixels at 96 dpi is 1 * 1440 / 15
    // = 96. With no target given, the surface's own ScaleMode is used.
    const Double twips = width * TwipsPerUnitX(fromScale);
    return static_cast<Single>(twips / TwipsPerUnitX(toScale.value_or(scaleMode_)));
}

Single DrawingSurface::ScaleY(Single height, Integer fromScale,
                              std::optional<Integer> toScale) const {
    const Double twips = height * TwipsPerUnitY(fromScale);
    return static_cast<Single>(twips / TwipsPerUnitY(toScale.value_or(scaleMode_)));
}

Long DrawingSurface::ToDeviceX(Single x) const { return ToDevice(x, scaleLeft_, unitsPerPixelX_); }

Long DrawingSurface::ToDeviceY(Single y) const { return ToDevice(y, scaleTop_, unitsPerPixelY_); }

// --- Drawing state -------------------------------------------------------------

void DrawingSurface::SetForeColor(Long colour) {
    foreColor_ = CheckedColourProperty(colour, "ForeColor");
}

void DrawingSurface::SetBackColor(Long colour) {
    backColor_ = CheckedColourProperty(colour, "BackColor");
    // The colour is stored before erasing, because Erase reads backColor_.
    if (EraseOnBackColor()) Erase();
}

void DrawingSurface::SetFillColor(Long colour) {
    fillColor_ = CheckedColourProperty(colour, "FillColor");
}

void DrawingSurface::SetFillStyle(Integer style) {
    if (style < fill_style::kSolid || style > fill_style::kDiagonalCross) {
        RaiseInvalidProperty("FillStyle");
    }
    fillStyle_ = style;
}

void DrawingSurface::SetDrawWidth(Integer width) {
    // Widths of 1 or more are accepted, with no upper limit.
    if (width < 1) RaiseInvalidProperty("DrawWidth");
    drawWidth_ = width;
}

void DrawingSurface::SetDrawStyle(Integer style) {
    if (style < draw_style::kSolid || style > draw_style::kInsideSolid) {
        RaiseInvalidProperty("DrawStyle");
    }
    drawStyle_ = style;
}

// --- Erasing -------------------------------------------------------------------

void DrawingSurface::Erase() {
    // The back colour is resolved at erase time, so a system colour is read as it is now.
    const QRgb background = ToQRgb(ResolveColourArgument(backColor_));
    // With memory the fill is direct. Pixels() first ends any open painter, so earlier drawing
    // lands before the fill. A device without memory is filled through its painter.
    if (QImage* pixels = device_->Pixels()) {
        pixels->fill(background);
        return;
    }
    StartPainting(*device_).fillRect(QRect(QPoint(0, 0), device_->PixelSize()),
                                     QColor::fromRgb(background));
}

void DrawingSurface::Cls() {
    Erase();
    // Cls also sends the current point back to (0, 0) after erasing.
    currentX_ = 0;
    currentY_ = 0;
}

// --- Direct pixel access -------------------------------------------------------

Long DrawingSurface::GetPixel(Long x, Long y) {
    // Off-device reads, and reads from a surface with no memory, give white as a colour value.
    constexpr Long kWhite = 0xFFFFFF;
    QImage* pixels = device_->Pixels();
    if (pixels == nullptr || !IsOnDevice(*device_, x, y)) return kWhite;
    // Row y is read as 32-bit pixels indexed by x. FromQRgb swaps red and blue into the colour
    // value's byte order.
    return FromQRgb(reinterpret_cast<const QRgb*>(pixels->constScanLine(y))[x]);
}

void DrawingSurface::SetPixel(Long x, Long y, Long colour) {
    QImage* pixels = device_->Pixels();
    // Writes off the device, or to a surface with no memory, are dropped before the colour is
    // resolved.
    if (pixels == nullptr || !IsOnDevice(*device_, x, y)) return;
    reinterpret_cast<QRgb*>(pixels->scanLine(y))[x] = ToQRgb(ResolveColourArgument(colour));
}

PixelAccess::PixelAccess(DrawingSurface& surface) {
    QImage* pixels = surface.Device().Pixels();
    // With no memory, the fields keep their defaults.
    if (pixels == nullptr) return;
    bits_ = reinterpret_cast<std::uint32_t*>(pixels->bits());
    width_ = surface.PixelWidth();
    height_ = surface.PixelHeight();
    // The stride counts whole 32-bit pixels per row, taken from the image's row size in bytes.
    stride_ = static_cast<std::size_t>(pixels->bytesPerLine()) / sizeof(std::uint32_t);
}

std::shared_ptr<const RealisedFont> DrawingSurface::CurrentFont() const {
    const FontAttributes& attributes = font_.Attributes();
    // The point size becomes pixels at the device's vertical dpi (12 pt at 96 dpi is 16 px).
    // RealiseFont then serves the font from its per-thread cache.
    return RealiseFont(attributes, FontPixelSize(attributes.size, device_->DotsPerInchY()));
}

}  // namespace platform
