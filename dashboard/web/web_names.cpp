/*
 * Derives every file name a web page run uses from the dashboard's path, its own page name and the
 * web settings. WorkOutWebNames rejects unsafe page names and dashboards outside the web folder,
 * then sets the web path, page suffix, base name and chart page folder. PlanPages turns those
 * names and the image size table into rows with page names, picks the entry and main pages, and
 * records the default row's size so FontFactor can scale fonts against it. EntryPageText,
 * ResizeButtonsFor and PicturePath render text and names from that plan, and ParseNameRequest and
 * NameRequestText read and write the "dial;kind;row;" requests.
 */
#include "dashboard/web/web_names.h"

#include <algorithm>

#include "dashboard/core/program_helpers.h"
#include "dashboard/core/settings_keys.h"
#include "dashboard/web/web_text.h"
#include "platform/paths/relative_paths.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"

namespace dashboard::web {
namespace {

constexpr std::string_view kCrLf = "\r\n";

// Both separators count, so a folder given with "\" does not get a second "/" added by JoinPath.
bool EndsWithSeparator(std::string_view path) {
    return !path.empty() && (path.back() == '/' || path.back() == '\\');
}

// substr(0, n) never throws and yields a shorter string when the text is shorter than `start`, so
// such a text simply fails the match.
bool StartsWith(std::string_view text, std::string_view start) {
    return text.substr(0, start.size()) == start;
}

// The path without its file name's extension (a "." in a folder name does not
// count).
std::string WithoutExtension(std::string_view path) {
    // Example: "a/c.htm" has the name "c.htm", so nameStart is 2 and the dot at 3 is cut, giving
    // "a/c"; in "a.b/c" the dot at 1 lies before nameStart 4, so the path is kept whole.
    const std::size_t nameStart = path.size() - platform::FileNameOfPath(path).size();
    const std::size_t dot = path.rfind('.');
    if (dot == std::string_view::npos || dot < nameStart) return std::string(path);
    return std::string(path.substr(0, dot));
}

// Only the file name is cleaned; the folder part is kept exactly as given.
std::string CleanFileName(const editor::WebSettings& web, std::string_view path) {
    if (!web.RemoveSpacesLowercaseFilenames) return std::string(path);
    return platform::FolderOfPath(path) + RemoveSpacesLowercase(platform::FileNameOfPath(path));
}

// Returns "" when the charting program keeps its files where it makes them, or when they share a
// folder while a web folder is set without an absolute folder. Otherwise it starts from the web
// path's folder (web and absolute folders both set) or the base's folder; separate-folder mode
// adds the base file name, cleaned if asked, and "_files". Example: base "C:/w/Sales" gives
// "C:/w/Sales_files".
std::string ChartPageFolder(const WebNames& names, const editor::WebSettings& web) {
    const bool absoluteSet = !web.AbsoluteFolderToGenerateRelativeLinks.empty();
    std::string folder;
    if (!web.Folder.empty() && absoluteSet) folder = platform::FolderOfPath(names.webPath);
    if (web.KVFilesNotMoved) return {};
    if (web.KVFilesInSameFolder) {
        if (!web.Folder.empty() && !absoluteSet) return {};
        if (folder.empty()) folder = platform::FolderOfPath(names.base);
    } else {
        if (folder.empty()) folder = platform::FolderOfPath(names.base);
        std::string name = platform::FileNameOfPath(names.base);
        if (web.RemoveSpacesLowercaseFilenames) name = RemoveSpacesLowercase(name);
        folder += name + "_files";
    }
    return GetWebFileNameForPath(web, folder);
}

std::string NumberText(Single value) { return platform::CStr(value); }

// Example: a 1024 by 768 screen gives "_1024x768".
std::string SizePart(const ImageRow& row) {
    return "_" + NumberText(row.screenWidth) + "x" + NumberText(row.screenHeight);
}

// Rounds half to even before converting, so 2.5 becomes 2 and 3.5 becomes 4.
Long Whole(Double value) { return platform::CLng(platform::RoundHalfEven(value)); }

// The table ends at the first row with a picture width of 0, so rows after a blank one are never
// used; each row keeps its table position as its index and has its picture size rounded by Whole.
std::vector<ImageRow> TableRows(const editor::WebSettings& web) {
    std::vector<ImageRow> rows;
    for (std::size_t i = 0; i < web.Dimensions.size(); ++i) {
        const editor::PictureDimensions& d = web.Dimensions[i];
        if (d.pictureWidth == 0) break;
        rows.push_back({static_cast<Integer>(i), d.screenWidth, d.screenHeight,
                        Whole(d.pictureWidth), Whole(d.pictureHeight), {}, {}});
    }
    return rows;
}

// The default row keeps the plain name (base plus suffix) unless an entry page takes that name, in
// which case every row gets a size part. The main page is the default row's page, or the first
// row's when defaultRow is -1; when no row matches the default it stays "". Example: rows 800x600,
// 1024x768, 1280x1024 with default 1 and base "B" give B_800x600_dsh.htm, B_dsh.htm and
// B_1280x1024_dsh.htm, the main page being B_dsh.htm.
void NameTablePages(PagePlan& plan, const WebNames& names) {
    for (ImageRow& row : plan.rows) {
        if (plan.entryPage || row.index != plan.defaultRow) row.sizePart = SizePart(row);
        row.page = names.base + row.sizePart + names.pageSuffix + ".htm";
        if (plan.mainPage.empty() && !plan.entryPage &&
            (plan.defaultRow == -1 || row.index == plan.defaultRow)) {
            plan.mainPage = row.page;
        }
    }
}

// Called with the table's default index rather than plan.defaultRow, so the default size is still
// recorded when an entry page set defaultRow to -1; an index outside the rows leaves defaultArea
// at 0 and fonts unscaled.
void SetDefaultImage(PagePlan& plan, Integer defaultIndex) {
    if (!plan.tableInUse || defaultIndex < 0 ||
        defaultIndex >= static_cast<Integer>(plan.rows.size())) {
        return;
    }
    const ImageRow& row = plan.rows[static_cast<std::size_t>(defaultIndex)];
    plan.defaultWidth = row.width;
    plan.defaultHeight = row.height;
    // The product is taken in Double so large widths and heights cannot overflow a Long.
    plan.defaultArea = static_cast<Double>(row.width) * row.height;
}

// One image map rectangle from x 0 to `width` and y `top` to `bottom`, its alt text naming the
// target size, linking by file name alone to the target row's page, which lies in the same folder.
std::string ButtonArea(Long top, Long width, Long bottom, std::string_view words,
                       const ImageRow& to, const WebNames& names) {
    std::string area = "<area shape ='rect' coords ='0," + platform::CStr(top) + "," +
                       platform::CStr(width) + "," + platform::CStr(bottom) + "'";
    area += " alt=\"" + std::string(words) + NumberText(to.screenWidth) + "x" +
            NumberText(to.screenHeight) + "\"";
    const std::string page =
        platform::FileNameOfPath(names.base) + to.sizePart + names.pageSuffix + ".htm";
    area += " href=\"" + LinkAddress(page) + "\" target ='_self' />";
    return "  " + area + std::string(kCrLf);
}

}  // namespace

std::string JoinPath(std::string_view folder, std::string_view name) {
    std::string path(folder);
    if (!EndsWithSeparator(path)) path += '/';
    return path.append(name);
}

// A nonzero number reads as true; the percentages count as set when either setting holds any text,
// even a zero.
WebLayoutSettings ReadWebLayoutSettings() {
    WebLayoutSettings layout;
    layout.autoDetectScreenDimension = ReadNumberSetting(settings::kAutoDetectScreenDimension) != 0;
    layout.hideResizingButtons = ReadNumberSetting(settings::kHideResizingButtons) != 0;
    layout.reduceFont = ReadNumberSetting(settings::kReduceFont) != 0;
    layout.enlargeFont = ReadNumberSetting(settings::kEnlargeFont) != 0;
    layout.vertDefault = ReadNumberSetting(settings::kDimensionsVertDefault);
    layout.horizDefault = ReadNumberSetting(settings::kDimensionsHorizDefault);
    layout.kelvanePercentagesSet = !ReadSetting(settings::kKelvanePercentageWidth).empty() ||
                                   !ReadSetting(settings::kKelvanePercentageHeight).empty();
    return layout;
}

std::string GetWebFileNameForPath(const editor::WebSettings& web, std::string_view path) {
    // The web folder prefix is kept as written; only the part below it is cleaned.
    if (web.Folder.empty() || !web.RemoveSpacesLowercaseFilenames || !StartsWith(path, web.Folder)) {
        return std::string(path);
    }
    return web.Folder + RemoveSpacesLowercase(path.substr(web.Folder.size()));
}

bool IsPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    return name.find_first_of("/\\") == std::string_view::npos;
}

