#pragma once
// The run-rule add-on's part in a dial read: it recomputes the chart's point
// symbols. The add-on is an outside component; without it the chart's own
// symbols stand.
#include <string>

#include "platform/runtime/types.h"

namespace tallyscope {

inline constexpr char kRunRuleAddOnName[] = "VeruDIVA";
inline constexpr char kRunRuleAddOnClassId[] = "VeruDIVA.clsData";

// The request the add-on receives for graph intGType: "symbols0;returnindicators;".
std::string RunRuleSymbolsRequest(platform::Integer intGType);

// Has the add-on recompute the working chart's Symbol array for graph
// intGType. True when the add-on answered (its symbols then stand in the
// chart); false when it is not installed, which is no failure: the chart
// file's own symbols stay and nothing is shown.
bool RecomputeSymbolsWithRunRuleAddOn(platform::Integer intGType);

}  // namespace tallyscope
