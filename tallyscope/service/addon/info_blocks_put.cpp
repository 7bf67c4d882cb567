// The put side of the information blocks: every block the tag list names, in
// the protocol's order, each member written with errors ignored.
#include <string>

#include "platform/components/variant.h"
#include "platform/runtime/number_text.h"
#include "tallyscope/chartdata/chart_state.h"
#include "tallyscope/chartdata/symbols.h"
#include "tallyscope/service/addon/chart_part_transfer.h"
#include "tallyscope/service/addon/info_block_parts.h"
#include "tallyscope/service/addon/info_blocks.h"
#include "tallyscope/spc/rescale.h"

namespace tallyscope {

namespace addon {

namespace {

// These are the texts WarnAddOnAuthor shows when a tag list lacks a block that a requested one
// depends on.
constexpr char kTrendWarning[] =
    "Add-on probably will NOT work correctly if any 'trend chart' is used. Contact Valde Devado "
    "for an update.";
constexpr char kWavyWarning[] =
    "Add-on probably will NOT work correctly for p and u charts with 'wavy' limits.";
constexpr char kSplitInfoWarning[] = "Split info probably needed by DLL";
constexpr char kLimitsWarning[] = "Limits probably needed by DLL";
constexpr char kLimitsInfoWarning[] = "limits info needed by DLL";

// Splits run from 1 to SplitP, so element 0 of blnTrend is never examined. With SplitP 0 the loop
// is empty and the answer is false.
bool AnySplitHasTrend(const WorkingChart& c) {
    for (Long k = 1; k <= c.SplitP; ++k) {
        if (IsTrue(c.blnTrend(k))) return true;
    }
    return false;
}

// Blocks an add-on asked for without the blocks it will need beside them.
void WarnAboutMissingBlocks(const WorkingChart& c, const TagList& tags) {
    // Only lists asking for limits or splits are checked; any other list gets no warning here.
    if (!tags.Has(info_tag::kLimitsInfo) && !tags.Has(info_tag::kSplitsInfo)) return;
    if (!tags.Has(info_tag::kNewTrendInfo) && AnySplitHasTrend(c)) WarnAddOnAuthor(kTrendWarning);
    // The wavy warning applies only to proportion and rate charts with the wavy flag set. It is
    // dropped when the point statistics block, which carries the wavy flags, is also asked for.
    const bool attributeChart = c.CType == chart_type::kProportion || c.CType == chart_type::kRate;
    if (attributeChart && IsTrue(c.blnWavypuChart) && !tags.Has(info_tag::kPointStats)) {
        WarnAddOnAuthor(kWavyWarning);
    }
}

// The scale end the chart keeps as a value and its graph's power of ten,
// as one plain value.
Single PlainScaleEnd(Single stored, Single exponent) {
    // The end goes to text and back, so the value sent is whatever FormatNumberDecimals yields for
    // the stored end and the graph's pt.
    return Variant(FormatNumberDecimals(stored, exponent)).ToSingle();
}

}  // namespace

void PutLimits(MemberChannel& ch, WorkingChart& c, const TagList& tags) {
    // The limits are indexed by split, so a missing splits block only draws a warning; the limits
    // are still sent.
    if (!tags.Has(info_tag::kSplitsInfo)) WarnAddOnAuthor(kSplitInfoWarning);
    Flag dataIn = kFalse;
    // If the check fails inside Run, dataIn stays False. IsDataIn is still sent, which tells the
    // add-on that no limits follow.
    ch.Run([&] { dataIn = DoAllSplitsHaveTwoPoints(); });
    ch.PutInteger("IsDataIn", dataIn);
    if (!IsTrue(dataIn)) return;
    // The limits are recalculated first, so Mr, mx, Ucl and Lcl below hold values for the current
    // data.
    ch.Run([&] { RecalculateWithStoredScaling(2); });
    // Per-split values run 1 to SplitP, each with graphs 0 and 1. LTGrad and hBar below also
    // include element 0.
    for (Long k = 1; k <= c.SplitP; ++k) {
        ch.MoveElement(MemberType::kSingle, "Mr", c.Mr, k);
        ch.MoveElement(MemberType::kSingle, "mx", c.mx, k);
        for (Long g = 0; g <= 1; ++g) {
            ch.MoveElement(MemberType::kSingle, "Ucl", c.Ucl, k, g);
            ch.MoveElement(MemberType::kSingle, "Lcl", c.Lcl, k, g);
        }
    }
    for (Long i = 0; i <= c.SplitP; ++i) {
        ch.MoveElement(MemberType::kSingle, "LTGrad", c.LTGrad, i);
        ch.MoveElement(MemberType::kSingle, "hBar", c.hBar, i);
    }
}

void PutIgnoreLimitsFlags(MemberChannel& ch, WorkingChart& c, const TagList& tags) {
    // As in PutLimits, the warning does not stop the flags from being sent.
    if (!tags.Has(info_tag::kLimitsInfo)) WarnAddOnAuthor(kLimitsWarning);
    ch.MoveBoolean("blnIgnoreLCL0", c.blnIgnoreLCL0);
    ch.MoveBoolean("blnIgnoreUCL100", c.blnIgnoreUCL100);
}

void PutFileName(MemberChannel& ch, WorkingChart& c) {
    // The get side has no file name block, so these two fields only ever go out.
    ch.MoveString("strKelvaneFileName", c.strKelvaneFileName);
    ch.MoveInteger("blnKelvaneFileNameSetByUser", c.blnKelvaneFileNameSetByUser);
}

void PutPointStats(MemberChannel& ch, WorkingChart& c, const TagList& tags, Flag quick) {
    if (!tags.Has(info_tag::kLimitsInfo)) WarnAddOnAuthor(kLimitsInfoWarning);
    // The last plotted index bounds every point table below and goes first as GVMax, so the add-on
    // knows their length.
    const Integer last = SetLastPlottedIndex();
    ch.PutInteger("GVMax", last);
    MoveWavyLimitFlags(ch, c);
    const std::array<std::pair<const char*, CheckedArray<Single>*>, 3> values{
        {{"PointStatsUcl", &c.PointStatsUcl},
         {"PointStatsLcl", &c.PointStatsLcl},
         {"PointStatsCentre", &c.PointStatsCentre}}};
    const std::array<std::pair<const char*, CheckedArray<Flag>*>, 3> flags{
        {{"PointStatsblnUclVisible", &c.PointStatsblnUclVisible},
         {"PointStatsblnLclVisible", &c.PointStatsblnLclVisible},
         {"PointStatsblnCentreVisible", &c.PointStatsblnCentreVisible}}};
    // Quick mode sends each of the six tables as one array, transposed into the protocol's (point,
    // graph) order. The slow form instead sends one member per element.
    if (IsTrue(quick)) {
        for (const auto& member : values) {
            ch.Run([&] {
                ch.PutArray(std::string("Quick") + member.first,
                            platform::VariantArray(TransposedToPointGraph(*member.second)));
            });
        }
        for (const auto& member : flags) {
            ch.Run([&] {
                ch.PutArray(std::string("Quick") + member.first,
                            platform::VariantArray::Booleans(TransposedToPointGraph(*member.second)));
            });
        }
        // Returning here keeps the element-by-element form from being sent as well.
        return;
    }
    // The library keeps these (graph, point); the protocol has them (point, graph).
    for (Long g = 0; g <= HighestGraph(c); ++g) {
        for (Long i = 0; i <= last; ++i) {
            for (const auto& member : values) {
                ch.Run([&] {
                    // Each element has its own Run, so one failing element does not stop the rest.
                    ch.PutValue(MemberType::kSingle, member.first, (*member.second)(g, i), {i, g});
                });
            }
            for (const auto& member : flags) {
                ch.Run([&] { ch.PutBoolean(member.first, (*member.second)(g, i), {i, g}); });
            }
        }
    }
}

void PutScale(MemberChannel& ch, WorkingChart& c) {
    for (Long g = 0; g <= HighestGraph(c); ++g) {
        MoveScaleAutoFlags(ch, c, g);
        ch.Run([&] {
            // A received scale is stored as it comes, without the graph's pt, so the ends must go
            // out already combined with it.
            ch.PutValue(MemberType::kSingle, "sngMaxScaleValue", PlainScaleEnd(c.Ulim(g), c.pt(g)),
                        {g});
        });
        ch.Run([&] {
            ch.PutValue(MemberType::kSingle, "sngMinScaleValue", PlainScaleEnd(c.Llim(g), c.pt(g)),
                        {g});
        });
    }
}

}  // namespace addon

using addon::MemberChannel;
using addon::TagList;

void PutInfoBlocksToAddOn(platform::LateBoundObject& objData, const std::string& strTags) {
    const TagList tags(strTags);
    // An empty list sends nothing, not even strExtrasSent.
    if (tags.Empty()) return;
    const Flag quick = ReadQuickDataTransmit(objData);
    MemberChannel ch(objData, addon::TransferDirection::kPut, addon::OnMemberError::kIgnore);
    WorkingChart& c = Chart();
    // Tags are collected in sending order with their semicolons. For example, the list
    // ";splitsinfo;;newtrendinfo;;limitsinfo;" gives sent ";splitsinfo;" then ";newtrendinfo;"
    // (MoveSplits returned true) then ";limitsinfo;", which concatenate to the same string.
    std::string sent;
    // Sends a wanted block and notes its tag in the sent list.
    auto block = [&](std::string_view tag, auto&& send) {
        if (!tags.Has(tag)) return;
        // The tag is noted before the block is sent, so a block whose members all fail is still
        // listed.
        sent += tag;
        send();
    };
    block(info_tag::kPuColDescriptions, [&] { addon::MovePuColDescriptions(ch, c); });
    // This runs on every non-empty list, between the first two blocks, and only shows warnings.
    addon::WarnAboutMissingBlocks(c, tags);
    block(info_tag::kSplitsInfo, [&] {
        // newtrendinfo has no block of its own; it is listed only when MoveSplits actually moved
        // the trend flags.
        if (addon::MoveSplits(ch, c, tags)) sent += info_tag::kNewTrendInfo;
    });
    block(info_tag::kLimitsInfo, [&] { addon::PutLimits(ch, c, tags); });
    block(info_tag::kIgnoreLimitsFlags, [&] { addon::PutIgnoreLimitsFlags(ch, c, tags); });
    block(info_tag::kNextHAxLToDiagnose, [&] { addon::MoveNextHAxLToDiagnose(ch, c); });
    block(info_tag::kFileName, [&] { addon::PutFileName(ch, c); });
    block(info_tag::kSymbols, [&] { addon::MoveSymbols(ch, c, quick); });
    block(info_tag::kColoursFonts, [&] { addon::MoveColoursFonts(ch, c, quick); });
    block(info_tag::kClForced, [&] {
        // The forced flags are per split, so the same warning as for limits applies.
        if (!tags.Has(info_tag::kSplitsInfo)) addon::WarnAddOnAuthor(addon::kSplitInfoWarning);
        addon::MoveClForced(ch, c);
    });
    block(info_tag::kScaleReversed, [&] { addon::MoveScaleReversed(ch, c); });
    block(info_tag::kPointStats, [&] { addon::PutPointStats(ch, c, tags, quick); });
    block(info_tag::kComments, [&] { addon::MoveComments(ch, c, quick); });
    block(info_tag::kGraphText, [&] { addon::MoveGraphTexts(ch, c); });
    block(info_tag::kNewTolerances, [&] { addon::MoveTolerances(ch, c); });
    // This order is the protocol's put order, and it differs from the get side, which reads the
    // scale block last.
    block(info_tag::kScaleInfo, [&] { addon::PutScale(ch, c); });
    block(info_tag::kNewRefLines, [&] { addon::MoveReferenceLines(ch, c); });
    block(info_tag::kDefaultPictureFromAddOn, [&] { addon::MoveDefaultPicture(ch, c); });
    // strExtrasSent goes last and only when asked for, so it lists every block above.
    if (tags.Has(info_tag::kExtraInfoSent)) ch.PutString("strExtrasSent", sent);
}

std::string MakeUppTolText(platform::Integer n) {
    // The current sngUppTol(n) is read whether or not blnUppTolSet(n) is set.
    return "UT=" + platform::CStr(Chart().sngUppTol(n));
}

std::string MakeLowTolText(platform::Integer n) {
    return "LT=" + platform::CStr(Chart().sngLowTol(n));
}

bool IsInfoBlockWanted(std::string_view strTags, std::string_view tag) {
    // Because tags carry both semicolons, ";limitsinfo;" is found in "2;splitsinfo;;limitsinfo;"
    // at position 13. The doubled semicolons give each adjacent tag its own pair.
    return strTags.find(tag) != std::string_view::npos;
}

}  // namespace tallyscope
