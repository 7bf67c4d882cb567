/*
 * Moves chart fields through a MemberChannel in the direction the channel was opened with, so one
 * routine serves both put and get. Member lists pair a protocol name and type with a pointer to a
 * WorkingChart field. std::visit resolves that pointer's type and hands the field to the channel's
 * Move or MoveElement. The font routines instead expand the chart field table macros into
 * MoveField calls, whose overloads pick the channel call from the field's C++ type.
 */
#include "tallyscope/service/addon/chart_members.h"

namespace tallyscope::addon {

void MoveFieldMembers(MemberChannel& ch, WorkingChart& c, std::span<const FieldMember> members) {
    for (const FieldMember& member : members) {
        // The generic lambda receives the variant's active member pointer, so c.*field is a
        // reference of the exact field type and received values are written straight into the
        // chart.
        std::visit([&](auto field) { ch.Move(member.type, member.name, c.*field); }, member.field);
    }
}

void MoveElementMembers(MemberChannel& ch, WorkingChart& c, std::span<const ElementMember> members,
                        Long i) {
    for (const ElementMember& member : members) {
        std::visit([&](auto field) { ch.MoveElement(member.type, member.name, c.*field, i); },
                   member.field);
    }
}

void MoveElementMembers(MemberChannel& ch, WorkingChart& c, std::span<const ElementMember> members,
                        Long i, Long j) {
    for (const ElementMember& member : members) {
        std::visit([&](auto field) { ch.MoveElement(member.type, member.name, c.*field, i, j); },
                   member.field);
    }
}

// Each table row becomes one MoveField call named after its field; the row's other columns are
// ignored here.
#define TSA_MOVE_FIELD(name, Type, Shape, Reset, Copy, Aliases) MoveField(ch, #name, c.name);

void MoveTitleFont(MemberChannel& ch, WorkingChart& c) {
    // Only the title font's row is expanded, with its arguments passed to the table macro as
    // written.
    TSF_FONT(TSA_MOVE_FIELD, TitleFName, Title, 18, kTrue)
}

void MoveAllFonts(MemberChannel& ch, WorkingChart& c) { TSF_FONT_FIELDS(TSA_MOVE_FIELD) }

#undef TSA_MOVE_FIELD

void MoveLeadingColours(MemberChannel& ch, WorkingChart& c) {
    static constexpr FieldMember kColours[] = {
        {"TitleCol", MemberType::kLong, &WorkingChart::TitleCol},
        {"VAxisCol", MemberType::kLong, &WorkingChart::VAxisCol},
        {"HAxisCol", MemberType::kLong, &WorkingChart::HAxisCol},
        {"LAxisCol", MemberType::kLong, &WorkingChart::LAxisCol},
        {"HAxLCol", MemberType::kLong, &WorkingChart::HAxLCol},
        {"AxesCol", MemberType::kLong, &WorkingChart::AxesCol},
        {"LineCol", MemberType::kLong, &WorkingChart::LineCol},
        {"UclCol", MemberType::kLong, &WorkingChart::UclCol},
        {"LclCol", MemberType::kLong, &WorkingChart::LclCol},
        {"MxCol", MemberType::kLong, &WorkingChart::MxCol},
        {"SymbCol", MemberType::kLong, &WorkingChart::SymbCol},
        {"DPCol", MemberType::kLong, &WorkingChart::DPCol},
        {"GridCol", MemberType::kLong, &WorkingChart::GridCol},
    };
    MoveFieldMembers(ch, c, kColours);
}

void MoveParetoCategoryNames(MemberChannel& ch, WorkingChart& c) {
    static constexpr ElementMember kCategory[] = {
        {"ParetoNames", MemberType::kString, &WorkingChart::ParetoNames},
        {"ParetoAbbr", MemberType::kString, &WorkingChart::ParetoAbbr},
    };
    // Moves name then abbreviation for category 1, then 2, and so on; with ParetoNumber 0 or less
    // nothing moves. On a get the count must already be set, as GetChartTypeFromAddOn does before
    // calling this.
    for (Long k = 1; k <= c.ParetoNumber; ++k) MoveElementMembers(ch, c, kCategory, k);
}

}  // namespace tallyscope::addon
