#pragma once
// The reset of the working chart to a new, empty chart of 25 points, and the
// display defaults.
namespace tallyscope {

// Puts the working chart into the state of a new chart: 25 points numbered 1
// to 25 without values, an individuals chart of one split, the default
// colours and fonts, the display defaults from the charting program's
// settings, the data wizard's defaults and a pair of undo and redo files
// holding only their header (the pair already made is kept). Every field the
// reset does not name keeps its value (the control limits, the manual limits,
// the entries beyond the counts of graph texts, tolerances and reference
// lines, most axis values).
void ResetWorkingChart();

// The default colours and fonts of a chart, also used for chart files that
// carry none.
void SetDefaultColoursAndFonts();

}  // namespace tallyscope
