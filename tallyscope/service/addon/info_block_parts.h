#pragma once
// The information blocks, one routine each. Blocks whose members are the same
// in both directions are one routine for both; the others have a put and a
// get of their own. Used by info_blocks_put.cpp and info_blocks_get.cpp only.
#include <string>
#include <string_view>

#include "tallyscope/chartdata/working_chart.h"
#include "tallyscope/service/addon/member_channel.h"

namespace tallyscope::addon {

// The tag list of one exchange.
class TagList {
  public:
    explicit TagList(std::string_view tags) : tags_(tags) {}
    bool Has(std::string_view tag) const;
    bool Empty() const { return tags_.empty(); }

  private:
    std::string_view tags_;
};

// Shows one of the put side's warnings (exclamation, OK).
void WarnAddOnAuthor(const char* text);

// Both directions.
void MovePuColDescriptions(MemberChannel& ch, WorkingChart& c);
// Returns whether the trend flags travelled.
bool MoveSplits(MemberChannel& ch, WorkingChart& c, const TagList& tags);
void MoveNextHAxLToDiagnose(MemberChannel& ch, WorkingChart& c);
void MoveSymbols(MemberChannel& ch, WorkingChart& c, Flag quick);
void MoveColoursFonts(MemberChannel& ch, WorkingChart& c, Flag quick);
void MoveClForced(MemberChannel& ch, WorkingChart& c);
void MoveScaleReversed(MemberChannel& ch, WorkingChart& c);
void MoveComments(MemberChannel& ch, WorkingChart& c, Flag quick);
void MoveGraphTexts(MemberChannel& ch, WorkingChart& c);
void MoveTolerances(MemberChannel& ch, WorkingChart& c);
void MoveReferenceLines(MemberChannel& ch, WorkingChart& c);
void MoveDefaultPicture(MemberChannel& ch, WorkingChart& c);
// The wavy-limit flags that open the point statistics.
void MoveWavyLimitFlags(MemberChannel& ch, WorkingChart& c);
// Whether graph g's axis ends are automatic; the scale block starts each
// graph with them.
void MoveScaleAutoFlags(MemberChannel& ch, WorkingChart& c, Long g);

// Put only.
void PutLimits(MemberChannel& ch, WorkingChart& c, const TagList& tags);
void PutIgnoreLimitsFlags(MemberChannel& ch, WorkingChart& c, const TagList& tags);
void PutFileName(MemberChannel& ch, WorkingChart& c);
void PutPointStats(MemberChannel& ch, WorkingChart& c, const TagList& tags, Flag quick);
void PutScale(MemberChannel& ch, WorkingChart& c);

// Get only.
void GetScaleAndRescale(MemberChannel& ch, WorkingChart& c);

// A count that bounds one of the chart's tables: sent as an Integer; a
// received one outside 0 (or `lowest`) To `highest` is skipped.
void MoveCount(MemberChannel& ch, std::string_view name, Integer& field, Long lowest, Long highest,
               const Indices& indices = {});

}  // namespace tallyscope::addon
