#pragma once
// Which files a web page run makes and where: the web path and base name of
// the dashboard's pages, the chart page folder, one row per image size with
// its page and picture names, the entry page that picks a page by screen
// size, the main page, the font factor of each size and the resize buttons'
// areas. Pure functions of the dashboard's path, its own web page name and
// the web settings.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dashboard/editor/logic/web_settings.h"
#include "platform/runtime/types.h"

namespace dashboard::web {

using platform::Double;
using platform::Integer;
using platform::Long;
using platform::Single;

// The web settings that only the page maker reads (beside ReadWebSettings').
struct WebLayoutSettings {
    bool autoDetectScreenDimension = false;
    bool hideResizingButtons = false;
    bool reduceFont = true;
    bool enlargeFont = false;
    Double vertDefault = 187;
    Double horizDefault = 45;
    bool kelvanePercentagesSet = false;  // the charting program's own percentages
};
WebLayoutSettings ReadWebLayoutSettings();

// `path` with the part below the web folder in lower case without blanks,
// when the web folder is set, names are to be cleaned and the path lies in it.
std::string GetWebFileNameForPath(const editor::WebSettings& web, std::string_view path);

// Joins a folder and a name with "/" (unless the folder ends with a
// separator already).
std::string JoinPath(std::string_view folder, std::string_view name);

// A name that stays in the folder it is joined to: not empty, no "/" or "\",
// not "." or "..".
bool IsPlainFileName(std::string_view name);

struct WebNames {
    std::string webPath;      // W
    std::string pageSuffix;   // "_dsh", or "" with the dashboard's own page name
    std::string base;         // B: pages and pictures are B + ... 
    std::string chartPageFolder;  // K: "" when the charting program decides
};

enum class NamesProblem { kNone, kOutsideWebFolder, kUnsafePageName };
struct WebNamesResult {
    WebNames names;
    NamesProblem problem = NamesProblem::kNone;
};
WebNamesResult WorkOutWebNames(std::string_view dashboardPath, std::string_view webPageFileName,
                               const editor::WebSettings& web);

// One image size to make a page for.
struct ImageRow {
    Integer index = 0;  // its row in the image size table
    Single screenWidth = 0;
    Single screenHeight = 0;
    Long width = 0;   // picture size in pixels
    Long height = 0;
    std::string sizePart;  // "_1024x768", or "" for the default row
    std::string page;
};

struct PagePlan {
    bool tableInUse = false;  // false: one page sized from the screen
    std::vector<ImageRow> rows;
    bool entryPage = false;
    Integer defaultRow = 0;  // -1 when an entry page is written
    std::string entryPagePath;
    std::string mainPage;  // "" when no page is the main page
    Long defaultWidth = 0;
    Long defaultHeight = 0;
    Double defaultArea = 0;  // 0: fonts are never scaled
    bool resizeButtons = false;
};

// The screen-sized page's picture size.
struct PixelSize {
    Long width = 0;
    Long height = 0;
};
PixelSize ScreenSizedPicture(const editor::WebSettings& web, const WebLayoutSettings& layout,
                             Double screenWidthPixels, Double screenHeightPixels);

PagePlan PlanPages(const WebNames& names, const editor::WebSettings& web,
                   const WebLayoutSettings& layout, PixelSize screenSizedPicture);

// The picture of a row ("cat" + n in `categoryPart` on Pareto category pages).
std::string PicturePath(const WebNames& names, const ImageRow& row, std::string_view categoryPart,
                        bool removeSpacesLowercase);

// The factor that scales the fonts of a picture of this size.
Single FontFactor(const PagePlan& plan, const ImageRow& row, const WebLayoutSettings& layout);

// The entry page's text.
std::string EntryPageText(const PagePlan& plan, bool markOfTheWeb);

// The resize buttons of a row's first picture: where to paint them and the
// image map areas that go with them.
struct ResizeButtons {
    bool enlarge = false;
    bool reduce = false;
    Long reduceTop = 0;
    std::string areas;  // lines of two blanks, an area and CR LF
};
ResizeButtons ResizeButtonsFor(const PagePlan& plan, const WebNames& names, std::size_t row,
                               Long buttonWidth, Long buttonHeight);

// A request for one name: dial index (-1 the dashboard), page or picture,
// image size row. Parsed from "4;jpg;0;" in any case.
struct NameRequest {
    Integer dial = -1;
    bool page = true;
    Integer row = 0;
};
NameRequest ParseNameRequest(std::string_view request);
std::string NameRequestText(Integer dial, bool page, Integer row);

}  // namespace dashboard::web
