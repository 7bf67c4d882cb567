#pragma once
// Small routines on the dials of the document: their significance, clearing
// their chart values, their files, and where the drawing model shows them.
#include <string>
#include <string_view>

#include "dashboard/core/dashboard_document.h"

namespace dashboard {

// Significance codes of a dial.
namespace significance {
inline constexpr Long kNone = 0;
inline constexpr Long kGoodShift = 1;
inline constexpr Long kBadShift = -1;
inline constexpr Long kByDescriptiveText = 2;
// lngForceNonSigSignificance: the dial's significance is not forced.
inline constexpr Long kNotForced = 10;
}  // namespace significance

// A good or bad shift from the dial's value against its checked limits and
// its good direction; otherwise significant by its descriptive text (when
// the document says so) or the forced value.
Long GetDialSignificance(const DashboardDocument& document, Integer dial);
// False when the descriptive text is empty or is "error" or "not found" in
// any letter case.
bool DialHasValidData(const DashboardDocument& document, Integer dial);
// Forgets the values read from the dial's chart; a descriptive text that is
// not valid data becomes `text`.
void ClearDialValues(DashboardDocument& document, Integer dial, std::string_view text);
// The absolute path of `file`, or of the dial's own file when `file` is
// empty, resolved against the folder of the dashboard file.
std::string GetDialFullPath(const DashboardDocument& document, Integer dial,
                            std::string_view file = {});
// The number of in-use dials showing a chart file (".kvf" or ".spc").
Integer CountChartFileDials(const DashboardDocument& document);
// True when no in-use dial has a good direction and the stored colour of a
// shift bad both ways is neither 128 nor 255.
bool IsUpForBothGood(const DashboardDocument& document);

// Where the drawing model shows a document dial: objective group and dial,
// both from 1; -1 and -1 when it shows none (or there is no drawing model).
struct DialPosition {
    Integer objective = -1;
    Integer dial = -1;

    bool operator==(const DialPosition&) const = default;
};
DialPosition FindDialInDashboardObject(const DashboardDocument& document, Integer dial);

// Asks the chart reader object for the charting program's open command and
// stores it in double quotes as the document's Kelvane command. A failure is
// reported and the command is still quoted (possibly as two quotes alone).
void GetKelvaneExeName(DashboardDocument& document);

}  // namespace dashboard
