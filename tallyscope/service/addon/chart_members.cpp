#include "tallyscope/service/addon/chart_members.h"

#include <array>
#include <utility>

namespace tallyscope::addon {

#define TSA_MOVE_FIELD(name, Type, Shape, Reset, Copy, Aliases) MoveField(ch, #name, c.name);

void MoveTitleFont(MemberChannel& ch, WorkingChart& c) {
    TSF_FONT(TSA_MOVE_FIELD, TitleFName, Title, 18, kTrue)
}

void MoveAllFonts(MemberChannel& ch, WorkingChart& c) { TSF_FONT_FIELDS(TSA_MOVE_FIELD) }

#undef TSA_MOVE_FIELD

void MoveLeadingColours(MemberChannel& ch, WorkingChart& c) {
    using Colour = Long ChartFields::*;
    static constexpr std::array<std::pair<const char*, Colour>, 13> kColours{{
        {"TitleCol", &ChartFields::TitleCol},
        {"VAxisCol", &ChartFields::VAxisCol},
        {"HAxisCol", &ChartFields::HAxisCol},
        {"LAxisCol", &ChartFields::LAxisCol},
        {"HAxLCol", &ChartFields::HAxLCol},
        {"AxesCol", &ChartFields::AxesCol},
        {"LineCol", &ChartFields::LineCol},
        {"UclCol", &ChartFields::UclCol},
        {"LclCol", &ChartFields::LclCol},
        {"MxCol", &ChartFields::MxCol},
        {"SymbCol", &ChartFields::SymbCol},
        {"DPCol", &ChartFields::DPCol},
        {"GridCol", &ChartFields::GridCol},
    }};
    for (const auto& [name, colour] : kColours) ch.MoveLong(name, c.*colour);
}

}  // namespace tallyscope::addon