// Three cases set the web path: without a web folder it is the dashboard's own path; with an
// absolute folder the dashboard's path relative to that folder is re-rooted under the web folder;
// otherwise the dashboard's file name is placed directly in the web folder. On a problem the names
// are left empty.
WebNamesResult WorkOutWebNames(std::string_view dashboardPath, std::string_view webPageFileName,
                               const editor::WebSettings& web) {
    WebNamesResult result;
    WebNames& names = result.names;
    // Checked first because the name is joined to a folder below; an empty name means the default
    // "_dsh" naming.
    if (!webPageFileName.empty() && !IsPlainFileName(webPageFileName)) {
        result.problem = NamesProblem::kUnsafePageName;
        return result;
    }
    if (web.Folder.empty()) {
        names.webPath = dashboardPath;
    } else if (!web.AbsoluteFolderToGenerateRelativeLinks.empty()) {
        names.webPath = platform::GetAbsolutePath(
            web.Folder,
            platform::GetRelativePath(web.AbsoluteFolderToGenerateRelativeLinks, dashboardPath));
        // A relative path that climbs out of the absolute folder, such as through "..", lands
        // outside the web folder and fails this prefix test.
        if (!StartsWith(names.webPath, web.Folder)) {
            result.problem = NamesProblem::kOutsideWebFolder;
            return result;
        }
    } else {
        names.webPath = JoinPath(web.Folder, platform::FileNameOfPath(dashboardPath));
    }
    names.pageSuffix = "_dsh";
    // The page's own name replaces the file name and drops the suffix, so "Sales.htm" makes the
    // base ".../Sales" and the default page ".../Sales.htm".
    if (!webPageFileName.empty()) {
        names.webPath = platform::FolderOfPath(names.webPath) + std::string(webPageFileName);
        names.pageSuffix.clear();
    }
    // Extension stripped first, then the part below the web folder cleaned, then the file name
    // cleaned when asked.
    names.base = CleanFileName(web, GetWebFileNameForPath(web, WithoutExtension(names.webPath)));
    // Must follow the base, which ChartPageFolder reads.
    names.chartPageFolder = ChartPageFolder(names, web);
    return result;
}

