/*
 * Draws one dial as a gauge: a sector from −60 to +60 degrees about a pivot, a grey band between
 * the limits, a needle to the value, the limit and value texts above the arc, and optional guide
 * lines, markers and targets. DrawGauge first lets MakeRoom reduce the dial's GaugeRadiusFraction
 * so the value texts fit above the arc. It then builds one GaugeFrame of pivot, radius, angles and
 * points that every later step reads. When the scale's limits are equal, a flat gauge without a
 * scale is drawn instead. Gauge angles are degrees clockwise from straight up, and PlatformAngle
 * turns them into the surface's angles from 3 o'clock.
 */
#include "gaugery/render/gauge.h"

#include <cmath>
#include <string>

#include "gaugery/render/colour_shading.h"
#include "gaugery/render/dial_box.h"
#include "gaugery/render/font_attributes.h"
#include "gaugery/render/shapes.h"
#include "gaugery/render/smooth_lines.h"
#include "gaugery/render/targets.h"
#include "gaugery/render/triangles.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"

namespace gaugery {

namespace {

using platform::CInt;
using platform::CLng;
using platform::Int;
using platform::kPi;

constexpr Long kBlack = 0x000000;
constexpr Long kWhite = 0xFFFFFF;
constexpr Long kLimitBandGrey = 0xC0C0C0;

// The working values of one gauge drawing.
struct GaugeFrame {
    GaugePoint pivot;
    Double radius = 0;
    // These are the arc ends at −60 and +60 degrees and the points of the arc at each limit's
    // angle.
    GaugePoint endLeft, endRight, markLcl, markUcl;
    Double valueAngle = 0, lclAngle = 0, uclAngle = 0;
    Single letterShare = 1;  // r: the part of a line's height its letters take
    // Set when MakeRoom finds no room; then neither guide lines nor value texts are drawn.
    bool noRoom = false;
    bool flat = false;  // LCL = UCL: no scale
};

// The limit text and mark drawn on each side.
struct LimitSides {
    std::string leftText, rightText;
    GaugePoint leftMark, rightMark;
};

// Degrees counter-clockwise from 3 o'clock as the surface's radians.
Single PlatformRadians(Double degrees) { return static_cast<Single>(degrees * kPi / 180); }

// The platform angle of a gauge angle.
Single PlatformAngle(Double gaugeAngle) { return PlatformRadians(90 - gaugeAngle); }

// Int rounds down, so adding 0.5 rounds half up: 2.5 becomes 3 and −2.5 becomes −2.
GaugePoint Rounded(const GaugePoint& p) { return {Int(p.x + 0.5), Int(p.y + 0.5)}; }

GaugeFrame FrameOf(const clsDial& dial, Single letterShare, bool noRoom, bool smooth) {
    GaugeFrame f;
    const GaugeScale scale = ScaleOf(dial);
    const Double height = dial.Height();
    const Double fraction = dial.GaugeRadiusFraction();
    // Y_Position is the dial's centre, so the pivot lies DescriptionTopFraction of the height
    // below it, rounded half up.
    f.pivot = {static_cast<Double>(dial.X_Position()),
               Int(height * dial.DescriptionTopFraction() + dial.Y_Position() + 0.5)};
    f.radius = height * fraction;
    f.valueAngle = ValueAngle(scale);
    f.lclAngle = LCLAngle(scale);
    f.uclAngle = UCLAngle(scale);
    auto at = [&](Double angle) {
        return PointAtGaugeAngle(f.pivot.x, f.pivot.y, height, fraction, angle);
    };
    f.endLeft = at(-60);
    f.endRight = at(60);
    f.markLcl = at(f.lclAngle);
    f.markUcl = at(f.uclAngle);
    f.letterShare = letterShare;
    f.noRoom = noRoom;
    f.flat = scale.lcl == scale.ucl;
    // Only the antialiased path works in whole pixels, so its points are rounded once here for all
    // of its lines.
    if (smooth && !f.flat) {
        f.pivot = Rounded(f.pivot);
        f.endLeft = Rounded(f.endLeft);
        f.endRight = Rounded(f.endRight);
        f.markLcl = Rounded(f.markLcl);
        f.markUcl = Rounded(f.markUcl);
    }
    return f;
}

LimitSides SidesOf(const clsDial& dial, const GaugeFrame& f) {
    // The limit with the smaller angle goes on the left, so when UCL's angle is smaller, UCL's
    // text and mark take the left side.
    if (f.lclAngle < f.uclAngle) {
        return {dial.strLCLText(), dial.strUCLText(), f.markLcl, f.markUcl};
    }
    return {dial.strUCLText(), dial.strLCLText(), f.markUcl, f.markLcl};
}

// Fits the dial font to the free height above the arc (x 1.6 when only one
// line is needed) and records it as DialValueFontUsed.
void SetValueFont(clsDial& dial, Destination& dest, const GaugeFrame& f, Double factor) {
    // Since Y_Position is the centre, this is the distance from the dial's top edge down to the
    // top of the arc.
    const Double free = (f.pivot.y - dial.Y_Position()) + dial.Height() / 2.0 - f.radius;
    SetFontAttributes("A", dest, dial.InheritedDialFont(), 0, free / 1.7 * factor,
                      dial.InheritedMinDialValueFontSize(), f.letterShare);
    // This relies on CopyFont writing into the font object that this handle shares with the dial,
    // so DialValueFontUsed takes the fitted attributes.
    platform::FontHandle used = dial.DialValueFontUsed();
    CopyFont(used, dest.Font());
}

// Half the leading above the letters of a text line of this height.
Double HalfLeading(Double textHeight, Single letterShare) {
    // Example: a 20-pixel line with a share of 0.8 gives Int(2) = 2.
    return Int(textHeight * (1 - letterShare) / 2);
}

// Example: a 210-wide dial gives 100, which keeps the texts just inside its edges.
Double HalfWidthInside(const clsDial& dial) { return dial.Width() / 2.1; }

bool MakeRoom(clsDial& dial, Destination& dest, Single letterShare) {
    // With no minimum size, or with values hidden, the radius fraction is left alone and there is
    // always room.
    if (dial.InheritedMinDialValueFontSize() == 0 || dial.InheritedHideValues()) return false;
    // Limits of 0.1 never fit, so the font ends at its last step and is then raised to the minimum
    // size. The height measured is therefore that of the smallest allowed value font.
    SetFontAttributes("A", dest, dial.InheritedDialFont(), 0.1, 0.1,
                      dial.InheritedMinDialValueFontSize(), letterShare);
    // Two lines (limits and value) are needed when the limits differ, and one when only the value
    // shows.
    const Single lines = dial.LCL() != dial.UCL() ? 2 : 1;
    const Integer textHeight = CInt(Int(dest.TextHeight("A") * lines * letterShare));
    const GaugeRoom room = RoomForValueTexts(dial.DescriptionTopFraction(),
                                             dial.GaugeRadiusFraction(), dial.Height(), textHeight);
    // The fraction is stored in the dial, so FrameOf, DrawNeedle and the targets all use the
    // reduced radius.
    dial.SetGaugeRadiusFraction(room.radiusFraction);
    return room.noRoom;
}

// One side's guide: pivot to the text level through the mark, then along the
// level under the limit text, each end pixel set.
void DrawGuide(Destination& dest, const GaugeFrame& f, const GaugePoint& mark, Double levelY,
               Double textFrom, Double textTo, Long colour) {
    const Double x = GuideLineX(f.pivot, mark, levelY);
    const auto y = static_cast<Single>(levelY);
    dest->Line(static_cast<Single>(f.pivot.x), static_cast<Single>(f.pivot.y),
               static_cast<Single>(x), y, colour);
    dest->LineTo(static_cast<Single>(textFrom), y, colour);
    dest->PSet(static_cast<Single>(textFrom), y, colour);
    dest->LineTo(static_cast<Single>(textTo), y, colour);
    dest->PSet(static_cast<Single>(textTo), y, colour);
}

void DrawGuideLines(clsDial& dial, Destination& dest, const GaugeFrame& f) {
    dest->SetDrawWidth(1);
    if (dial.InheritedHideValues() || f.noRoom) return;
    dest->SetForeColor(kBlack);
    SetValueFont(dial, dest, f, 1);
    // top is the dial's upper edge. levelY lies about 80 % down the limit text line, which
    // DrawValueTexts prints at top minus the half leading, so the guide runs under its letters.
    const Double top = dial.Y_Position() - Int(dial.Height() * 0.5 + 0.5);
    const Double uclHeight = dest.TextHeight(dial.strUCLText());
    const Double levelY = top - HalfLeading(uclHeight, f.letterShare) + Int(uclHeight * 0.8 + 0.5);
    const LimitSides sides = SidesOf(dial, f);
    const Long colour = DarkenColour(dial.InheritedDialBackColour(), 0.1f);
    const Double inside = HalfWidthInside(dial);
    const Double left = dial.X_Position() - inside;
    const Double right = dial.X_Position() + inside;
    // The left guide runs from the inner left edge to the end of the left text, and the right one
    // from the start of the right text to the inner right edge.
    DrawGuide(dest, f, sides.leftMark, levelY, left, left + dest.TextWidth(sides.leftText), colour);
    DrawGuide(dest, f, sides.rightMark, levelY, right - dest.TextWidth(sides.rightText), right,
              colour);
}

void SmoothFaceLines(const clsDial& dial, Destination& dest, const GaugeFrame& f) {
    LineGS drawer;
    const Integer px = CInt(f.pivot.x);
    const Integer py = CInt(f.pivot.y);
    // Draws antialiased radii from the pivot to both arc ends and both limit marks.
    for (const GaugePoint& to : {f.endRight, f.endLeft, f.markUcl, f.markLcl}) {
        drawer.LineGP(dest.Surface(), px, py, CInt(to.x), CInt(to.y), kBlack);
    }
    dest->SetDrawWidth(2);
    // Paints a 2-pixel band in the back colour just outside the radius, from 29.4 to 153 degrees,
    // a little wider than the 30 to 150 degrees of the arc ends.
    DrawEllipseArc(dest, f.pivot.x, f.pivot.y, f.radius + 2, f.radius + 2,
                   dial.InheritedDialBackColour(), PlatformRadians(0.98 * 30),
                   PlatformRadians(1.02 * 150));
    dest->SetDrawWidth(1);
    const Long cx = CLng(f.pivot.x);
    const Long cy = CLng(f.pivot.y);
    const Long radius = CLng(f.radius);
    // The scale arc is drawn twice, one pixel apart vertically, giving a two-pixel antialiased
    // line.
    drawer.ArcGP(dest.Surface(), cx, cy, radius, radius, -60, 60, kBlack, 1);
    drawer.ArcGP(dest.Surface(), cx, cy - 1, radius, radius, -60, 60, kBlack, 1);
}

// The sector outline, the grey band between the limits and, when smooth, the
// antialiased radii and scale arc.
void DrawFace(clsDial& dial, Destination& dest, const GaugeFrame& f) {
    DrawWidthForDevice(dial, dest, false);
    const bool smooth = dest.IsSmooth();
    Long outline = kBlack;
    if (smooth) {
        dest->SetDrawWidth(1);
        // When smooth, the plain sector is outlined in white and SmoothFaceLines draws the visible
        // outline on top.
        outline = kWhite;
    }
    // Gauge angles 60 and −60 are platform angles 30 and 150 degrees; they are passed negated, as
    // DrawFlatGauge does for its sector.
    DrawEllipseArc(dest, f.pivot.x, f.pivot.y, f.radius, f.radius, outline, -PlatformAngle(60),
                   -PlatformAngle(-60));
    dest->SetFillStyle(platform::fill_style::kSolid);
    dest->SetFillColor(kLimitBandGrey);
    if (smooth) outline = kLimitBandGrey;
    // Example: LCL at −30 and UCL at 30 become 120 and 60 degrees, so the band fills from 60 to
    // 120 whichever limit is larger.
    Single from = std::min(PlatformAngle(f.lclAngle), PlatformAngle(f.uclAngle));
    const Single to = std::max(PlatformAngle(f.lclAngle), PlatformAngle(f.uclAngle));
    // Smooth drawing starts the band 1 % lower in angle, reaching slightly further to the right.
    if (smooth) from = from * 0.99f;
    DrawEllipseArc(dest, f.pivot.x, f.pivot.y, f.radius, f.radius, outline, -from, -to);
    dest->SetFillStyle(platform::fill_style::kTransparent);
    if (smooth) SmoothFaceLines(dial, dest, f);
}

GaugePoint DrawNeedle(clsDial& dial, Destination& dest, const GaugeFrame& f) {
    const Double height = dial.Height();
    // The tip comes from the fraction MakeRoom has already updated, so it ends on the arc of
    // radius f.radius.
    const GaugePoint tip =
        PointAtGaugeAngle(f.pivot.x, f.pivot.y, height, dial.GaugeRadiusFraction(), f.valueAngle);
    // The barbs are placed from the direction at right angles to the needle.
    const GaugePoint barb1 = NeedleBarb(true, f.valueAngle + 90, tip, height);
    const GaugePoint barb2 = NeedleBarb(false, f.valueAngle + 90, tip, height);
    DrawWidthForDevice(dial, dest, true);
    // The tip is returned even when no arrow is shown, because DrawValueTexts centres the value on
    // it.
    if (dial.blnShowArrowInDial()) {
        const Long colour = dial.SignificanceColour();
        if (dest.IsSmooth()) {
            LineGS drawer;
            drawer.LineGP(dest.Surface(), CInt(f.pivot.x), CInt(f.pivot.y), CInt(tip.x),
                          CInt(tip.y), colour);
        } else {
            dest->Line(static_cast<Single>(f.pivot.x), static_cast<Single>(f.pivot.y),
                       static_cast<Single>(tip.x), static_cast<Single>(tip.y), colour);
        }
        dest->SetDrawWidth(1);
        dest->SetFillStyle(platform::fill_style::kSolid);
        dest->SetForeColor(colour);
        dest->SetFillColor(colour);
        DrawFilledTriangle(dest, static_cast<Single>(tip.x), static_cast<Single>(tip.y),
                           static_cast<Single>(barb1.x), static_cast<Single>(barb1.y),
                           static_cast<Single>(barb2.x), static_cast<Single>(barb2.y), true);
    }
    // The plain width and a transparent fill are restored for the markers, texts and targets that
    // follow.
    DrawWidthForDevice(dial, dest, false);
    dest->SetFillStyle(platform::fill_style::kTransparent);
    return tip;
}

// Without a scale: a black 60-degree sector and a black needle straight up
// with an open head.
GaugePoint DrawFlatGauge(const clsDial& dial, Destination& dest, const GaugeFrame& f) {
    // Gauge angles −30 to 30 are platform angles 60 to 120, giving a 60-degree sector centred
    // straight up.
    DrawEllipseArc(dest, f.pivot.x, f.pivot.y, f.radius, f.radius, kBlack, -PlatformAngle(30),
                   -PlatformAngle(-30));
    const GaugePoint tip{f.pivot.x, f.pivot.y - f.radius};
    if (!dial.blnShowArrowInDial()) return tip;
    auto line = [&](const GaugePoint& from, const GaugePoint& to) {
        dest->Line(static_cast<Single>(from.x), static_cast<Single>(from.y),
                   static_cast<Single>(to.x), static_cast<Single>(to.y), kBlack);
    };
    line(f.pivot, tip);
    // An angle of 90 gives the barbs of a needle pointing straight up; drawn as lines only, they
    // leave the head open.
    line(tip, NeedleBarb(true, 90, tip, dial.Height()));
    line(tip, NeedleBarb(false, 90, tip, dial.Height()));
    return tip;
}

void SetMarkerFont(const clsDial& dial, Destination& dest, const GaugeFrame& f,
                   std::string_view marker) {
    // With a description, the marker reuses the description's fitted font; otherwise the marker's
    // height is fitted to 45 % of the radius less the pen width.
    if (!platform::Trim(dial.Description()).empty()) {
        CopyFont(dest.Font(), dial.DialTextFontUsed());
        return;
    }
    SetFontAttributes(marker, dest, dial.InheritedDialFont(), 0,
                      f.radius * 0.45 - dest->DrawWidth(), 0, 1);
}

// "M" inside the right edge for limits set by hand, "R" inside the left edge
// for a reversed direction, both just above the pivot.
void DrawMarkers(const clsDial& dial, Destination& dest, const GaugeFrame& f) {
    const Long halfWidth = dial.Width() / 2;
    if (dial.ManualLimits()) {
        dest->SetForeColor(kBlack);
        SetMarkerFont(dial, dest, f, "M");
        const Double x =
            dial.X_Position() + halfWidth - dial.LineWidthPixels() - dest.TextWidth("M");
        // Both markers are raised one text height above the pivot's level.
        dest.PrintAt(x, f.pivot.y - dest.TextHeight("R"), "M");
    }
    if (dial.Reversed() && !dial.HideReverseIndicator()) {
        dest->SetForeColor(kBlack);
        SetMarkerFont(dial, dest, f, "R");
        const Double x = dial.X_Position() - halfWidth + dial.LineWidthPixels();
        dest.PrintAt(x, f.pivot.y - dest.TextHeight("R"), "R");
    }
}

void DrawValueTexts(clsDial& dial, Destination& dest, const GaugeFrame& f, const GaugePoint& tip) {
    dest->SetForeColor(kBlack);
    SetValueFont(dial, dest, f, f.flat ? 1.6 : 1);
    const Double uclHeight = dest.TextHeight(dial.strUCLText());
    const Double limitsY =
        dial.Y_Position() - Int(dial.Height() * 0.5 + 0.5) - HalfLeading(uclHeight, f.letterShare);
    const std::string& value = dial.strVText();
    const Double valueHeight = dest.TextHeight(value);
    const Double valueY =
        (f.pivot.y - f.radius) - valueHeight + HalfLeading(valueHeight, f.letterShare);
    const Double valueWidth = dest.TextWidth(value);
    const Double left = dial.X_Position() - HalfWidthInside(dial);
    const Double right = dial.X_Position() + HalfWidthInside(dial);
    Double valueX = tip.x - valueWidth / 2;
    // The left clamp applies only to a needle left of straight up, while the right clamp below
    // applies to every value. Example: with right at 200, a 40-wide value at 180 moves to 160.
    if (f.valueAngle < 0 && valueX < left) valueX = left;
    if (!f.flat) {
        const LimitSides sides = SidesOf(dial, f);
        dest.PrintAt(left, limitsY, sides.leftText);
        dest.PrintAt(right - dest.TextWidth(sides.rightText), limitsY, sides.rightText);
    }
    if (valueX + valueWidth > right) valueX = right - valueWidth;
    dest->SetDrawWidth(1);
    dest.PrintAt(valueX, valueY, value);
}

}  // namespace

GaugeRoom RoomForValueTexts(Double descriptionTop, Double radiusFraction, Long height,
                            Double textHeight) {
    GaugeRoom room{radiusFraction, false};
    // A dial with no height keeps its fraction and reports room.
    if (height <= 0) return room;
    // (descriptionTop + 0.5) × height is the pivot's depth below the dial's top, so the left side
    // is the free space above the arc. Example: 0.3, 0.5, a height of 100 and text of 40 give 30 <
    // 40, so the fraction becomes 0.8 − 0.4 = 0.4.
    if ((descriptionTop + 0.5 - radiusFraction) * height < textHeight) {
        room.radiusFraction = descriptionTop + 0.5 - textHeight / height;
    }
    // Below 0.17 the original fraction is kept and noRoom is set, which hides the guide lines and
    // value texts.
    if (room.radiusFraction < 0.17) room = {radiusFraction, true};
    return room;
}

Double GuideLineX(const GaugePoint& pivot, const GaugePoint& mark, Double levelY) {
    // A vertical line reaches every level at the mark's own x; the slope below would otherwise
    // divide by zero.
    if (mark.x == pivot.x) return mark.x;
    // Example: pivot (100, 200) and mark (60, 160) give slope 1 and intercept 100, so levelY 120
    // is reached at x = 20.
    const Double slope = (mark.y - pivot.y) / (mark.x - pivot.x);
    const Double intercept = pivot.y - pivot.x * slope;
    return platform::Divide(levelY - intercept, slope);
}

void DrawGauge(clsDial& dial, Destination& dest) {
    const bool smooth = dest.IsSmooth();
    const bool guideLines = dest.Settings().LinesToLimitsText;
    // Only a picture box uses TextHeightReduceFactor as the letters' share of a line; other
    // destinations count the whole line height.
    const Single letterShare = dest.IsPictureBox() ? dest.Settings().TextHeightReduceFactor : 1.0f;
    // MakeRoom must run before FrameOf, which reads the radius fraction that MakeRoom may have
    // reduced.
    const bool noRoom = MakeRoom(dial, dest, letterShare);
    const GaugeFrame frame = FrameOf(dial, letterShare, noRoom, smooth);
    GaugePoint tip;
    if (!frame.flat) {
        // Guide lines come before the face, so the sector and grey band are drawn over their pivot
        // ends.
        if (guideLines) DrawGuideLines(dial, dest, frame);
        DrawFace(dial, dest, frame);
        tip = DrawNeedle(dial, dest, frame);
    } else {
        tip = DrawFlatGauge(dial, dest, frame);
    }
    DrawMarkers(dial, dest, frame);
    if (!dial.InheritedHideValues() && !frame.noRoom) DrawValueTexts(dial, dest, frame, tip);
    // Targets are drawn last and get the radius fraction as MakeRoom left it.
    for (const auto& target : *dial.Targets()) {
        DrawTarget(*target, dest, dial.DescriptionTopFraction(), dial.GaugeRadiusFraction());
    }
}

}  // namespace gaugery
