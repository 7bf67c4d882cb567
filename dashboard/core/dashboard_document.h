#pragma once
// The open dashboard of the main program: one document for the whole run,
// reset by InitVars, filled by the dashboard file reader or by editing, and
// read by the display, the web pages and the charts. Objective groups and
// dials live in fixed tables: 21 group slots and 301 dial slots.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dashboard/core/dial_record.h"
#include "dashboard/core/outside_objects.h"
#include "dashboard/core/point_table.h"
#include "platform/components/variant.h"
#include "platform/runtime/types.h"

namespace dashboard {

inline constexpr Integer kMaxGroupIndex = 20;
inline constexpr Integer kMaxDialIndex = 300;
inline constexpr std::size_t kGroupSlots = kMaxGroupIndex + 1;
inline constexpr std::size_t kDialSlots = kMaxDialIndex + 1;
inline constexpr Integer kHighestDisplayType = 3;
inline constexpr std::size_t kParetoCategorySlots = 300;

// Entry n of the sixteen-colour palette, as stored (red in the low byte).
Long PaletteColour(int n);

struct FontRecord {
    std::string Name;
    Flag Bold = platform::kFalse;
    Flag Italic = platform::kFalse;
    Single Size = 0;
    Flag Strikethrough = platform::kFalse;
    Flag Underline = platform::kFalse;

    bool operator==(const FontRecord&) const = default;
};

// What the display shows, as the document and its settings keep it.
namespace display_kind {
inline constexpr Long kDials = 0;
inline constexpr Long kComparator = 1;
inline constexpr Long kPareto = 2;
inline constexpr Long kRuvedIvevod = 3;
}  // namespace display_kind

struct ObjectiveGroupRecord {
    std::string strName;
    Long lngColour = 0;

    bool operator==(const ObjectiveGroupRecord&) const = default;
};

// The link behind the centre of the dashboard.
struct CentralHyperlink {
    std::string strTarget;  // relative to the dashboard's folder unless absolute
    std::string strName;    // the text shown for the link
    Flag blnAbsolute = platform::kFalse;

    bool operator==(const CentralHyperlink&) const = default;
};

// The Pareto chart's settings. The category type and type code carry over
// from one dashboard to the next unless a file sets them.
struct ParetoSettings {
    Integer intCategoryCount = 0;  // 0 to 300; only that many names count
    std::array<std::string, kParetoCategorySlots> strCategoryNames;
    std::array<std::string, kParetoCategorySlots> strCategoryReferences;
    Long lngMakeType = 0;  // 0 to 6
    Flag blnManualLimits = platform::kFalse;
    Single sngManualUpperLimit = 0;
    Single sngManualLowerLimit = 0;
    Long lngCategoryType = 0;  // 0 to 2
    std::string strTypeCode;
    Integer intCategoryToShow = 0;
    Flag blnBarsAreCharts = platform::kTrue;
    Flag blnSumValues = platform::kTrue;

    bool operator==(const ParetoSettings&) const = default;
};

// The smallest font sizes the drawing may shrink to, in the order of
// settings::kMinScreenFontSizes and kMinPrintFontSizes.
struct MinFontSizes {
    std::array<Single, 5> screen{};
    std::array<Single, 5> print{};

    bool operator==(const MinFontSizes&) const = default;
};

// Printing and background values of the run, set at start-up.
struct PrintSettings {
    Flag DrawBorder = platform::kFalse;
    Single sngTopMargin = 0;
    Single sngBottomMargin = 0;
    Single sngLeftMargin = 0;
    Single sngRightMargin = 0;
    Flag PrintBold = platform::kFalse;
    Flag blnCollate = platform::kFalse;
    Integer intCopies = 1;
    Integer intOrientation = 2;
    std::string BackgroundPicture;
    Long BackgroundColour = 0;
    Long DialsBackgroundColour = 0;

    bool operator==(const PrintSettings&) const = default;
};

// Logo values of the run, set at start-up.
struct LogoSettings {
    std::string LogoPicture;
    Flag blnLogoTopLeft = platform::kFalse;
    Flag blnLogoTopRight = platform::kFalse;
    Flag blnLogoBottomLeft = platform::kFalse;
    Flag blnLogoBottomRight = platform::kFalse;
    Single sngLogoScaleFactor = 0;