// With percentages, the screen is taken as at least 800 by 600 before the percentages apply:
// 1024x768 at 50% gives 512x384. Otherwise the margins are subtracted: 1920x1080 less 45 and 187
// gives 1875x893.
PixelSize ScreenSizedPicture(const editor::WebSettings& web, const WebLayoutSettings& layout,
                             Double screenWidthPixels, Double screenHeightPixels) {
    if (layout.kelvanePercentagesSet) {
        const Double width = std::max<Double>(platform::RoundHalfEven(screenWidthPixels), 800);
        const Double height = std::max<Double>(platform::RoundHalfEven(screenHeightPixels), 600);
        return {Whole(width * web.PercentageWidth / 100), Whole(height * web.PercentageHeight / 100)};
    }
    return {Whole(screenWidthPixels - layout.horizDefault),
            Whole(screenHeightPixels - layout.vertDefault)};
}

// Screen-resolution mode makes a single row with no size part and returns before resize buttons
// are enabled, so that page never gets them.
PagePlan PlanPages(const WebNames& names, const editor::WebSettings& web,
                   const WebLayoutSettings& layout, PixelSize screenSizedPicture) {
    PagePlan plan;
    plan.tableInUse = !web.UseScreenResolution;
    plan.defaultRow = web.DimensionsDefaultIndex;
    if (!plan.tableInUse) {
        ImageRow row;
        row.width = screenSizedPicture.width;
        row.height = screenSizedPicture.height;
        row.page = names.base + names.pageSuffix + ".htm";
        plan.mainPage = row.page;
        plan.rows.push_back(row);
        return plan;
    }
    plan.rows = TableRows(web);
    // A single row leaves nothing to choose by screen size, so an entry page needs at least two.
    plan.entryPage = layout.autoDetectScreenDimension && plan.rows.size() >= 2;
    if (plan.entryPage) {
        plan.defaultRow = -1;
        plan.entryPagePath = names.base + names.pageSuffix + ".htm";
        plan.mainPage = plan.entryPagePath;
    }
    NameTablePages(plan, names);
    SetDefaultImage(plan, web.DimensionsDefaultIndex);
    plan.resizeButtons = !layout.hideResizingButtons;
    return plan;
}

// Example: base "B", size part "_1024x768", suffix "_dsh" and category "cat2" give
// "B_1024x768_dshcat2.jpg".
std::string PicturePath(const WebNames& names, const ImageRow& row, std::string_view categoryPart,
                        bool removeSpacesLowercase) {
    std::string path = names.base + row.sizePart + names.pageSuffix + std::string(categoryPart) + ".jpg";
    if (!removeSpacesLowercase) return path;
    return platform::FolderOfPath(path) + RemoveSpacesLowercase(platform::FileNameOfPath(path));
}

