#pragma once
// The moving ranges of individuals-type charts: each usable point (XDataI
// negative) but the last of its split carries the range to the next usable
// point of the same split, stored at the earlier point; a range never spans
// two splits and points that are not usable are skipped.
#include "tallyscope/chartdata/working_chart.h"

namespace tallyscope {

// Calls fn(p, q) for each usable point p of first To last and the next usable
// point q after it up to last.
template <typename Fn>
void ForEachUsablePair(const WorkingChart& c, Long first, Long last, Fn&& fn) {
    Long p = first;
    while (p <= last - 1) {
        if (c.XDataI(p) >= 0) {
            ++p;
            continue;
        }
        Long q = p + 1;
        while (q <= last && c.XDataI(q) >= 0) ++q;
        if (q > last) return;
        fn(p, q);
        p = q;
    }
}

// |XData(q) - XData(p) - (q - p) x slope|: the range with a trend taken out.
Single MovingRange(const WorkingChart& c, Long p, Long q, Single slope);

// Stores the moving ranges of split s in RData and flags them in RDataI,
// with a trend of the given slope taken out (0: plain ranges).
void StoreMovingRanges(WorkingChart& c, Long s, Single slope);

// Every split's plain moving ranges, every other RDataI cleared first.
void RebuildMovingRanges(WorkingChart& c);

}  // namespace tallyscope