    bool operator==(const LogoSettings&) const = default;
};

class DashboardDocument {
  public:
    // --- Kept by every reset: values of the run, not of one dashboard ----
    std::shared_ptr<DialLocator> dashboardObject;
    std::shared_ptr<ChartFileInspector> chartReader;
    std::string strKelvaneCommand;  // in double quotes
    PrintSettings print;
    LogoSettings logo;
    std::array<Single, 5> sngGridMeasures{};
    // (The web page settings join here, kept likewise.)

    // --- Reset by InitVars ------------------------------------------------
    Integer intHighestDisplayType = kHighestDisplayType;
    Long DashboardDisplay = 0;  // one of the display_kind values
    std::array<std::string, kHighestDisplayType + 1> strDisplayTypeCaptions;
    Flag blnTiledView = platform::kFalse;
    Flag blnComparatorInWeb = platform::kFalse;
    std::string strTitle;
    FontRecord titleFont;
    Long lngTitleColour = 0;
    std::string strCentralText;
    FontRecord centralTextFont;
    Long lngCentralTextColour = 0;
    CentralHyperlink centralHyperlink;
    std::array<ObjectiveGroupRecord, kGroupSlots> ObjectiveGroups;
    Integer intHighestGroup = 0;  // groups 0 to this index exist (-1: none)
    FontRecord objectiveGroupFont;
    std::array<DialRecord, kDialSlots> Dials;
    // Each chart dial's point data from its last update; null when it has none.
    // Shared, so that copying the document does not copy the tables.
    std::array<std::shared_ptr<const PointTable>, kDialSlots> DialChartData;
    Integer intHighestDial = 0;  // slots above it are not part of the document
    FontRecord dialFont;
    FontRecord dialNamesFont;
    Long lngDialTextColour = 0;
    Flag blnDialNamesAutoFit = platform::kTrue;
    Flag blnIgnoreLineBreaks = platform::kFalse;
    Flag blnModified = platform::kFalse;
    std::string strFilePath;  // empty for a dashboard never saved
    std::string strWebPageFileName;
    Flag HideValues = platform::kFalse;
    Flag HideR = platform::kFalse;
    Flag HideSymbols = platform::kFalse;
    Flag ForceToKeepUCLAtFixedMaximumIfAppropriate = platform::kFalse;
    Flag ForceToKeepLCLAtFixedMinimumIfAppropriate = platform::kFalse;
    Long ShowInCentre = 0;  // 0 text, 1 date and time, 2 date, 3 first dial's label
    Flag blnHarmoniseMode = platform::kFalse;
    ParetoSettings Pareto;
    MinFontSizes minFontSizes;
    Flag YellowIsSignificant = platform::kFalse;
    Flag SymbolsMustBeConsecutiveAboveOrBelow = platform::kFalse;
    Flag ShowCentreLineInDials = platform::kTrue;
    Flag LabelsAsDescriptiveText = platform::kTrue;
    Integer intGroupNameCounter = 0;

    // --- Operations ---------------------------------------------------------
    // Resets every field above that is not kept, from the settings.
    void InitVars();
    // Makes group slot g (0 to 20) afresh; error 9 outside the table.
    void InitGroup(Integer g);
    // Adds a group after the last; -1 after a message when all 21 exist.
    Integer AddGroup();
    // Takes the lowest free dial slot (or the next one) and makes it afresh
    // for the file and group; -1 after a message when all 301 are in use.
    Integer AddDial(std::string_view file, Integer group);
    // The slot AddDial would take, without taking it; nothing when full.
    std::optional<Integer> FreeDialSlot() const;
    // Makes dial slot i afresh (0 to 300; error 9 outside the table).
    void InitDial(Integer i, std::string_view file, Integer group);
    Integer CountDialsInUse() const;
    // The in-use dials of group g in display order (by order in the group,
    // equal orders in slot order); empty when it has none.
    std::vector<Integer> GetDialsOfGroup(Integer g) const;
    bool IsDialInUse(Integer i) const;

    void ReadMinFontSizes();
    void SaveMinFontSizes() const;
    void ResetMinFontSizes();

    // Checked access (error 9 outside the tables).
    DialRecord& Dial(Integer i);
    const DialRecord& Dial(Integer i) const;
    ObjectiveGroupRecord& Group(Integer g);

    bool operator==(const DashboardDocument&) const = default;
};

// The program's one document.
DashboardDocument& ProgramDocument();

}  // namespace dashboard
