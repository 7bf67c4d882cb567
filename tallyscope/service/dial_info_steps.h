#pragma once
// The steps of a dial read (clsReadKVFiles::GetDialInfoForKVFile) after the
// chart is read and its last plotted point L found: the dial's limits and
// the symbols of its last points.
#include <optional>

#include "tallyscope/service/addon_info.h"
#include "tallyscope/service/read_kv_files.h"

namespace tallyscope {

// How many statistics passes a dial read runs: one, with the dial's limit
// options, wherever nothing comes between the read and the dial's limits
// that changes them; or the read's own pass and then the dial's, as the
// read always did (kept to compare the two).
enum class LimitPasses { kOne, kReadAndDial };

struct DialRead {
    const DialInfoRequest& request;
    DialInfo& info;
    // The run-rule add-on's setting: symbols are the chart's own codes.
    bool chartSymbols = true;
    bool consecutiveOnly = false;
    RunRuleInfo runRule;
    platform::Integer L = -1;  // the last plotted point
    LimitPasses passes = LimitPasses::kOne;
    // The read's pass ran with the dial's limit options: the dial's own pass
    // only takes the axes (graphs 0 To highestGraph).
    bool limitsComputed = false;
    platform::Integer highestGraph = 0;
    // The chart's own options, which the read's pass would have used.
    platform::Flag fileIgnoreUCL100 = platform::kFalse;
    platform::Flag fileIgnoreLCL0 = platform::kFalse;

    platform::Integer Graph() const { return request.GType; }
    // The vertical axis whose format the dial's value and limit texts take:
    // 2 for the range or moving-range graph, 1 for the first graph.
    platform::Integer Axis() const { return request.GType == 1 ? 2 : 1; }
};

// A value of the dial's graph as its axis writes it.
std::string DialAxisText(const DialRead& read, platform::Single value);

// The value at point L of graph g of the reference line the run-rule add-on
// named (RU, RC or RL); nothing for a number below 1 (-1 names none) or
// where the line does not cover L.
std::optional<platform::Single> NamedLineAt(platform::Integer line, platform::Integer g,
                                            platform::Integer L);

// The split holding point intPoint: the first j (0 To SplitP - 1) with
// Split(j) <= intPoint <= Split(j + 1) - 1; 0 when none does.
platform::Integer SplitOfPoint(platform::Integer intPoint);

// Gives a CuSum chart its dial lines on graph g: centre 0 shown, limits one
// either side of each point's value, hidden.
void SetCusumDialLines(platform::Integer g);

// The dial's limits, texts and checks at L, with the centre line as a
// target when asked; from the reference lines in target mode.
void SetDialLimits(DialRead& read);

// The symbols of the last points, newest in the last slot.
void SetIndicatorSymbols(DialRead& read);

// The whole dial read: the chart file read (and refreshed when asked), its
// limits computed, and every output of the dial written. Run-time errors
// are not caught here.
void ReadDialInfo(const DialInfoRequest& request, DialInfo& info,
                  LimitPasses passes = LimitPasses::kOne);

// The values every dial read starts from, also those of a read that failed
// with a run-time error: no value, no limits, no targets, no symbols (the
// slots 1 To intNumberOfSymbols that the array holds).
void SetStartingValues(const DialInfoRequest& request, DialInfo& info);

}  // namespace tallyscope
