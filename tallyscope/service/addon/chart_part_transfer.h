#pragma once
// The ordinary parts of the working chart carried to and from an outside
// component's data object (an add-on's clsData, or the data wizard's
// object): chart type and capability, data points, Pareto data, point labels,
// titles and axis texts, and the external-data settings. Each put writes the
// working chart's part member by member; each get reads it back into the
// working chart. The member order and types are the protocol's; see
// docs/addon-interface.md, "The chart exchange".
//
// Error policies: the labels, data and Pareto routines and the external-data
// put skip every member that fails; the chart-type and titles routines, and
// the external-data get before its three newest members, let the error reach
// the caller's trap.
#include <string>

#include "platform/components/late_bound.h"
#include "platform/runtime/types.h"

namespace tallyscope {

void PutChartTypeToAddOn(platform::LateBoundObject& objData);
void GetChartTypeFromAddOn(platform::LateBoundObject& objData);

void PutDataToAddOn(platform::LateBoundObject& objData);
void GetDataFromAddOn(platform::LateBoundObject& objData);

void PutParetoDataToAddOn(platform::LateBoundObject& objData);
void GetParetoDataFromAddOn(platform::LateBoundObject& objData);

void PutLabelsToAddOn(platform::LateBoundObject& objData);
void GetLabelsFromAddOn(platform::LateBoundObject& objData);

void PutTitlesToAddOn(platform::LateBoundObject& objData);
void GetTitlesFromAddOn(platform::LateBoundObject& objData);

void PutExDataToAddOn(platform::LateBoundObject& objData);
void GetExDataFromAddOn(platform::LateBoundObject& objData);

// The five parts CallAddOn exchanges, in its order: chart type, data, Pareto
// data, labels, titles.
void PutChartPartsToAddOn(platform::LateBoundObject& objData);
void GetChartPartsFromAddOn(platform::LateBoundObject& objData);

// QuickDataTransmit of the object: True when it takes whole arrays; False
// when it says no or does not have the member.
platform::Flag ReadQuickDataTransmit(platform::LateBoundObject& objData);

// The last plotted index the transfers use: NSam for a subgroup chart,
// TNVal otherwise. Also stored as the working chart's GVMax.
platform::Integer SetLastPlottedIndex();

// The values per subgroup the protocol's SubGroupSampeSize carries: 1, or for
// a subgroup chart (TNVal + 1) / (NSam + 1) rounded half to even.
platform::Integer SubGroupSampeSizeOfChart();

}  // namespace tallyscope
