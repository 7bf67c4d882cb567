#pragma once
// The chart file reader: brings a chart file of any of the five save versions
// into the working chart, with the defaults of everything the file does not
// hold, its plotted values, and (with enough data) its limits and scales.
#include <string>

#include "platform/runtime/types.h"

namespace tallyscope {

// Reads the chart file into the working chart. Callers set lngChartError to
// 0, free chart record 0 (its TNVal to 0) and reset the working chart first;
// a caller that wants no open-file test stores "X" in Template.
//
// lngChartError afterwards: 0 when the file was read; -1 when it was refused,
// as open in a chart record ("File ... is already open." shown) or as no
// chart file (an unknown save header; nothing shown); otherwise the number of
// the error that stopped the read (a missing file, a file cut short, an item
// that does not fit its field, a count beyond the chart's limits), shown with
// the file name and the error's description. A refused file leaves the
// working chart as the caller prepared it; a failed read leaves it partly
// filled.
//
// intLoadEOFState is set when the read reaches its end (an unknown header
// included): 1 when the file marks its statistics as changed, 2 when it
// marks its points as changed, 4 when text follows the last item read.
void ReadChartFile(const std::string& strFileName, platform::Integer& intLoadEOFState);

// The same over the file's bytes, already read; strFileName names the chart.
void ReadChartFileBytes(const std::string& strFileName, std::string bytes,
                        platform::Integer& intLoadEOFState);

// The chart file read only as far as its external-data settings, for the
// question whether the chart fetches its external data when opened: the
// open-file test, the header, the fixed part and the sections up to the
// external-data one, each failure shown and set in lngChartError as
// ReadChartFile does; nothing after them is read and nothing is computed
// (the working chart holds the part read).
void ReadChartFileUpToExternalData(const std::string& strFileName);

// A read whose statistics pass its caller runs with options of its own (the
// dial read computes the limits once, with the dial's). Where ReadChartFile
// would compute the limits, this read does everything before them (moving
// ranges, automatic ranges) and leaves the pass: `left` is then set, and the
// load state is handed back only by FinishChartRead. Otherwise it is
// ReadChartFile.
struct LeftLimitsPass {
    bool left = false;
    std::string fileName;
    platform::Integer loadState = 0;
    // Set by FinishChartRead: the highest graph whose range the pass takes.
    platform::Integer highestGraph = 0;
};
void ReadChartFileLeavingLimits(const std::string& strFileName,
                                platform::Integer& intLoadEOFState, LeftLimitsPass& pass);

// Runs the pass a read left, as that read would have run it (with the
// chart's limit options as they stand now, the axes with the read's own
// modes), and hands back its load state. A run-time error fails the read as
// in ReadChartFile: its message, lngChartError set, the load state left as
// passed. True when the chart is read.
bool FinishChartRead(LeftLimitsPass& pass, platform::Integer& intLoadEOFState);

}  // namespace tallyscope
