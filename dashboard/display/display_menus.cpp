#include "dashboard/display/display_menus.h"

#include "dashboard/core/msg_input_boxes.h"
#include "dashboard/display/right_click_menu.h"
#include "platform/dialogs/common_dialogs.h"
#include "platform/dialogs/message_service.h"
#include "platform/drawing/picture.h"
#include "platform/paths/relative_paths.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/number_text.h"

namespace dashboard::display {
namespace {

namespace box = platform::message_box;

// Builds a captureless lambda that converts to the table's function-pointer type and returns the
// member's address, so one static table can reach the field of whichever document is passed in
// later.
#define DOCUMENT_FIELD(member) [](DashboardDocument& d) -> Flag* { return &d.member; }
// A null accessor marks an option with no document field; its state is read and written only
// through the setting.
constexpr Flag* (*kSettingOnly)(DashboardDocument&) = nullptr;

constexpr AfterCommand kRedraw = AfterCommand::kRedraw;
constexpr AfterCommand kUpdate = AfterCommand::kUpdate;

// Any nonzero stored integer counts as on, which matches the "-1" that ToggleUserOption saves for
// on.
bool IsOn(const SettingKey& key) { return ReadIntegerSetting(key) != 0; }

void Modified(DashboardDocument& document) { document.blnModified = platform::kTrue; }

constexpr std::string_view kPictureFilter =
    "Picture Files|*.bmp;*.dib;*.gif;*.jpg;*.jpeg;*.wmf;*.emf|All Files|*.*";

// A picture file chosen in the dialog that loads here; metafiles and broken
// files are refused with a message, else every redraw would report them.
std::optional<std::string> ChoosePicture(const char* title) {
    platform::OpenFileRequest request;
    request.title = title;
    request.filter = std::string(kPictureFilter);
    const auto choice = platform::AskOpenFile(request);
    // A cancelled dialog, or one that returns no file names, yields no choice and shows no
    // message.
    if (!choice || choice->fileNames.empty()) return std::nullopt;
    const std::string& file = choice->fileNames.front();
    // A RuntimeError from loading is treated like an empty picture: both fall through to the same
    // message.
    try {
        if (!platform::LoadPicture(file).IsEmpty()) return file;
    } catch (const platform::RuntimeError&) {
    }
    ShowMsgBox("The picture " + file + " cannot be shown by this program.", box::kExclamation);
    return std::nullopt;
}

std::optional<Long> ChooseColour(Long current) { return platform::AskColour({"", current}); }

}  // namespace

const std::vector<UserOption>& DialsMenuUserOptions() {
    using namespace settings;
    // Built once on the first call; the returned reference and the pointers FindUserOption hands
    // out into it stay valid for the rest of the run.
    static const std::vector<UserOption> options = {
        {"mnuDialsHideNamesForRuvedIvevod", "Hide Dial Names for RuvedIvevod (affects all dashboards)",
         kHideNamesForRuvedIvevod, kSettingOnly, kRedraw},
        {"mnuDialsLabelsAsDescriptiveText",
         "Show &Labels for Dials as Descriptive Text (affects all dashboards)",
         kLabelsAsDescriptiveText, DOCUMENT_FIELD(LabelsAsDescriptiveText), kRedraw},
        {"mnuDialsYellowIsSignificant",
         "&Yellow with Descriptive Text is Significant (affects all dashboards)", kYellowIsSignificant,
         DOCUMENT_FIELD(YellowIsSignificant), kRedraw},
        {"mnuDialsHideValues", "&Hide Values in Dials (affects all dashboards)", kHideValues,
         DOCUMENT_FIELD(HideValues), kRedraw},
        {"mnuDialsHideR", "Hide '&R' for Reversed Limits (affects all dashboards)", kHideR,
         DOCUMENT_FIELD(HideR), kRedraw},
        {"mnuDialsHideSymbols", "Hide the Indicator Sy&mbols in the Dials (affects all dashboards)",
         kHideSymbols, DOCUMENT_FIELD(HideSymbols), kRedraw},
        {"mnuDialsSymbolsConsecutive",
         "Only Show Symbols Indicating Cons&ecutively Above or Below Centre (affects all dashboards)",
         kSymbolsMustBeConsecutive, DOCUMENT_FIELD(SymbolsMustBeConsecutiveAboveOrBelow), kUpdate},
        {"mnuDialsDisplaySingleEmptyTrianglesNotSignificant",
         "Show Non-Significant Indicator Symbols as Black Circles instead of Coloured Triangles "
         "(affects all dashboards)",
         kSingleEmptyTrianglesNotSignificant, kSettingOnly, kUpdate},
        {"mnuDialsDisplayCurvedEdges", "Show Dials with &Curved Edges (affects all dashboards)",
         kCurvedEdges, kSettingOnly, kRedraw},
        {"mnuDialsDisplayDrawFaintLines", "Draw &Faint Lines from Centre to Dials (affects all dashboards)",
         kDrawCentralFaintLines, kSettingOnly, kRedraw},
        {"mnuDialsDisplayShowSmoothLines", "Show Smooth &Lines (affects all dashboards)",
         kUseSmoothLines, kSettingOnly, kRedraw},
        {"mnuDialsDisplayLinesToLimitsText",
         "Draw Faint Lines from Control Limits to their Values (affects all dashboards)",
         kLinesToLimitsText, kSettingOnly, kUpdate},
        {"mnuDialsForceUCLMaximum",
         "Force &UCL to be Fixed Maximum if Greater than Maximum (affects all dashboards)",
         kForceUclAtFixedMaximum, DOCUMENT_FIELD(ForceToKeepUCLAtFixedMaximumIfAppropriate), kUpdate},
        {"mnuDialsForceLCLZero", "Force LCL to be &Zero if Less than Zero (affects all dashboards)",
         kForceLclAtFixedMinimum, DOCUMENT_FIELD(ForceToKeepLCLAtFixedMinimumIfAppropriate), kUpdate},
        {"mnuDialsShowCentreLine", "Sho&w Centre Line (Mean or Median) in Dials (affects all dashboards)",
         kShowCentreLineInDials, DOCUMENT_FIELD(ShowCentreLineInDials), kUpdate},
        {"mnuDialsDisplayDrawCentreLineDotted", "Draw the Centre Line Dotted (affects all dashboards)",
         kDrawCentreLineDotted, kSettingOnly, kUpdate},
    };
    return options;
}

const std::vector<UserOption>& LogoCornerOptions() {
    using namespace settings;
    static const std::vector<UserOption> options = {
        {"mnuOptionsLogoTopLeft", "&Top Left", kLogoTopLeft, DOCUMENT_FIELD(logo.blnLogoTopLeft), kRedraw},
        {"mnuOptionsLogoTopRight", "Top & Right", kLogoTopRight, DOCUMENT_FIELD(logo.blnLogoTopRight),
         kRedraw},
        {"mnuOptionsLogoBottomLeft", "Bottom &Left", kLogoBottomLeft,
         DOCUMENT_FIELD(logo.blnLogoBottomLeft), kRedraw},
        {"mnuOptionsLogoBottomRight", "&Bottom Right", kLogoBottomRight,
         DOCUMENT_FIELD(logo.blnLogoBottomRight), kRedraw},
    };
    return options;
}

const UserOption* FindUserOption(std::string_view name) {
    // The Dials table is searched before the logo table and the first name match wins; an unknown
    // name gives nullptr.
    for (const auto* list : {&DialsMenuUserOptions(), &LogoCornerOptions()}) {
        for (const UserOption& option : *list) {
            if (name == option.name) return &option;
        }
    }
    return nullptr;
}

// The current state comes from the document field when the option has an accessor, otherwise from
// the setting, and the new state is its negation. For example, a field holding 0 becomes
// ToFlag(true) and the setting is saved as "-1". Setting-only options change just the setting. The
// document is not marked modified here.
AfterCommand ToggleUserOption(DashboardDocument& document, const UserOption& option) {
    Flag* field = option.field ? option.field(document) : nullptr;
    const bool on = !(field ? *field != 0 : IsOn(option.key));
    if (field) *field = platform::ToFlag(on);
    SaveSetting(option.key, on ? "-1" : "0");
    return option.after;
}

void NoteAfterToggle(const DashboardDocument& document, const UserOption& option) {
    // The hint is shown only for the labels option, and only once it has been switched on.
    if (std::string_view(option.name) != "mnuDialsLabelsAsDescriptiveText" ||
        document.LabelsAsDescriptiveText == 0) {
        return;
    }
    ShowMsgBox(
        "To clear a label in a dial set its descriptive text to a space (' '). Additionally, if a "
        "label does not show then clear the descriptive text to remove the space.",
        box::kInformation);
}

MenuMarks DialsMenuMarks(const DashboardDocument& document) {
    MenuMarks marks;
    for (const UserOption& option : DialsMenuUserOptions()) {
        // The accessor takes a non-const document, hence the cast; the field is only read here.
        Flag* field = option.field ? option.field(const_cast<DashboardDocument&>(document)) : nullptr;
        marks.checked[option.name] = field ? *field != 0 : IsOn(option.key);
    }
    // These two items have no table entry, so they are read straight from document flags.
    marks.checked["mnuDialsNamesAutoFit"] = document.blnDialNamesAutoFit != 0;
    marks.checked["mnuDialsNamesIgnorevbCrLf"] = document.blnIgnoreLineBreaks != 0;
    // Items that only apply to the RuvedIvevod display are enabled just while that display is
    // shown.
    const bool ruvedIvevod = document.DashboardDisplay == display_kind::kRuvedIvevod;
    marks.enabled["mnuDialsHideNamesForRuvedIvevod"] = ruvedIvevod;
    marks.enabled["mnuDialsSetMicroChartTitlesFromDials"] = ruvedIvevod;
    return marks;
}

MenuMarks OptionsMenuMarks(const DashboardDocument& document, bool blnViewMaximised) {
    MenuMarks marks;
    // A background picture takes precedence over the colour: while one is set, all four colour
    // items stay unchecked, whatever colour is stored.
    const bool picture = !document.print.BackgroundPicture.empty();
    const Long colour = document.print.BackgroundColour;
    marks.checked["mnuOptionsBackgroundPicture"] = picture;
    marks.checked["mnuOptionsBackgroundYellow"] = !picture && colour == kSoftYellowBackground;
    marks.checked["mnuOptionsBackgroundLightGrey"] = !picture && colour == kLightGreyBackground;
    marks.checked["mnuOptionsBackgroundWhite"] = !picture && colour == kWhiteBackground;
    // "Other" is checked whenever the stored colour differs from all three presets, so exactly one
    // colour item is checked when no picture is set.
    marks.checked["mnuOptionsBackgroundOtherColour"] =
        !picture && colour != kSoftYellowBackground && colour != kLightGreyBackground &&
        colour != kWhiteBackground;
    marks.checked["mnuOptionsLogoNone"] = document.logo.LogoPicture.empty();
    marks.checked["mnuOptionsLogoFile"] = !document.logo.LogoPicture.empty();
    // Every logo corner entry has an accessor, so it is dereferenced without a null check; the
    // corners are separate flags, and several may be checked together.
    for (const UserOption& option : LogoCornerOptions()) {
        marks.checked[option.name] = *option.field(const_cast<DashboardDocument&>(document)) != 0;
    }
    // Scaling items are numbered by their index in kLogoScalings and matched by exact
    // floating-point equality. If the factor equals no entry, for example one typed through
    // AskLogoScaling, only "Other" is checked.
    bool scalingFound = false;
    for (std::size_t k = 0; k < kLogoScalings.size(); ++k) {
        const bool is = document.logo.sngLogoScaleFactor == kLogoScalings[k];
        marks.checked["mnuOptionsLogoScaling" + std::to_string(k)] = is;
        scalingFound = scalingFound || is;
    }
    marks.checked["mnuOptionsLogoScalingOther"] = !scalingFound;
    marks.checked["mnuOptionsMaximiseView"] = blnViewMaximised;
    marks.checked["mnuOptionsShrinkRuvedIvevodManually"] = IsOn(settings::kUseManualShrink);
    return marks;
}

MenuMarks ViewMenuMarks(const DashboardDocument& document) {
    MenuMarks marks;
    // Items run from 0 to intHighestDisplayType inclusive, and only the one equal to the current
    // display is checked; an out-of-range display checks none.
    for (Long type = 0; type <= document.intHighestDisplayType; ++type) {
        marks.checked["mnuViewDialsDashboard" + std::to_string(type)] = document.DashboardDisplay == type;
    }
    marks.checked["mnuViewDialsTiled"] = document.blnTiledView != 0;
    return marks;
}

// Choosing a colour also clears the background picture in both the document and the settings,
// since a picture would otherwise hide the colour choice.
AfterCommand SetBackgroundColour(DashboardDocument& document, Long colour) {
    document.print.BackgroundColour = colour;
    SaveSetting(settings::kBackgroundColour, platform::CStr(colour));
    document.print.BackgroundPicture.clear();
    SaveSetting(settings::kBackgroundPicture, "");
    return kRedraw;
}

AfterCommand ChooseBackgroundColour(DashboardDocument& document) {
    const auto colour = ChooseColour(document.print.BackgroundColour);
    // A cancelled colour dialog changes nothing and asks for no redraw.
    return colour ? SetBackgroundColour(document, *colour) : AfterCommand::kNothing;
}

AfterCommand ChooseBackgroundPicture(DashboardDocument& document) {
    const auto file = ChoosePicture("Open Picture");
    if (!file) return AfterCommand::kNothing;
    // The stored background colour is kept; the picture simply takes precedence until a colour
    // command clears it.
    document.print.BackgroundPicture = *file;
    SaveSetting(settings::kBackgroundPicture, *file);
    return kRedraw;
}

AfterCommand ChooseDialsBackgroundColour(DashboardDocument& document) {
    // The dials background colour is independent of the page background and leaves the picture
    // alone.
    const auto colour = ChooseColour(document.print.DialsBackgroundColour);
    if (!colour) return AfterCommand::kNothing;
    document.print.DialsBackgroundColour = *colour;
    SaveSetting(settings::kDialsBackgroundColour, platform::CStr(*colour));
    return kRedraw;
}

AfterCommand SetNoLogo(DashboardDocument& document) {
    document.logo.LogoPicture.clear();
    SaveSetting(settings::kLogoPicture, "");
    return kRedraw;
}

AfterCommand ChooseLogoFile(DashboardDocument& document) {
    const auto file = ChoosePicture("Open Logo Picture");
    if (!file) return AfterCommand::kNothing;
    document.logo.LogoPicture = *file;
    SaveSetting(settings::kLogoPicture, *file);
    return kRedraw;
}

AfterCommand SetLogoScaling(DashboardDocument& document, Single factor) {
    document.logo.sngLogoScaleFactor = factor;
    SaveSetting(settings::kLogoScaleFactor, platform::CStr(factor));
    return kRedraw;
}

AfterCommand AskLogoScaling(DashboardDocument& document) {
    // The default answer shows the current factor as a percentage, e.g. 1.5 is offered as "150".
    const std::string answer =
        ShowInputBox("Please enter the percantage scaling.", "Logo Scaling",
                     platform::CStr(static_cast<Single>(document.logo.sngLogoScaleFactor * 100)), -1, -1);
    // An empty answer is taken as a cancel, so no error message is shown.
    if (answer.empty()) return AfterCommand::kNothing;
    const auto percent = platform::ParseLocaleNumber(answer);
    // A logo scaled to nothing or below cannot be drawn: refused like text.
    if (!percent || *percent <= 0) {
        ShowMsgBox("Please enter a valid number (without '%' if necessary)", box::kExclamation);
        return AfterCommand::kNothing;
    }
    // The percentage is converted back to a factor, e.g. "50" gives 0.5.
    return SetLogoScaling(document, static_cast<Single>(*percent / 100));
}

AfterCommand SetSymbolsOfAllDials(DashboardDocument& document, Integer symbols) {
    // Counts outside the inclusive kFewestSymbols..kMostSymbols range are ignored silently, with
    // nothing saved.
    if (symbols < kFewestSymbols || symbols > kMostSymbols) return AfterCommand::kNothing;
    // Dial slots run from 0 to intHighestDial inclusive; unused slots are skipped.
    for (Integer i = 0; i <= document.intHighestDial; ++i) {
        if (document.IsDialInUse(i)) document.Dial(i).intNumberOfSymbols = symbols;
    }
    // The count is also saved as a setting, so it persists beyond this document.
    SaveSetting(settings::kNumberOfSymbols, platform::CStr(static_cast<Long>(symbols)));
    Modified(document);
    return kUpdate;
}

AfterCommand ToggleDashboardFlag(DashboardDocument& document, Flag DashboardDocument::*flag) {
    // The member pointer lets one function flip any document flag: 0 becomes a true flag, and any
    // nonzero value becomes false.
    document.*flag = platform::ToFlag(document.*flag == 0);
    Modified(document);
    return kRedraw;
}

// Applies the same value to the chosen flag of every dial in use, e.g. to switch a per-dial option
// on or off for the whole dashboard.
AfterCommand SetInAllDials(DashboardDocument& document, Flag DialRecord::*flag, Flag value) {
    for (Integer i = 0; i <= document.intHighestDial; ++i) {
        if (document.IsDialInUse(i)) document.Dial(i).*flag = value;
    }
    Modified(document);
    return kRedraw;
}

AfterCommand ClearForcedSignificances(DashboardDocument& document) {
    for (Integer i = 0; i <= document.intHighestDial; ++i) {
        if (document.IsDialInUse(i)) document.Dial(i).lngForceNonSigSignificance = kNoForcedSignificance;
    }
    Modified(document);
    return kRedraw;
}

AfterCommand ClearDescriptiveTexts(DashboardDocument& document) {
    for (Integer i = 0; i <= document.intHighestDial; ++i) {
        if (document.IsDialInUse(i)) document.Dial(i).strDescriptiveDialText.clear();
    }
    Modified(document);
    return kRedraw;
}

void NoteLabelsStillShown(const DashboardDocument& document) {
    // The note matters only while labels are shown as descriptive text, because labels then refill
    // the cleared text.
    if (document.LabelsAsDescriptiveText == 0) return;
    ShowMsgBox(
        "Note that even though the user-defined descriptive text has been cleared from the dials, "
        "the descriptive text will still be set if there is a label to show. To stop showing the "
        "labels unselect in the Dials menu 'Show Labels for Dials as Descriptive Text'. "
        "Alternatively, to hide the label for a specific dial type in a space (' ') for its "
        "descriptive text.",
        box::kInformation);
}

AfterCommand ChooseDialFont(DashboardDocument& document) {
    // The dial font chooser also sets the dial text colour; returning false leaves the document
    // unmodified and asks for no redraw.
    if (!ChooseFontInto(document.dialFont, &document.lngDialTextColour, 16)) return AfterCommand::kNothing;
    Modified(document);
    return kRedraw;
}

AfterCommand ChooseDialNamesFont(DashboardDocument& document) {
    // The names font has no colour of its own, so no colour target is passed.
    if (!ChooseFontInto(document.dialNamesFont, nullptr, 16)) return AfterCommand::kNothing;
    Modified(document);
    return kRedraw;
}

bool SwitchDisplayType(DashboardDocument& document, Long displayType) {
    // Choosing the current type does nothing and does not mark the document modified.
    if (displayType == document.DashboardDisplay) return false;
    document.DashboardDisplay = displayType;
    Modified(document);
    // The result is true only when the switch lands on the RuvedIvevod display; other switches
    // return false, though they still mark the document modified.
    return displayType == display_kind::kRuvedIvevod;
}

bool ToolBoxNeverStored() {
    SettingKey key = settings::kToolBoxShown;
    // The non-numeric default means a missing setting fails to parse, so the result is true; any
    // stored number gives false.
    key.defaultValue = "never";
    return !platform::ParseLocaleNumber(ReadSetting(key)).has_value();
}

std::optional<std::string> HelpDocumentPath(std::string_view item, std::string_view programFolder) {
    struct HelpDocument {
        const char* item;
        const char* file;
        bool chartingProgramFolder;
    };
    // Entries flagged true live in a sibling program's Documents folder, resolved relative to
    // programFolder; all others sit in programFolder/Documents.
    static constexpr HelpDocument kDocuments[] = {
        {"mnuHelpDialsExplained", "Dials Explained New.pdf", false},
        {"mnuHelpExportInformation", "Export Information.pdf", false},
        {"mnuHelpDashboardDisplayMenus", "Vedivurev Display Menus.pdf", false},
        {"mnuHelpMakingaDashboarddirectlyfromSourceData", "Multimake Dicing Slicing.pps", true},
        {"mnuHelpFineTuningaDashboardDisplay", "Fine Tuning a Vedivurev Display.pps", false},
        {"mnuHelpRuvedIvevodExample", "RuvedIvevod Example.pps", false},
    };
    for (const HelpDocument& document : kDocuments) {
        if (item != document.item) continue;
        const std::string base(programFolder);
        const std::string folder = document.chartingProgramFolder
                                       ? platform::GetAbsolutePath(base, "../Kelvane/Documents")
                                       : base + "/Documents";
        return folder + "/" + document.file;
    }
    // Menu items without an entry give no path.
    return std::nullopt;
}

}  // namespace dashboard::display
