/*
 * Draws, for one dial of an elliptical dashboard, the mark and the optional short-description
 * label, placing points along the dial's angle at radii that are fractions of the drawing area.
 * DrawDialCentralLabel sets the short-description font and draws the mark through DrawMark. Only
 * when central auto-fit is off does it also call DrawLabelText, which stores the label's position
 * and size on the dial. Each solid fill ends by returning the fill style to transparent, and the
 * draw width is left at 1.
 */
#include "gaugery/render/centre_labels.h"

#include <cmath>
#include <string>
#include <vector>

#include "gaugery/render/ellipse_geometry.h"
#include "gaugery/render/font_attributes.h"
#include "gaugery/render/short_descriptions.h"
#include "gaugery/render/smooth_lines.h"
#include "gaugery/render/text_measures.h"
#include "gaugery/render/triangles.h"
#include "platform/runtime/numbers.h"

namespace gaugery {

namespace {

using platform::CLng;
using platform::kPi;

Single S(Double v) { return static_cast<Single>(v); }

struct Pt {
    Long x = 0;
    Long y = 0;
};

// The point at radii (rx, ry) in the dial's direction, rounded.
Pt At(const EllipseGeometry& e, Double angle, Double rx, Double ry) {
    return {CLng(EllipsePointX(e, angle, ry, rx)), CLng(EllipsePointY(e, angle, ry, rx))};
}

// Saves the caller's draw width, fills the triangle with a 1-pixel pen, then restores that width.
void DrawLabelArrow(Destination& dest, Pt tip, Pt c1, Pt c2, Long colour) {
    const Integer width = dest->DrawWidth();
    dest->SetDrawWidth(1);
    dest->SetFillStyle(platform::fill_style::kSolid);
    dest->SetFillColor(colour);
    dest->SetForeColor(colour);
    DrawFilledTriangle(dest, S(tip.x), S(tip.y), S(c1.x), S(c1.y), S(c2.x), S(c2.y), true);
    dest->SetFillStyle(platform::fill_style::kTransparent);
    dest->SetDrawWidth(width);
}

// Fills the quadrilateral around segment a–b, offset by plus and minus half at each end, so half
// is the band's half-thickness vector.
void DrawBand(Destination& dest, Pt a, Pt b, Pt half, Long colour) {
    dest->SetFillStyle(platform::fill_style::kSolid);
    dest->SetFillColor(colour);
    dest->SetForeColor(colour);
    DrawLabelTriangle(dest, S(a.x - half.x), S(a.y - half.y), S(a.x + half.x), S(a.y + half.y),
                      S(b.x + half.x), S(b.y + half.y), S(b.x - half.x), S(b.y - half.y));
    dest->SetFillStyle(platform::fill_style::kTransparent);
}

// Snaps a coordinate within 2 units of the centre onto the rounded centre; e.g. 101 against a
// centre of 100.4 becomes 100, so a near-axis line comes out exactly straight.
Long Straightened(Long value, Double centre) {
    return std::abs(value - centre) <= 2 ? CLng(centre) : value;
}

void DrawMark(const EllipseGeometry& e, Destination& dest, const clsDial& dial, Long colour,
              Double W, Double H) {
    const Double angle = dial.Angle();
    const Double p = dest.PixelsPerInchX();
    Pt a = At(e, angle, W * 0.1 * 0.3, H * 0.1 * 0.3);
    // Band thickness scales with resolution: at 96 pixels per inch, s is CLng(12.3) = 12, and at
    // angle 0 half is {6, 0}.
    const Long s = CLng(p / 7.8);
    const Pt half{CLng(std::cos(angle) * s / 2), CLng(std::sin(angle) * s / 2)};
    // A significant dial's band stops short of the disc edge (0.35 against 0.5 of the 0.34
    // radius). The arrow head covers the gap; its base is 1.5 times the band's width and its tip
    // lies ppi/17 beyond the edge.
    if (dial.Significant() != 0) {
        const Pt b = At(e, angle, W * 0.34 * 0.35, H * 0.34 * 0.35);
        DrawBand(dest, a, b, half, colour);
        const Double reach = 0.5 * p / 8.5;
        const Pt tip = At(e, angle, W * 0.34 * 0.5 + reach, H * 0.34 * 0.5 + reach);
        const Pt d{CLng(1.5 * half.x), CLng(1.5 * half.y)};
        DrawLabelArrow(dest, tip, {b.x + d.x, b.y + d.y}, {b.x - d.x, b.y - d.y},
                       dial.SignificanceColour());
        return;
    }
    Pt b = At(e, angle, W * 0.34 * 0.5, H * 0.34 * 0.5);
    if (dest.IsSmooth()) {
        dest->SetDrawWidth(1);
        DrawBand(dest, a, b, half, colour);
        // The cap radius equals the length of half, e.g. half {6, 0} gives sqrt(144)/2 = 6,
        // matching the band's half-thickness.
        const Integer r =
            platform::CInt(std::sqrt(4.0 * half.x * half.x + 4.0 * half.y * half.y) / 2);
        dest->SetFillStyle(platform::fill_style::kSolid);
        dest->SetFillColor(colour);
        dest->Circle(S(b.x), S(b.y), S(r), colour);
        dest->SetFillStyle(platform::fill_style::kTransparent);
        LineGS().CircleGP(dest.Surface(), b.x, b.y, r, r, colour, 2);
        return;
    }
    // Without smooth lines, both ends are snapped and then joined by one line with a pen ppi/8.5
    // wide.
    b = {Straightened(b.x, e.centreX), Straightened(b.y, e.centreY)};
    a = {Straightened(a.x, e.centreX), Straightened(a.y, e.centreY)};
    dest->SetDrawWidth(platform::CInt(p / 8.5));
    dest->Line(S(a.x), S(a.y), S(b.x), S(b.y), colour);
}

void DrawLabelText(const EllipseGeometry& e, Destination& dest, clsDial& dial, Long colour,
                   Double W, Double H) {
    // This pen width also pushes the text radii outwards by that width beyond the disc's edge.
    dest->SetDrawWidth(platform::CInt(dest.PixelsPerInchX() / 8.5));
    const Double w = dest->DrawWidth();
    const Double rtx = W * 0.34 * 0.5 + w;
    const Double rty = H * 0.34 * 0.5 + w;
    CopyFont(dest.Font(), dial.ShortDescriptionFont());
    dest->SetForeColor(colour);
    const Double angle = dial.Angle();
    const Double ex = EllipsePointX(e, angle, rty, rtx);
    const Double ey = EllipsePointY(e, angle, rty, rtx);
    const std::string& text = dial.ShortDescription();
    const LabelPosition at = CentralLabelTextPosition(
        angle, ex, ey, dest.TextWidth(text), dest.TextHeight(text), e.centreX, e.centreY, rty);
    // The position is computed either way, but the text and its stored bounds are written only in
    // EndOfCentralLine mode with name drawing on.
    if (dial.ShortDescriptionPositionMode() != ShortDescriptionPositionModes::EndOfCentralLine ||
        !dial.blnDrawNameShortDescription) {
        return;
    }
    const Long sx = CLng(at.x);
    const Long sy = CLng(at.y);
    const std::vector<std::string> lines = SplitAtCrLf(text);
    const LabelSize size = MeasureLabel(lines, dest);
    dial.SetShortDescriptionX(sx);
    dial.SetShortDescriptionY(sy);
    dial.SetShortDescriptionWidth(size.width);
    dial.SetShortDescriptionHeight(size.height);
    // Lines step down by the height of "A", not by each line's own height.
    const Single lineHeight = dest.TextHeight("A");
    for (std::size_t i = 0; i < lines.size(); ++i) {
        dest.PrintAt(sx, sy + static_cast<Double>(i) * lineHeight, lines[i]);
    }
}

}  // namespace

LabelPosition CentralLabelTextPosition(Double angle, Double ex, Double ey, Double tw, Double th,
                                       Double cx, Double cy, Double rty) {
    const auto degrees = [](Double k) { return k * kPi / 180; };
    LabelPosition at;
    // The rules are tested in order, and a later match overrides an earlier one. Between 5° and
    // 175° the text starts at the mark's end; beyond 180° it ends there; near 180° it is centred
    // at cy + rty; below 5° it ends at cy - rty. E.g. 90° gives {ex, ey - th/2}.
    if (angle >= degrees(5) && angle <= degrees(175)) at = {ex, ey - th / 2};
    if (angle > degrees(180)) at = {ex - tw, ey - th / 2};
    if (angle > degrees(175) && angle < degrees(185)) at = {cx - tw / 2, cy + rty};
    if (angle < degrees(5)) at = {cx - tw / 2, cy - rty - th};
    return at;
}

void DrawDialCentralLabel(clsDashboard& dashboard, Destination& dest, clsBusinessObjective& group,
                          clsDial& dial) {
    const EllipseGeometry e = StoredEllipse(dashboard);
    const Double W = CurrentDrawingArea().width;
    const Double H = CurrentDrawingArea().height;
    CopyFont(dest.Font(), dial.ShortDescriptionFont());
    DrawMark(e, dest, dial, group.Colour(), W, H);
    // Without this flag, only the mark is drawn for the dial here.
    if (dashboard.blnDoNotUseCentralAutoFitForDialNames) {
        DrawLabelText(e, dest, dial, group.Colour(), W, H);
    }
    dest->SetDrawWidth(1);
}

}  // namespace gaugery
