// The get side of the information blocks: the blocks an add-on may change,
// read back in the protocol's order with errors ignored. Limits, the ignore
// flags, the file name, the point statistics and the sent list are never read
// back.
#include <string>

#include "tallyscope/chartdata/chart_state.h"
#include "tallyscope/chartdata/symbols.h"
#include "tallyscope/service/addon/chart_part_transfer.h"
#include "tallyscope/service/addon/info_block_parts.h"
#include "tallyscope/service/addon/info_blocks.h"
#include "tallyscope/spc/rescale.h"

namespace tallyscope {

namespace addon {

// The axis ends come back as plain values and are stored as they come (the
// graph's power of ten stays). Then the axes are refitted: with limits when
// every split can have them (mode 2, the ends kept as plain values), else
// fitted to the data alone (mode 1).
void GetScaleAndRescale(MemberChannel& ch, WorkingChart& c) {
    for (Long g = 0; g <= HighestGraph(c); ++g) {
        MoveScaleAutoFlags(ch, c, g);
        ch.MoveElement(MemberType::kSingle, "sngMaxScaleValue", c.Ulim, g);
        ch.MoveElement(MemberType::kSingle, "sngMinScaleValue", c.Llim, g);
    }
    ch.Run([&] {
        const bool withLimits = IsTrue(DoAllSplitsHaveTwoPoints());
        const Integer scaleMode = withLimits ? -1 : 0;
        CheckedArray<Integer> maxModes(0, 1);
        CheckedArray<Integer> minModes(0, 1);
        for (Long g = 0; g <= 1; ++g) {
            maxModes(g) = scaleMode;
            minModes(g) = scaleMode;
        }
        RescaleAndRecalculate(
            withLimits ? rescale_mode::kRecalculate : rescale_mode::kFitAxesToData, maxModes,
            minModes);
    });
}

}  // namespace addon

void GetInfoBlocksFromAddOn(platform::LateBoundObject& objData, const std::string& strTags) {
    const addon::TagList tags(strTags);
    if (tags.Empty()) return;
    const Flag quick = ReadQuickDataTransmit(objData);
    addon::MemberChannel ch(objData, addon::TransferDirection::kGet, addon::OnMemberError::kIgnore);
    WorkingChart& c = Chart();
    auto block = [&](std::string_view tag, auto&& receive) {
        if (tags.Has(tag)) receive();
    };
    block(info_tag::kPuColDescriptions, [&] { addon::MovePuColDescriptions(ch, c); });
    block(info_tag::kSplitsInfo, [&] { addon::MoveSplits(ch, c, tags); });
    block(info_tag::kNextHAxLToDiagnose, [&] { addon::MoveNextHAxLToDiagnose(ch, c); });
    block(info_tag::kSymbols, [&] { addon::MoveSymbols(ch, c, quick); });
    block(info_tag::kColoursFonts, [&] { addon::MoveColoursFonts(ch, c, quick); });
    block(info_tag::kClForced, [&] { addon::MoveClForced(ch, c); });
    block(info_tag::kScaleReversed, [&] { addon::MoveScaleReversed(ch, c); });
    block(info_tag::kPointStats, [&] { addon::MoveWavyLimitFlags(ch, c); });
    block(info_tag::kComments, [&] { addon::MoveComments(ch, c, quick); });
    block(info_tag::kGraphText, [&] { addon::MoveGraphTexts(ch, c); });
    block(info_tag::kNewTolerances, [&] { addon::MoveTolerances(ch, c); });
    block(info_tag::kNewRefLines, [&] { addon::MoveReferenceLines(ch, c); });
    block(info_tag::kDefaultPictureFromAddOn, [&] { addon::MoveDefaultPicture(ch, c); });
    block(info_tag::kScaleInfo, [&] { addon::GetScaleAndRescale(ch, c); });
}

}  // namespace tallyscope
