#pragma once
// Builds the dial library's drawing model afresh from the document before
// every drawing and printout. Nothing survives in the model from one build to
// the next: every property the drawing reads is set here.
#include <optional>
#include <string>
#include <string_view>

#include "dashboard/core/dashboard_document.h"
#include "platform/drawing/font.h"
#include "platform/runtime/dates.h"

namespace gaugery {
class clsDashboard;
}

namespace dashboard::display {

// What a build needs besides the document: the screen or print set of the
// minimum font sizes, the factor for every font size taken from the
// document, the moment whose date and time a central text may show, and
// which version of the MicroCharts the surface shows (colour, or black and
// white on a monochrome printer).
struct ModelBuildOptions {
    bool blnForPrinter = false;
    Single PrintingFontShrinkSent = 1;
    platform::Date now = 0;
    bool blnMicroChartsInColour = true;
};

// Fills `model` from `document`. A step that fails is reported ("Error making
// dashboard: ..." with OK and Cancel); OK goes on with the next step, Cancel
// stops the build where it is. Returns false when the build was stopped, so
// that the caller does not pass a partial picture off as the dashboard.
bool FillDrawingModelFromDashboard(const DashboardDocument& document, gaugery::clsDashboard& model,
                                   const ModelBuildOptions& options);

// Gives a font (changed in place, shared with its other holders) the
// record's name, style and size times `factor`.
void CopyFont(const FontRecord& record, platform::FontHandle font, Single factor);

// Whether the title asks for a category dashboard: it ends with "$pics$" in
// any letter case.
bool TitleAsksForPictures(std::string_view title);

// Whether group slot g gets a group in the drawing model: it has a dial in
// use, or empty groups are shown (the "ShowEmptyGroups" setting). The model's
// groups are the slots that pass, in slot order, and keep no other link.
bool IsGroupInDrawingModel(const DashboardDocument& document, Integer g, bool showEmptyGroups);
// The group slot that model group `modelGroup` (from 1) was built from; -1
// when the model has no such group.
Integer ObjectiveGroupOfModelGroup(const DashboardDocument& document, Long modelGroup,
                                   bool showEmptyGroups);

// The central text the document's ShowInCentre asks for, "_" already turned
// into line breaks where that applies. Raises error 9 when the first group's
// first dial is asked for and there is none.
std::string CentralTextToShow(const DashboardDocument& document, platform::Date now);

// The old runtime's "Medium Date" ("15-Mar-04") and "Medium Time" ("02:30 PM",
// with the locale's time separator) forms.
std::string MediumDateText(platform::Date date);
std::string MediumTimeText(platform::Date date);

// The indicator colours of a dial: its good direction and reversal decide
// which dashboard colour a positive and a negative shift get.
struct IndicatorColours {
    Long positive = 0;
    Long negative = 0;
    bool operator==(const IndicatorColours&) const = default;
};
struct ShiftColours {
    Long good = 0;
    Long bad = 0;
    Long upForBothBad = 0;
};
// Nothing for a direction other than -1, 0 and 1: the caller keeps the
// colours of the dial before.
std::optional<IndicatorColours> IndicatorColoursFor(Long goodDirection, bool reversed,
                                                     const ShiftColours& colours);

// The symbol code an indicator shows: on a reversed dial the shift codes 1 to
// 5 change their sign.
Integer IndicatorCodeFor(Integer symbol, bool reversed);

}  // namespace dashboard::display

namespace dashboard::display {

// The drawing information string the chart views are drawn with: mode,
// version, seven zeros and the font factor, each followed by ";", numbers in
// the locale's general number format ("DrawPicture;v1;0;0;0;0;0;0;0;1;").
std::string DrawingInfoString(Single PrintingFontShrinkSent);

}  // namespace dashboard::display
