// The point parts of the exchange: data points, Pareto data and point
// labels. Every member that fails is skipped; an object that offers whole
// arrays (QuickDataTransmit) gets them in one member each.
#include <string>

#include "platform/components/variant.h"
#include "platform/dialogs/message_service.h"
#include "platform/runtime/text.h"
#include "tallyscope/chartdata/chart_state.h"
#include "tallyscope/chartdata/date_labels.h"
#include "tallyscope/chartdata/library_messages.h"
#include "tallyscope/chartdata/plotted_values.h"
#include "tallyscope/chartdata/point_arrays.h"
#include "tallyscope/chartdata/symbols.h"
#include "tallyscope/service/addon/chart_members.h"
#include "tallyscope/service/addon/chart_part_transfer.h"
#include "tallyscope/service/addon/member_channel.h"
#include "tallyscope/service/addon/received_counts.h"

namespace tallyscope {

// The exchange's own vocabulary (channel, member types, directions).
using namespace addon;
using platform::LateBoundObject;

namespace {

// A point's value and its data-in flag.
constexpr ElementMember kObservationMembers[] = {
    {"XData", MemberType::kSingle, &WorkingChart::XData},
    {"XDataI", MemberType::kInteger, &WorkingChart::XDataI},
};

// The plotted value and its flag of a chart that plots a ratio or a sum.
constexpr ElementMember kPlottedMembers[] = {
    {"GV", MemberType::kSingle, &WorkingChart::GV},
    {"PGVI", MemberType::kInteger, &WorkingChart::PGVI},
};

// True only for the three chart types whose points carry a plotted value (GV) and its flag (PGVI),
// so only these exchange those two arrays.
bool HasPlottedValues(const WorkingChart& c) {
    return c.CType == chart_type::kProportion || c.CType == chart_type::kRate ||
           c.CType == chart_type::kCusum;
}

// The point values in the protocol's order; with `recalculate`, each point's
// plotted values are recomputed once its values are in.
void TransferDataArrays(MemberChannel& ch, WorkingChart& c, Flag quick, Flag recalculate) {
    // SetLastPlottedIndex also stores this bound in GVMax: NSam for a subgroup chart, TNVal
    // otherwise; RDataI, GV, PGVI and GR all run 0 To it here.
    const Integer last = SetLastPlottedIndex();
    const bool subgroups = c.CType == chart_type::kSubgroup;
    // On a subgroup chart RData holds two values per subgroup, so with NSam = 4 it runs 0 To 9;
    // otherwise it shares the observation bound TNVal.
    const Long lastSecondValue = subgroups ? 2 * Long{c.NSam} + 1 : c.TNVal;
    const bool plotted = HasPlottedValues(c);
    // Recalculation runs under the channel's policy, so a point whose computation fails is skipped
    // and the following points are still recalculated.
    auto recalculatePoint = [&](Long i) {
        if (!IsTrue(recalculate)) return;
        ch.Run([&] { CalculatePlottedValues(static_cast<Integer>(i)); });
    };
    // In quick mode every array travels as one member; the element names are empty because
    // MoveQuickOrElements never reads them when quick is set.
    if (IsTrue(quick)) {
        MoveQuickOrElements(ch, quick, MemberType::kSingle, "QuickXdata", "", c.XData, 0, c.TNVal);
        MoveQuickOrElements(ch, quick, MemberType::kInteger, "QuickXdataI", "", c.XDataI, 0,
                            c.TNVal);
        MoveQuickOrElements(ch, quick, MemberType::kSingle, "QuickRdata", "", c.RData, 0,
                            lastSecondValue);
        MoveQuickOrElements(ch, quick, MemberType::kInteger, "QuickRdataI", "", c.RDataI, 0, last);
        if (plotted) {
            MoveQuickOrElements(ch, quick, MemberType::kSingle, "QuickGV", "", c.GV, 0, last);
            MoveQuickOrElements(ch, quick, MemberType::kInteger, "QuickPGVI", "", c.PGVI, 0, last);
        }
        if (subgroups)
            MoveQuickOrElements(ch, quick, MemberType::kSingle, "QuickGR", "", c.GR, 0, last);
        // Here points are recalculated only after every array has arrived, whereas the element
        // path below recalculates each point right after its own members move.
        for (Long i = 0; i <= last; ++i) recalculatePoint(i);
        return;
    }
    // Element path order: XData and XDataI for every observation, then all of RData, then per
    // point RDataI, the plotted pair and GR.
    for (Long i = 0; i <= c.TNVal; ++i) MoveElementMembers(ch, c, kObservationMembers, i);
    ch.MoveElements(MemberType::kSingle, "RData", c.RData, 0, lastSecondValue);
    for (Long i = 0; i <= last; ++i) {
        ch.MoveElement(MemberType::kInteger, "RDataI", c.RDataI, i);
        if (plotted) MoveElementMembers(ch, c, kPlottedMembers, i);
        if (subgroups) ch.MoveElement(MemberType::kSingle, "GR", c.GR, i);
        recalculatePoint(i);
    }
}

// Points whose data-in flag is set count; the flag array depends on the type.
Integer NextBlankLabel(const WorkingChart& c) {
    // Proportion and rate charts flag points in PGVI, subgroup charts in RDataI, every other type
    // in XDataI.
    const CheckedArray<Integer>& flags =
        (c.CType == chart_type::kProportion || c.CType == chart_type::kRate)
            ? c.PGVI
            : (c.CType == chart_type::kSubgroup ? c.RDataI : c.XDataI);
    // Scans down from GVMax, so the result is one past the highest flagged point: with GVMax 9 and
    // point 6 the highest flagged, it returns 7; with none flagged, 0.
    for (Long i = c.GVMax; i >= 0; --i) {
        if (flags(i) != 0) return static_cast<Integer>(i + 1);
    }
    return 0;
}

// Shared by both label directions; the HAxlD strings run from 1 To kLabelParameters.
void MoveLabelSettings(MemberChannel& ch, WorkingChart& c) {
    ch.MoveInteger("HAxLT", c.HAxLT);
    ch.MoveInteger("HAxlV", c.HAxlV);
    ch.MoveElements(MemberType::kString, "HAxlD", c.HAxlD, 1, kLabelParameters);
    ch.MoveInteger("HAxLNew", c.HAxLNew);
}

// The category values of every point, point by point, category by category.
std::vector<Long> ParetoBlockIndices(const WorkingChart& c) {
    // Each point's categories sit in one contiguous run of XData after kParetoBlockStart: with
    // ParetoNumber 3, point 0 uses offsets 0 to 2 and point 1 offsets 3 to 5.
    std::vector<Long> indices;
    for (Long i = 0; i <= c.TNVal; ++i) {
        for (Long j = 1; j <= c.ParetoNumber; ++j) {
            indices.push_back(kParetoBlockStart + i * c.ParetoNumber + j - 1);
        }
    }
    return indices;
}

// Category names and HideX go first, then the category values, then one XDataI flag per point at
// kParetoBlockStart + i.
void TransferParetoBlock(MemberChannel& ch, WorkingChart& c, Flag quick) {
    MoveParetoCategoryNames(ch, c);
    ch.MoveInteger("HideX", c.HideX);
    const std::vector<Long> block = ParetoBlockIndices(c);
    // A quick put sends the whole XData array, but a quick get takes back only the block's
    // indices, leaving the rest of XData as it was.
    if (!IsTrue(quick)) {
        for (const Long n : block) ch.MoveElement(MemberType::kSingle, "XData", c.XData, n);
    } else if (ch.Putting()) {
        ch.PutArray("QuickXdata", platform::VariantArray(c.XData));
    } else {
        ch.ReceiveQuickElementsAt(MemberType::kSingle, "QuickXdata", c.XData, block);
    }
    for (Long i = 0; i <= c.TNVal; ++i) {
        ch.MoveElement(MemberType::kInteger, "XDataI", c.XDataI, kParetoBlockStart + i);
    }
}

}  // namespace

// A missing or failing member counts as false, so the element members are used.
Flag ReadQuickDataTransmit(LateBoundObject& objData) {
    MemberChannel ch(objData, TransferDirection::kGet, OnMemberError::kIgnore);
    return ch.ReceiveBoolean("QuickDataTransmit").value_or(kFalse);
}

// Callers rely on the stored GVMax as well as the returned value; NextBlankLabel reads it
// directly.
Integer SetLastPlottedIndex() {
    WorkingChart& c = Chart();
    c.GVMax = c.CType == chart_type::kSubgroup ? c.NSam : c.TNVal;
    return c.GVMax;
}

Integer SubGroupSampeSizeOfChart() {
    const WorkingChart& c = Chart();
    if (c.CType != chart_type::kSubgroup) return 1;
    return static_cast<Integer>(ObservationsPerSubgroup(c));
}

void PutDataToAddOn(LateBoundObject& objData) {
    const Flag quick = ReadQuickDataTransmit(objData);
    MemberChannel ch(objData, TransferDirection::kPut, OnMemberError::kIgnore);
    WorkingChart& c = Chart();
    // The value is computed inside Run, so a failure in DoAllSplitsHaveTwoPoints is skipped just
    // like a failing put.
    ch.Run([&] { ch.PutInteger("IsDataIn", DoAllSplitsHaveTwoPoints()); });
    ch.PutInteger("CType", c.CType);
    const Integer last = SetLastPlottedIndex();
    ch.PutInteger("TNVal", c.TNVal);
    ch.PutInteger("GVMax", last);
    ch.PutInteger("SubGroupSampeSize", SubGroupSampeSizeOfChart());
    ch.PutInteger("NSam", c.NSam);
    // Sending never recalculates, hence kFalse.
    TransferDataArrays(ch, c, quick, kFalse);
    ch.PutBoolean("blnCallValueStatAfterwards", kTrue);
}

void GetDataFromAddOn(LateBoundObject& objData) {
    const Flag quick = ReadQuickDataTransmit(objData);
    MemberChannel ch(objData, TransferDirection::kGet, OnMemberError::kIgnore);
    WorkingChart& c = Chart();
    // Read before the arrays because it decides whether TransferDataArrays recalculates each point
    // as it arrives.
    const Flag recalculate = ch.ReceiveBoolean("blnCallValueStatAfterwards").value_or(kFalse);
    if (std::optional<Integer> type = ch.ReceiveInteger("CType")) {
        // A linear-trend type from the add-on is reported and taken as an individuals chart.
        if (*type == chart_type::kLinearTrend) {
            ShowLibraryMessage("Add-on needs updating.", platform::message_box::kExclamation);
            type = chart_type::kIndividuals;
        }
        const bool changed = *type != c.CType;
        c.CType = *type;
        // The arrays follow the counts the new type reads.
        if (changed) ResizePointArrays();
    }
    const bool subgroups = c.CType == chart_type::kSubgroup;
    // The count member follows the type just set; it is a last index, so the number of data is one
    // more: TNVal 24 gives 25.
    if (const std::optional<Integer> last = ch.ReceiveInteger(subgroups ? "NSam" : "TNVal")) {
        ch.Run([&] { ChangeNumberOfData(platform::CInt(Long{*last} + 1.0), kFalse); });
    }
    // The arrays are moved against the sizes just set.
    TransferDataArrays(ch, c, quick, recalculate);
}

void PutParetoDataToAddOn(LateBoundObject& objData) {
    const Flag quick = ReadQuickDataTransmit(objData);
    MemberChannel ch(objData, TransferDirection::kPut, OnMemberError::kIgnore);
    WorkingChart& c = Chart();
    ch.PutInteger("ParetoNumber", c.ParetoNumber);
    // The count goes out even when below 1, but the block follows only for at least one category.
    if (c.ParetoNumber < 1) return;
    TransferParetoBlock(ch, c, quick);
}

void GetParetoDataFromAddOn(LateBoundObject& objData) {
    const Flag quick = ReadQuickDataTransmit(objData);
    MemberChannel ch(objData, TransferDirection::kGet, OnMemberError::kIgnore);
    WorkingChart& c = Chart();
    const std::optional<Integer> received = ch.ReceiveInteger("ParetoNumber");
    if (!received) return;
    // A count outside 0 To kMaxParetoCategories raises inside CheckedParetoNumber and is skipped,
    // leaving ParetoNumber and the arrays as they were; arrays are resized only when the count
    // changes.
    ch.Run([&] {
        const Integer pareto = CheckedParetoNumber(*received);
        if (pareto == c.ParetoNumber) return;
        c.ParetoNumber = pareto;
        ResizePointArrays();
    });
    // The block is read only when the received count is at least 1 and now equals ParetoNumber, so
    // it always matches the arrays' current sizes.
    if (*received < 1 || *received != c.ParetoNumber) return;
    TransferParetoBlock(ch, c, quick);
}

void PutLabelsToAddOn(LateBoundObject& objData) {
    const Flag quick = ReadQuickDataTransmit(objData);
    MemberChannel ch(objData, TransferDirection::kPut, OnMemberError::kIgnore);
    WorkingChart& c = Chart();
    // GVMax is refreshed before it is sent so the labels go out for the current point count.
    const Integer last = SetLastPlottedIndex();
    ch.PutInteger("GVMax", last);
    MoveQuickOrElements(ch, quick, MemberType::kString, "QuickHaxL", "HAxL", c.HAxL, 0, last);
    MoveLabelSettings(ch, c);
    ch.MoveString("Omissions", c.Omissions);
    // The selection range always goes out as 0 To 0.
    ch.PutInteger("HaxlSelectionFrom", 0);
    ch.PutInteger("HaxlSelectionTo", 0);
    // Date labels are rebuilt from point 0 before NextHaxl is sent; a failure there is skipped.
    ch.Run([&] { MakeDateLabels(0, kTrue); });
    ch.PutString("NextHaxl", c.NextHaxl);
    // Computed inside Run so a failure in NextBlankLabel is skipped too; it reads the GVMax set
    // above.
    ch.Run([&] { ch.PutInteger("NextBlankHaxl", NextBlankLabel(c)); });
}

void GetLabelsFromAddOn(LateBoundObject& objData) {
    const Flag quick = ReadQuickDataTransmit(objData);
    MemberChannel ch(objData, TransferDirection::kGet, OnMemberError::kIgnore);
    WorkingChart& c = Chart();
    // The label bound comes from the chart's own counts, which GetDataFromAddOn may just have
    // changed.
    const Integer last = SetLastPlottedIndex();
    MoveQuickOrElements(ch, quick, MemberType::kString, "QuickHaxL", "HAxL", c.HAxL, 0, last);
    MoveLabelSettings(ch, c);
    // The received list keeps the chart's length and ends where the text
    // ends.
    if (std::optional<std::string> omissions = ch.ReceiveString("Omissions")) {
        c.Omissions = OmissionsText(std::move(*omissions), c.Omissions.size());
    }
}

// Parts go out in a fixed order; the titles part uses kRaise, so its first failing member ends the
// call after every other part is done.
void PutChartPartsToAddOn(LateBoundObject& objData) {
    PutChartTypeToAddOn(objData);
    PutDataToAddOn(objData);
    PutParetoDataToAddOn(objData);
    PutLabelsToAddOn(objData);
    PutTitlesToAddOn(objData);
}

// Same order in: the type and counts arrive first, and the Pareto block and labels are read
// against the arrays and GVMax they set.
void GetChartPartsFromAddOn(LateBoundObject& objData) {
    GetChartTypeFromAddOn(objData);
    GetDataFromAddOn(objData);
    GetParetoDataFromAddOn(objData);
    GetLabelsFromAddOn(objData);
    GetTitlesFromAddOn(objData);
}

}  // namespace tallyscope
