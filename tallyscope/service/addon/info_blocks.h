#pragma once
// The tagged information blocks of the add-on exchange: further parts of the
// working chart that an add-on of the current protocol asks for by name in
// its DataTransmitVersion ("2;splitsinfo;;limitsinfo;" asks for two). The put
// side sends every block the tag list names; the get side reads back the
// blocks an add-on may change and, when the axis scale came back, rescales
// the chart and recomputes its limits. Every member of both sides is moved
// with errors ignored. The member order and types are the protocol's; see
// docs/addon-interface.md.
#include <string>
#include <string_view>

#include "platform/components/late_bound.h"
#include "platform/runtime/types.h"

namespace tallyscope {

// The tags, spelled as the protocol spells them.
namespace info_tag {
inline constexpr std::string_view kPuColDescriptions = ";pucoldescriptions;";
inline constexpr std::string_view kSplitsInfo = ";splitsinfo;";
inline constexpr std::string_view kNewTrendInfo = ";newtrendinfo;";
inline constexpr std::string_view kLimitsInfo = ";limitsinfo;";
inline constexpr std::string_view kIgnoreLimitsFlags = ";ingorelimitsblns;";
inline constexpr std::string_view kNextHAxLToDiagnose = ";nexthaxltodiagnose;";
inline constexpr std::string_view kFileName = ";filename;";
inline constexpr std::string_view kSymbols = ";symbols;";
inline constexpr std::string_view kColoursFonts = ";coloursfonts;";
inline constexpr std::string_view kClForced = ";clforced;";
inline constexpr std::string_view kScaleReversed = ";scalereversed;";
inline constexpr std::string_view kPointStats = ";pointstats;";
inline constexpr std::string_view kComments = ";comments;";
inline constexpr std::string_view kGraphText = ";graphtext;";
inline constexpr std::string_view kNewTolerances = ";newtolerances;";
inline constexpr std::string_view kScaleInfo = ";scaleinfo;";
inline constexpr std::string_view kNewRefLines = ";newreflines;";
inline constexpr std::string_view kDefaultPictureFromAddOn = ";defaultpicturefromaddon;";
inline constexpr std::string_view kExtraInfoSent = ";extrainfosent;";
}  // namespace info_tag

// A block is wanted when its tag, semicolons included, occurs anywhere in
// the list (case-sensitive). An empty list wants nothing, and then no member
// travels at all.
bool IsInfoBlockWanted(std::string_view strTags, std::string_view tag);

void PutInfoBlocksToAddOn(platform::LateBoundObject& objData, const std::string& strTags);
void GetInfoBlocksFromAddOn(platform::LateBoundObject& objData, const std::string& strTags);

// "UT=" and "LT=" followed by tolerance pair n's value in the locale's
// general number format; n is 1 To 10 (error 9 otherwise).
std::string MakeUppTolText(platform::Integer n);
std::string MakeLowTolText(platform::Integer n);

}  // namespace tallyscope
