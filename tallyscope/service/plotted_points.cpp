/*
 * Maps a point and graph of the working chart to what it shows, by chart type, through PointOf,
 * which IsPointPlotted and GetPlottedValue share. IsPointPlotted can add a range test.
 * GetPartStartEnd shares out the points up to NSam (subgroup charts) or TNVal among intPartitions
 * runs.
 */
#include "tallyscope/service/plotted_points.h"

#include <utility>

#include "platform/dialogs/message_service.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/numbers.h"
#include "tallyscope/chartdata/chart_state.h"
#include "tallyscope/chartdata/library_messages.h"

namespace tallyscope {

namespace {

using platform::Double;

struct PlottedPoint {
    Single value = 0;
    Integer flag = 0;
};

// The value and flag of a point on a graph, by chart type. An individuals
// chart's moving range of points p - 1 and p stands at p on graph 1.
PlottedPoint PointOf(const WorkingChart& c, Long p, Long g) {
    switch (c.CType) {
        case chart_type::kCusum:
            return {c.GV(p), c.XDataI(p)};
        case chart_type::kRate:
        case chart_type::kProportion:
            return {c.GV(p), c.PGVI(p)};
        case chart_type::kSubgroup:
            // Subgroup charts hold two values per point in RData, interleaved: graph g of point p
            // sits at 2p + g, so point 3 on graph 1 is RData(7); both graphs share the flag
            // RDataI(p).
            return {c.RData(2 * p + g), c.RDataI(p)};
        case chart_type::kIndividuals:
            if (g == 0) return {c.XData(p), c.XDataI(p)};
            // Point 0 has no previous point and so no moving range: it answers value 0 and flag 0.
            if (p == 0) return {};
            return {c.RData(p - 1), c.RDataI(p - 1)};
        default:
            return {c.XData(p), c.XDataI(p)};
    }
}

// The graph's vertical axis: its ends are mantissas at the power of ten pt.
std::pair<Double, Double> AxisRange(const WorkingChart& c, Long g) {
    // pt is rounded through CLng to a whole power; Llim 1.5, Ulim 4.2 and pt 2 give the range 150
    // to 420.
    const Double scale = platform::PowerOfTen(static_cast<int>(platform::CLng(c.pt(g))));
    return {Double{c.Llim(g)} * scale, Double{c.Ulim(g)} * scale};
}

bool IsWithin(Double v, Double low, Double high) {
    if (low > high) std::swap(low, high);
    const Double width = high - low;
    if (width == 0) return v >= low && v <= high;
    // A value outside the range by at most 0.0000001 of its width still counts: for 0 to 100,
    // 100.000005 passes and 100.00002 does not.
    return (v - high) / width <= 0.0000001 && (v - low) / width >= -0.0000001;
}

void ShowPartitionMistake() {
    ShowLibraryMessage("There is an error in Kelvane (startendpart).",
                       platform::message_box::kExclamation | platform::message_box::kOkOnly);
}

}  // namespace

Integer IsPointPlotted(Integer intPoint, Integer intGType, Flag blnCheckRange, Single sngLow,
                       Single sngHigh) {
    try {
        const WorkingChart& c = Chart();
        const PlottedPoint point = PointOf(c, intPoint, intGType);
        if (point.flag == 0 || !IsTrue(blnCheckRange)) return point.flag;
        const auto [low, high] =
            sngLow == sngHigh ? AxisRange(c, intGType) : std::pair<Double, Double>{sngLow, sngHigh};
        return IsWithin(point.value, low, high) ? point.flag : Integer{0};
    } catch (const platform::RuntimeError&) {
        return 0;
    }
}

Single GetPlottedValue(Integer intPoint, Integer intGType) {
    return PointOf(Chart(), intPoint, intGType).value;
}

void GetPartStartEnd(Integer intPart, Integer& intStart, Integer& intEnd) {
    const WorkingChart& c = Chart();
    const Integer last = c.CType == chart_type::kSubgroup ? c.NSam : c.TNVal;
    const Integer parts = c.intPartitions;
    if (intPart < 0 || intPart > parts - 1) {
        ShowPartitionMistake();
        intStart = 0;
        intEnd = last;
        return;
    }
    // 16-bit arithmetic: CInt raises the overflow the old counts did.
    const Integer total = platform::CInt(Long{last} + 1);
    const Integer remainder = static_cast<Integer>(total % parts);
    const Integer size = static_cast<Integer>((total - remainder) / parts);
    // With TNVal 9 and three partitions, total is 10, remainder 1 and size 3. Partition 0 takes
    // the extra point (0 to 3), partition 1 is 4 to 6 and partition 2 is 7 to 9.
    if (intPart <= remainder - 1) {
        intStart = platform::CInt(Long{size + 1} * intPart);
        intEnd = platform::CInt(Long{intStart} + size);
    } else {
        intStart = platform::CInt(Long{size} * intPart + remainder);
        intEnd = platform::CInt(Long{intStart} + size - 1);
    }
}

}  // namespace tallyscope
