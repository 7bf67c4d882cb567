#pragma once
// Chart fields that travel under their own names as plain members, listed
// from the chart field table where the table's order is the protocol's (the
// fonts) and as member lists where the protocol has an order of its own. A
// member list names each member once with its protocol type and field; one
// routine moves the whole list in either direction, so a block's put and get
// cannot drift apart.
#include <span>
#include <string>
#include <variant>

#include "tallyscope/chartdata/working_chart.h"
#include "tallyscope/service/addon/member_channel.h"

namespace tallyscope::addon {

// A plain field that travels as the member `name`. Boolean members are kept
// in Integer (Flag) fields.
struct FieldMember {
    const char* name;
    MemberType type;
    std::variant<Integer WorkingChart::*, Long WorkingChart::*, Single WorkingChart::*,
                 std::string WorkingChart::*>
        field;
};

// An array field whose elements travel as the indexed member name(i) or
// name(i, j).
struct ElementMember {
    const char* name;
    MemberType type;
    std::variant<CheckedArray<Integer> WorkingChart::*, CheckedArray<Long> WorkingChart::*,
                 CheckedArray<Single> WorkingChart::*, CheckedArray<std::string> WorkingChart::*>
        field;
};

// Every member of the list, in the list's order.
void MoveFieldMembers(MemberChannel& ch, WorkingChart& c, std::span<const FieldMember> members);
// Element i, or (i, j), of every array of the list, in the list's order.
void MoveElementMembers(MemberChannel& ch, WorkingChart& c, std::span<const ElementMember> members,
                        Long i);
void MoveElementMembers(MemberChannel& ch, WorkingChart& c, std::span<const ElementMember> members,
                        Long i, Long j);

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

// The names and abbreviations of the Pareto categories 1 To ParetoNumber,
// category by category.
void MoveParetoCategoryNames(MemberChannel& ch, WorkingChart& c);

}  // namespace tallyscope::addon
