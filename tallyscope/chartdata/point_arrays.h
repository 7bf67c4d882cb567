#pragma once
// The working chart's point count and per-point arrays. Every point index and
// array bound is computed in 32 bits; the stored counts stay 16-bit.
#include <string>

#include "platform/runtime/types.h"
#include "tallyscope/chartdata/working_chart.h"

namespace tallyscope {

inline constexpr Long kMaxNumberOfData = 32000;
inline constexpr Long kParetoValueRoom = 4500;  // category values a Pareto chart may hold
inline constexpr Long kMaxParetoPoints = 500;

// Observations per subgroup of a subgroup chart: (TNVal + 1) / (NSam + 1)
// rounded to a whole number, halves to even; 0 when the counts give no
// subgroup of at least one observation (such a chart is malformed).
Long ObservationsPerSubgroup(const ChartFields& fields);
// A subgroup chart whose observations per subgroup come to 0; it is refused,
// never computed.
bool IsMalformedSubgroupChart(const ChartFields& fields);

// Sizes the working chart's per-point arrays for its counts, keeping the
// entries that still fit (the Pareto block and one log number per
// observation included).
void ResizePointArrays();

// The most points (subgroups for a subgroup chart) the chart may hold:
// 32000; Int(32000 / observations per subgroup) for a subgroup chart; with
// Pareto categories Int(4500 / categories), at most 500. A malformed subgroup
// chart sets lngChartError to -1 and gives 0.
Integer GetMaxNumberOfData();

// Whether the points intFirst To intFirst + intCount - 1 fit the chart: -1
// when the range ends at or before GVMax, or when it ends within the most
// points the chart may hold (m, GetMaxNumberOfData); otherwise 0 when
// intFirst + intCount is below 2 or intFirst is beyond m, else m - intFirst,
// the number of the range's points that fit.
Integer FindMaxPointInRange(Integer intFirst, Integer intCount);

// The upper bound of the second index of a point's values: ParetoNumber when
// above 0; 1 for p and u charts; observations per subgroup - 1 for a
// subgroup chart; else 0. A malformed subgroup chart sets lngChartError to -1
// and gives 0.
Integer GetDataSubIndexUBound();

// Gives the chart n points (subgroups for a subgroup chart, which keeps its
// observations per subgroup), at least 2, with everything that hangs on the
// count: splits, labels, symbols, colours, flags, defaults of new points and
// graph texts beyond the end. False, changing nothing, for a locked chart, for
// growth beyond GetMaxNumberOfData, for counts a 16-bit TNVal cannot hold, and
// for a malformed subgroup chart (which also sets lngChartError to -1).
Flag ChangeNumberOfData(Integer n, Flag blnSaveUndo);

// A number as decimal text without blanks at either end, '.' as the decimal
// sign whatever the locale ("3.5", "-2", ".5").
std::string TrimStr(Single value);
std::string TrimStr(Double value);
std::string TrimStr(Long value);

}  // namespace tallyscope