// Pictures no larger than the default shrink fonts only with reduceFont, larger ones grow them
// only with enlargeFont; the factor is the smaller of the two side ratios. Example: default
// 1000x800, row 800x600 gives min(0.75, 0.8) = 0.75.
Single FontFactor(const PagePlan& plan, const ImageRow& row, const WebLayoutSettings& layout) {
    if (plan.defaultArea == 0 || !plan.tableInUse) return 1;
    const Double area = static_cast<Double>(row.width) * row.height;
    const bool scale = (area <= plan.defaultArea && layout.reduceFont) ||
                       (area > plan.defaultArea && layout.enlargeFont);
    if (!scale) return 1;
    const Double byHeight = static_cast<Double>(row.height) / plan.defaultHeight;
    const Double byWidth = static_cast<Double>(row.width) / plan.defaultWidth;
    return platform::CSng(std::min(byHeight, byWidth));
}

// An if/else-if chain sends a browser whose screen matches a row exactly to that row's page,
// linked by file name; any other screen goes to the first row's page.
std::string EntryPageText(const PagePlan& plan, bool markOfTheWeb) {
    std::string text;
    const auto line = [&text](std::string_view part) { text.append(part).append(kCrLf); };
    const auto pageName = [](const ImageRow& row) {
        return ScriptString(LinkAddress(platform::FileNameOfPath(row.page)));
    };
    text += PageOpening(markOfTheWeb);
    line("<html>");
    line("<head>");
    line("<script language='Javascript' type='text/javascript'>");
    for (std::size_t i = 0; i < plan.rows.size(); ++i) {
        const ImageRow& row = plan.rows[i];
        line(std::string(i == 0 ? "" : "else ") + "if ((screen.width == " +
             NumberText(row.screenWidth) + ") && (screen.height == " + NumberText(row.screenHeight) +
             "))");
        line("  window.location.href= \"" + pageName(row) + "\";");
    }
    // Guarded so an empty plan yields an empty link instead of reading past the rows.
    const std::string first = plan.rows.empty() ? std::string() : pageName(plan.rows.front());
    line("else window.location.href= \"" + first + "\";");
    line("</script>");
    line("</head>");
    line("<body>");
    line("<p>If this page does not automatically display please <a href=\"" + first +
         "\">click here</a></p>");
    line("</body>");
    line("</html>");
    line("");  // the page is written as one line: the file ends with an empty one
    return text;
}

// Enlarge links to the next row in table order and reduce to the previous one, so the first row
// has only enlarge, the last only reduce, and a single row neither. With 17-pixel buttons and both
// present, enlarge covers y 0 to 16 and reduce starts at 16, sharing one pixel line.
ResizeButtons ResizeButtonsFor(const PagePlan& plan, const WebNames& names, std::size_t row,
                               Long buttonWidth, Long buttonHeight) {
    ResizeButtons buttons;
    if (!plan.resizeButtons || row >= plan.rows.size()) return buttons;
    buttons.enlarge = row + 1 < plan.rows.size();
    buttons.reduce = row != 0;
    if (buttons.enlarge) {
        buttons.areas += ButtonArea(0, buttonWidth, buttonHeight - 1, "Enlarge to ",
                                    plan.rows[row + 1], names);
    }
    if (buttons.reduce) {
        buttons.reduceTop = buttons.enlarge ? buttonHeight - 1 : 0;
        buttons.areas += ButtonArea(buttons.reduceTop, buttonWidth,
                                    buttons.reduceTop + buttonHeight, "Reduce to ",
                                    plan.rows[row - 1], names);
    }
    return buttons;
}

// Lowercased first so "JPG" and "HTM" match; without a ";" only the dial is read. The row starts
// four characters past the first ";", skipping the three-letter kind and its ";". Example:
// "4;JPG;2;" gives dial 4, a picture and row 2.
NameRequest ParseNameRequest(std::string_view request) {
    const std::string lowered = platform::LCase(request);
    NameRequest parsed;
    const std::size_t first = lowered.find(';');
    parsed.dial = platform::CInt(platform::Val(lowered.substr(0, first)));
    if (first == std::string::npos) return parsed;
    parsed.page = lowered.substr(first + 1, 3) != "jpg";
    const std::size_t rowStart = first + 1 + 4;
    if (rowStart >= lowered.size()) return parsed;
    const std::size_t rowEnd = lowered.find(';', rowStart);
    parsed.row = platform::CInt(platform::Val(lowered.substr(rowStart, rowEnd - rowStart)));
    return parsed;
}

// The inverse of ParseNameRequest: (-1, true, 0) gives "-1;htm;0;".
std::string NameRequestText(Integer dial, bool page, Integer row) {
    return platform::CStr(static_cast<Long>(dial)) + ";" + (page ? "htm;" : "jpg;") +
           platform::CStr(static_cast<Long>(row)) + ";";
}

}  // namespace dashboard::web
