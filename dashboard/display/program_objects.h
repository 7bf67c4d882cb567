#pragma once
// The program's two library objects as the core's interfaces see them: the
// dial library's drawing model and the chart reader, created by their class
// identifiers. The editor creates them at start; the display replaces the
// reader at every update run.
#include <memory>

#include "dashboard/core/dashboard_document.h"
#include "dashboard/core/outside_objects.h"

namespace dashboard::display {

// "Gaugery.clsDashboard" behind the core's dial locator; error 429 when the
// class is not registered.
std::shared_ptr<DialLocator> CreateDashboardObject();

// A new "Tallyscope.clsReadKVFiles" behind the core's chart reader interface;
// error 429 when the class is not registered. An object registered under
// that identifier that already speaks the core's interface (a stand-in of
// the tests) is used as it is.
std::shared_ptr<ChartFileInspector> CreateChartReaderObject();

// The drawing model the document keeps; nullptr when it keeps none.
std::shared_ptr<gaugery::clsDashboard> DocumentDrawingModel(const DashboardDocument& document);

}  // namespace dashboard::display
