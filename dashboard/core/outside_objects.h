#pragma once
// What the core asks of the two library objects the program keeps: the chart
// reader (the reader library's public class) and the dashboard drawing model
// (the dial library's public class). The core reaches them only through these
// interfaces; the program wraps the library objects it creates in them.
#include <memory>
#include <string>

#include "platform/runtime/types.h"
#include "tallyscope/service/read_kv_files.h"

namespace gaugery {
class clsDashboard;
}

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

    // What the display and the web pages read of a chart. A stand-in that
    // cannot read charts reports every chart as unreadable (error 438), says
    // no chart needs updating, and puts every point in partition 1.
    virtual void GetDialInfoForKVFile(const tallyscope::DialInfoRequest& /*request*/,
                                      tallyscope::DialInfo& info) {
        info.blnError = platform::kTrue;
        info.lngErrorNumber = kMemberNotSupported;
        info.strErrorDescription = "Object doesn't support this property or method";
    }
    virtual platform::Flag DoesKVFileNeedUpdating(const std::string& /*chartFile*/,
                                                  platform::Flag& blnErrorOrCancel) {
        blnErrorOrCancel = platform::kFalse;
        return platform::kFalse;
    }
    virtual void ReadLastDataPartitionStart1FromKVFile(const std::string& /*chartFile*/,
                                                       platform::Integer& intLastDataPartition,
                                                       platform::Flag& blnError) {
        intLastDataPartition = 1;
        blnError = platform::kFalse;
    }

  private:
    static constexpr platform::Long kMemberNotSupported = 438;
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
    // The dial library's model behind the locator, which the display fills
    // and draws; nullptr for a stand-in without one.
    virtual std::shared_ptr<gaugery::clsDashboard> DrawingModel() { return nullptr; }
};

}  // namespace dashboard
