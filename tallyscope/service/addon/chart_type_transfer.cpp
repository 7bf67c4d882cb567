// The chart-type and capability part of the exchange. Both directions let a
// failing member reach the caller's trap.
#include <string>

#include "platform/dialogs/message_service.h"
#include "tallyscope/chartdata/chart_state.h"
#include "tallyscope/chartdata/library_messages.h"
#include "tallyscope/chartdata/point_arrays.h"
#include "tallyscope/service/addon/chart_members.h"
#include "tallyscope/service/addon/chart_part_transfer.h"
#include "tallyscope/service/addon/member_channel.h"
#include "tallyscope/service/addon/received_counts.h"
#include "tallyscope/spc/axis_range.h"

namespace tallyscope {

// The exchange's own vocabulary (channel, member types, directions).
using namespace addon;
using platform::LateBoundObject;

namespace {

constexpr char kLinearTrendMessage[] =
    "Add-on needs updating - Linear Trend works differently now.";
constexpr char kSubgroupTrendMessage[] =
    "Add-on needs updating - Subgroup Trend works differently now.";
// The colour the charting program gives tolerances an add-on sets: QBColor 5.
constexpr Long kMagenta = 0x800080;
// Bit of the statistics display flags that shows the capability figures.
constexpr Integer kShowCapability = 16;

// The members that close the part, the same in both directions.
constexpr FieldMember kClosingMembers[] = {
    {"CusumTarget", MemberType::kSingle, &WorkingChart::CusumTarget},
    {"Percent", MemberType::kInteger, &WorkingChart::Percent},
    {"MedFlag", MemberType::kInteger, &WorkingChart::MedFlag},
};

struct CapabilityToSend {
    Integer capability = 0;
    Single uppTol = 0;
    Single lowTol = 0;
};

// An add-on knows one tolerance pair: the chart's last one, and only when it
// has a lower tolerance and the chart is not judged by its target.
CapabilityToSend CapabilityOf(const WorkingChart& c) {
    if (!IsTrue(AreTolerancesUsed()) || IsTrue(c.blnTargetWithin)) return {};
    const Long n = c.intNumberTolerancePairs1Based;
    if (!IsTrue(c.blnLowTolSet(n))) return {};
    const Single upp = IsTrue(c.blnUppTolSet(n)) ? c.sngUppTol(n) : c.sngLowTol(n);
    return {kTrue, upp, c.sngLowTol(n)};
}

void ShowUpdateNotice(const char* text) {
    ShowLibraryMessage(text, platform::message_box::kExclamation);
}

// The chart becomes the received type, with the point count that type
// starts from. The counts are set before the arrays are sized, so the arrays
// follow them even when the chart refuses the new size (a locked chart).
void ApplyReceivedChartType(WorkingChart& c, Integer type, Integer sampleSize, Integer& pareto) {
    const Integer oldType = c.CType;
    if (type == chart_type::kSubgroup) {
        pareto = 0;
        c.ParetoNumber = 0;
        c.NSam = 2;
        c.TNVal = SubgroupChartLastObservation(sampleSize, c.NSam);
        c.CType = type;
        ResizePointArrays();
        ChangeNumberOfData(static_cast<Integer>(c.NSam - 1), kFalse);
        return;
    }
    c.CType = type;
    if (type == chart_type::kProportion || type == chart_type::kRate) {
        ChangeNumberOfData(2, kFalse);
    } else if (oldType == chart_type::kCusum) {
        pareto = 0;
        c.ParetoNumber = 0;
        ResizePointArrays();
        ChangeNumberOfData(2, kFalse);
    }
}

// A received capability becomes the chart's one tolerance pair, unless the
// chart has several pairs of its own.
void ReceiveTolerances(MemberChannel& ch, WorkingChart& c) {
    ch.MoveBoolean("blnTargetWithin", c.blnTargetWithin);
    Integer capability = ch.ReceiveInteger("Capability").value();
    if (IsTrue(c.blnTargetWithin)) capability = 0;
    const Single uppTol = ch.Receive<Single>(MemberType::kSingle, "UppTol").value();
    const Single lowTol = ch.Receive<Single>(MemberType::kSingle, "LowTol").value();
    if (c.intNumberTolerancePairs1Based > 1 || capability == 0) return;
    c.intShowStats = static_cast<Integer>(c.intShowStats | kShowCapability);
    c.intNumberTolerancePairs1Based = 1;
    c.blnUppTolSet(1) = platform::ToFlag(lowTol != uppTol);
    if (IsTrue(c.blnUppTolSet(1))) c.sngUppTol(1) = uppTol;
    c.blnLowTolSet(1) = kTrue;
    c.sngLowTol(1) = lowTol;
    c.lngUppTolColour(1) = kMagenta;
    c.lngLowTolColour(1) = kMagenta;
    c.intTolUntilHaxL(1) = -1;
    ch.MoveBoolean("UseRealSDCapab", c.UseRealSDCapab);
    ch.MoveBoolean("blnZFactor", c.blnZFactor);
}

}  // namespace

void PutChartTypeToAddOn(LateBoundObject& objData) {
    WorkingChart& c = Chart();
    const CapabilityToSend capability = CapabilityOf(c);
    MemberChannel ch(objData, TransferDirection::kPut, OnMemberError::kRaise);
    ch.PutInteger("CType", c.CType);
    ch.PutInteger("ParetoNumber", c.ParetoNumber);
    MoveParetoCategoryNames(ch, c);
    ch.PutInteger("SubGroupSampeSize", SubGroupSampeSizeOfChart());
    ch.PutInteger("Capability", capability.capability);
    ch.PutValue(MemberType::kSingle, "UppTol", capability.uppTol);
    ch.PutValue(MemberType::kSingle, "LowTol", capability.lowTol);
    ch.PutInteger("UseRealSDCapab", c.UseRealSDCapab);
    ch.PutBoolean("blnZFactor", c.blnZFactor);
    ch.PutBoolean("blnTargetWithin", c.blnTargetWithin);
    ch.PutInteger("SubGpSd", c.SubGpSd);
    ch.PutInteger("SubGpLinearTrend", 0);
    MoveFieldMembers(ch, c, kClosingMembers);
}

void GetChartTypeFromAddOn(LateBoundObject& objData) {
    WorkingChart& c = Chart();
    MemberChannel ch(objData, TransferDirection::kGet, OnMemberError::kRaise);
    Integer type = ch.ReceiveInteger("CType").value();
    if (type == chart_type::kLinearTrend) {
        ShowUpdateNotice(kLinearTrendMessage);
        type = chart_type::kIndividuals;
    }
    Integer pareto = CheckedParetoNumber(ch.ReceiveInteger("ParetoNumber").value());
    const Integer sampleSize = ch.ReceiveInteger("SubGroupSampeSize").value();
    if (type != c.CType) ApplyReceivedChartType(c, type, sampleSize, pareto);
    if (pareto != c.ParetoNumber) {
        c.ParetoNumber = pareto;
        ResizePointArrays();
        ChangeNumberOfData(2, kFalse);
    }
    MoveParetoCategoryNames(ch, c);
    ReceiveTolerances(ch, c);
    ch.MoveInteger("SubGpSd", c.SubGpSd);
    if (IsTrue(ch.ReceiveBoolean("SubGpLinearTrend").value()))
        ShowUpdateNotice(kSubgroupTrendMessage);
    MoveFieldMembers(ch, c, kClosingMembers);
}

}  // namespace tallyscope
