/*
 * Holds the web page settings in memory and keeps them in step with the settings store.
 * ReadWebSettings loads them all at once, while ApplyWebCommand and the three Store functions each
 * change one choice in memory and then save it straight away. ComputeWebTicks turns the current
 * values into the menu's tick states. Every writer updates the caller's WebSettings before saving,
 * so after any call the in-memory value and the stored value agree.
 */
#include "dashboard/editor/logic/web_settings.h"

#include "dashboard/core/settings_keys.h"
#include "platform/runtime/fields.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/text.h"

namespace dashboard::editor {
namespace {

namespace keys = settings;

// A flag is on for any value ReadFlagSetting returns other than platform::kFalse, so whatever it
// gives for a key never written decides that flag's starting state.
bool ReadOn(const SettingKey& key) { return ReadFlagSetting(key) != platform::kFalse; }
// Every flag written from this file goes through here, so all of them share one stored text form:
// "-1" for on and "0" for off.
void StoreOn(const SettingKey& key, bool on) { SaveSetting(key, on ? "-1" : "0"); }

// Rest is taken by reference, so each call consumes one field and the four calls in ReadDimensions
// read successive fields. Text that ParseNumber rejects gives 0 rather than failing.
Single FieldAsSingle(std::string& rest) {
    const auto value = platform::ParseNumber(platform::Trim(platform::Inp(rest)));
    return value ? static_cast<Single>(*value) : Single{0};
}

// Reads up to kDimensionRows (51) rows from keys formed from the prefix plus the row index,
// starting at 0.
void ReadDimensions(WebSettings& web) {
    // Picture sizes are cleared first, so rows past the last stored key show a 0 picture size
    // rather than values left from an earlier read.
    for (auto& row : web.Dimensions) row.pictureWidth = row.pictureHeight = 0;
    for (std::size_t i = 0; i < kDimensionRows; ++i) {
        const std::string key = std::string(keys::kDimensionsKeyPrefix) + std::to_string(i);
        std::string rest = ReadSetting({keys::kKelvaneApp, keys::kJpegSection, key, ""});
        // The first empty or missing key ends the list. For example, a gap at index 3 hides rows 4
        // and later even if they are stored.
        if (rest.empty()) break;
        PictureDimensions& row = web.Dimensions[i];
        // The fields come in the order screen width, screen height, picture width, picture height.
        row.screenWidth = FieldAsSingle(rest);
        row.screenHeight = FieldAsSingle(rest);
        row.pictureWidth = FieldAsSingle(rest);
        row.pictureHeight = FieldAsSingle(rest);
    }
}

// Keeps the in-memory and stored quality equal; the menu's four presets (25, 50, 75 and 100) all
// pass through here.
void SetQuality(WebSettings& web, Long quality) {
    web.Quality = quality;
    SaveSetting(keys::kJpegQuality, std::to_string(quality));
}

}  // namespace

// One WebSettings per thread, built with the header's defaults on first use in that thread;
// callers keep a reference to it.
WebSettings& ProgramWebSettings() {
    thread_local WebSettings web;
    return web;
}

// Overwrites every scalar field from the store, so anything changed only in memory is lost. Of all
// the fields, only the make-HTML flag is written back.
void ReadWebSettings(WebSettings& web) {
    web.MadeWhenClose = ReadOn(keys::kMadeWhenClose);
    web.MadeOnlyIfDataChanged = ReadOn(keys::kMadeOnlyIfDataChanged);
    web.UpdateDialsFirst = ReadOn(keys::kUpdateDialsFirst);
    web.Quality = ReadLongSetting(keys::kJpegQuality);
    web.RemoveSpacesLowercaseFilenames = ReadOn(keys::kRemoveSpacesLowercaseFilenames);
    web.PercentageWidth = ReadSingleSetting(keys::kPercentageWidth);
    web.PercentageHeight = ReadSingleSetting(keys::kPercentageHeight);
    web.MakeKelvaneHTML = ReadOn(keys::kMakeKelvaneHTML);
    web.SaveKelvaneFilesIfUsed = ReadOn(keys::kSaveKelvaneFilesIfUsed);
    // Saving the chart files requires making their HTML. The rule is enforced here and stored, so
    // a store that holds save-on with make-off is corrected on the first read.
    if (web.SaveKelvaneFilesIfUsed) web.MakeKelvaneHTML = true;
    StoreOn(keys::kMakeKelvaneHTML, web.MakeKelvaneHTML);
    web.Folder = ReadSetting(keys::kWebFolder);
    web.AbsoluteFolderToGenerateRelativeLinks =
        ReadSetting(keys::kAbsoluteFolderToGenerateRelativeLinks);
    web.KVFilesInSameFolder = ReadOn(keys::kKVFilesInSameFolder);
    web.KVFilesNotMoved = ReadOn(keys::kKVFilesNotMoved);
    web.LinkToDashboardFileText = ReadSetting(keys::kLinkToDashboardFileText);
    web.ShowDashboardFileAbsolutePath = ReadOn(keys::kShowDashboardFileAbsolutePath);
    web.UseScreenResolution = ReadOn(keys::kUseScreenResolution);
    web.DimensionsDefaultIndex = ReadIntegerSetting(keys::kDimensionsDefaultIndex);
    ReadDimensions(web);
}

// The warning tick is read from the store on every call, and the two file-name ticks come from
// webPageFileName; all the other ticks come from web. Exactly one of the never, changed and always
// ticks is on: never when MadeWhenClose is off, otherwise MadeOnlyIfDataChanged chooses between
// changed and always.
WebTicks ComputeWebTicks(const WebSettings& web, const std::string& webPageFileName) {
    WebTicks ticks{};
    auto tick = [&ticks](WebTick which, bool on) { ticks[static_cast<std::size_t>(which)] = on; };
    tick(WebTick::kNever, !web.MadeWhenClose);
    tick(WebTick::kChanged, web.MadeWhenClose && web.MadeOnlyIfDataChanged);
    tick(WebTick::kAlways, web.MadeWhenClose && !web.MadeOnlyIfDataChanged);
    tick(WebTick::kUpdate, web.UpdateDialsFirst);
    tick(WebTick::kMakeKelvaneHTML, web.MakeKelvaneHTML);
    tick(WebTick::kSaveKelvaneFiles, web.SaveKelvaneFilesIfUsed);
    tick(WebTick::kWarn15Secs, ReadOn(keys::kWarnKelvane15Secs));
    // A quality other than 25, 50, 75 or 100, for example one edited in the store, leaves all four
    // quality entries unticked.
    tick(WebTick::kLow, web.Quality == 25);
    tick(WebTick::kMedium, web.Quality == 50);
    tick(WebTick::kHigh, web.Quality == 75);
    tick(WebTick::kMaximum, web.Quality == 100);
    tick(WebTick::kRemoveSpacesLowercase, web.RemoveSpacesLowercaseFilenames);
    // Exactly one of this pair is on: an empty Folder ticks the use-path entry, and any text ticks
    // the other-folder entry.
    tick(WebTick::kFolderUsePath, web.Folder.empty());
    tick(WebTick::kFolderOther, !web.Folder.empty());
    // Not-moved takes precedence over the placement pair. While it is on, neither same-folder nor
    // sub-folder is ticked, but KVFilesInSameFolder keeps its value for when not-moved is turned
    // off.
    tick(WebTick::kNotMoved, web.KVFilesNotMoved);
    tick(WebTick::kInSameFolder, !web.KVFilesNotMoved && web.KVFilesInSameFolder);
    tick(WebTick::kInSubFolder, !web.KVFilesNotMoved && !web.KVFilesInSameFolder);
    tick(WebTick::kKeepRelativeStructure, !web.AbsoluteFolderToGenerateRelativeLinks.empty());
    tick(WebTick::kFileNameDefault, webPageFileName.empty());
    tick(WebTick::kFileNameOther, !webPageFileName.empty());
    tick(WebTick::kLinkToFile, !web.LinkToDashboardFileText.empty());
    tick(WebTick::kAbsolutePath, web.ShowDashboardFileAbsolutePath);
    return ticks;
}

// Each case changes the in-memory field first and then stores it, so a later ReadWebSettings gives
// back the same state. Toggles flip the current value, while the grouped choices (when to make,
// quality, placement) set fixed values, so choosing the ticked entry again changes nothing.
void ApplyWebCommand(WebSettings& web, WebCommand command) {
    switch (command) {
        case WebCommand::kAlways:
        // Both commands turn making on and differ only in MadeOnlyIfDataChanged, which is set from
        // the command itself.
        case WebCommand::kChanged:
            web.MadeWhenClose = true;
            web.MadeOnlyIfDataChanged = command == WebCommand::kChanged;
            StoreOn(keys::kMadeWhenClose, true);
            StoreOn(keys::kMadeOnlyIfDataChanged, web.MadeOnlyIfDataChanged);
            break;
        // MadeOnlyIfDataChanged is left as it was; whichever of always or changed is chosen later
        // sets it again.
        case WebCommand::kNever:
            web.MadeWhenClose = false;
            StoreOn(keys::kMadeWhenClose, false);
            break;
        case WebCommand::kUpdate:
            web.UpdateDialsFirst = !web.UpdateDialsFirst;
            StoreOn(keys::kUpdateDialsFirst, web.UpdateDialsFirst);
            break;
        case WebCommand::kMakeKelvaneHTML:
            // While save-files is on, turning this off lasts only until the next ReadWebSettings,
            // which turns it back on.
            web.MakeKelvaneHTML = !web.MakeKelvaneHTML;
            StoreOn(keys::kMakeKelvaneHTML, web.MakeKelvaneHTML);
            break;
        case WebCommand::kSaveKelvaneFiles:
            web.SaveKelvaneFilesIfUsed = !web.SaveKelvaneFilesIfUsed;
            StoreOn(keys::kSaveKelvaneFilesIfUsed, web.SaveKelvaneFilesIfUsed);
            // Turning save-files on forces make-HTML on, as ReadWebSettings does; turning
            // save-files off leaves make-HTML unchanged.
            if (web.SaveKelvaneFilesIfUsed) web.MakeKelvaneHTML = true;
            StoreOn(keys::kMakeKelvaneHTML, web.MakeKelvaneHTML);
            break;
        case WebCommand::kWarn15Secs:
            // This flag has no field in WebSettings. It exists only in the store and is flipped
            // there, which is why ComputeWebTicks reads it from the store.
            StoreOn(keys::kWarnKelvane15Secs, !ReadOn(keys::kWarnKelvane15Secs));
            break;
        case WebCommand::kLow:
            SetQuality(web, 25);
            break;
        case WebCommand::kMedium:
            SetQuality(web, 50);
            break;
        case WebCommand::kHigh:
            SetQuality(web, 75);
            break;
        case WebCommand::kMaximum:
            SetQuality(web, 100);
            break;
        case WebCommand::kFolderUsePath:
            // An empty folder is the use-path choice. Any other folder comes from the caller
            // through StoreWebFolder.
            StoreWebFolder(web, {});
            break;
        case WebCommand::kInSameFolder:
        case WebCommand::kInSubFolder:
            // Choosing either placement also turns not-moved off; otherwise the not-moved tick
            // would hide the choice just made.
            web.KVFilesInSameFolder = command == WebCommand::kInSameFolder;
            web.KVFilesNotMoved = false;
            StoreOn(keys::kKVFilesInSameFolder, web.KVFilesInSameFolder);
            StoreOn(keys::kKVFilesNotMoved, false);
            break;
        case WebCommand::kNotMoved:
            web.KVFilesNotMoved = !web.KVFilesNotMoved;
            StoreOn(keys::kKVFilesNotMoved, web.KVFilesNotMoved);
            break;
        case WebCommand::kRemoveSpacesLowercase:
            web.RemoveSpacesLowercaseFilenames = !web.RemoveSpacesLowercaseFilenames;
            StoreOn(keys::kRemoveSpacesLowercaseFilenames, web.RemoveSpacesLowercaseFilenames);
            break;
        case WebCommand::kAbsolutePath:
            web.ShowDashboardFileAbsolutePath = !web.ShowDashboardFileAbsolutePath;
            StoreOn(keys::kShowDashboardFileAbsolutePath, web.ShowDashboardFileAbsolutePath);
            break;
    }
}

// The string is taken by value and moved in, then the stored copy is saved. An empty folder is a
// valid value and ticks the use-path entry.
void StoreWebFolder(WebSettings& web, std::string folder) {
    web.Folder = std::move(folder);
    SaveSetting(keys::kWebFolder, web.Folder);
}

void StoreRelativeLinksBase(WebSettings& web, std::string folder) {
    web.AbsoluteFolderToGenerateRelativeLinks = std::move(folder);
    SaveSetting(keys::kAbsoluteFolderToGenerateRelativeLinks,
                web.AbsoluteFolderToGenerateRelativeLinks);
}

void StoreLinkText(WebSettings& web, std::string text) {
    web.LinkToDashboardFileText = std::move(text);
    SaveSetting(keys::kLinkToDashboardFileText, web.LinkToDashboardFileText);
}

const char* const kSampleLinkText =
    "If you have The Orvane installed and wish to add comments to a dial then click here and "
    "select save. Afterwards the dashboard can then be emailled back.";

// Text for the menu's information dialog; each \r\n\r\n pair separates two paragraphs.
const char* const kWebInformationText =
    "When a dashboard is closed then a web page (.htm) of the dashboard can be made. The "
    "filename of the web page is based on the filename of the dashboard: <filename>_dsh.htm ; "
    "it can be placed in the same folder as the dashboard file, or in another folder which can "
    "be selected from this menu. The Web Builder menu gives the following options.\r\n\r\n"
    "The web page can be either always made or made only if the dashboard has changed. This "
    "feature can also be turned off.\r\n\r\n"
    "The dials can be updated before making the web page by selecting the menu entry. Note that "
    "the Kelvane files are only updated from external data sources if you have chosen this "
    "option in the Update menu in the Vedivurev Display screen. It is recommended to look at "
    "the settings in the Web Builder menu in Kelvane also. \r\n\r\n"
    "The quality of the images made can be changed; the higher the quality, the larger the file "
    "size. Also, the size as percentages of the screen size can also be changed. ";

}  // namespace dashboard::editor
