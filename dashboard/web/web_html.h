#pragma once
// The text of the dashboard's web pages: the page that shows the pictures of
// one image size, and the image map of each picture, whose areas lead to the
// dials' chart pages, nested dashboards' pages and documents, to the Pareto
// category pictures further down the page, and to the central hyperlink.
// Everything here works on plain inputs (the positions the drawing left, the
// document, the web settings), so the exact bytes can be tested.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dashboard/core/dashboard_document.h"
#include "dashboard/editor/logic/web_settings.h"
#include "platform/runtime/types.h"

namespace dashboard::web {

using platform::Integer;
using platform::Long;
using platform::Single;

// One dial as the last drawing placed it: its centre and full size in pixels
// of the picture, the document slot in its tag, and its name.
struct DrawnDial {
    Long x = 0;
    Long y = 0;
    Long width = 0;
    Long height = 0;
    std::string tag;
    std::string shortDescription;
};

// A box of the Pareto chart, by its centre and size in pixels.
struct ParetoBox {
    Single xCentre = 0;
    Single yCentre = 0;
    Single width = 0;
    Single height = 0;
};

// One bar position of the drawn Pareto chart: the bar, its name's box and
// the number of the category drawn there.
struct DrawnParetoBar {
    ParetoBox bar;
    ParetoBox name;
    Integer category = 0;
};

// What one drawing left for its image map.
struct DrawnPicture {
    std::vector<DrawnDial> dials;  // groups in model order, dials within them
    Long centralLeft = 0;
    Long centralTop = 0;
    Long centralRight = 0;
    Long centralBottom = 0;
    bool drawnAsPareto = false;
    std::vector<DrawnParetoBar> paretoBars;  // bar positions 1, 2, ...
};

// The Pareto display with bars standing for categories rather than charts.
bool ParetoBarsAreCategories(const DashboardDocument& document);

// The Pareto display showing all its categories: each page then holds one
// picture per category ("cat" + n), category 0 being the whole chart.
bool IsParetoCategoryPage(const DashboardDocument& document);

// One image map to make for a page.
struct ImageMapRequest {
    std::string page;             // the page's full path
    std::string mapName;          // "imagemap" or "imagemapcat" + n
    std::string chartPageFolder;  // where the chart pages were put ("" for none)
    bool showMsgBoxAtEnd = false;
    std::string buttonAreas;  // lines of two blanks, an area and CR LF
    std::string sizePart;     // "_1024x768", or ""
};

// The image map text of the picture just drawn.
std::string GetHTMLImageMap(const DashboardDocument& document, const editor::WebSettings& web,
                            const DrawnPicture& drawn, const ImageMapRequest& request);

// Where a dial's area links to. Making mode answers relative to the page's
// folder; otherwise the target stays absolute (but for a bare chart page
// name when no chart page folder is set) and is written with "\".
struct LinkTargetRequest {
    Integer dial = 0;
    std::string chartPageFolder;
    std::string sizePart;
    std::optional<std::string> page;  // set in making mode
    bool showMsgBoxAtEnd = false;
};
std::string DialLinkTarget(const DashboardDocument& document, const editor::WebSettings& web,
                           const LinkTargetRequest& request);

// The web page file name a nested dashboard names for itself ("" when it
// names none, is of an older save version, or cannot be read).
std::string NestedDashboardWebPageName(const std::string& dashboardFile);

// One picture of a page with the name of its map.
struct PagePicture {
    std::string path;
    std::string mapName;
};

// Everything one page shows.
struct PageContent {
    std::string page;           // the page's full path
    std::vector<PagePicture> pictures;
    std::string mapsText;       // the image maps of all pictures, joined
    std::string dashboardPath;  // the dashboard file
    bool paretoDisplay = false;
    std::string linkToDashboardFileText;
    bool showDashboardFileAbsolutePath = false;
    bool markOfTheWeb = false;
    Long refreshSeconds = 0;  // 0 or less: no refresh line
};

// The page's text, line by line with CR LF.
std::string PageText(const PageContent& content);

// The page content for the document and settings of this run (the Mark of
// the Web and the refresh time are read from the settings here).
PageContent PageContentFor(const DashboardDocument& document, const editor::WebSettings& web,
                           std::string page, std::vector<PagePicture> pictures,
                           std::string mapsText);

// Writes the page (created or replaced). On a failure to open it the error
// box is shown; false when it could not be written whole.
bool MakeHTML(const PageContent& content);

}  // namespace dashboard::web
