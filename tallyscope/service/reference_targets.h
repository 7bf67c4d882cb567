#pragma once
// Reference lines and tolerance pairs of the working chart at a point: which
// segment or pair covers it, a segment's value there, and the dial target
// texts made of them.
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/types.h"

namespace tallyscope {

// The last point of the chart (NSam for a subgroup chart, else TNVal): what
// an end of -1 stands for.
platform::Integer LastPointOfChart();

// Whether tolerance pair intPair (1 To 10) covers any point of intFirst To
// intLast. Error 9 for a pair outside 1 To 10.
platform::Flag IsTolerancePairInRange(platform::Integer intPair, platform::Integer intFirst,
                                      platform::Integer intLast);

// Whether segment intSegment (1 To 10) of reference line intRefLine (1 To 4)
// covers any point of intFirst To intLast. Error 9 outside those numbers.
platform::Flag IsRefLineSegmentInRange(platform::Integer intRefLine, platform::Integer intSegment,
                                       platform::Integer intFirst, platform::Integer intLast);

// The segment's value at intPoint: its start value when level, else the
// value on the line from its first to its last point (in Singles). A sloped
// segment whose first and last point coincide has no slope to follow and
// gives its start value.
platform::Single SegmentValueAtPoint(platform::Integer intRefLine, platform::Integer intSegment,
                                     platform::Integer intPoint);

// The value of reference line intRefLine (1 To 4) of graph intGType at
// intPoint, from the first used segment covering the point. blnFound False
// (sngValue unchanged) when the line belongs to the other graph, has no
// segment, or none covers the point.
void GetRefLineValueAtPoint(platform::Integer intRefLine, platform::Integer intGType,
                            platform::Integer intPoint, platform::Flag& blnFound,
                            platform::Single& sngValue);
// The same as an optional.
std::optional<platform::Single> RefLineValueAtPoint(platform::Integer intRefLine,
                                                    platform::Integer intGType,
                                                    platform::Integer intPoint);

// The line's text, "=" and the start value in axis 1's format, for a used,
// level segment; "" otherwise.
std::string FormatValueWithEquals(platform::Integer intRefLine, platform::Integer intSegment);

// A dial target: value TAB colour TAB description, the value as the locale
// writes a Single, the colour as a whole number.
std::string TargetText(platform::Single sngValue, platform::Long lngColour,
                       const std::string& strDescription);

// Appends a target: the list's last element is filled when it is empty,
// else the list grows by one.
void AppendTarget(std::vector<std::string>& vTargets, std::string target);

// The targets of every used segment of graph intGType's reference lines
// that covers point L.
void AppendReferenceLineTargets(std::vector<std::string>& vTargets, platform::Integer intGType,
                                platform::Integer L);

// The tolerance targets ("UppTol", "LowTol") of the pairs covering point L,
// for graph 0 of an individuals chart whose tolerances are not a
// target-within band.
void AppendToleranceTargets(std::vector<std::string>& vTargets, platform::Integer intGType,
                            platform::Integer L);

}  // namespace tallyscope
