#pragma once
// The copies between the working chart and a chart record, field by field as
// the chart field table's copy rules say.
#include "tallyscope/chartdata/working_chart.h"

namespace tallyscope {

enum class CopyDirection { kToRecord, kToWorkingChart };

// Copies the four counts the arrays are sized from (CType, TNVal, NSam,
// ParetoNumber).
void CopyChartCounts(ChartFields& to, const ChartFields& from);

// Copies every other field a record keeps, by its copy rule, with the counts
// of `from`; element ranges are cut to the bounds of both arrays. A field
// whose copy fails is skipped and the copy goes on.
void CopyChartFields(ChartFields& to, const ChartFields& from, CopyDirection direction);

}  // namespace tallyscope
