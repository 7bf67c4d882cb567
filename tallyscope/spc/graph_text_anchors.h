#pragma once
// Where the line of a graph text leads. ToLineX(t) holds both kinds of
// target: 0 or more a free position (ToLineX, ToLineY); -(p + 2) for a whole
// p of 0 or more the plotted point p; -1 no line; anything else no usable
// target. A writer that anchors text t to point p stores -(p + 2).
#include "platform/runtime/types.h"

namespace tallyscope {

namespace anchor_kind {
inline constexpr platform::Long kPoint = -1;  // a plotted point that exists
inline constexpr platform::Long kNone = 0;    // no line, or no usable target
inline constexpr platform::Long kFree = 1;    // a free position
}  // namespace anchor_kind

// The kind of target of text intText (1 To 50; error 9 outside). A point
// beyond the chart's last point (NSam for a subgroup chart, else TNVal)
// counts as none.
platform::Long GetGraphTextAnchorKind(platform::Integer intText);

// The point -2 - ToLineX(intText), rounded halves to even (error 6 beyond
// 16 bits); meaningful when the kind is a point.
platform::Integer GetGraphTextAnchorPoint(platform::Integer intText);

// The ToLineX that anchors a text to point p.
inline platform::Single AnchorForPoint(platform::Long p) {
    return static_cast<platform::Single>(-(p + 2));
}

}  // namespace tallyscope
