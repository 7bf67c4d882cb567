/*
 * Implements the angle geometry of an elliptical dashboard: walking dials in pass order across
 * groups, turning dashboard angles into Cartesian ones, and measuring elliptical sectors of the
 * name ring. FindAnglesForTextArea grows a sector until it holds one dial's share of the ring's
 * area. It keeps its answers in a thread-local table per start angle, which is reset when the ring
 * or the dial count changes. FindAnglesBetweenDials takes midpoints between neighbouring dials
 * instead.
 */
#include "gaugery/render/angular_geometry.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <utility>

#include "gaugery/model/model_errors.h"
#include "gaugery/render/destination.h"
#include "gaugery/render/drawing_pass.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/numbers.h"

namespace gaugery {

namespace {

using platform::kPi;
constexpr Double kTwoPi = 6.28318530717958;
constexpr Double kThreeHalfPi = 9.42477796076937 / 2;

// Groups and dials are both addressed by 1-based position: the group first, then the dial within
// that group's Dials collection.
std::shared_ptr<clsDial> DialAt(clsDashboard& dashboard, Long group, Long position) {
    return dashboard.BusinessObjectives()->Item(group)->Dials()->Item(position);
}

Long DialsIn(clsDashboard& dashboard, Long group) {
    return dashboard.BusinessObjectives()->Item(group)->Dials()->Count();
}

}  // namespace

std::shared_ptr<clsDial> FirstDialInPassOrder(clsDashboard& dashboard) {
    for (const auto& group : *dashboard.BusinessObjectives()) {
        if (group->Dials()->Count() > 0) return group->Dials()->Item(1);
    }
    RaiseStandardError(platform::error_number::kSubscriptOutOfRange);
}

bool IsFirstDialInPassOrder(clsDashboard& dashboard, const clsDial& dial) {
    return FirstDialInPassOrder(dashboard).get() == &dial;
}

std::shared_ptr<clsDial> PreviousDial(clsDashboard& dashboard, const clsDial& dial) {
    const Long groups = dashboard.BusinessObjectives()->Count();
    Long g = dial.intBusObjIndexForDial;
    // Steps back one group at a time while the position falls before its group's start, taking
    // that group's last dial; e.g. dial 1 of group 2, with two dials in group 1, gives group 1,
    // dial 2. An empty group yields 0, so the walk continues and wraps from group 1 to the last
    // group. The turn count stops it with an error once more groups than exist have been passed.
    Long i = dial.intDialIndexInBusObj - 1;
    for (Long turns = 0; i < 1; ++turns) {
        if (turns > groups) RaiseStandardError(platform::error_number::kSubscriptOutOfRange);
        g = g - 1 < 1 ? groups : g - 1;
        i = DialsIn(dashboard, g);
    }
    return DialAt(dashboard, g, i);
}

std::shared_ptr<clsDial> NextDial(clsDashboard& dashboard, const clsDial& dial) {
    const Long groups = dashboard.BusinessObjectives()->Count();
    Long g = dial.intBusObjIndexForDial;
    Long i = dial.intDialIndexInBusObj + 1;
    // Mirrors PreviousDial: past a group's end it moves to the next group's first dial and wraps
    // from the last group to group 1; DialsIn is read again each turn because g changes.
    for (Long turns = 0; i > DialsIn(dashboard, g); ++turns) {
        if (turns > groups) RaiseStandardError(platform::error_number::kSubscriptOutOfRange);
        g = g + 1 > groups ? 1 : g + 1;
        i = 1;
    }
    return DialAt(dashboard, g, i);
}

NameRing NameRingOf(clsDashboard& dashboard, Integer drawWidth) {
    const auto first = FirstDialInPassOrder(dashboard);
    const DrawingArea& area = CurrentDrawingArea();
    // The outer radii stop half the first dial's size short of the dashboard's ellipse radii; the
    // inner radii are half of 0.34 of the drawing area, plus the pen width.
    const Single w = static_cast<Single>(first->Width()) / 2;
    const Single h = static_cast<Single>(first->Height()) / 2;
    return {area.width * 0.34 * 0.5 + drawWidth, area.height * 0.34 * 0.5 + drawWidth,
            dashboard.EllipseRadiusX() - w, dashboard.EllipseRadiusY() - h};
}

Double clsDashboard::AngleInDashboardToCartesianAngle(Double dblTheta) const {
    // Maps in three pieces so the two angles run in opposite directions: 0 gives π/2, π/2 gives 0,
    // π gives 3π/2 and 3π/2 gives π.
    if (dblTheta <= kPi / 2) return kPi / 2 - dblTheta;
    if (dblTheta <= kPi) return (kPi - dblTheta) + kThreeHalfPi;
    return (kTwoPi - dblTheta) + kPi / 2;
}

Double clsDashboard::ModifyArcTanResult(Double dblArcTan, Double dblOriginalTheta) const {
    // Undoes atan's folding into (-π/2, π/2): the original angle's quarter gives the base, and a
    // negative result is lifted by π/2. E.g. theta 2.0 with ratio 1: atan(tan 2.0) ≈ -1.1416,
    // quarter 1, and the result is π/2 + π/2 - 1.1416 = 2.0.
    Double theta = dblOriginalTheta;
    if (theta > kTwoPi) theta -= kTwoPi;
    int quarter = 0;
    for (int i = 0; i < 4; ++i) {
        if (theta < kPi / 2) {
            quarter = i;
            break;
        }
        theta -= kPi / 2;
    }
    const Double base = quarter * kPi / 2;
    return dblArcTan >= 0 ? base + dblArcTan : base + kPi / 2 + dblArcTan;
}

Double clsDashboard::AreaOfEllipticalSector(Double dblTheta1, Double dblTheta2, Double dblXRadius,
                                            Double dblYRadius) const {
    const Double phi1 = AngleInDashboardToCartesianAngle(dblTheta1);
    const Double phi2 = AngleInDashboardToCartesianAngle(dblTheta2);
    const Double a = std::min(phi1, phi2);
    Double b = std::max(phi1, phi2);
    Double sign = 1;
    if (a < kPi / 2 && b > kThreeHalfPi) {
        b = -kTwoPi - b;
        sign = -1;
    }
    // A point at Cartesian angle φ has parametric angle u with tan u = (rx/ry)·tan φ, and the
    // sector's area is rx·ry/2 times the difference of the two u values.
    const Double ratio = platform::Divide(dblXRadius, dblYRadius);
    const Double uA = ModifyArcTanResult(std::atan(ratio * std::tan(a)), a);
    const Double uB = ModifyArcTanResult(std::atan(ratio * std::tan(b)), b);
    return (dblXRadius * dblYRadius / 2) * (uB - sign * uA);
}

bool clsDashboard::IsAngleBetweenOtherTwo(Double dblAngleToCheck, Double& dblAngle1,
                                          Double& dblAngle2,
                                          Single sngProportionAwayFromEdges) const {
    // The swap writes back through the references, so callers see their two angles in ascending
    // order afterwards.
    if (dblAngle2 < dblAngle1) std::swap(dblAngle1, dblAngle2);
    const Double lo = dblAngle1;
    const Double hi = dblAngle2;
    const Double x = dblAngleToCheck;
    // Without a wrap, the accepted range is the interval shrunk by the proportion at each end;
    // e.g. 1.0 to 2.0 with proportion 0.1 accepts 1.1 to 1.9.
    if (lo >= kPi / 2 || hi <= kThreeHalfPi) {
        const Double m = std::abs(hi - lo) * sngProportionAwayFromEdges;
        return lo + m <= x && x <= hi - m;
    }
    // When lo is below π/2 and hi is above 3π/2, the arc runs through zero from hi to lo, and its
    // margin comes from that arc's length, lo + 2π - hi.
    const Double m = std::abs(lo + kTwoPi - hi) * sngProportionAwayFromEdges;
    if (x >= 0 && x < kPi) return x <= lo - m;
    return x >= hi + m;
}

namespace {

Double RingAreaBetween(const clsDashboard& dashboard, const NameRing& ring, Double dblTheta1,
                       Double dblTheta2) {
    const bool whole = dblTheta1 == 0 && dblTheta2 == 0;
    const Double inner =
        whole ? ring.innerX * kPi * ring.innerY
              : dashboard.AreaOfEllipticalSector(dblTheta1, dblTheta2, ring.innerX, ring.innerY);
    const Double outer =
        whole ? ring.outerX * kPi * ring.outerY
              : dashboard.AreaOfEllipticalSector(dblTheta1, dblTheta2, ring.outerX, ring.outerY);
    return outer - inner;
}

// What the search found: the angles it leaves in its two arguments.
struct TextAreaAngles {
    Double prev;
    Double next;
};

// The search's answers for one layout (the ring and the number of dials),
// by the exact angle it starts from: the names are fitted several times a
// paint with the same boundaries, and every paint of the same layout asks
// again.
struct TextAreaSearches {
    NameRing ring;
    Integer total = 0;
    std::unordered_map<std::uint64_t, TextAreaAngles> found;

