#pragma once
// Chart fields that travel under their own names as plain members, listed
// from the chart field table where the table's order is the protocol's (the
// fonts) and as named lists where the protocol has an order of its own (the
// colours).
#include <string>

#include "tallyscope/chartdata/working_chart.h"
#include "tallyscope/service/addon/member_channel.h"

namespace tallyscope::addon {

// A field moved with the protocol type its C++ type stands for. Used only
// for fields whose Integer is a number, not a truth flag.
inline void MoveField(MemberChannel& ch, std::string_view name, std::string& field) {
    ch.MoveString(name, field);
}
inline void MoveField(MemberChannel& ch, std::string_view name, Single& field) {
    ch.MoveSingle(name, field);
}
inline void MoveField(MemberChannel& ch, std::string_view name, Integer& field) {
    ch.MoveInteger(name, field);
}
inline void MoveField(MemberChannel& ch, std::string_view name, Long& field) {
    ch.MoveLong(name, field);
}

// The six members of a font: name (String), size (Single), bold, italic,
// underline, strikethrough (Integer).
void MoveTitleFont(MemberChannel& ch, WorkingChart& c);
// The eight fonts: Title, VAxis, LAxis, HAxis, point labels, Stats, GText,
// Reference.
void MoveAllFonts(MemberChannel& ch, WorkingChart& c);

// The thirteen colours that open the colours-and-fonts block, in its order
// (Long each).
void MoveLeadingColours(MemberChannel& ch, WorkingChart& c);

}  // namespace tallyscope::addon
