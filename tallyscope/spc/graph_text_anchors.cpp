/*
 * Classifies a graph text's line target from its single ToLineX value, decoding point anchors
 * stored as -(p + 2).
 */
#include "tallyscope/spc/graph_text_anchors.h"

#include "platform/runtime/numbers.h"
#include "tallyscope/chartdata/chart_state.h"

namespace tallyscope {

Long GetGraphTextAnchorKind(Integer intText) {
    const WorkingChart& c = Chart();
    const Single x = c.ToLineX(intText);
    if (x >= 0) return anchor_kind::kFree;
    if (x > -2) return anchor_kind::kNone;  // -1 (no line) and the values between
    // A value of -2 or below is a point only when whole: -5 gives point 3, while -4.5 counts as no
    // target.
    if (static_cast<Single>(platform::Int(x)) != x) return anchor_kind::kNone;
    const Long last = c.CType == chart_type::kSubgroup ? c.NSam : c.TNVal;
    return GetGraphTextAnchorPoint(intText) > last ? anchor_kind::kNone : anchor_kind::kPoint;
}

Integer GetGraphTextAnchorPoint(Integer intText) {
    return platform::CInt(-2.0 - platform::Double{Chart().ToLineX(intText)});
}

}  // namespace tallyscope
