/*
 * Finds and draws a target's radial line on the dial that owns it. TargetAngle maps the target's
 * value through the dial's scale, and TargetLineOf turns that angle into a pivot and an end point
 * from the dial's height and position. DrawTarget then draws the line one of three ways: as a
 * bundle of one-pixel dotted lines for a "Centre Line" when the destination's settings ask for it,
 * as a smooth line on a smooth destination, or as a plain line. Every public function reaches the
 * dial through DialOf, so a target without a dial raises an error before anything is computed or
 * drawn.
 */
#include "gaugery/render/targets.h"

#include <cmath>

#include "gaugery/model/dial.h"
#include "gaugery/model/model_errors.h"
#include "gaugery/render/dial_box.h"
#include "gaugery/render/gauge_angles.h"
#include "gaugery/render/smooth_lines.h"
#include "platform/runtime/numbers.h"

namespace gaugery {

namespace {

constexpr std::string_view kCentreLine = "Centre Line";

std::shared_ptr<clsDial> DialOf(const clsTarget& target) {
    std::shared_ptr<clsDial> dial = target.ParentDial();
    // Without a parent dial there is no scale, height or position to place the target by, so the
    // error is raised before any caller dereferences the pointer.
    if (!dial) RaiseObjectVariableNotSet();
    return dial;
}

void DrawDotted(Destination& dest, const TargetLine& line, Long colour) {
    // The current draw width is reused as the number of one-pixel lines, so a width of 3 gives
    // lines at offsets 0, 1 and -1.
    const Integer lines = dest->DrawWidth();
    dest->SetDrawWidth(1);
    dest->SetDrawStyle(platform::draw_style::kDot);
    for (Long i = 1; i <= lines; ++i) {
        const Double offset = DottedLineOffset(i);
        dest->Line(static_cast<Single>(line.pivotX + offset), static_cast<Single>(line.pivotY),
                   static_cast<Single>(line.endX + offset), static_cast<Single>(line.endY), colour);
    }
    // The solid style and the original width are restored so that later drawing on the same
    // destination keeps its pen.
    dest->SetDrawStyle(platform::draw_style::kSolid);
    dest->SetDrawWidth(lines);
}

}  // namespace

Double TargetAngle(const clsTarget& target) {
    return ScaleAngle(ScaleOf(*DialOf(target)), target.Value());
}

TargetLine TargetLineOf(const clsTarget& target, Double pivotFraction, Double radiusFraction) {
    const std::shared_ptr<clsDial> dial = DialOf(target);
    const Double height = dial->Height();
    TargetLine line;
    line.pivotX = dial->X_Position();
    // The pivot sits pivotFraction of the dial's height below its Y position, horizontally at its
    // X position.
    line.pivotY = height * pivotFraction + dial->Y_Position();
    // The 90 degrees are added before converting to radians, so a target angle of 0 gives cos 0
    // and sin 1: endX equals pivotX and endY is height * radiusFraction * 0.85 less than pivotY.
    const Double theta = (TargetAngle(target) + 90) * platform::kPi / 180;
    line.endX = line.pivotX - height * std::cos(theta) * radiusFraction * 0.85;
    line.endY = line.pivotY - height * std::sin(theta) * radiusFraction * 0.85;
    return line;
}

Long DottedLineOffset(Long line) {
    const Double sign = line % 2 == 0 ? 1 : -1;
    return platform::CLng(sign * platform::Int((line - 1) / 2.0 + 0.5));
}

void DrawTarget(const clsTarget& target, Destination& dest, Double pivotFraction,
                Double radiusFraction) {
    // Dotting needs both an exact match of the description and the destination's setting; any
    // other target is drawn solid.
    const bool dotted = target.Description() == kCentreLine && dest.Settings().DrawCentreLineDotted;
    const TargetLine line = TargetLineOf(target, pivotFraction, radiusFraction);
    // Called before the branches, so DrawDotted reads the draw width as it stands after this call
    // and uses it as its line count.
    DrawWidthForDevice(*DialOf(target), dest, true);
    if (dotted) {
        DrawDotted(dest, line, target.Colour());
    } else if (dest.IsSmooth()) {
        LineGS drawer;
        // The smooth line drawer works in whole pixels, so each end is rounded with CInt.
        drawer.LineGP(dest.Surface(), platform::CInt(line.pivotX), platform::CInt(line.pivotY),
                      platform::CInt(line.endX), platform::CInt(line.endY), target.Colour());
    } else {
        dest->Line(static_cast<Single>(line.pivotX), static_cast<Single>(line.pivotY),
                   static_cast<Single>(line.endX), static_cast<Single>(line.endY), target.Colour());
    }
}

}  // namespace gaugery
