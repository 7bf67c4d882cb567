#pragma once
// Every per-user setting the main program's core reads or writes, with its
// application, section and default, in one place: callers name a key from
// this list and never spell one themselves. The main program's own values
// live under "Vedivurev" whatever the executable is called; the dial colours
// live under the application "dashboard", which every reader of them shares.
#include <array>
#include <string>
#include <string_view>

#include "platform/runtime/types.h"

namespace dashboard {

struct SettingKey {
    std::string_view app;
    std::string_view section;
    std::string_view key;
    std::string_view defaultValue;
};

namespace settings {

inline constexpr std::string_view kProgramApp = "Vedivurev";
inline constexpr std::string_view kDashboardApp = "dashboard";
inline constexpr std::string_view kKelvaneApp = "Kelvane";
inline constexpr std::string_view kDefaultsSection = "Defaults";
inline constexpr std::string_view kDefaultColoursSection = "DefaultColours";

constexpr SettingKey Defaults(std::string_view key, std::string_view defaultValue) {
    return {kProgramApp, kDefaultsSection, key, defaultValue};
}

// --- The document's reset -----------------------------------------------
inline constexpr SettingKey kDashboardDisplay = Defaults("DashboardDisplay", "0");
inline constexpr SettingKey kInitialNumberOfGroups =
    Defaults("InitialNumberOfBusinessObjectiveGroups", "3");
inline constexpr SettingKey kNumberOfSymbols = Defaults("NumberOfSymbols", "8");
inline constexpr SettingKey kHideValues = Defaults("HideValues", "0");
inline constexpr SettingKey kHideR = Defaults("HideR", "0");
inline constexpr SettingKey kHideSymbols = Defaults("HideSymbols", "0");
inline constexpr SettingKey kYellowIsSignificant = Defaults("YellowIsSignificant", "0");
inline constexpr SettingKey kSymbolsMustBeConsecutive =
    Defaults("SymbolsMustBeConsecutiveAboveOrBelow", "0");
inline constexpr SettingKey kShowCentreLineInDials = Defaults("ShowCentreLineInDials", "-1");
inline constexpr SettingKey kForceUclAtFixedMaximum =
    Defaults("ForceToKeepUCLAtFixedMaximumIfAppropriate", "0");
inline constexpr SettingKey kForceLclAtFixedMinimum =
    Defaults("ForceToKeepLCLAtFixedMinimumIfAppropriate", "0");
inline constexpr SettingKey kLabelsAsDescriptiveText = Defaults("LabelsAsDescriptiveText", "-1");
inline constexpr SettingKey kShowInCentre = Defaults("ShowInCentre", "0");

// The smallest font sizes the drawing may shrink to: the screen set, then
// the print set, each in the order central text, central arrows, dial
// description, dial value, key.
inline constexpr std::size_t kMinFontSizeCount = 5;
inline constexpr std::array<SettingKey, kMinFontSizeCount> kMinScreenFontSizes = {
    Defaults("sngMinCentralTextFontSize", "7"), Defaults("sngMinCentralArrowFontSize", "7"),
    Defaults("sngMinDialDescriptionFontSize", "7"), Defaults("sngMinDialValueFontSize", "7"),
    Defaults("sngMinKeyFontSize", "7")};
inline constexpr std::array<SettingKey, kMinFontSizeCount> kMinPrintFontSizes = {
    Defaults("sngMinCentralTextFontSizeForPrint", "0"),
    Defaults("sngMinCentralArrowFontSizeForPrint", "0"),
    Defaults("sngMinDialDescriptionFontSizeForPrint", "0"),
    Defaults("sngMinDialValueFontSizeForPrint", "0"), Defaults("sngMinKeyFontSizeForPrint", "0")};

// --- Dial status ----------------------------------------------------------
// A colour: 128 (dark red) and 255 (red) mean "bad both ways".
inline constexpr SettingKey kUpForBothBad = {kDashboardApp, kDefaultColoursSection, "UpForBothBad",
                                             "128"};
// Shared with the charting program: minutes a chart file must rest before
// its external data are refreshed again.
inline constexpr SettingKey kUpdateDelayMinutes = {kKelvaneApp, "Database", "UpdateDelayMinutes",
                                                   "0"};

}  // namespace settings

// ===========================================================================
// The editor window: start-up, recent files, group commands, web page
// settings (dashboard/editor).
// ===========================================================================
namespace settings {

inline constexpr std::string_view kBatchApp = "Batchweave";

// Read at start-up into the document's print, background and logo values.
inline constexpr SettingKey kDrawBorder = Defaults("DrawBorder", "-1");
inline constexpr SettingKey kTopMargin = Defaults("TopMargin", "25");
inline constexpr SettingKey kBottomMargin = Defaults("BottomMargin", "25");
inline constexpr SettingKey kLeftMargin = Defaults("LeftMargin", "25");
inline constexpr SettingKey kRightMargin = Defaults("RightMargin", "25");
inline constexpr SettingKey kPrintBold = Defaults("PrintBold", "0");
inline constexpr SettingKey kBackgroundPicture = Defaults("BackgroundPicture", "");
inline constexpr SettingKey kBackgroundColour = Defaults("BackgroundColour", "14671839");
inline constexpr SettingKey kDialsBackgroundColour = Defaults("DialsBackgroundColour", "16777215");
inline constexpr SettingKey kLogoPicture = Defaults("LogoPicture", "");
inline constexpr SettingKey kLogoTopLeft = Defaults("blnLogoTopLeft", "-1");
inline constexpr SettingKey kLogoTopRight = Defaults("blnLogoTopRight", "-1");
inline constexpr SettingKey kLogoBottomLeft = Defaults("blnLogoBottomLeft", "-1");
inline constexpr SettingKey kLogoBottomRight = Defaults("blnLogoBottomRight", "-1");
inline constexpr SettingKey kLogoScaleFactor = Defaults("sngLogoScaleFactor", "1");
// Which graphs of a two-graph chart become dials: 0 main, 1 ranges, 2 both.
inline constexpr SettingKey kRangesChartOptions = Defaults("RangesChartSOptions", "0");
// The folder the Add Files dialog starts in.
inline constexpr SettingKey kInitPath = Defaults("InitPath", "");
// Any non-zero number: groups without dials are drawn.
inline constexpr SettingKey kShowEmptyGroups = Defaults("ShowEmptyGroups", "0");

// The recent dashboard files, slot 0 the newest: key "File" + slot.
inline constexpr std::size_t kRecentFileSlots = 5;
inline constexpr std::array<SettingKey, kRecentFileSlots> kRecentFiles = {
    SettingKey{kProgramApp, "RecentFileList", "File0", ""},
    SettingKey{kProgramApp, "RecentFileList", "File1", ""},
    SettingKey{kProgramApp, "RecentFileList", "File2", ""},
    SettingKey{kProgramApp, "RecentFileList", "File3", ""},
    SettingKey{kProgramApp, "RecentFileList", "File4", ""}};

inline constexpr SettingKey kSplashLastShown = {kProgramApp, "StartUp", "SplashLastShown", ""};
// How the chart views write turned text on a printer (read machine value
// first): 0 turned font, 1 turned picture, 2 or other: lines.
inline constexpr SettingKey kVerticalPrintingOption = {kKelvaneApp, "StartUp",
                                                       "VerticalPrintingOption", ""};
inline constexpr SettingKey kJpegQuality100Asked = {kProgramApp, "DontAskAgain", "JpegQuality100",
                                                    "0"};
inline constexpr SettingKey kShowTipsAtStartup = {kProgramApp, "DontAskAgain",
                                                  "Show Tips at Startup", "1"};
// The tip of the day shown last (from 1, in the tips file's order).
inline constexpr SettingKey kCurrentTip = {kProgramApp, "Options", "CurrentTip", "0"};
// Shared with the charting program: "Yes" or "No".
inline constexpr SettingKey kUpdateAllChartsOnStartup = {kKelvaneApp, "Database",
                                                         "UpdateAllChartsOnStartup", "Yes"};
// The charting program's installed versions: keys "AppExeName" + version.
inline constexpr std::string_view kInstallationsSection = "Installations";
inline constexpr SettingKey kInstallationsDoNotCheck = {kKelvaneApp, kInstallationsSection,
                                                        "DoNotCheck", "-1"};
// The batch program's handshake.
inline constexpr SettingKey kCompletedFrom = {kBatchApp, "Completed", "From", ""};
inline constexpr SettingKey kCompletedTo = {kBatchApp, "Completed", "To", ""};

// The web page settings, section "Jpeg": own, the charting program's, and
// one under the literal "Vedivurev".
inline constexpr std::string_view kJpegSection = "Jpeg";
constexpr SettingKey Jpeg(std::string_view key, std::string_view defaultValue) {
    return {kProgramApp, kJpegSection, key, defaultValue};
}
constexpr SettingKey KelvaneJpeg(std::string_view key, std::string_view defaultValue) {
    return {kKelvaneApp, kJpegSection, key, defaultValue};
}
inline constexpr SettingKey kMadeWhenClose = Jpeg("MadeWhenClose", "0");
inline constexpr SettingKey kMadeOnlyIfDataChanged = Jpeg("MadeOnlyIfDataChanged", "0");
inline constexpr SettingKey kUpdateDialsFirst = Jpeg("UpdateDialsFirst", "-1");
inline constexpr SettingKey kJpegQuality = Jpeg("Quality", "100");
inline constexpr SettingKey kRemoveSpacesLowercaseFilenames =
    KelvaneJpeg("RemoveSpacesLowercaseFilenames", "0");
inline constexpr SettingKey kPercentageWidth = Jpeg("PercentageWidth", "95");
inline constexpr SettingKey kPercentageHeight = Jpeg("PercentageHeight", "75");
inline constexpr SettingKey kMakeKelvaneHTML = Jpeg("MakeKelvaneHTML", "-1");
inline constexpr SettingKey kSaveKelvaneFilesIfUsed = Jpeg("SaveKelvaneFilesIfUsed", "-1");
inline constexpr SettingKey kWebFolder = KelvaneJpeg("Folder", "");
inline constexpr SettingKey kAbsoluteFolderToGenerateRelativeLinks =
    KelvaneJpeg("AbsoluteFolderToGenerateRelativeLinks", "");
inline constexpr SettingKey kKVFilesInSameFolder =
    KelvaneJpeg("KVFilesInSameFolderTRUE_SubFolderFALSE", "-1");
inline constexpr SettingKey kKVFilesNotMoved =
    KelvaneJpeg("KVFilesNotMovedUnlessRelativeTRUE_IfFALSEThenUseOtherbln", "-1");
inline constexpr SettingKey kLinkToDashboardFileText = {"Vedivurev", kJpegSection,
                                                        "LinkToDashboardFileText", ""};
inline constexpr SettingKey kShowDashboardFileAbsolutePath =
    KelvaneJpeg("ShowDashboardFileAbsolutePath", "-1");
inline constexpr SettingKey kUseScreenResolution =
    KelvaneJpeg("UseScreenResolutionTRUE_UseSetDimensionsFALSE", "-1");
inline constexpr SettingKey kDimensionsDefaultIndex = KelvaneJpeg("DimensionsDefaultIndex", "0");
// Row i of the picture sizes: key "Dimensions" + i.
inline constexpr std::string_view kDimensionsKeyPrefix = "Dimensions";
inline constexpr SettingKey kWarnKelvane15Secs = Jpeg("WarnKelvane15Secs", "-1");

}  // namespace settings

// Typed access. A stored text that is not a number reads as the key's
// default (the old program stopped with a type mismatch there).
std::string ReadSetting(const SettingKey& key);
platform::Integer ReadIntegerSetting(const SettingKey& key);
platform::Long ReadLongSetting(const SettingKey& key);
platform::Single ReadSingleSetting(const SettingKey& key);
platform::Double ReadNumberSetting(const SettingKey& key);
// -1 when the stored number is not 0.
platform::Flag ReadFlagSetting(const SettingKey& key);
// False when the settings store could not be written: the failure has then
// been shown (once per run) and the old stored value stays.
bool SaveSetting(const SettingKey& key, std::string_view value);
// Numbers are stored in the locale-independent form ("7.5"), which reads back
// in every locale.
void SaveNumberSetting(const SettingKey& key, platform::Single value);
void DeleteSetting(const SettingKey& key);

// ===========================================================================
// Message boxes, the updater's schedule, window positions and the shared
// dialogs (msg_input_boxes.h, updater_schedule.h, window_helpers.h,
// dont_show_again.h).
// ===========================================================================
namespace settings {

// The test switch of every message box, shared with the charting program.
// The same section also holds "CalleeErrorShowMsgbox" and
// "CalleeErrorShowMsgbox_END", which this program no longer reads: every
// message is shown and none ends the program.
inline constexpr SettingKey kMsgBoxTestSwitch = {kKelvaneApp, kDefaultsSection,
                                                 "gblnTest_UnloadMsgBoxes", "0"};

// The maker's updater writes its schedule here; the program only reads it.
inline constexpr std::string_view kUpdaterApp = "Updater for VALDE Devado";
constexpr SettingKey Updater(std::string_view key, std::string_view defaultValue) {
    return {kUpdaterApp, kDefaultsSection, key, defaultValue};
}
inline constexpr SettingKey kUpdaterAutoUpdate = Updater("AutoUpdate", "-1");
inline constexpr SettingKey kUpdaterFrequency = Updater("Freq_0Monthly_1Weekly_2Daily", "0");
inline constexpr SettingKey kUpdaterDayStart = Updater("DayStart", "1");
inline constexpr SettingKey kUpdaterHourStart = Updater("HourStart", "0");
inline constexpr SettingKey kUpdaterLastRun = Updater("UpdateRun", "");
inline constexpr SettingKey kUpdaterLastFailure = Updater("UpdateFailed", "");

// A window's position: section = the window's name (or the caller's section)
// followed by "Window"; give the keys their section with InSection.
inline constexpr std::string_view kWindowSectionSuffix = "Window";
inline constexpr SettingKey kWindowState = {kProgramApp, {}, "WindowState", "0"};
inline constexpr SettingKey kWindowLeft = {kProgramApp, {}, "Left", "0"};
inline constexpr SettingKey kWindowTop = {kProgramApp, {}, "Top", "0"};
inline constexpr SettingKey kWindowWidth = {kProgramApp, {}, "Width", "6400"};
inline constexpr SettingKey kWindowHeight = {kProgramApp, {}, "Height", "6000"};
constexpr SettingKey InSection(SettingKey key, std::string_view section) {
    key.section = section;
    return key;
}

// The don't-show-again box keeps each switched-off message's answer (the
// number of the button pressed) under its own key in this section of the
// box's application.
inline constexpr std::string_view kDontShowAgainSection = "DontShowAgain";

}  // namespace settings

// ===========================================================================
// The display window: its view options, its updating and the drawing model
// it builds (dashboard/display).
// ===========================================================================
namespace settings {

inline constexpr SettingKey kAutoUpdateDialsWhenFirstDisplayed =
    Defaults("blnAutoUpdateDialsWhenFirstDisplayed", "-1");
inline constexpr SettingKey kAutoUpdateDialsWhenDisplayNeedsRefreshing =
    Defaults("blnAutoUpdateDialsWhenDisplayOnScreenNeedsRefreshing", "0");
inline constexpr SettingKey kFileNotFoundAsKelvane = Defaults("FileNotFoundAsKelvane", "-1");
inline constexpr SettingKey kViewMaximised = Defaults("ViewMaximised", "-1");
// The defaults of these three follow the screen's height (see the display
// window's docs); the value here is only a placeholder.
inline constexpr SettingKey kDialInfoBottom = Defaults("DialInfoBottom", "-1");
inline constexpr SettingKey kPlaceCloseButtonBelow = Defaults("PlaceCloseButtonBelow", "-1");
inline constexpr SettingKey kDialInfoToolTip = Defaults("DialInfoToolTip", "0");
inline constexpr SettingKey kShowContinuouslyUpdateButton =
    Defaults("ShowContinuouslyUpdateButton", "0");
inline constexpr SettingKey kToolBoxShown = Defaults("ToolBoxShown", "-1");
// Not 0: the Pareto tool box stays when another window becomes active.
inline constexpr SettingKey kToolBoxTimerIgnored = Defaults("ToolBoxTimerIgnored", "0");
// The date ("yyyy/mm/dd") the later-version warning was last shown.
inline constexpr SettingKey kDateLastMentionedEOFStuff = Defaults("DateLastMentionedEOFStuff", "");
inline constexpr SettingKey kHideNamesForRuvedIvevod = Defaults("HideNamesForRuvedIvevod", "0");
// The Pareto categories window's default-symbol mode: not 0 increments from
// the row above, 0 takes the first character of the row's name.
inline constexpr SettingKey kIncrementReferences = Defaults("IncrementReferences", "-1");
// Interaction with the picture: documents opened in the browser (nothing in
// the program writes it), the day the Pareto Backspace hint was last shown.
inline constexpr SettingKey kCallLinksInIE = Defaults("CallLinksInIE", "0");
// The drawing switches of the Dials menu, read by the dial library under the
// fixed name "Vedivurev" and by the run-rule add-on under its own name.
inline constexpr SettingKey kCurvedEdges = Defaults("CurvedEdges", "-1");
inline constexpr SettingKey kDrawCentralFaintLines = Defaults("DrawCentralFaintLines", "-1");
inline constexpr SettingKey kUseSmoothLines = Defaults("UseSmoothLines", "-1");
inline constexpr SettingKey kLinesToLimitsText = Defaults("LinesToLimitsText", "-1");
inline constexpr SettingKey kDrawCentreLineDotted = Defaults("DrawCentreLineDotted", "-1");
inline constexpr SettingKey kSingleEmptyTrianglesNotSignificant = {
    "VeruDIVA", kDefaultsSection, "SingleEmptyTrianglesNotSignificant", "-1"};
inline constexpr SettingKey kBackspaceParetoAskedDate = {kProgramApp, "DontShowAgain",
                                                         "BackspaceParetoAskedDate", ""};
// The dial colours, shared by every reader under the application "dashboard".
inline constexpr SettingKey kGoodColour = {kDashboardApp, kDefaultColoursSection, "Good", "65280"};
inline constexpr SettingKey kBadColour = {kDashboardApp, kDefaultColoursSection, "Bad", "255"};
inline constexpr SettingKey kNoSignificanceColour = {kDashboardApp, kDefaultColoursSection,
                                                     "NoSignificance", "65535"};

}  // namespace settings

// ===========================================================================
// The web page maker and the charting-program caller (dashboard/web).
// ===========================================================================
namespace settings {

// Read where they are used, beside the ones ReadWebSettings fills.
inline constexpr SettingKey kAutoDetectScreenDimension =
    KelvaneJpeg("AutoDetectScreenDimension", "0");
inline constexpr SettingKey kHideResizingButtons = KelvaneJpeg("HideResizingButtons", "0");
inline constexpr SettingKey kReduceFont = KelvaneJpeg("ReduceFont", "1");
inline constexpr SettingKey kEnlargeFont = KelvaneJpeg("EnlargeFont", "0");
// Pixels left free below and beside the picture of a screen-sized page.
inline constexpr SettingKey kDimensionsVertDefault =
    KelvaneJpeg("frmDimensions_VertDefault", "187");
inline constexpr SettingKey kDimensionsHorizDefault =
    KelvaneJpeg("frmDimensions_HorizDefault", "45");
// The charting program's own percentages: only whether either is set counts.
inline constexpr SettingKey kKelvanePercentageWidth = KelvaneJpeg("PercentageWidth", "");
inline constexpr SettingKey kKelvanePercentageHeight = KelvaneJpeg("PercentageHeight", "");
inline constexpr SettingKey kMarkOfTheWeb = KelvaneJpeg("MOTW", "0");
inline constexpr SettingKey kRefreshTime0None = KelvaneJpeg("RefreshTime0None", "0");
// The chart page folder handed to the charting program for one run.
inline constexpr SettingKey kFolderAsSetByDashboardTemp =
    KelvaneJpeg("FolderAsSetByDashboard_Temp", "");
inline constexpr SettingKey kFolderAsSetByDashboard = KelvaneJpeg("FolderAsSetByDashboard", "");
inline constexpr SettingKey kMultiInstanceUse = {kKelvaneApp, "StartUp", "MultiInstanceUse", "0"};
// The charting program's answer to one multi-open call: key = call id + this.
inline constexpr std::string_view kMultiJpegAnswerSuffix = "MultiJpegCancelOrError";
// How long a call of the charting program may take before the run gives up
// waiting (the charting program itself is left running).
inline constexpr SettingKey kKelvaneTimeoutSeconds = Jpeg("KelvaneTimeoutSeconds", "900");
inline constexpr SettingKey kUseManualShrink = Defaults("UseManualShrink", "0");
// Whether document dials skip the desktop's icon for the built-in one
// (nothing in the program writes it).
inline constexpr SettingKey kDoNotExtractIcon = Defaults("DoNotExtractIcon", "0");
// The image-size dialog's choice of calculating picture sizes ("1"/"0").
inline constexpr SettingKey kDimensionsAutoCalcReduction =
    KelvaneJpeg("frmDimensions_AutoCalcReduction", "1");
// The central hyperlink dialog: whether a new link is relative (a whole
// number, relative when its absolute value is 1; written "1"/"0") and the
// folder its file search starts in ("DefualtPath", spelt so in stored
// settings).
inline constexpr std::string_view kHyperlinkFormSection = "HyperlinkForm";
inline constexpr SettingKey kHyperlinkDefaultRelative = {kProgramApp, kHyperlinkFormSection,
                                                         "DefaultRelative", "-1"};
inline constexpr SettingKey kHyperlinkDefaultPath = {kProgramApp, kHyperlinkFormSection,
                                                     "DefualtPath", ""};

}  // namespace settings

}  // namespace dashboard
