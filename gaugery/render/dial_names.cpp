/*
 * Works out each dial's sector of the ring round an elliptical dashboard's centre, then fits the
 * dial's name inside it. FindAnglesForDialWithGivenAreaRatio mixes angles from equal text areas
 * with angles between neighbouring dials. Each dial after the first starts its sector where the
 * previous dial's sector ended, so dials must be handled in pass order. The two sector boundaries
 * are intersected with lines through the dial's inner point and its corner, giving four corners
 * that are stored on the dial. DrawDialNamesAutoFitIfRoundCentre retries with smaller area mixes
 * until every sector is sound, then fits each name into its quadrilateral.
 */
#include "gaugery/render/dial_names.h"

#include <algorithm>
#include <cmath>

#include "gaugery/render/angular_geometry.h"
#include "gaugery/render/drawing_pass.h"
#include "gaugery/render/ellipse_geometry.h"
#include "gaugery/render/font_attributes.h"
#include "gaugery/render/text_fit.h"
#include "platform/runtime/numbers.h"

namespace gaugery {

namespace {

using platform::CLng;
using platform::kPi;

// What a dial's region is built from: its corner K facing the centre, the
// inner point I, and the slope t of the dials' ellipse at the dial.
struct DialFrame {
    Double kx = 0, ky = 0, ix = 0, iy = 0, t = 0;
    bool endDial = false;
};

// Zero when curved edges are off or in tile mode. Otherwise Height/15, truncated, but at least 2
// pixels: 2 on a picture box, or 2 screen pixels' worth on a printer. For example, Height 450
// gives 30.
Double CurveHalfWidth(const clsDashboard& dashboard, Destination& dest, const clsDial& dial) {
    if (!dest.Settings().CurvedEdges || dashboard.TileMode()) return 0;
    const Double curve = platform::Int(dial.Height() / 15.0);
    const Double least = dest.IsPictureBox() ? 2.0 : dest.ScreenPixelsInDevice(2);
    return std::max(curve, least);
}

DialFrame FrameOf(clsDashboard& dashboard, Destination& dest, const clsDial& dial) {
    const EllipseGeometry e = StoredEllipse(dashboard);
    DialFrame f;
    const Double curve = CurveHalfWidth(dashboard, dest, dial);
    const Double halfW = platform::Int(dial.Width() / 2.0 + 0.5);
    const Double halfH = platform::Int(dial.Height() / 2.0 + 0.5);
    // The corner's x is the box edge facing the centre, pushed out by the rounded end's
    // half-width. Its y is the edge facing the centre vertically.
    f.kx = dial.X_Position() >= e.centreX ? dial.X_Position() - halfW - curve
                                          : halfW + dial.X_Position() + curve;
    f.ky = dial.Y_Position() > e.centreY ? dial.Y_Position() - halfH : halfH + dial.Y_Position();
    const Double dX = dial.X_Position() - e.centreX;
    // A dial within 1 % of the horizontal radius from the ellipse's side, or beyond it, is an end
    // dial. For an end dial no slope is computed, since the square root below would be near zero
    // or undefined.
    f.endDial = (e.radiusX - std::abs(dX)) / e.radiusX <= 0.01 || std::abs(dX) >= e.radiusX;
    if (!f.endDial) {
        f.t = (dX * e.radiusY / e.radiusX) / platform::Sqr(e.radiusX * e.radiusX - dX * dX);
        // Slopes under a fixed threshold are flattened to zero, which makes the region's side
        // lines horizontal.
        if (std::abs(f.t) < std::tan(15.70796326794895 / 180)) f.t = 0;
        if (dial.Y_Position() > e.centreY) f.t = -f.t;
    }
    const DrawingArea& area = CurrentDrawingArea();
    Double ai = area.width * 0.34 * 0.5;
    Double bi = area.height * 0.34 * 0.5;
    // `corner` splits the angles into top and bottom sectors (around 0 and π) and side sectors.
    // For a dial in a top or bottom sector, bi is widened; otherwise ai is.
    const Double corner = kPi / 2 - std::atan(e.radiusY / e.radiusX);
    Double top1 = 2 * kPi - corner, top2 = corner, bottom1 = kPi - corner, bottom2 = kPi + corner;
    const bool topOrBottom = dashboard.IsAngleBetweenOtherTwo(dial.Angle(), top1, top2) ||
                             dashboard.IsAngleBetweenOtherTwo(dial.Angle(), bottom1, bottom2);
    (topOrBottom ? bi : ai) += dest.PixelsPerInchX() / 8.5 / 2;
    f.ix = CLng(EllipsePointX(e, dial.Angle(), bi, ai));
    f.iy = CLng(EllipsePointY(e, dial.Angle(), bi, ai));
    return f;
}

struct Corners {
    Double centreX = 0, centreY = 0, dialX = 0, dialY = 0;
};

Corners CornersOnBoundary(const EllipseGeometry& e, const DialFrame& f, Double alpha) {
    // Q is the outer ellipse's point at the sector angle. The boundary is the line through the
    // centre and Q: y = m x + c1.
    const Double qx = EllipsePointX(e, alpha, e.radiusY, e.radiusX);
    const Double qy = EllipsePointY(e, alpha, e.radiusY, e.radiusX);
    const bool vertical = qx == e.centreX;
    const Double m = vertical ? 0 : (e.centreY - qy) / (e.centreX - qx);
    const Double c1 = e.centreY - m * e.centreX;
    Corners k;
    if (f.endDial) {
        k = {f.ix, f.ix * m + c1, f.kx, f.kx * m + c1};
    } else if (vertical) {
        k = {e.centreX, e.centreX * f.t + (f.iy - f.t * f.ix), e.centreX,
             e.centreX * f.t + (f.ky - f.t * f.kx)};
    } else {
        // Solves t x + (iy - t ix) = m x + c1 for x. This branch returns without the clamp below.
        const Double xi = platform::Divide((f.iy - f.t * f.ix) - c1, m - f.t);
        const Double xk = platform::Divide((f.ky - f.t * f.kx) - c1, m - f.t);
        return {xi, xi * m + c1, xk, xk * m + c1};
    }
    // Only the first two branches keep the dial-side y between 0 and twice the centre's y.
    k.dialY = std::clamp(k.dialY, 0.0, 2 * e.centreY);
    return k;
}

void StorePrevCorners(clsDial& d, const Corners& k) {
    d.sngCoordPrevByCentre_X = static_cast<Single>(k.centreX);
    d.sngCoordPrevByCentre_Y = static_cast<Single>(k.centreY);
    d.sngCoordPrevByDial_X = static_cast<Single>(k.dialX);
    d.sngCoordPrevByDial_Y = static_cast<Single>(k.dialY);
}

void StoreNextCorners(clsDial& d, const Corners& k) {
    d.sngCoordNextByCentre_X = static_cast<Single>(k.centreX);
    d.sngCoordNextByCentre_Y = static_cast<Single>(k.centreY);
    d.sngCoordNextByDial_X = static_cast<Single>(k.dialX);
    d.sngCoordNextByDial_Y = static_cast<Single>(k.dialY);
}

bool IsBottomPair(Integer total, const clsDial& dial, Integer offset) {
    // For example, with 7 dials, (7+1)/2 = 4: offset 0 matches dial 4 and offset 1 matches dial 5.
    // Even totals and totals under 5 never match.
    return total % 2 == 1 && total >= 5 &&
           dial.intAbsoluteDialIndexFromTopClockwise == (total + 1) / 2 + offset;
}

// Whether the dial's sector holds its own direction, 10 % in from both ends,
// and neither neighbour's.
bool IsSound(clsDashboard& dashboard, const clsDial& dial) {
    const auto inside = [&](Double angle, Single margin) {
        Double lo = dial.dblPrevAngleForName;
        Double hi = dial.dblNextAngleForName;
        return dashboard.IsAngleBetweenOtherTwo(angle, lo, hi, margin);
    };
    // The dial's own angle must lie inside its sector with a 0.1 margin. The neighbours' angles
    // must lie outside it with no margin.
    return inside(dial.Angle(), 0.1f) && !inside(PreviousDial(dashboard, dial)->Angle(), 0) &&
           !inside(NextDial(dashboard, dial)->Angle(), 0);
}

bool TrySectors(clsDashboard& dashboard, Destination& dest, Single r) {
    const Integer total = TotalDialCount(dashboard);
    for (const auto& group : *dashboard.BusinessObjectives()) {
        for (const auto& dial : *group->Dials()) {
            FindAnglesForDialWithGivenAreaRatio(dashboard, dest, *dial, r);
            // With fewer than 4 dials every mix counts as sound. Otherwise the first unsound dial
            // ends this try.
            if (total >= 4 && !IsSound(dashboard, *dial)) return false;
        }
    }
    return true;
}

void FitName(clsDashboard& dashboard, Destination& dest, const clsBusinessObjective& group,
             clsDial& dial) {
    CopyFont(dest.Font(), dial.ShortDescriptionFont());
    dest->SetForeColor(group.Colour());
    // Corners go in order round the quadrilateral: previous boundary at the centre side, previous
    // at the dial side, next at the dial side, next at the centre side.
    const Region region{{dial.sngCoordPrevByCentre_X, dial.sngCoordPrevByCentre_Y},
                        {dial.sngCoordPrevByDial_X, dial.sngCoordPrevByDial_Y},
                        {dial.sngCoordNextByDial_X, dial.sngCoordNextByDial_Y},
                        {dial.sngCoordNextByCentre_X, dial.sngCoordNextByCentre_Y}};
    const EllipseGeometry e = StoredEllipse(dashboard);
    const DrawingArea& area = CurrentDrawingArea();
    const Double ai = area.width * 0.34 * 0.5;
    const Double bi = area.height * 0.34 * 0.5;
    // The anchor a is the inner ellipse point without the widening used in FrameOf. The anchor b
    // is the dial's centre.
    const CoOrdinate a{EllipsePointX(e, dial.Angle(), bi, ai),
                       EllipsePointY(e, dial.Angle(), bi, ai)};
    const CoOrdinate b{static_cast<Double>(dial.X_Position()),
                       static_cast<Double>(dial.Y_Position())};
    AutoFitText(dest, dial.ShortDescription(), region, a, b, dial.vTextRegion,
                dashboard.blnAutoFitText_IgnorevbCrLf);
    // The first fitted line's box becomes the short description's position and size.
    const TextRegionLine& box = dial.vTextRegion(0);
    dial.SetShortDescriptionX(CLng(box.left));
    dial.SetShortDescriptionY(CLng(box.top));
    dial.SetShortDescriptionWidth(CLng(box.right - box.left));
    dial.SetShortDescriptionHeight(CLng(box.bottom - box.top));
}

}  // namespace

void FindAnglesForDialWithGivenAreaRatio(clsDashboard& dashboard, Destination& dest, clsDial& dial,
                                         Single r) {
    const Integer total = TotalDialCount(dashboard);
    dest->SetDrawWidth(1);
    const DialFrame frame = FrameOf(dashboard, dest, dial);
    const EllipseGeometry e = StoredEllipse(dashboard);
    Double p = 0;
    Double n = 0;
    // Only the first dial computes its sector from scratch. With r = 0.75, the previous angle is
    // 0.25 p + 0.75 of the areas-only angle. When r is 0, the areas-only angles are not recomputed
    // and weigh nothing.
    if (IsFirstDialInPassOrder(dashboard, dial)) {
        if (r > 0) {
            Double pa = 0, na = 0;
            dashboard.FindAnglesForTextArea(dest.Surface(), pa, na);
            dial.dblPrevAngleBasedOnAreasOnly = pa;
            dial.dblNextAngleBasedOnAreasOnly = na;
        }
        dashboard.FindAnglesBetweenDials(dial, p, n);
        dial.dblPrevAngleForName = (1 - r) * p + r * dial.dblPrevAngleBasedOnAreasOnly;
        dial.dblNextAngleForName = (1 - r) * n + r * dial.dblNextAngleBasedOnAreasOnly;
    } else {
        const auto previous = PreviousDial(dashboard, dial);
        // Taking the previous dial's next angle makes neighbouring sectors share a boundary.
        p = previous->dblNextAngleForName;
        if (IsBottomPair(total, dial, 1)) {
            const Double pp = previous->dblPrevAngleForName;
            const Double pn = previous->dblNextAngleForName;
            p = (pn - 0.05 * pp) / 0.95 + 0.05 * (pn - pp);
        }
        dial.dblPrevAngleForName = p;
        dial.dblPrevAngleBasedOnAreasOnly = previous->dblNextAngleBasedOnAreasOnly;
        if (r > 0) {
            Double s = dial.dblPrevAngleBasedOnAreasOnly, ns = 0;
            // The areas-only sectors chain in the same way, starting from the previous dial's
            // areas-only end.
            dashboard.FindAnglesForTextArea(dest.Surface(), s, ns);
            dial.dblNextAngleBasedOnAreasOnly = ns;
        }
        Double unused = 0;
        dashboard.FindAnglesBetweenDials(dial, unused, n);
        n = (1 - r) * n + r * dial.dblNextAngleBasedOnAreasOnly;
        if (IsBottomPair(total, dial, 0)) n = n - (n - dial.dblPrevAngleForName) * 0.05;
        dial.dblNextAngleForName = n;
    }
    StorePrevCorners(dial, CornersOnBoundary(e, frame, dial.dblPrevAngleForName));
    StoreNextCorners(dial, CornersOnBoundary(e, frame, dial.dblNextAngleForName));
}

void DrawDialNamesAutoFitIfRoundCentre(clsDashboard& dashboard, Destination& dest) {
    dest->SetDrawWidth(1);
    if (TotalDialCount(dashboard) >= 4 &&
        dashboard.TextAreaBetweenAngles(dest.Surface(), 0, 0) <= 0) {
        return;  // the dials leave no ring to write in
    }
    // Mixes r = 1, 0.75, 0.5, 0.25, 0. The first try that is sound for every dial stops the loop,
    // and the stored sectors come from the last try run.
    for (int k = 4; k >= 0; --k) {
        if (TrySectors(dashboard, dest, static_cast<Single>(k / 4.0))) break;
    }
    for (const auto& group : *dashboard.BusinessObjectives()) {
        for (const auto& dial : *group->Dials()) {
            if (dial->ShortDescriptionPositionMode() !=
                    ShortDescriptionPositionModes::EndOfCentralLine ||
                !dial->blnDrawNameShortDescription) {
                continue;
            }
            FitName(dashboard, dest, *group, *dial);
        }
    }
}

void clsDashboard::FindAnglesForDialWithGivenAreaRatio(platform::DrawingSurface& objDestination,
                                                       clsDial& objDial, Single& ratio) {
    // Each call builds a new Destination, which reads the drawing settings again and gives the
    // surface its own font object.
    Destination dest(objDestination);
    gaugery::FindAnglesForDialWithGivenAreaRatio(*this, dest, objDial, ratio);
}

void clsDashboard::DrawDialNamesAutoFitIfRoundCentre(platform::DrawingSurface& objDestination) {
    Destination dest(objDestination);
    gaugery::DrawDialNamesAutoFitIfRoundCentre(*this, dest);
}

}  // namespace gaugery
