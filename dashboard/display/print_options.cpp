// The print options' arithmetic: the charting program's print settings,
// margins as text in its unit, the page from the printer's geometry, and the
// placing rules of the dialog's buttons.
#include "dashboard/display/print_options.h"

#include <algorithm>
#include <cmath>

#include "dashboard/display/printing.h"
#include "platform/printing/printers.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"
#include "platform/stores/settings.h"

namespace dashboard::display {
namespace {

// Turns the stored print settings into defaults, converts margins between twips and the user's
// unit (text such as "2.5cm"), builds the page and its unprintable edges from the printer's
// geometry, and fits the preview into the dialog. PrintMarginsState holds the page, the default
// and current margins and the sized flag; each placing or typing step changes margins and then
// reapplies the rules, so in sized mode the bottom margin is always derived from the others. The
// last part adapts the program's printer to the dialog's printer interface.
constexpr char kKelvane[] = "Kelvane";
constexpr char kStartUp[] = "StartUp";
constexpr const char* kMarginKeys[kMarginSides] = {"TopMargin", "RightMargin", "BottomMargin",
                                                   "LeftMargin"};
// Margin defaults are text in whatever unit the Measurements setting names, and are only read when
// that unit is recognised.
constexpr const char* kMarginDefaults[kMarginSides] = {"2.5", "1.5", "2.5", "1.5"};

// The stored text is judged by its first letter only, so "Yes" and "y" both count as yes.
bool ReadYesNoSetting(const char* key, const char* fallback, bool blnDefault) {
    return ReadYesNo(platform::GetSetting(kKelvane, kStartUp, key, fallback), blnDefault);
}

Single Whole(Double value) { return static_cast<Single>(platform::Int(value)); }

}  // namespace

// Twips per unit: 1440 per inch, 20 per point, 567 per centimetre; any other value falls through
// to centimetres.
Single TwipsPerUnit(MarginUnit unit) {
    switch (unit) {
        case MarginUnit::kInches: return 1440;
        case MarginUnit::kPoints: return 20;
        case MarginUnit::kCentimetres: break;
    }
    return 567;
}

std::string_view UnitSuffix(MarginUnit unit) {
    switch (unit) {
        case MarginUnit::kInches: return "\"";
        case MarginUnit::kPoints: return "pts";
        case MarginUnit::kCentimetres: break;
    }
    return "cm";
}

// Examples: "  Yes" becomes "yes" and gives true; an empty string or "maybe" gives blnDefault.
bool ReadYesNo(std::string_view text, bool blnDefault) {
    const std::string trimmed = platform::LCase(platform::Trim(text));
    if (trimmed.empty()) return blnDefault;
    if (trimmed[0] == 'y') return true;
    if (trimmed[0] == 'n') return false;
    return blnDefault;
}

PrintDefaults ReadPrintDefaults() {
    PrintDefaults defaults;
    // The fallback "X" matches no unit, so without a stored unit the unit and margins stay as
    // PrintDefaults starts them.
    const std::string measurements =
        platform::LCase(platform::GetSetting(kKelvane, kStartUp, "Measurements", "X"));
    const std::pair<const char*, MarginUnit> units[] = {
        {"cm", MarginUnit::kCentimetres}, {"in", MarginUnit::kInches}, {"pt", MarginUnit::kPoints}};
    const auto known = std::find_if(std::begin(units), std::end(units),
                                    [&](const auto& unit) { return measurements == unit.first; });
    if (known != std::end(units)) {
        defaults.unit = known->second;
        for (std::size_t side = 0; side < kMarginSides; ++side) {
            const Double number =
                platform::Val(platform::GetSetting(kKelvane, kStartUp, kMarginKeys[side], kMarginDefaults[side]));
            // Example: "2.5" in centimetres gives 2.5 * 567 = 1417.5 twips.
            defaults.margins[side] = static_cast<Single>(number * TwipsPerUnit(defaults.unit));
        }
    }
    defaults.blnPrintBold = ReadYesNoSetting("PrintBold", "No", false);
    defaults.blnCollate = ReadYesNoSetting("Collate", "Yes", true);
    defaults.blnPrintBlackWhite = ReadYesNoSetting("PrintBlackWhite", "No", false);
    defaults.blnPrintSize = ReadYesNoSetting("PrintSized", "Yes", true);
    return defaults;
}

// Points are rounded to whole numbers, other units to tenths. Example: 1417.5 twips in cm is 2.5,
// Int(25.5) / 10 = 2.5, then the "cm" suffix; in points 70.875 rounds to 71 followed by "pts".
std::string FormatMargin(Single twips, MarginUnit unit) {
    const Double inUnit = static_cast<Double>(twips) / TwipsPerUnit(unit);
    const Double shown = unit == MarginUnit::kPoints ? platform::Int(inUnit + 0.5)
                                                     : platform::Int(inUnit * 10 + 0.5) / 10;
    return platform::CStr(shown) + std::string(UnitSuffix(unit));
}

Double ReadMarginNumber(std::string_view text, MarginUnit unit) {
    // The text is cut at the first letter of the unit's suffix, so "2.5cm" reads as "2.5"; a
    // locale-aware parse is tried before Val.
    const char cut = unit == MarginUnit::kInches ? '"' : unit == MarginUnit::kPoints ? 'p' : 'c';
    const std::string_view number = text.substr(0, text.find(cut));
    if (const auto value = platform::ParseLocaleNumber(number)) return *value;
    return platform::Val(number);
}

Double StepMarginNumber(Double number, MarginUnit unit, bool up) {
    // Works in tenths: centimetres and inches move by 0.1, points by a whole point. Example: 2.5
    // up gives Int(25 + 1 + 0.5) / 10 = 2.6; 70 points up gives Int(700 + 10 + 0.5) / 10 = 71.
    const Double step = unit == MarginUnit::kPoints ? 10 : 1;
    return platform::Int(number * 10 + (up ? step : -step) + 0.5) / 10;
}

// The minimums are what the printer cannot reach: the offsets for top and left, and for right and
// bottom whatever remains after the offset and the printable size.
PrintPage PageOf(const platform::PageGeometry& geometry) {
    PrintPage page;
    page.pageWidth = platform::CLng(geometry.TwipsX(geometry.pageWidth));
    page.pageHeight = platform::CLng(geometry.TwipsY(geometry.pageHeight));
    const Double top = geometry.TwipsY(geometry.offsetTop);
    const Double left = geometry.TwipsX(geometry.offsetLeft);
    page.minimum[kTopSide] = static_cast<Single>(top);
    page.minimum[kLeftSide] = static_cast<Single>(left);
    page.minimum[kRightSide] =
        static_cast<Single>(page.pageWidth - geometry.TwipsX(geometry.printableWidth) - left);
    page.minimum[kBottomSide] =
        static_cast<Single>(page.pageHeight - geometry.TwipsY(geometry.printableHeight) - top);
    return page;
}

PreviewPlace PreviewGeometry(Double frameWidth, const PrintPage& page) {
    // The preview fits a square of side frameWidth - 180, with the page's longer side filling it
    // and the shorter one centred; a page with no width or height returns the default place, which
    // also avoids dividing by zero.
    const Double w = frameWidth - 180;
    PreviewPlace place;
    if (page.pageWidth <= 0 || page.pageHeight <= 0) return place;
    if (page.pageHeight <= page.pageWidth) {
        place.width = w;
        place.height = w * page.pageHeight / page.pageWidth;
        place.left = 90;
        place.top = (w - place.height) / 2 + 165;
    } else {
        place.width = w * page.pageWidth / page.pageHeight;
        place.height = w;
        place.left = (w - place.width) / 2 + 90;
        place.top = 165;
    }
    return place;
}

// --- PrintMarginsState -------------------------------------------------------------

Double PrintMarginsState::GraphHeight() const {
    if (sized) {
        const Double width = static_cast<Double>(page.pageWidth) - margins[kRightSide] - margins[kLeftSide];
        // Sized mode gives the graph a golden-ratio height: 2 / (sqrt(5) + 1) is about 0.618, so a
        // 10000-twip width gives a height of about 6180.
        return 2 * width / (std::sqrt(5.0) + 1);
    }
    return static_cast<Double>(page.pageHeight) - margins[kTopSide] - margins[kBottomSide];
}

// The bottom margin takes whatever page height remains below the top margin and the graph.
void PrintMarginsState::RecalculateBottomMargin() {
    margins[kBottomSide] =
        static_cast<Single>(page.pageHeight - static_cast<Double>(margins[kTopSide]) - GraphHeight());
}

void PrintMarginsState::ShowMargins() {
    if (sized) RecalculateBottomMargin();
}

// A landscape page turns sized mode off, disables it and resets to defaults; a portrait page whose
// derived bottom margin falls below the printer's minimum only turns sized off. After every margin
// is raised to its minimum, ShowMargins runs again so a sized bottom margin follows the clamped
// top.
void PrintMarginsState::Refresh() {
    ShowMargins();
    if (page.Landscape()) {
        if (sized) {
            sized = false;
            PlaceDefaults();
        }
        sizedEnabled = false;
    } else if (margins[kBottomSide] < page.minimum[kBottomSide]) {
        sized = false;
    } else {
        sizedEnabled = true;
    }
    for (std::size_t side = 0; side < kMarginSides; ++side) {
        margins[side] = std::max(margins[side], page.minimum[side]);
    }
    ShowMargins();
}

void PrintMarginsState::PlaceTop() {
    // The graph height is taken before the top margin moves, so the graph keeps its size and only
    // shifts down the page.
    const Double height = GraphHeight();
    margins[kTopSide] = defaults[kTopSide];
    margins[kBottomSide] = static_cast<Single>(page.pageHeight - static_cast<Double>(margins[kTopSide]) - height);
    ShowMargins();
}

void PrintMarginsState::PlaceBottom() {
    // As in PlaceTop, the height is fixed first; here the top margin absorbs the change.
    const Double height = GraphHeight();
    margins[kBottomSide] = defaults[kBottomSide];
    margins[kTopSide] = static_cast<Single>(page.pageHeight - static_cast<Double>(margins[kBottomSide]) - height);
    ShowMargins();
}

void PrintMarginsState::PlaceCentre() {
    const Double height = GraphHeight();
    // The current printed width is kept and split evenly between the left and right margins, with
    // the height centred the same way.
    const Double width = static_cast<Double>(page.pageWidth) - margins[kRightSide] - margins[kLeftSide];
    margins[kRightSide] = margins[kLeftSide] = static_cast<Single>((page.pageWidth - width) / 2);
    margins[kTopSide] = static_cast<Single>((page.pageHeight - height) / 2);
    margins[kBottomSide] = static_cast<Single>(page.pageHeight - static_cast<Double>(margins[kTopSide]) - height);
    ShowMargins();
}

void PrintMarginsState::PlaceDefaults() {
    margins = defaults;
    ShowMargins();
}

void PrintMarginsState::TypeMargin(std::size_t side, std::string_view text) {
    // The typed number is converted to twips and truncated to a whole value; Refresh then applies
    // the minimums and sized rules.
    margins.at(side) = Whole(ReadMarginNumber(text, unit) * TwipsPerUnit(unit));
    Refresh();
}

void PrintMarginsState::StepMargin(std::size_t side, std::string_view text, bool up) {
    const Double stepped = StepMarginNumber(ReadMarginNumber(text, unit), unit, up);
    margins.at(side) = Whole(stepped * TwipsPerUnit(unit));
    // Changing the top, left or right margin alters the sized graph's height or position, so the
    // bottom margin is recomputed before Refresh.
    if (side != kBottomSide && sized) RecalculateBottomMargin();
    Refresh();
}

// --- The program's printer -----------------------------------------------------------

namespace {

// Each call asks ProgramPrinter() afresh rather than holding a printer, and orientation crosses
// the interface as an Integer code cast to and from PageOrientation.
class ProgramPrinterForOptions final : public PrintOptionsPrinter {
  public:
    std::string DeviceName() override { return ProgramPrinter()->DeviceName(); }
    std::string Port() override { return PrinterPort(ProgramPrinter()->DeviceName()); }
    Integer Orientation() override { return static_cast<Integer>(ProgramPrinter()->Orientation()); }
    void SetOrientation(Integer code) override {
        ProgramPrinter()->SetOrientation(static_cast<platform::PageOrientation>(code));
    }
    platform::PageGeometry Geometry() override { return ProgramPrinter()->Geometry(); }
    void EndDocument() override { ProgramPrinter()->EndDoc(); }
    void SetScaleMode(Integer mode) override { ProgramPrinter()->SetScaleMode(mode); }
};

}  // namespace

// The caller owns the returned adapter.
std::unique_ptr<PrintOptionsPrinter> ProgramPrintOptionsPrinter() {
    return std::make_unique<ProgramPrinterForOptions>();
}

}  // namespace dashboard::display
