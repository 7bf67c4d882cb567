/*
 * Places dials one by one on the dashboard ellipse. Each LayoutDialOnEllipse call takes the stored
 * ellipse, divides its perimeter equally among the dials and walks from the previous dial's angle
 * by that length. It then sizes the box and keeps it off the side borders. For descriptions above
 * or below, it also moves the box clear of the title and the key band. Calls must go in order: the
 * first passes 0, and each later one passes the angle the call before returned.
 */
#include "gaugery/render/layout_ellipse.h"

#include <algorithm>

#include "gaugery/render/font_attributes.h"
#include "gaugery/render/text_measures.h"
#include "platform/runtime/numbers.h"

namespace gaugery {

namespace {

constexpr Double kWalkStep = 0.001;
// This is not 0 because the next call, given this angle, would otherwise start again at the top.
constexpr Double kFirstDialAngle = 1E-10;

Double HalfRoundedUp(Long length) { return platform::Int(length / 2.0 + 0.5); }

// A dial whose short description stands above or below it moves down when
// that text would reach into the title, then up when it would reach into the
// key band.
void MakeRoomForShortDescription(const clsDashboard& dashboard, clsDial& dial, Destination& dest) {
    const auto lines = static_cast<Double>(SplitAtCrLf(dial.ShortDescription()).size());
    CopyFont(dest.Font(), dial.ShortDescriptionFont());
    const Double block = lines * dest.TextHeight("A");
    const Double halfHeight = HalfRoundedUp(dial.Height());
    // Example: Y 100, height 40 (half 20) and a 30-high block put the text top at 48; under a
    // title bottom of 60, the dial moves to 130.
    if (dial.Y_Position() - halfHeight - block - 2 < dashboard.Title_Y_Bottom()) {
        dial.SetY_Position(platform::CLng(dial.Y_Position() + block));
    }
    const Double keyBandTop = CurrentDrawingArea().height - dashboard.KeyBandHeight();
    if (halfHeight + dial.Y_Position() + block + 2 > keyBandTop) {
        dial.SetY_Position(platform::CLng(dial.Y_Position() - block));
    }
}

}  // namespace

EllipseStep WalkAlongEllipse(const EllipseGeometry& ellipse, Double previousAngle, Double spacing) {
    if (previousAngle == 0) return {kFirstDialAngle, PointOnEllipse(ellipse, 0)};
    EllipseStep step{previousAngle, {}};
    Double walked = 0;
    // Each step's end is the next step's start (the same angle), worked out once.
    bool startKnown = false;
    EllipsePoint next;
    while (walked < spacing) {
        step.point = startKnown ? next : PointOnEllipse(ellipse, step.angle);
        next = PointOnEllipse(ellipse, step.angle + kWalkStep);
        walked += DistanceBetweenPoints(step.point.x, step.point.y, next.x, next.y);
        step.angle += kWalkStep;
        startKnown = true;
    }
    return step;
}

DialSize DialSizeOnEllipse(const EllipseGeometry& ellipse, Double spacing) {
    DialSize size;
    // Example: spacing 168 gives height 100 and width 125 when no limit applies.
    size.height = platform::CLng(spacing / 1.68);
    if (size.height > ellipse.maxDialHeightOnEllipse) {
        size.height = platform::CLng(ellipse.maxDialHeightOnEllipse);
    }
    // A box under the minimum becomes 30 high, not minDialHeight, and the width limit below may
    // cut it again.
    if (size.height < ellipse.minDialHeight) size.height = 30;
    size.width = platform::CLng(size.height * 1.25);
    if (size.width > ellipse.maxDialWidthOnEllipse) {
        size.width = platform::CLng(ellipse.maxDialWidthOnEllipse);
        size.height = platform::CLng(size.width / 1.25);
    }
    return size;
}

Long KeepOffSideBorders(Long x, Long width, Double curveHalfWidth, Double areaWidth) {
    const Double halfWidth = HalfRoundedUp(width);
    // Example: area 800, width 100, curve 5 and x 750 reach 805, past 799, so x becomes 744, whose
    // edge still touches 799.
    if (areaWidth - 1 <= halfWidth + x + curveHalfWidth) x = platform::CLng(x - curveHalfWidth - 1);
    if (x - halfWidth - curveHalfWidth <= 1) x = platform::CLng(curveHalfWidth + x + 1);
    return x;
}

Double CurveHalfWidth(Long height, bool curved, const Destination& dest) {
    if (!curved) return 0;
    const Double atLeast = dest.IsPictureBox() ? 2 : dest.ScreenPixelsInDevice(2);
    // Example: height 45 gives 3, which is raised to two screen pixels' worth when that is more.
    return std::max(platform::Int(height / 15.0), atLeast);
}

Double LayoutDialOnEllipse(clsDashboard& dashboard, clsDial& dial, Integer /*dialNumber*/,
                           Integer totalDials, Double previousAngle, Destination& dest) {
    const EllipseGeometry ellipse = StoredEllipse(dashboard);
    const Double spacing = platform::Divide(ellipse.perimeter, totalDials);
    const EllipseStep step = WalkAlongEllipse(ellipse, previousAngle, spacing);
    dial.SetAngle(step.angle);
    dial.SetX_Position(platform::CLng(step.point.x));
    dial.SetY_Position(platform::CLng(step.point.y));
    const DialSize size = DialSizeOnEllipse(ellipse, spacing);
    dial.SetHeight(size.height);
    dial.SetWidth(size.width);
    // This reads the height just set, so the size must be set before the curve and the border
    // nudge.
    const Double curve = CurveHalfWidth(dial.Height(), dest.Settings().CurvedEdges, dest);
    dial.SetX_Position(
        KeepOffSideBorders(dial.X_Position(), dial.Width(), curve, CurrentDrawingArea().width));
    if (dial.ShortDescriptionPositionMode() == ShortDescriptionPositionModes::AboveBelowDial) {
        MakeRoomForShortDescription(dashboard, dial, dest);
    }
    return step.angle;
}

}  // namespace gaugery
