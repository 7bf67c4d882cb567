// The titles-and-axis-texts part of the exchange, the same members in both
// directions. A failing member reaches the caller's trap.
#include <array>
#include <string>

#include "tallyscope/chartdata/chart_state.h"
#include "tallyscope/service/addon/chart_members.h"
#include "tallyscope/service/addon/chart_part_transfer.h"
#include "tallyscope/service/addon/member_channel.h"

namespace tallyscope {

// The exchange's own vocabulary (channel, member types, directions).
using namespace addon;

namespace {

// The axis title and the options that follow the titles.
constexpr FieldMember kAxisTextMembers[] = {
    {"HAxis", MemberType::kString, &WorkingChart::HAxis},
    {"LogNosTitle", MemberType::kString, &WorkingChart::LogNosTitle},
    {"NegLcl", MemberType::kInteger, &WorkingChart::NegLcl},
    {"DPFlag", MemberType::kInteger, &WorkingChart::DPFlag},
};

// The one-value view of a reference line that this part carries: the chart
// keeps up to ten segments per line, an add-on of this part sees one value.
struct ReferenceLineValue {
    std::string text;
    Single value = 0;
    Integer shown = 0;
    Integer graph = 0;
};
using ReferenceLineValues = std::array<ReferenceLineValue, kReferenceLines + 1>;  // 1 To 4

// A line is sent by the start value of its last segment, when that is used.
ReferenceLineValues LinesToSend(const WorkingChart& c) {
    ReferenceLineValues lines{};
    for (Long r = 1; r <= kReferenceLines; ++r) {
        const Long s = c.intNumberSegments1Based(r);
        if (s == 0 || !IsTrue(c.blnSegmentUsed(r, s))) continue;
        lines[r] = {c.strRefLineText(r), c.sngRefLineValueAtStartOfSegment(r, s), kTrue,
                    c.intRefLineGroupGType(r)};
    }
    return lines;
}

// A received line replaces only a line of at most one segment: a chart's
// line of several segments is more than this view can express.
void ApplyReceivedLines(WorkingChart& c, const ReferenceLineValues& lines) {
    for (Long r = 1; r <= kReferenceLines; ++r) {
        const ReferenceLineValue& line = lines[r];
        if (c.intNumberSegments1Based(r) >= 2 || line.shown == 0) continue;
        c.intNumberSegments1Based(r) = 1;
        c.blnSegmentUsed(r, 1) = kTrue;
        c.sngRefLineValueAtStartOfSegment(r, 1) = line.value;
        c.sngRefLineValueAtEndOfSegment(r, 1) = line.value;
        c.intRefLineGroupGType(r) = line.graph;
        c.strRefLineText(r) = line.text;
        c.lngRefLineColour(r, 1) = 0;
        c.intRefLineSegmentUntilHaxL(r, 1) = -1;
    }
}

void TransferTitles(MemberChannel& ch) {
    WorkingChart& c = Chart();
    for (Long i = 0; i <= 1; ++i) {
        ch.MoveString("Title", c.Title(i), {i});
        ch.MoveString("VAxis", c.VAxis(i), {i});
    }
    MoveFieldMembers(ch, c, kAxisTextMembers);
    MoveTitleFont(ch, c);
    ch.MoveInteger("TitleBox", c.TitleBox);
    ReferenceLineValues lines = ch.Putting() ? LinesToSend(c) : ReferenceLineValues{};
    for (Long r = 1; r <= kReferenceLines; ++r) {
        ch.MoveString("ReferenceText", lines[r].text, {r});
        ch.MoveSingle("Reference", lines[r].value, {r});
        ch.MoveInteger("RefLine", lines[r].shown, {r});
        ch.MoveInteger("RefGType", lines[r].graph, {r});
    }
    ch.MoveBoolean("ZeroLine", c.ZeroLine);
    if (ch.Getting()) ApplyReceivedLines(c, lines);
    ch.MoveInteger("AddDataToLabels", c.AddDataToLabels);
    ch.MoveInteger("AlignLabels", c.AlignLabels);
    // The protocol's DecimalPlaces is the first of the chart's four.
    ch.MoveInteger("DecimalPlaces", c.DecPl(1));
}

}  // namespace

void PutTitlesToAddOn(platform::LateBoundObject& objData) {
    MemberChannel ch(objData, TransferDirection::kPut, OnMemberError::kRaise);
    TransferTitles(ch);
}

void GetTitlesFromAddOn(platform::LateBoundObject& objData) {
    MemberChannel ch(objData, TransferDirection::kGet, OnMemberError::kRaise);
    TransferTitles(ch);
}

}  // namespace tallyscope
