#pragma once
// Whether a chart's attached external data would change it.
#include <string>

#include "platform/runtime/types.h"

namespace tallyscope {

// Reads the chart, refreshes its external data when the chart and the
// charting program's settings both ask for it on start-up, and answers
// whether its points, values or labels changed. blnErrorOrCancel: the file
// could not be read, or the refresh failed or was cancelled.
platform::Flag ChartNeedsUpdating(const std::string& strFileName, platform::Flag& blnErrorOrCancel,
                                  platform::Flag blnWaitIntermittently);

// Whether the chart has external data that it fetches when opened. The file
// is read only as far as its external-data settings, with no limits
// computed; blnErrorOrCancel: the file could not be read that far (the
// reader's message shown).
platform::Flag ChartUpdatesOnOpen(const std::string& strFileName, platform::Flag& blnErrorOrCancel);

}  // namespace tallyscope
