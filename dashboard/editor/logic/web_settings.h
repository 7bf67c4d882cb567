#pragma once
// The web page settings of the run: read from the settings store by
// ReadWebSettings (at start-up and by every web page run), changed by the
// Web Builder menu, which stores each change at once. The menu's ticks are
// computed from them each time the menu opens.
#include <array>
#include <string>

#include "platform/runtime/types.h"

namespace dashboard::editor {

using platform::Integer;
using platform::Long;
using platform::Single;

inline constexpr std::size_t kDimensionRows = 51;

struct PictureDimensions {
    Single screenWidth = 0;
    Single screenHeight = 0;
    Single pictureWidth = 0;
    Single pictureHeight = 0;

    bool operator==(const PictureDimensions&) const = default;
};

struct WebSettings {
    bool MadeWhenClose = false;
    bool MadeOnlyIfDataChanged = false;
    bool UpdateDialsFirst = true;
    Long Quality = 100;
    bool RemoveSpacesLowercaseFilenames = false;
    Single PercentageWidth = 95;
    Single PercentageHeight = 75;
    bool MakeKelvaneHTML = true;
    bool SaveKelvaneFilesIfUsed = true;
    std::string Folder;
    std::string AbsoluteFolderToGenerateRelativeLinks;
    bool KVFilesInSameFolder = true;
    bool KVFilesNotMoved = true;
    std::string LinkToDashboardFileText;
    bool ShowDashboardFileAbsolutePath = true;
    bool UseScreenResolution = true;
    Integer DimensionsDefaultIndex = 0;
    std::array<PictureDimensions, kDimensionRows> Dimensions{};
};

// The run's web settings (one per thread, as module state).
WebSettings& ProgramWebSettings();

// Reads the store into `web`; stores MakeKelvaneHTML back (switched on when
// updated chart files are saved).
void ReadWebSettings(WebSettings& web);

// The Web Builder menu's entries that carry a tick.
enum class WebTick {
    kAlways,
    kChanged,
    kNever,
    kUpdate,
    kMakeKelvaneHTML,
    kSaveKelvaneFiles,
    kWarn15Secs,
    kLow,
    kMedium,
    kHigh,
    kMaximum,
    kFolderUsePath,
    kFolderOther,
    kKeepRelativeStructure,
    kInSameFolder,
    kInSubFolder,
    kNotMoved,
    kFileNameDefault,
    kFileNameOther,
    kRemoveSpacesLowercase,
    kLinkToFile,
    kAbsolutePath,
    kCount
};
using WebTicks = std::array<bool, static_cast<std::size_t>(WebTick::kCount)>;
// The ticks, from the settings, the stored warning switch and the document's
// web page file name.
WebTicks ComputeWebTicks(const WebSettings& web, const std::string& webPageFileName);

// The menu's setting commands: each changes the settings and stores what it
// changed.
enum class WebCommand {
    kAlways,
    kChanged,
    kNever,
    kUpdate,
    kMakeKelvaneHTML,
    kSaveKelvaneFiles,
    kWarn15Secs,
    kLow,
    kMedium,
    kHigh,
    kMaximum,
    kFolderUsePath,
    kInSameFolder,
    kInSubFolder,
    kNotMoved,
    kRemoveSpacesLowercase,
    kAbsolutePath
};
void ApplyWebCommand(WebSettings& web, WebCommand command);
// Stores the two folder choices and the link text.
void StoreWebFolder(WebSettings& web, std::string folder);
void StoreRelativeLinksBase(WebSettings& web, std::string folder);
void StoreLinkText(WebSettings& web, std::string text);

// The texts of the menu's dialogs.
extern const char* const kWebInformationText;
extern const char* const kSampleLinkText;

}  // namespace dashboard::editor
