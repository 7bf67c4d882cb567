#pragma once
// Refreshing a chart's attached external data before it is shown.
#include "platform/runtime/types.h"

namespace tallyscope {

// The lngChartError of a refresh that brought no new data.
inline constexpr platform::Long kNoNewExternalData = 3021;

// Refreshes the working chart from its external data. The data-wizard
// exchange is not part of this build: every refresh brings no new data
// (lngChartError 3021), changes nothing and shows nothing.
void UpdateExternalData(platform::Integer intCheckFlag, platform::Flag blnSetErrorOnCancel);

}  // namespace tallyscope
