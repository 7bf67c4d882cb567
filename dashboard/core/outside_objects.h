#pragma once
// What the core asks of the two library objects the program keeps: the chart
// reader (the reader library's public class) and the dashboard drawing model
// (the dial library's public class). The core reaches them only through these
// interfaces; the program wraps the library objects it creates in them.
#include <string>

#include "platform/runtime/types.h"

namespace dashboard {

// The chart reader object, as far as the core's helpers use it.
class ChartFileInspector {
  public:
    virtual ~ChartFileInspector() = default;
    // The command that opens a chart file in the charting program, from the
    // chart-file association ("" when there is none). May raise.
    virtual std::string GetKelvanePathAndFileNameForOpenCommand() = 0;
    // True when the chart file refreshes its external data whenever it is
    // opened. May raise.
    virtual bool IsKVFileSetToUpdateOnOpen(const std::string& chartFile) = 0;
};

// The drawing model of the dashboard, walked to find where a document dial
// was drawn. Objective groups and their dials are numbered from 1.
class DialLocator {
  public:
    virtual ~DialLocator() = default;
    virtual platform::Long BusinessObjectiveCount() = 0;
    virtual platform::Long DialCount(platform::Long objective) = 0;
    // The free text kept with the dial; the drawing-model builder stores
    // there the dial's slot number in the document.
    virtual std::string DialTag(platform::Long objective, platform::Long dial) = 0;
};

}  // namespace dashboard