    bool SameLayout(const NameRing& other, Integer dials) const {
        return total == dials && ring.innerX == other.innerX && ring.innerY == other.innerY &&
               ring.outerX == other.outerX && ring.outerY == other.outerY;
    }
};

TextAreaSearches& SearchesOfLayout(const NameRing& ring, Integer total) {
    thread_local TextAreaSearches searches;
    // When start angles keep changing, the table is emptied once it holds 4096 answers rather than
    // growing further.
    constexpr std::size_t kMostKept = 4096;
    if (!searches.SameLayout(ring, total) || searches.found.size() >= kMostKept) {
        searches.ring = ring;
        searches.total = total;
        searches.found.clear();
    }
    return searches;
}

}  // namespace

Double clsDashboard::TextAreaBetweenAngles(platform::DrawingSurface& objDestination,
                                           Double dblTheta1, Double dblTheta2) {
    return RingAreaBetween(*this, NameRingOf(*this, objDestination.DrawWidth()), dblTheta1,
                           dblTheta2);
}

void clsDashboard::FindAnglesForTextArea(platform::DrawingSurface& objDestination,
                                         Double& dblPrevAngle, Double& dblNextAngle) {
    const Integer total = TotalDialCount(*this);
    // With fewer than four dials no search runs, and the sector collapses to its start angle.
    if (total < 4) {
        dblNextAngle = dblPrevAngle;
        return;
    }
    const NameRing ring = NameRingOf(*this, objDestination.DrawWidth());
    TextAreaSearches& searches = SearchesOfLayout(ring, total);
    // The key is the start angle's exact bit pattern, so only an identical double finds a cached
    // answer; 0.0 and -0.0 are different keys.
    const auto startKey = std::bit_cast<std::uint64_t>(dblPrevAngle);
    if (const auto known = searches.found.find(startKey); known != searches.found.end()) {
        dblPrevAngle = known->second.prev;
        dblNextAngle = known->second.next;
        return;
    }
    // A start of zero grows the sector both ways about zero: as a moves forward, the previous
    // angle moves to 2π - a.
    const bool symmetric = dblPrevAngle == 0;
    const Double start = dblPrevAngle;
    const Single step = static_cast<Single>(0.31415926535897903 / 180);
    // The target is one dial's share of the ring; e.g. a ring area of 800 with 8 dials gives 100.
    const Double share = RingAreaBetween(*this, ring, 0, 0) / total;
    Double a = dblPrevAngle;
    Double area = 0;
    do {
        a += step;
        if (symmetric) dblPrevAngle = kTwoPi - a;
        area = RingAreaBetween(*this, ring, dblPrevAngle, a);
        // The sector covers the whole ring: no larger one holds more.
        if (symmetric ? a >= kPi : a - start >= kTwoPi) break;
    } while (area < share);
    // The loop stops on the first angle that reaches the share, so backing off half a step leaves
    // the answer between the last two angles tried.
    a -= step / 2.0;
    dblNextAngle = a;
    if (symmetric) dblPrevAngle = kTwoPi - a;
    searches.found.emplace(startKey, TextAreaAngles{dblPrevAngle, dblNextAngle});
}

void clsDashboard::FindAnglesBetweenDials(clsDial& objDial, Double& dblPrevAngle,
                                          Double& dblNextAngle) {
    const auto previous = PreviousDial(*this, objDial);
    const auto next = NextDial(*this, objDial);
    // When the pair wraps, the later angle is taken as after + 2π and the result is folded back;
    // e.g. 6.0 and 1.0 give (6.0 + 7.2832)/2 = 6.6416, then 0.3584.
    const auto halfway = [](Double before, Double after, bool wraps) {
        Double m = wraps ? (before + (after + kTwoPi)) / 2 : (before + after) / 2;
        if (wraps && m > kTwoPi) m -= kTwoPi;
        return m;
    };
    // A dial first in pass order has the last dial as its previous one, so that boundary wraps;
    // the next boundary wraps when the next dial is the first.
    dblPrevAngle =
        halfway(previous->Angle(), objDial.Angle(), IsFirstDialInPassOrder(*this, objDial));
    dblNextAngle = halfway(objDial.Angle(), next->Angle(), IsFirstDialInPassOrder(*this, *next));
}

}  // namespace gaugery
