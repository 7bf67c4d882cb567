#pragma once
// The start-up of the chart engine on the calling thread, run each time a
// chart reader object is made: the charting program's settings the reader
// keeps beside the chart, the constant tables, the store of chart records
// with one empty record, and a reset working chart named "Chart1".
#include <string>

#include "tallyscope/chartdata/kelvane_settings.h"

namespace tallyscope {

// The charting program's setting, or its default when absent; "" when the
// store cannot be read.
std::string GetKelvaneSetting(const SettingKey& key);

// Runs ReadKelvaneSettings.
void InitialiseChartEngine();

// The start-up steps in order. A run-time error in a step is kept in
// lngChartError and the next step runs; nothing is shown.
void ReadKelvaneSettings();

}  // namespace tallyscope
