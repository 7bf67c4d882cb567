// The information blocks whose members are the same in both directions.
#include "platform/dialogs/message_service.h"
#include "tallyscope/chartdata/library_messages.h"
#include "tallyscope/service/addon/chart_members.h"
#include "tallyscope/service/addon/chart_part_transfer.h"
#include "tallyscope/service/addon/info_block_parts.h"
#include "tallyscope/service/addon/info_blocks.h"
#include "tallyscope/service/addon/received_counts.h"

namespace tallyscope::addon {

bool TagList::Has(std::string_view tag) const { return IsInfoBlockWanted(tags_, tag); }

Long HighestGraph(const WorkingChart& c) {
    return c.CType == chart_type::kIndividuals || c.CType == chart_type::kSubgroup ? 1 : 0;
}

void WarnAddOnAuthor(const char* text) {
    ShowLibraryMessage(text, platform::message_box::kExclamation);
}

void MoveCount(MemberChannel& ch, std::string_view name, Integer& field, Long lowest, Long highest,
               const Indices& indices) {
    if (ch.Putting()) {
        ch.PutInteger(name, field, indices);
    } else if (const std::optional<Integer> received = ch.ReceiveInteger(name, indices)) {
        ch.Run([&] { field = CheckedCount(*received, lowest, highest); });
    }
}

void MovePuColDescriptions(MemberChannel& ch, WorkingChart& c) {
    ch.MoveElements(MemberType::kString, "strpuColDescription", c.strpuColDescription, 0, 1);
}

bool MoveSplits(MemberChannel& ch, WorkingChart& c, const TagList& tags) {
    MoveCount(ch, "SplitP", c.SplitP, 1, kMaxSplits);
    for (Long i = 0; i <= c.SplitP; ++i) {
        ch.MoveElement(MemberType::kInteger, "Split", c.Split, i);
        ch.MoveElement(MemberType::kInteger, "SplitRun", c.SplitRun, i);
        ch.MoveElement(MemberType::kInteger, "SplitNone", c.SplitNone, i);
        ch.MoveElement(MemberType::kInteger, "NewXV", c.NewXV, i);
    }
    ch.MoveInteger("ManualLim", c.ManualLim);
    for (Long i = 0; i <= 1; ++i) {
        ch.MoveElement(MemberType::kSingle, "ManualUcl", c.ManualUcl, i);
        ch.MoveElement(MemberType::kSingle, "ManualMx", c.ManualMx, i);
        ch.MoveElement(MemberType::kSingle, "ManualLcl", c.ManualLcl, i);
    }
    if (!tags.Has(info_tag::kNewTrendInfo)) return false;
    ch.MoveElements(MemberType::kBoolean, "blnTrend", c.blnTrend, 1, c.SplitP);
    return true;
}

void MoveNextHAxLToDiagnose(MemberChannel& ch, WorkingChart& c) {
    ch.MoveInteger("NextHAxLToDiagnose", c.NextHAxLToDiagnose);
}

void MoveSymbols(MemberChannel& ch, WorkingChart& c, Flag quick) {
    const Integer last = SetLastPlottedIndex();
    if (ch.Putting()) ch.PutInteger("GVMax", last);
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
    ch.MoveLong("StatsCol", c.StatsCol);
    ch.MoveInteger("StatsUseCol", c.StatsUseCol);
    ch.MoveInteger("TitleBox", c.TitleBox);
    ch.MoveLong("GTextCol", c.GTextCol);
    const Integer last = SetLastPlottedIndex();
    if (ch.Putting()) ch.PutInteger("GVMax", last);
    MoveQuickOrElements(ch, quick, MemberType::kLong, "QuickPointColour", "PointColour",
                        c.PointColour, 0, last);
}

void MoveClForced(MemberChannel& ch, WorkingChart& c) {
    for (Long k = 1; k <= c.SplitP; ++k) {
        ch.MoveElement(MemberType::kBoolean, "blnUCLForced100", c.blnUCLForced100, k);
        ch.MoveElement(MemberType::kBoolean, "blnLCLForcedZero", c.blnLCLForcedZero, k);
    }
}

void MoveScaleReversed(MemberChannel& ch, WorkingChart& c) {
    ch.MoveBoolean("blnScaleReversed", c.blnScaleReversed);
}

void MoveComments(MemberChannel& ch, WorkingChart& c, Flag quick) {
    MoveQuickOrElements(ch, quick, MemberType::kString, "QuickComments", "Comments", c.Comments, 0,
                        c.TNVal);
    ch.MoveInteger("AddUserName", c.AddUserName);
    ch.MoveString("CommentsUserName", c.CommentsUserName);
}

namespace {

// A graph text an add-on adds takes the chart's general graph-text font and
// colour.
void GiveGeneralGraphTextLook(WorkingChart& c, Long k) {
    c.GraphTextIndividual_FName(k) = c.GTextFName;
    c.GraphTextIndividual_FSize(k) = c.GTextFSize;
    c.GraphTextIndividual_FBold(k) = c.GTextFBold;
    c.GraphTextIndividual_FItalic(k) = c.GTextFItalic;
    c.GraphTextIndividual_FUnder(k) = c.GTextFUnder;
    c.GraphTextIndividual_FStrike(k) = c.GTextFStrike;
    c.GraphTextIndividual_Col(k) = c.GTextCol;
}

}  // namespace

void MoveGraphTexts(MemberChannel& ch, WorkingChart& c) {
    const Integer oldCount = c.NumGraphText;
    MoveCount(ch, "NumGraphText", c.NumGraphText, 0, kMaxGraphTexts);
    for (Long k = 1; k <= c.NumGraphText; ++k) {
        ch.MoveElement(MemberType::kString, "GraphText", c.GraphTextStr, k);
        ch.MoveElement(MemberType::kSingle, "ToLineX", c.ToLineX, k);
        ch.MoveElement(MemberType::kSingle, "ToLineY", c.ToLineY, k);
        ch.MoveElement(MemberType::kSingle, "GTextX", c.GTextX, k);
        ch.MoveElement(MemberType::kSingle, "GTextY", c.GTextY, k);
        ch.MoveElement(MemberType::kInteger, "GTextGType", c.GTextGType, k);
    }
    if (ch.Putting()) return;
    for (Long k = oldCount + 1; k <= c.NumGraphText; ++k) GiveGeneralGraphTextLook(c, k);
}

void MoveTolerances(MemberChannel& ch, WorkingChart& c) {
    MoveCount(ch, "intNumberTolerancePairs1Based", c.intNumberTolerancePairs1Based, 0,
              kMaxTolerancePairs);
    for (Long n = 1; n <= c.intNumberTolerancePairs1Based; ++n) {
        ch.MoveElement(MemberType::kBoolean, "blnUppTolSet", c.blnUppTolSet, n);
        ch.MoveElement(MemberType::kBoolean, "blnLowTolSet", c.blnLowTolSet, n);
        ch.MoveElement(MemberType::kSingle, "sngUppTol", c.sngUppTol, n);
        ch.MoveElement(MemberType::kSingle, "sngLowTol", c.sngLowTol, n);
        if (ch.Putting()) {
            const auto pair = static_cast<Integer>(n);
            ch.Run([&] { ch.PutString("strUppTolText", MakeUppTolText(pair), {n}); });
            ch.Run([&] { ch.PutString("strLowTolText", MakeLowTolText(pair), {n}); });
        }
        ch.MoveElement(MemberType::kLong, "lngUppTolColour", c.lngUppTolColour, n);
        ch.MoveElement(MemberType::kLong, "lngLowTolColour", c.lngLowTolColour, n);
        ch.MoveElement(MemberType::kInteger, "intTolUntilHaxL", c.intTolUntilHaxL, n);
    }
    ch.MoveBoolean("UseRealSDCapab", c.UseRealSDCapab);
    ch.MoveInteger("AutoTextDirection", c.AutoTextDirection);
    ch.MoveBoolean("blnZFactor", c.blnZFactor);
    ch.MoveBoolean("blnTargetWithin", c.blnTargetWithin);
}

void MoveReferenceLines(MemberChannel& ch, WorkingChart& c) {
    for (Long r = 1; r <= kReferenceLines; ++r) {
        ch.Run([&] {
            MoveCount(ch, "intNumberSegments1Based", c.intNumberSegments1Based(r), 0,
                      kSegmentsPerLine, {r});
        });
        ch.MoveElement(MemberType::kInteger, "intRefLineGroupGType", c.intRefLineGroupGType, r);
        ch.MoveElement(MemberType::kString, "strRefLineText", c.strRefLineText, r);
        for (Long s = 1; s <= c.intNumberSegments1Based(r); ++s) {
            ch.MoveElement(MemberType::kBoolean, "blnSegmentUsed", c.blnSegmentUsed, r, s);
            ch.MoveElement(MemberType::kSingle, "sngRefLineValueAtStartOfSegment",
                           c.sngRefLineValueAtStartOfSegment, r, s);
            ch.MoveElement(MemberType::kSingle, "sngRefLineValueAtEndOfSegment",
                           c.sngRefLineValueAtEndOfSegment, r, s);
            ch.MoveElement(MemberType::kLong, "lngRefLineColour", c.lngRefLineColour, r, s);
            ch.MoveElement(MemberType::kInteger, "intRefLineSegmentUntilHaxL",
                           c.intRefLineSegmentUntilHaxL, r, s);
        }
    }
}

void MoveDefaultPicture(MemberChannel& ch, WorkingChart& c) {
    ch.MoveString("strDefaultPictureFromAddOn", c.strDefaultPictureFromAddOn);
}

}  // namespace tallyscope::addon
