#pragma once
// What lies under the pointer on the display's picture: the region (title,
// central text, Pareto category, objective key, dial, dial name) found in the
// positions the last drawing left in the drawing model and the kept Pareto
// chart, and the texts the status bar and tooltip show for a dial. Read on
// every mouse move, so nothing here keeps a copy of the boxes.
#include <string>

#include "dashboard/core/dashboard_document.h"
#include "platform/runtime/types.h"

namespace gaugery {
class clsDashboard;
}

namespace dashboard::display {

class ParetoChartObject;

enum DisplayRegions : Long {
    RegionNowhere = 0,
    RegionDial = 1,
    RegionCentralText = 2,
    RegionTitle = 3,
    RegionObjectiveKey = 4,
    RegionDialName = 5,
    RegionParetoCategory = 6,
};

// The answer of the last hit test. The index, group and dial keep their
// values after a test that finds nothing; readers check the type first.
struct DisplayRegion {
    Long lngRegionType = RegionNowhere;
    // RegionDial, RegionDialName: the dial's slot; RegionObjectiveKey: the
    // group's slot; RegionParetoCategory: the category's position from 1.
    Integer intRegionIndex = 0;
    Integer intRegionGroup = 0;  // position from 1 in the model's groups
    Integer intRegionDial = 0;   // position from 1 in that group's dials
};

// What the hit test reads. `pareto` is the kept chart while the last drawing
// was a Pareto chart, else nullptr.
struct HitTestSources {
    const DashboardDocument& document;
    gaugery::clsDashboard& model;
    const ParetoChartObject* pareto = nullptr;
    bool showEmptyGroups = false;  // the "ShowEmptyGroups" setting
};

// Tests the point (pixels of the picture, edges inside) and rewrites `region`.
void FindDisplayRegionAtPoint(const HitTestSources& sources, Single X, Single Y,
                              DisplayRegion& region);

// The status bar's dial panels.
struct DialInformation {
    std::string FileName;
    std::string Lower;
    std::string Value;
    std::string Upper;
    std::string Label;
    bool operator==(const DialInformation&) const = default;
};

// The panels for dial `intDial`; all empty for -1.
DialInformation DialInformationFor(DashboardDocument& document, Integer intDial);
// The tooltip: Lower, Value, Upper and Label joined by two blanks, trimmed;
// "" while the tooltip option is off.
std::string DialInformationTooltip(const DialInformation& information, bool tooltipOn);
// The "FileName" panel's text over a Pareto category (position from 1).
std::string ParetoCategoryStatusText(const DashboardDocument& document, Integer position);

}  // namespace dashboard::display
