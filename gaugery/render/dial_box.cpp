/*
 * Draws one dial of a dashboard: its box, then its description, gauge and indicator row. DrawDial
 * first sets the pen width for the device and records where the dial stands against the
 * dashboard's centre. It can then shrink the box for the short description, choose the outline
 * colour and store the gauge proportions that the later drawing reads. DrawDialBody fills and
 * outlines the box, with rounded or square ends. On a picture box it then reads pixels back to
 * repaint leftover corner pixels in the dashboard's background.
 */
#include "gaugery/render/dial_box.h"

#include <array>
#include <cmath>
#include <numbers>

#include "gaugery/model/business_objective.h"
#include "gaugery/model/model_errors.h"
#include "gaugery/render/description_text.h"
#include "gaugery/render/font_attributes.h"
#include "gaugery/render/gauge.h"
#include "gaugery/render/indicators.h"
#include "gaugery/render/layout_ellipse.h"
#include "gaugery/render/shapes.h"
#include "gaugery/render/smooth_lines.h"
#include "gaugery/render/text_measures.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"

namespace gaugery {

namespace {

using platform::CLng;

constexpr Single kHalfTurn = static_cast<Single>(std::numbers::pi);

// The box's edges: Width and Height halved towards zero about the centre.
struct BoxEdges {
    Long left, right, top, bottom, halfHeight;
};

// Integer halving rounds toward zero, so an odd Width of 101 gives edges 50 either side of
// X_Position, and the box is one unit narrower than Width.
BoxEdges EdgesOf(const clsDial& dial) {
    const Long halfWidth = dial.Width() / 2;
    const Long halfHeight = dial.Height() / 2;
    return {dial.X_Position() - halfWidth, dial.X_Position() + halfWidth,
            dial.Y_Position() - halfHeight, dial.Y_Position() + halfHeight, halfHeight};
}

// Where the dial stands against the dashboard's centre.
void PlaceAgainstCentre(clsDial& dial, const clsDashboard& dashboard) {
    // Screen y grows downward, so "above" means a smaller Y_Position than the ellipse centre.
    dial.SetRightOfCentre(dial.X_Position() > dashboard.EllipseCentreX());
    dial.SetAboveCentre(dial.Y_Position() < dashboard.EllipseCentreY());
    // The flag is only ever set to true here; a dial more than 2 units off the centre line keeps
    // whatever value the flag already held.
    if (std::abs(static_cast<Double>(dial.X_Position()) - dashboard.EllipseCentreX()) <= 2) {
        dial.SetOnVerticalCentreLine(true);
    }
}

// The box gives up the short description's height on its side away from the
// dashboard centre.
void ShrinkForShortDescription(clsDial& dial, Destination& dest) {
    // Each CR LF-separated line of the short description costs one height of "A" in its font. For
    // example, 2 lines at 120 units each give room 240.
    const auto lines = static_cast<Double>(SplitAtCrLf(dial.ShortDescription()).size());
    CopyFont(dest.Font(), dial.ShortDescriptionFont());
    const Long room = CLng(dest.TextHeight("A") * lines);
    // PlaceAgainstCentre must already have run. Moving the centre by half the room toward the
    // dashboard centre, and cutting Height by the whole room, keeps the edge nearer the centre
    // fixed. For example, Y 1000 and Height 600 with room 100 become Y 1050 and Height 500: the
    // top moves from 700 to 800 and the bottom stays at 1300.
    const Double shift = dial.AboveCentre() ? room / 2.0 : -room / 2.0;
    dial.SetY_Position(CLng(dial.Y_Position() + shift));
    dial.SetHeight(CLng(static_cast<Double>(dial.Height()) - room));
}

// The two filled end ellipses of a rounded box, in the dial's background.
void FillRoundedEnds(const clsDial& dial, const BoxEdges& box, Double curve, Destination& dest) {
    // The pen width and fill style are restored afterwards, so the caller's outline width survives
    // this fill.
    const Integer width = dest->DrawWidth();
    dest->SetDrawWidth(1);
    dest->SetFillStyle(platform::fill_style::kSolid);
    dest->SetFillColor(dial.InheritedDialBackColour());
    // Each ellipse is centred on a box edge, with half-width `curve`. The box fill that follows
    // covers the inner halves, leaving only rounded caps outside the rectangle.
    for (const Long x : {box.left, box.right}) {
        DrawEllipse(dest, x, dial.Y_Position(), curve, box.halfHeight,
                    dial.InheritedDialBackColour());
    }
    dest->SetFillStyle(platform::fill_style::kTransparent);
    dest->SetDrawWidth(width);
}

// The outer halves of the end ellipses, smooth (two pixels thick) or plain.
void OutlineRoundedEnds(const clsDial& dial, const BoxEdges& box, Double curve, Destination& dest) {
    const Long colour = dial.SignificanceColour();
    if (dest.IsSmooth()) {
        // Two one-pixel arcs, one pixel apart and moving outward, give the two-pixel smooth
        // outline.
        LineGS drawer;
        const Long radius = CLng(curve);
        for (const Long x : {box.left, box.left - 1}) {
            drawer.ArcGP(dest.Surface(), x, dial.Y_Position(), radius, box.halfHeight, 180, 360,
                         colour, 1);
        }
        for (const Long x : {box.right, box.right + 1}) {
            drawer.ArcGP(dest.Surface(), x, dial.Y_Position(), radius, box.halfHeight, 0, 180,
                         colour, 1);
        }
        return;
    }
    // The left arc runs from a quarter turn to three quarters, which is the left half. The right
    // arc runs from three quarters round through zero to a quarter, which is the right half.
    DrawEllipseArc(dest, box.left, dial.Y_Position(), curve, box.halfHeight, colour, kHalfTurn / 2,
                   3 * kHalfTurn / 2);
    DrawEllipseArc(dest, box.right, dial.Y_Position(), curve, box.halfHeight, colour,
                   3 * kHalfTurn / 2, kHalfTurn / 2);
}

void OutlineRectangle(const clsDial& dial, const clsDashboard& dashboard, const BoxEdges& box,
                      Destination& dest) {
    const Long colour = dial.SignificanceColour();
    // Line sets the current point, and each LineTo continues from it to close the rectangle.
    dest->Line(box.left, box.top, box.left, box.bottom, colour);
    dest->LineTo(box.right, box.bottom, colour);
    dest->LineTo(box.right, box.top, colour);
    dest->LineTo(box.left, box.top, colour);
    // Only a picture box gets these two corner pixels reset to the dashboard's background.
    if (!dest.IsPictureBox()) return;
    const Integer width = dest->DrawWidth();
    dest->SetDrawWidth(1);
    dest->PSet(box.left - 1, box.bottom, dashboard.BackColour());
    dest->PSet(box.right, box.bottom, dashboard.BackColour());
    dest->SetDrawWidth(width);
}

// Pixels above the top corners still in the dial's background take the
// dashboard's background.
void CleanTopCorners(const clsDial& dial, const clsDashboard& dashboard, const BoxEdges& box,
                     Destination& dest) {
    const Integer width = dest->DrawWidth();
    dest->SetDrawWidth(1);
    // Two pixel columns at each top corner, on the row just above the top edge. Point reads a
    // pixel back, which is why this runs only on a picture box.
    const std::array<Long, 4> columns{box.left, box.left - 1, box.right, box.right - 1};
    for (const Long x : columns) {
        const auto sx = static_cast<Single>(x);
        const auto sy = static_cast<Single>(box.top - 1);
        if (dest->Point(sx, sy) == dial.InheritedDialBackColour()) {
            dest->PSet(sx, sy, dashboard.BackColour());
        }
    }
    dest->SetDrawWidth(width);
}

}  // namespace

Long LineWidthForDevice(Long dialWidth, Double areaWidth, Long pixelsPerInch) {
    Long pixels = 1;
    if (areaWidth != 0) {
        // For example, dialWidth 1000, area width 6000 and 96 ppi give 15000 / 6000 x 1.6 = 4
        // pixels.
        const Double widthTimes15 = CLng(static_cast<Double>(dialWidth) * 15);
        pixels = CLng((widthTimes15 / areaWidth) * (pixelsPerInch / 60.0));
    }
    // Continuing the example: 4 / 96 ≈ 0.042 inch is over the cap, so pixels becomes CLng(1.92) =
    // 2.
    if (static_cast<Double>(pixels) / pixelsPerInch > 0.02) pixels = CLng(0.02 * pixelsPerInch);
    if (pixels < 1) pixels = 1;
    return pixels;
}

void DrawWidthForDevice(clsDial& dial, Destination& dest, bool atLeastTwo) {
    dial.SetLineWidthPixels(
        LineWidthForDevice(dial.Width(), CurrentDrawingArea().width, dest.PixelsPerInchX()));
    dest->SetDrawWidth(platform::CInt(dial.LineWidthPixels()));
    if (atLeastTwo && dest->DrawWidth() == 1) dest->SetDrawWidth(2);
}

GaugeFractions ComputeGaugeFractions(bool hasDescription, bool hideValues, bool hideIndicators,
                                     bool dashboardHidesValues) {
    GaugeFractions f;
    // The gauge radius is capped before the indicator growth is added, so it can end above 0.65.
    // For example, with no description and values hidden, 0.28 + 0.45 = 0.73 is capped to 0.65;
    // hidden indicators with dashboard values hidden then add 0.04, giving 0.69.
    f.descriptionTop = hasDescription ? 0.1 : 0.28;
    f.gaugeRadius = f.descriptionTop + (hideValues ? 0.45 : 0.25);
    if (f.gaugeRadius > 0.65) f.gaugeRadius = 0.65;
    if (hideIndicators) {
        const Double growth = dashboardHidesValues ? 0.12 / 3 : 0.12;
        f.descriptionTop += growth;
        f.gaugeRadius += growth;
    }
    return f;
}

Long SignificanceColourFor(const clsDial& dial) {
    switch (dial.Significant()) {
        case 1:
            return dial.InheritedPositiveShiftColour();
        case -1:
            return dial.InheritedNegativeShiftColour();
        default:
            return dial.InheritedNoShiftColour();
    }
}

std::shared_ptr<clsDashboard> DashboardOfDial(const clsDial& dial) {
    const auto group = dial.ParentObjective();
    std::shared_ptr<clsDashboard> dashboard = group ? group->ParentDashboard() : nullptr;
    if (!dashboard) RaiseObjectVariableNotSet();
    return dashboard;
}

void DrawDial(clsDial& dial, Destination& dest) {
    // Raises error 91 before anything is drawn when the dial has no dashboard.
    const std::shared_ptr<clsDashboard> dashboard = DashboardOfDial(dial);
    DrawWidthForDevice(dial, dest, false);
    PlaceAgainstCentre(dial, *dashboard);
    // Shrink reads AboveCentre, so PlaceAgainstCentre has to come first.
    if (dial.Shrink()) ShrinkForShortDescription(dial, dest);
    dial.SetSignificanceColour(SignificanceColourFor(dial));
    const GaugeFractions fractions = ComputeGaugeFractions(
        !platform::Trim(dial.Description()).empty(), dial.InheritedHideValues(),
        dial.HideIndicators(), dashboard->HideValues());
    // Stored on the dial for DrawDescriptionText and DrawGauge to read.
    dial.SetDescriptionTopFraction(fractions.descriptionTop);
    dial.SetGaugeRadiusFraction(fractions.gaugeRadius);
    if (dial.blnDrawBox) DrawDialBody(dial, *dashboard, dest);
    // A dial drawn without its gauge inside the box stops after the box.
    if (!dial.blnDrawGaugeInsideBox) return;
    DrawDescriptionText(dial, dest);
    DrawGauge(dial, dest);
    if (!dial.HideIndicators()) DrawIndicators(dial, dest);
}

void DrawDialBody(clsDial& dial, const clsDashboard& dashboard, Destination& dest) {
    const bool curved = dest.Settings().CurvedEdges && !dashboard.TileMode();
    const BoxEdges box = EdgesOf(dial);
    // Rounded ends are drawn in order: the filled end ellipses, then the box fill over their inner
    // halves, then the outlines on top.
    const Double curve = static_cast<Single>(CurveHalfWidth(dial.Height(), curved, dest));
    if (curved) FillRoundedEnds(dial, box, curve, dest);
    dest->Line(box.left, box.top, box.right, box.bottom, dial.InheritedDialBackColour(),
               platform::LineShape::kFilledBox);
    if (curved) {
        OutlineRoundedEnds(dial, box, curve, dest);
        dest->Line(box.left, box.bottom, box.right, box.bottom, dial.SignificanceColour());
        dest->Line(box.left, box.top, box.right, box.top, dial.SignificanceColour());
    } else {
        OutlineRectangle(dial, dashboard, box, dest);
    }
    // Runs after either outline, so it also cleans round the rounded ends.
    if (dest.IsPictureBox()) CleanTopCorners(dial, dashboard, box, dest);
}

}  // namespace gaugery
