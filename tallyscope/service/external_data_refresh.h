#pragma once
// Refreshing a chart's attached external data before it is shown.
#include "platform/runtime/types.h"

namespace tallyscope {

// The lngChartError of a refresh that brought no new data.
inline constexpr platform::Long kNoNewExternalData = 3021;

// Refreshes the working chart from its external data through the registered
// data wizard (external_data_import.h). Nothing happens for a chart without
// external data, and nothing but lngChartError 3021 when no data wizard is
// registered under the chart's component name. The data file is checked
// through the installed file check (platform/services/file_check.h), which
// gets intCheckFlag unchanged; a cancel there sets lngChartError to -1 when
// blnSetErrorOnCancel is set. A refresh into the chart's first position cuts
// the chart back to the imported size when the Kelvane setting
// "ReduceSizeForExData" asks for it, but only after records were placed.
// lngChartError afterwards: 0, -1 or what the import left (0, 3021, -1).
void UpdateExternalData(platform::Integer intCheckFlag, platform::Flag blnSetErrorOnCancel);

}  // namespace tallyscope
