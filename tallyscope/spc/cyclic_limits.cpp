#include "tallyscope/spc/cyclic_limits.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/dialogs/message_service.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/numbers.h"
#include "tallyscope/chartdata/chart_state.h"
#include "tallyscope/chartdata/library_messages.h"
#include "tallyscope/spc/limit_postprocessing.h"
#include "tallyscope/spc/point_lines.h"

namespace tallyscope {

namespace {

using platform::Double;
using platform::StoreSingle;

constexpr Double kCyclicFactor = 2.66;

bool Present(const WorkingChart& c, Long i) { return c.XDataI(i) < 0; }

// Working values of the points F To G of the window, all starting at 0.
class WindowValues {
  public:
    WindowValues(Long first, Long last)
        : first_(first), values_(static_cast<std::size_t>(last - first + 1), 0.0f) {}
    Single& operator()(Long i) { return values_.at(static_cast<std::size_t>(i - first_)); }

  private:
    Long first_;
    std::vector<Single> values_;
};

// The points F To G the cyclic lines are computed from, L points per cycle.
struct Window {
    Long first;
    Long last;
    Long cycle;
};

// Mean of XData or of a working value over the present points among
// `from`, from + step, ... up to `to`; nullopt when none is present.
template <typename Value>
std::optional<Single> MeanOverPresent(const WorkingChart& c, Long from, Long to, Long step,
                                      Value value) {
    Single sum = 0;
    Long n = 0;
    for (Long i = from; i <= to; i += step) {
        if (!Present(c, i)) continue;
        sum = StoreSingle(Double{sum} + value(i));
        ++n;
    }
    if (n == 0) return std::nullopt;
    return StoreSingle(Double{sum} / n);
}

std::optional<Long> LastPresentPoint(const WorkingChart& c, Long first, Long last) {
    for (Long i = last; i >= first; --i) {
        if (Present(c, i)) return i;
    }
    return std::nullopt;
}

// Every position of the cycle holds at least two present points from F up
// to the split's last point.
bool EveryPositionTwice(const WorkingChart& c, const Window& w, Long last) {
    for (Long position = 0; position < w.cycle; ++position) {
        int count = 0;
        for (Long i = w.first + position; i <= last && count < 2; i += w.cycle) {
            if (Present(c, i)) ++count;
        }
        if (count < 2) return false;
    }
    return true;
}

// Each present value over the mean of its cycle (0 where the cycle has no
// mean or a mean of 0).
WindowValues Ratios(const WorkingChart& c, const Window& w) {
    WindowValues ratio(w.first, w.last);
    const auto x = [&](Long i) { return c.XData(i); };
    for (Long j = w.first; j <= w.last; j += w.cycle) {
        const Long end = std::min(j + w.cycle - 1, w.last);
        const std::optional<Single> mean = MeanOverPresent(c, j, end, 1, x);
        if (!mean || *mean == 0) continue;
        for (Long i = j; i <= end; ++i) {
            if (Present(c, i)) ratio(i) = StoreSingle(Double{c.XData(i)} / *mean);
        }
    }
    return ratio;
}

// A value per position of the cycle (the mean of `value` over the position's
// present points), repeated for every later cycle of the window.
template <typename Value>
WindowValues PerPosition(const WorkingChart& c, const Window& w, Value value) {
    WindowValues result(w.first, w.last);
    for (Long j = w.first; j <= w.first + w.cycle - 1; ++j) {
        result(j) = MeanOverPresent(c, j, w.last, w.cycle, value).value_or(0.0f);
    }
    for (Long i = w.first + w.cycle; i <= w.last; ++i) result(i) = result(i - w.cycle);
    return result;
}

// The present values with the cycle's pattern divided out.
WindowValues AdjustedValues(const WorkingChart& c, const Window& w) {
    WindowValues ratio = Ratios(c, w);
    WindowValues factor = PerPosition(c, w, [&](Long i) { return ratio(i); });
    WindowValues adjusted(w.first, w.last);
    for (Long i = w.first; i <= w.last; ++i) {
        if (Present(c, i) && factor(i) != 0) {
            adjusted(i) = StoreSingle(Double{c.XData(i)} / factor(i));
        }
    }
    return adjusted;
}

// The mean of the moving ranges of the adjusted values that start within the
// whole cycles of the window, up to the point before the last one.
std::optional<Single> MeanMovingRange(const WorkingChart& c, const Window& w) {
    WindowValues adjusted = AdjustedValues(c, w);
    const Long wholeCycles = (w.last - w.first + 1) / w.cycle;
    const Long lastStart = w.first + wholeCycles * w.cycle - 2;
    Single sum = 0;
    Long n = 0;
    Long i = w.first;
    while (i <= w.last - 1 && !Present(c, i)) ++i;
    while (i <= w.last - 1) {
        Long k = i + 1;
        while (k <= w.last && !Present(c, k)) ++k;
        if (k > w.last) break;
        if (i <= lastStart) {
            sum = StoreSingle(Double{sum} + std::fabs(Double{adjusted(i)} - adjusted(k)));
            ++n;
        }
        i = k;
    }
    if (n == 0) return std::nullopt;
    return StoreSingle(Double{sum} / n);
}

void HideOutOfRangeLines(WorkingChart& c, Long p, Flag blnNegativeAllowed) {
    const bool percent = IsTrue(c.Percent);
    for (Line line : kAllLines) {
        const Single v = LineValue(c, line, 0, p);
        if ((v < 0 && (!IsTrue(blnNegativeAllowed) || percent)) || (v > 100 && percent)) {
            HideLine(c, line, 0, p);
        }
    }
}

// The lines of points A To G: the position means with their limits on graph
// 0, the split's values hidden on graph 1.
void WriteCyclicLines(WorkingChart& c, Long s, Long a, const Window& w, Single movingRange,
                      Flag blnNegativeAllowed) {
    WindowValues centre = PerPosition(c, w, [&](Long i) { return c.XData(i); });
    const Double distance = Double{movingRange} * kCyclicFactor;
    for (Long i = a; i <= w.last; ++i) {
        c.PointStatsCentre(0, i) = centre(i);
        c.PointStatsUcl(0, i) = StoreSingle(centre(i) + distance);
        c.PointStatsLcl(0, i) = StoreSingle(centre(i) - distance);
        c.PointStatsCentre(1, i) = c.Mr(s);
        c.PointStatsUcl(1, i) = c.Ucl(s, 1);
        c.PointStatsLcl(1, i) = c.Lcl(s, 1);
        for (Line line : kAllLines) {
            LineVisible(c, line, 0, i) = kTrue;
            LineVisible(c, line, 1, i) = kFalse;
        }
        HideOutOfRangeLines(c, i, blnNegativeAllowed);
    }
}

// The split's own cyclic lines up to its last present point G; G, or nullopt
// when there is too little data.
std::optional<Long> CyclicLinesOfSplit(WorkingChart& c, Long s, Long a, Long b, Long cycle,
                                       Flag blnNegativeAllowed) {
    const std::optional<Long> g = LastPresentPoint(c, a, b);
    if (!g) return std::nullopt;
    const Window w{std::min(a, *g + 1 - 2 * cycle), *g, cycle};
    if (w.first < 0 || !EveryPositionTwice(c, w, b)) return std::nullopt;
    const std::optional<Single> movingRange = MeanMovingRange(c, w);
    if (!movingRange) return std::nullopt;
    WriteCyclicLines(c, s, a, w, *movingRange, blnNegativeAllowed);
    return g;
}

// Points after G repeat the lines of the point one cycle earlier (none before
// point 0).
void RepeatEarlierCycle(WorkingChart& c, Long after, Long b, Long cycle) {
    for (Long i = after + 1; i <= b; ++i) {
        const Long j = i - cycle;
        for (Long g = 0; g <= 1; ++g) {
            for (Line line : kAllLines) {
                if (j < 0) {
                    HideLine(c, line, g, i);
                    continue;
                }
                LineValue(c, line, g, i) = LineValue(c, line, g, j);
                LineVisible(c, line, g, i) = LineVisible(c, line, g, j);
            }
        }
    }
}

// The change of a graph-0 line at a point whose flag is set.
template <typename Change>
void ChangeShownLines(WorkingChart& c, Long i, Change change) {
    for (Line line : kAllLines) {
        if (IsTrue(LineVisible(c, line, 0, i))) LineValue(c, line, 0, i) = change(line);
    }
}

// One trend window j To end: shifted by the mean distance of its present
// values from their centre line; without a present value it takes the lines
// of one cycle earlier plus the change between the two cycles before.
void TrendWindow(WorkingChart& c, Long j, Long end, Long cycle) {
    Single values = 0;
    Single centres = 0;
    Long n = 0;
    for (Long i = j; i <= end; ++i) {
        if (!Present(c, i) || !IsTrue(c.PointStatsblnCentreVisible(0, i))) continue;
        values = StoreSingle(Double{values} + c.XData(i));
        centres = StoreSingle(Double{centres} + c.PointStatsCentre(0, i));
        ++n;
    }
    if (n >= 1) {
        const Single shift = StoreSingle((Double{values} - centres) / n);
        for (Long i = j; i <= end; ++i) {
            ChangeShownLines(
                c, i, [&](Line l) { return StoreSingle(Double{shift} + LineValue(c, l, 0, i)); });
        }
        return;
    }
    Single shift = 0;
    if (j - 2 * cycle >= 0 && IsTrue(c.PointStatsblnCentreVisible(0, j - cycle)) &&
        IsTrue(c.PointStatsblnCentreVisible(0, j - 2 * cycle))) {
        shift = StoreSingle(Double{c.PointStatsCentre(0, j - cycle)} -
                            c.PointStatsCentre(0, j - 2 * cycle));
    }
    if (j - cycle < 0) return;
    for (Long i = j; i <= end; ++i) {
        ChangeShownLines(c, i, [&](Line l) {
            return StoreSingle(Double{LineValue(c, l, 0, i - cycle)} + shift);
        });
    }
}

void ApplyTrend(WorkingChart& c, Long a, Long b, Long cycle) {
    for (Long j = a; j <= b; j += cycle) TrendWindow(c, j, std::min(j + cycle - 1, b), cycle);
}

// Graph 1: each point's residual from its centre line, widening graph 1's
// range (the first residual of a split from point 0 starts it afresh); its
// centre line is their mean.
void Residuals(WorkingChart& c, Long s, Long a, Long b) {
    bool first = a <= 0;
    Single sum = 0;
    Long n = 0;
    for (Long i = a; i <= b; ++i) {
        c.RDataI(i) = kFalse;
        if (c.XDataI(i) == 0 || !IsTrue(c.PointStatsblnCentreVisible(0, i))) continue;
        const Single r = StoreSingle(Double{c.XData(i)} - c.PointStatsCentre(0, i));
        c.RDataI(i) = kTrue;
        c.RData(i) = r;
        if (first) c.AMinx(1) = c.AMaxx(1) = r;
        first = false;
        if (r < c.AMinx(1)) c.AMinx(1) = r;
        if (r > c.AMaxx(1)) c.AMaxx(1) = r;
        sum = StoreSingle(Double{sum} + r);
        ++n;
    }
    c.Mr(s) = 0;
    if (n == 0) return;
    c.Mr(s) = StoreSingle(Double{sum} / n);
    for (Long i = a; i <= b; ++i) {
        c.PointStatsCentre(1, i) = c.Mr(s);
        c.PointStatsblnCentreVisible(1, i) = kTrue;
    }
}

// A trend field that does not convert counts as no trend.
Long TrendMode() {
    try {
        return ReadCyclicTrendSettings();
    } catch (const platform::RuntimeError&) {
        return 0;
    }
}

void ShowNewTrendMode() {
    ShowLibraryMessage(
        "New setting for trending and cyclic limits not supported; please upgrade your software.",
        platform::message_box::kInformation | platform::message_box::kOkOnly);
}

}  // namespace

void CalculateCyclicLimits(Integer intSplit, Long intFirstPoint, Long intLastPoint,
                           Flag blnNegativeAllowed) {
    WorkingChart& c = Chart();
    const Long cycle = ReadCyclicSettings();
    const Long trend = TrendMode();
    if (trend != 0 && trend != 1) ShowNewTrendMode();
    StatPass split;
    split.intSplit = intSplit;
    split.intFirstPoint = intFirstPoint;
    split.intLastPoint = intLastPoint;
    SetSplitWithoutLimits(c, split);
    if (cycle < 1) return;
    Long repeatAfter = intFirstPoint - 1;
    if (!IsTrue(c.NewXV(intSplit - 1))) {
        const std::optional<Long> g =
            CyclicLinesOfSplit(c, intSplit, intFirstPoint, intLastPoint, cycle, blnNegativeAllowed);
        if (!g) return;
        repeatAfter = *g;
    }
    RepeatEarlierCycle(c, repeatAfter, intLastPoint, cycle);
    if (trend != 0) ApplyTrend(c, intFirstPoint, intLastPoint, cycle);
    Residuals(c, intSplit, intFirstPoint, intLastPoint);
}

}  // namespace tallyscope
