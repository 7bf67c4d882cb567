/*
 * Draws the parts of the picture that belong to the whole dashboard and writes back what it
 * measured: TitleHeight and the title's hit box, FrameLineWidth, and the central text's hit box.
 * DrawTitle's TitleHeight feeds ComputeEllipse. DrawLogos then reads KeyBandHeight and
 * FrameLineWidth, and the disc and central text read the stored ellipse centre. Sizes come from
 * the current drawing area and the destination's pixels per inch.
 */
#include "gaugery/render/furniture.h"

#include "gaugery/render/font_attributes.h"
#include "gaugery/render/shapes.h"
#include "gaugery/render/smooth_lines.h"
#include "gaugery/render/text_measures.h"
#include "platform/runtime/numbers.h"

namespace gaugery {

namespace {

using platform::CLng;

constexpr Long kBlack = 0x000000;

struct LogoSize {
    Long width = 0;
    Long height = 0;
};

// The logo's size in the destination's pixels times LogoScaleFactor.
LogoSize ScaledLogo(const clsDashboard& dashboard, Destination& dest) {
    const platform::PictureHandle& logo = dashboard.LogoPicture();
    const auto himetric = platform::scale_mode::kHimetric;
    const auto pixels = platform::scale_mode::kPixels;
    const Double factor = dashboard.LogoScaleFactor();
    // Logo sizes are in HIMETRIC; ScaleX and ScaleY turn them into the destination's pixels before
    // LogoScaleFactor applies and CLng rounds.
    return {CLng(dest->ScaleX(static_cast<Single>(logo.Width()), himetric, pixels) * factor),
            CLng(dest->ScaleY(static_cast<Single>(logo.Height()), himetric, pixels) * factor)};
}

// A filled ellipse about the ellipse centre, outlined in `outline`.
void CentredDisc(Destination& dest, const clsDashboard& dashboard, Double radiusX, Double radiusY,
                 Long outline) {
    DrawEllipse(dest, dashboard.EllipseCentreXExact(), dashboard.EllipseCentreYExact(), radiusX,
                radiusY, outline);
}

void SmoothRing(Destination& dest, const clsDashboard& dashboard, Double radiusX, Double radiusY,
                Long colour) {
    LineGS drawer;
    // LineGS draws on the raw surface in whole pixels, so the centre and radii are rounded with
    // CLng.
    drawer.CircleGP(dest.Surface(), CLng(dashboard.EllipseCentreXExact()),
                    CLng(dashboard.EllipseCentreYExact()), CLng(radiusX), CLng(radiusY), colour, 1);
}

}  // namespace

void DrawTitle(clsDashboard& dashboard, Destination& dest) {
    const Double areaWidth = CurrentDrawingArea().width;
    Long logoAllowance = 0;
    const bool topLogo = dashboard.LogoTopLeft() || dashboard.LogoTopRight();
    if (!dashboard.LogoPicture().IsEmpty() && topLogo) {
        // One logo width is taken off each side below, even when only one top corner holds a logo,
        // so the title stays centred between equal margins.
        logoAllowance = ScaledLogo(dashboard, dest).width;
    }
    // Example: an 800-pixel area with a 100-pixel logo gives (800 − 200) × 0.9 = 540. A maxHeight
    // and minSize of 0 leave the height and the size unbounded.
    const Double maxWidth = (areaWidth - 2.0 * logoAllowance) * 0.9;
    SetFontAttributes(dashboard.Title(), dest, dashboard.TitleFont(), maxWidth, 0, 0, 1);
    const Double titleWidth = dest.TextWidth(dashboard.Title());
    // TitleHeight is the height of the whole title, while the hit box bottom below uses the height
    // of "A" in the same font.
    dashboard.SetTitleHeight(dest.TextHeight(dashboard.Title()));
    dest->SetForeColor(dashboard.TitleColour());
    const Double left = areaWidth / 2 - titleWidth / 2;
    dest.PrintAt(left, 0, dashboard.Title());
    dashboard.SetTitle_Y_Top(0);
    dashboard.SetTitle_Y_Bottom(CLng(dest.TextHeight("A")));
    dashboard.SetTitle_X_Left(CLng(left));
    dashboard.SetTitle_X_Right(CLng(areaWidth / 2 + titleWidth / 2));
}

void DrawLogos(clsDashboard& dashboard, Destination& dest) {
    const platform::PictureHandle& logo = dashboard.LogoPicture();
    if (logo.IsEmpty()) return;
    const LogoSize size = ScaledLogo(dashboard, dest);
    // With a box shown, the logos are inset by the frame line width so they sit inside the frame.
    const Double inset = dashboard.ShowBox() ? dashboard.FrameLineWidth() : 0;
    const DrawingArea& area = CurrentDrawingArea();
    const Double right = area.width - size.width - inset;
    // Bottom logos end at the top of the key band, so KeyBandHeight must already be stored by
    // ComputeEllipse.
    const Double bottom = area.height - size.height - dashboard.KeyBandHeight();
    auto paint = [&](bool wanted, Double x, Double y) {
        if (!wanted) return;
        dest->PaintPicture(logo, static_cast<Single>(x), static_cast<Single>(y),
                           static_cast<Single>(size.width), static_cast<Single>(size.height));
    };
    paint(dashboard.LogoTopLeft(), inset, inset);
    paint(dashboard.LogoTopRight(), right, inset);
    paint(dashboard.LogoBottomLeft(), inset, bottom);
    paint(dashboard.LogoBottomRight(), right, bottom);
}

void DrawFrame(clsDashboard& dashboard, Destination& dest) {
    // At 1/30 inch, 96 pixels per inch gives CInt(3.2) = 3; FrameLineWidth then takes the width as
    // read back from the surface.
    dest->SetDrawWidth(platform::CInt(dest.PixelsPerInchX() / 30.0));
    dashboard.SetFrameLineWidth(dest->DrawWidth());
    const auto width = static_cast<Single>(CurrentDrawingArea().width);
    const auto height = static_cast<Single>(CurrentDrawingArea().height);
    // Line draws the top edge and leaves the pen at its end, and each LineTo continues from there
    // round the rectangle.
    dest->Line(0, 0, width, 0, kBlack);
    dest->LineTo(width, height, kBlack);
    dest->LineTo(0, height, kBlack);
    dest->LineTo(0, 0, kBlack);
    // The width is reset to 1 so later drawing does not inherit the frame's pen.
    dest->SetDrawWidth(1);
}

void DrawCentralDisc(clsDashboard& dashboard, Destination& dest) {
    const bool smooth = dest.IsSmooth();
    dest->SetDrawWidth(1);
    const DrawingArea& area = CurrentDrawingArea();
    const Long ring = dashboard.CentralTextColour();
    // The outer radii are 5 % of the area: 800 x 600 gives 40 and 30.
    const Double outerX = area.width * 0.1 * 0.5;
    const Double outerY = area.height * 0.1 * 0.5;
    dest->SetFillStyle(platform::fill_style::kSolid);
    dest->SetFillColor(ring);
    CentredDisc(dest, dashboard, outerX, outerY, ring);
    if (smooth) SmoothRing(dest, dashboard, outerX, outerY, ring);
    const Double inch = dest.PixelsPerInchX();
    // Each inner radius is 0.05 inch shorter: at 96 pixels per inch, 40 − 4.8 = 35.2 and 30 − 4.8
    // = 25.2, which leaves the coloured ring.
    const Double innerX = area.width * 0.05 - 0.05 * inch;
    const Double innerY = area.height * 0.05 - 0.05 * inch;
    // The white disc is drawn over the outer one, so only the ring keeps CentralTextColour.
    dest->SetFillColor(0xFFFFFF);
    CentredDisc(dest, dashboard, innerX, innerY, ring);
    dest->SetFillStyle(platform::fill_style::kTransparent);
    if (smooth) {
        SmoothRing(dest, dashboard, innerX, innerY, ring);
        // A second pass one pixel higher makes the antialiased inner edge two pixels tall.
        SmoothRing(dest, dashboard, innerX, innerY - 1, ring);
    }
    const Double cx = dashboard.EllipseCentreXExact();
    const Double cy = dashboard.EllipseCentreYExact();
    // The hit box is the inner disc's bounding rectangle, rounded with CLng.
    dashboard.SetCentralText_X_Left(CLng(cx - innerX));
    dashboard.SetCentralText_X_right(CLng(innerX + cx));
    dashboard.SetCentralText_Y_Top(CLng(cy - innerY));
    dashboard.SetCentralText_Y_Bottom(CLng(innerY + cy));
}

Double CentralTextMaxWidth(Double areaWidth, Long pixelsPerInch, std::size_t lines) {
    // 0.1 × areaWidth less 0.1 inch is the inner disc's full width. Example: 800 wide at 96 pixels
    // per inch gives (80 − 9.6) × 0.95 = 66.88, or 53.5 for several lines.
    const Double width = (0.1 * areaWidth - 2 * 0.05 * pixelsPerInch) * 0.95;
    return lines > 1 ? width * 0.8 : width;
}

void DrawCentralText(clsDashboard& dashboard, Destination& dest) {
    if (dashboard.CentralText().empty()) return;
    const std::vector<std::string> lines = SplitAtCrLf(dashboard.CentralText());
    const DrawingArea& area = CurrentDrawingArea();
    const Double maxWidth = CentralTextMaxWidth(area.width, dest.PixelsPerInchX(), lines.size());
    // The height limit keeps the drawing area's height-to-width ratio and shares it among the
    // lines: 600/800 × 53.5/2 is about 20.1.
    const Double maxLineHeight = area.height / area.width * maxWidth / lines.size();
    // The font is fitted on the widest line alone, and every line is then printed in the font that
    // line gets.
    const std::string& widest = lines[WidestLineIndex(lines, dest)];
    SetFontAttributes(widest, dest, dashboard.CentralTextFont(), maxWidth, maxLineHeight,
                      dashboard.MinCentralTextFontSize(), 1);
    const Double lineHeight = dest.TextHeight("A");
    // The block is centred vertically on the ellipse centre, with each line taking the height of
    // "A".
    const Double blockTop = dashboard.EllipseCentreYExact() - lineHeight * lines.size() / 2;
    dest->SetForeColor(dashboard.CentralTextColour());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Each line is centred horizontally on its own width.
        const Double left = dashboard.EllipseCentreXExact() - dest.TextWidth(lines[i]) / 2;
        dest.PrintAt(left, blockTop + i * lineHeight, lines[i]);
    }
}

}  // namespace gaugery
