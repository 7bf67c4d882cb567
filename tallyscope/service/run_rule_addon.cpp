/*
 * Builds the symbols request for one graph and hands it to the run-rule add-on through CallAddOn,
 * reducing the call's outcome to true or false. The two late-bound objects serve only as that
 * call's out-parameters and are not read afterwards.
 */
#include "tallyscope/service/run_rule_addon.h"

#include <memory>

#include "platform/components/late_bound.h"
#include "tallyscope/service/addon/addon_call.h"

namespace tallyscope {

std::string RunRuleSymbolsRequest(platform::Integer intGType) {
    // Graph 1 gives "symbols1;returnindicators;".
    return "symbols" + std::to_string(intGType) + ";returnindicators;";
}

bool RecomputeSymbolsWithRunRuleAddOn(platform::Integer intGType) {
    std::shared_ptr<platform::LateBoundObject> objData;
    std::shared_ptr<platform::LateBoundObject> objInfo;
    // Not installed: skipped without a message, the chart file's symbols stay.
    const AddOnCallOutcome outcome = CallAddOn(kRunRuleAddOnName, platform::kFalse,
                                               RunRuleSymbolsRequest(intGType), objData, objInfo);
    // Every outcome other than kCompleted reads as false.
    return outcome == AddOnCallOutcome::kCompleted;
}

}  // namespace tallyscope
