// The information blocks whose members are the same in both directions.
#include "platform/dialogs/message_service.h"
#include "tallyscope/chartdata/graph_text_look.h"
#include "tallyscope/chartdata/library_messages.h"
#include "tallyscope/service/addon/chart_members.h"
#include "tallyscope/service/addon/chart_part_transfer.h"
#include "tallyscope/service/addon/info_block_parts.h"
#include "tallyscope/service/addon/info_blocks.h"
#include "tallyscope/service/addon/received_counts.h"

namespace tallyscope::addon {

namespace {

using C = WorkingChart;

// Each split's start, run count, excluded flag and point count.
constexpr ElementMember kSplitMembers[] = {
    {"Split", MemberType::kInteger, &C::Split},
    {"SplitRun", MemberType::kInteger, &C::SplitRun},
    {"SplitNone", MemberType::kInteger, &C::SplitNone},
    {"NewXV", MemberType::kInteger, &C::NewXV},
};

// The hand-set limits of each graph.
constexpr ElementMember kManualLimitMembers[] = {
    {"ManualUcl", MemberType::kSingle, &C::ManualUcl},
    {"ManualMx", MemberType::kSingle, &C::ManualMx},
    {"ManualLcl", MemberType::kSingle, &C::ManualLcl},
};

// These are per-split flags, indexed 1 to SplitP by MoveClForced.
constexpr ElementMember kClForcedMembers[] = {
    {"blnUCLForced100", MemberType::kBoolean, &C::blnUCLForced100},
    {"blnLCLForcedZero", MemberType::kBoolean, &C::blnLCLForcedZero},
};

// The look of the colours-and-fonts block after the reference line colours.
constexpr FieldMember kStatsAndTextColours[] = {
    {"StatsCol", MemberType::kLong, &C::StatsCol},
    {"StatsUseCol", MemberType::kInteger, &C::StatsUseCol},
    {"TitleBox", MemberType::kInteger, &C::TitleBox},
    {"GTextCol", MemberType::kLong, &C::GTextCol},
};

// A graph text: the text, where its line points, where it stands, its graph.
constexpr ElementMember kGraphTextMembers[] = {
    {"GraphText", MemberType::kString, &C::GraphTextStr},
    {"ToLineX", MemberType::kSingle, &C::ToLineX},
    {"ToLineY", MemberType::kSingle, &C::ToLineY},
    {"GTextX", MemberType::kSingle, &C::GTextX},
    {"GTextY", MemberType::kSingle, &C::GTextY},
    {"GTextGType", MemberType::kInteger, &C::GTextGType},
};

// A tolerance pair: which ends are set and their values, then (after the
// texts the put adds) its colours and the label it holds until.
constexpr ElementMember kToleranceValueMembers[] = {
    {"blnUppTolSet", MemberType::kBoolean, &C::blnUppTolSet},
    {"blnLowTolSet", MemberType::kBoolean, &C::blnLowTolSet},
    {"sngUppTol", MemberType::kSingle, &C::sngUppTol},
    {"sngLowTol", MemberType::kSingle, &C::sngLowTol},
};
// These move after the tolerance texts, which only the put side adds, so on a get they directly
// follow the values.
constexpr ElementMember kToleranceLookMembers[] = {
    {"lngUppTolColour", MemberType::kLong, &C::lngUppTolColour},
    {"lngLowTolColour", MemberType::kLong, &C::lngLowTolColour},
    {"intTolUntilHaxL", MemberType::kInteger, &C::intTolUntilHaxL},
};
// These are moved once, after all tolerance pairs.
constexpr FieldMember kCapabilityOptionMembers[] = {
    {"UseRealSDCapab", MemberType::kBoolean, &C::UseRealSDCapab},
    {"AutoTextDirection", MemberType::kInteger, &C::AutoTextDirection},
    {"blnZFactor", MemberType::kBoolean, &C::blnZFactor},
    {"blnTargetWithin", MemberType::kBoolean, &C::blnTargetWithin},
};

// A reference line's graph and text, then each of its segments (r, s).
constexpr ElementMember kReferenceLineMembers[] = {
    {"intRefLineGroupGType", MemberType::kInteger, &C::intRefLineGroupGType},
    {"strRefLineText", MemberType::kString, &C::strRefLineText},
};
// These are indexed by line r and segment s, with segments running 1 to the line's
// intNumberSegments1Based(r).
constexpr ElementMember kReferenceSegmentMembers[] = {
    {"blnSegmentUsed", MemberType::kBoolean, &C::blnSegmentUsed},
    {"sngRefLineValueAtStartOfSegment", MemberType::kSingle, &C::sngRefLineValueAtStartOfSegment},
    {"sngRefLineValueAtEndOfSegment", MemberType::kSingle, &C::sngRefLineValueAtEndOfSegment},
    {"lngRefLineColour", MemberType::kLong, &C::lngRefLineColour},
    {"intRefLineSegmentUntilHaxL", MemberType::kInteger, &C::intRefLineSegmentUntilHaxL},
};

}  // namespace

// Matching is a substring search of the whole list, so a tag must include its semicolons to avoid
// matching inside another tag.
bool TagList::Has(std::string_view tag) const { return IsInfoBlockWanted(tags_, tag); }

void WarnAddOnAuthor(const char* text) {
    ShowLibraryMessage(text, platform::message_box::kExclamation);
}

void MoveCount(MemberChannel& ch, std::string_view name, Integer& field, Long lowest, Long highest,
               const Indices& indices) {
    // On a put the field goes out unchanged. On a get, when ReceiveInteger yields no value, the
    // field keeps what it had.
    if (ch.Putting()) {
        ch.PutInteger(name, field, indices);
    } else if (const std::optional<Integer> received = ch.ReceiveInteger(name, indices)) {
        ch.Run([&] { field = CheckedCount(*received, lowest, highest); });
    }
}

void MovePuColDescriptions(MemberChannel& ch, WorkingChart& c) {
    // Only elements 0 and 1 move.
    ch.MoveElements(MemberType::kString, "strpuColDescription", c.strpuColDescription, 0, 1);
}

bool MoveSplits(MemberChannel& ch, WorkingChart& c, const TagList& tags) {
    // SplitP moves first because the loop below uses it. On a get, the received count decides how
    // many split elements are read. For example, SplitP 3 moves elements 0 to 3, four sets of the
    // split members.
    MoveCount(ch, "SplitP", c.SplitP, 1, kMaxSplits);
    for (Long i = 0; i <= c.SplitP; ++i) MoveElementMembers(ch, c, kSplitMembers, i);
    ch.MoveInteger("ManualLim", c.ManualLim);
    for (Long g = 0; g <= 1; ++g) MoveElementMembers(ch, c, kManualLimitMembers, g);
    // Trend flags travel only when newtrendinfo is listed. The return value lets the put side add
    // that tag to its sent list.
    if (!tags.Has(info_tag::kNewTrendInfo)) return false;
    ch.MoveElements(MemberType::kBoolean, "blnTrend", c.blnTrend, 1, c.SplitP);
    return true;
}

void MoveNextHAxLToDiagnose(MemberChannel& ch, WorkingChart& c) {
    ch.MoveInteger("NextHAxLToDiagnose", c.NextHAxLToDiagnose);
}

void MoveSymbols(MemberChannel& ch, WorkingChart& c, Flag quick) {
    // The index is recomputed on both sides; GVMax is put only and never read back.
    const Integer last = SetLastPlottedIndex();
    if (ch.Putting()) ch.PutInteger("GVMax", last);
    // quick chooses between one array member and single elements 0 to last.
    MoveQuickOrElements(ch, quick, MemberType::kInteger, "QuickSymbol", "Symbol", c.Symbol, 0,
                        last);
    ch.MoveInteger("SymbTran", c.SymbTran);
    ch.MoveString("Symb", c.Symb);
}

void MoveColoursFonts(MemberChannel& ch, WorkingChart& c, Flag quick) {
    MoveLeadingColours(ch, c);
    MoveAllFonts(ch, c);
    ch.MoveLong("TolCol", c.TolCol);
    // The protocol knows one colour per reference line: its first segment's.
    for (Long r = 1; r <= kReferenceLines; ++r) {
        ch.Run([&] { ch.MoveLong("ReferenceCol", c.lngRefLineColour(r, 1), {r}); });
    }
    MoveFieldMembers(ch, c, kStatsAndTextColours);
    const Integer last = SetLastPlottedIndex();
    if (ch.Putting()) ch.PutInteger("GVMax", last);
    MoveQuickOrElements(ch, quick, MemberType::kLong, "QuickPointColour", "PointColour",
                        c.PointColour, 0, last);
}

void MoveClForced(MemberChannel& ch, WorkingChart& c) {
    for (Long k = 1; k <= c.SplitP; ++k) MoveElementMembers(ch, c, kClForcedMembers, k);
}

void MoveScaleReversed(MemberChannel& ch, WorkingChart& c) {
    ch.MoveBoolean("blnScaleReversed", c.blnScaleReversed);
}

void MoveComments(MemberChannel& ch, WorkingChart& c, Flag quick) {
    // Comments span elements 0 to TNVal.
    MoveQuickOrElements(ch, quick, MemberType::kString, "QuickComments", "Comments", c.Comments, 0,
                        c.TNVal);
    ch.MoveInteger("AddUserName", c.AddUserName);
    ch.MoveString("CommentsUserName", c.CommentsUserName);
}

void MoveGraphTexts(MemberChannel& ch, WorkingChart& c) {
    // The count is saved before it can change, so the texts an add-on adds can be told apart.
    const Integer oldCount = c.NumGraphText;
    MoveCount(ch, "NumGraphText", c.NumGraphText, 0, kMaxGraphTexts);
    for (Long k = 1; k <= c.NumGraphText; ++k) MoveElementMembers(ch, c, kGraphTextMembers, k);
    // A graph text an add-on adds takes the chart's general look.
    if (ch.Getting()) GiveGraphTextsTheGeneralLook(c, oldCount + 1, c.NumGraphText);
}

void MoveTolerances(MemberChannel& ch, WorkingChart& c) {
    MoveCount(ch, "intNumberTolerancePairs1Based", c.intNumberTolerancePairs1Based, 0,
              kMaxTolerancePairs);
    // The count moved just above bounds the pairs, so a get reads only the received number of
    // pairs.
    for (Long n = 1; n <= c.intNumberTolerancePairs1Based; ++n) {
        MoveElementMembers(ch, c, kToleranceValueMembers, n);
        if (ch.Putting()) {
            // The pair number is narrowed to Integer for the tolerance texts, which accept 1 To
            // 10.
            const auto pair = static_cast<Integer>(n);
            ch.Run([&] { ch.PutString("strUppTolText", MakeUppTolText(pair), {n}); });
            ch.Run([&] { ch.PutString("strLowTolText", MakeLowTolText(pair), {n}); });
        }
        MoveElementMembers(ch, c, kToleranceLookMembers, n);
    }
    MoveFieldMembers(ch, c, kCapabilityOptionMembers);
}

void MoveReferenceLines(MemberChannel& ch, WorkingChart& c) {
    for (Long r = 1; r <= kReferenceLines; ++r) {
        // Both the count's move and the access to element r run under the channel's Run.
        ch.Run([&] {
            MoveCount(ch, "intNumberSegments1Based", c.intNumberSegments1Based(r), 0,
                      kSegmentsPerLine, {r});
        });
        MoveElementMembers(ch, c, kReferenceLineMembers, r);
        // The loop uses the count just moved, so a get reads only the received number of segments.
        for (Long s = 1; s <= c.intNumberSegments1Based(r); ++s) {
            MoveElementMembers(ch, c, kReferenceSegmentMembers, r, s);
        }
    }
}

void MoveDefaultPicture(MemberChannel& ch, WorkingChart& c) {
    ch.MoveString("strDefaultPictureFromAddOn", c.strDefaultPictureFromAddOn);
}

void MoveWavyLimitFlags(MemberChannel& ch, WorkingChart& c) {
    // The point statistics put sends these flags, and the get reads back only these two flags for
    // that block.
    ch.MoveBoolean("blnWavypuChart", c.blnWavypuChart);
    ch.MoveBoolean("blnWavyOnlyWhenNeeded", c.blnWavyOnlyWhenNeeded);
}

void MoveScaleAutoFlags(MemberChannel& ch, WorkingChart& c, Long g) {
    // The chart's blnULimAuto and blnLLimAuto travel under the names blnMaxScaleValueAuto and
    // blnMinScaleValueAuto.
    ch.MoveElement(MemberType::kBoolean, "blnMaxScaleValueAuto", c.blnULimAuto, g);
    ch.MoveElement(MemberType::kBoolean, "blnMinScaleValueAuto", c.blnLLimAuto, g);
}

}  // namespace tallyscope::addon
