/*
 * Builds the dashboard's web pages as text, every line ended by CR LF. PageText lays out one page
 * from a PageContent that PageContentFor fills from the document and settings, and MakeHTML writes
 * it whole, showing an error box on failure. GetHTMLImageMap builds each picture's map from a
 * DrawnPicture: either Pareto category areas pointing at anchors lower on the page, or dial areas
 * plus the central hyperlink area. DialLinkTarget picks each dial's link by dial kind, moves it
 * into the chart page folder or web folder, and makes it relative to the page when one is given.
 */
#include "dashboard/web/web_html.h"

#include <fstream>

#include "dashboard/core/dont_show_again.h"
#include "dashboard/core/msg_input_boxes.h"
#include "dashboard/core/program_helpers.h"
#include "dashboard/core/settings_keys.h"
#include "dashboard/core/dial_kind.h"
#include "dashboard/web/web_messages.h"
#include "dashboard/web/web_names.h"
#include "dashboard/web/web_text.h"
#include "platform/paths/relative_paths.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/item_file.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"

namespace dashboard::web {
namespace {

constexpr std::string_view kCrLf = "\r\n";


// Drops the last four characters, meant for a dot and a three-letter extension; a name shorter
// than four gives an empty text.
std::string WithoutExtension(std::string_view file) {
    return std::string(file.substr(0, file.size() >= 4 ? file.size() - 4 : 0));
}

bool HoldsSeparator(std::string_view path) { return path.find_first_of("\\/") != std::string_view::npos; }

std::string DashboardFolder(const DashboardDocument& document) {
    return platform::FolderOfPath(document.strFilePath);
}

// Area coordinates are written as whole numbers, rounded by platform::RoundHalfEven.
std::string Coordinate(Double value) { return platform::CStr(static_cast<Long>(platform::RoundHalfEven(value))); }

// Only the opening of an area tag, ending after the coords; an optional href line and the alt line
// that closes the tag follow it.
std::string AreaHead(Double x1, Double y1, Double x2, Double y2) {
    std::string text = "<area shape ='rect' coords ='";
    text += Coordinate(x1) + "," + Coordinate(y1) + "," + Coordinate(x2) + "," + Coordinate(y2);
    return text + "'" + std::string(kCrLf);
}

std::string HrefLine(std::string_view target, std::string_view window) {
    return " href =\"" + LinkAddress(target) + "\" target ='" + std::string(window) + "'" +
           std::string(kCrLf);
}

std::string AltLine(std::string_view text) {
    return " alt='" + HtmlText(text) + "' />" + std::string(kCrLf);
}

// The link target before any folder is applied. A chart file "dir/sales.xyz" with size part
// "_1024x768" gives "dir/sales_1024x768.htm". A nested dashboard uses the page name saved in its
// own file, put in the file's folder when the file names one, or else the stem, size part and
// "_dsh.htm". Another document links to itself.
std::string FirstTarget(const DashboardDocument& document, std::string_view file,
                        const LinkTargetRequest& request) {
    switch (DialKindOf(file)) {
        case DialKind::kChart:
            return WithoutExtension(file) + request.sizePart + ".htm";
        case DialKind::kNestedDashboard: {
            const std::string own = NestedDashboardWebPageName(
                platform::GetAbsolutePath(DashboardFolder(document), file));
            if (own.empty()) return WithoutExtension(file) + request.sizePart + "_dsh.htm";
            return HoldsSeparator(file) ? platform::FolderOfPath(file) + own : own;
        }
        case DialKind::kOtherDocument:
            break;
    }
    return std::string(file);
}

std::string RelativeToPage(const LinkTargetRequest& request, const std::string& target) {
    // Without a page (not making mode) the target is returned as it is, absolute or bare.
    if (!request.page) return target;
    return platform::GetRelativePath(platform::FolderOfPath(*request.page), target);
}

// Moves a chart page or nested dashboard page into the web folder, as the
// dashboard's own page was moved.
std::string IntoWebFolder(const editor::WebSettings& web, const std::string& target,
                          bool showMsgBoxAtEnd) {
    if (web.AbsoluteFolderToGenerateRelativeLinks.empty()) {
        return JoinPath(web.Folder, platform::FileNameOfPath(target));
    }
    // The target's place under the relative-links folder is repeated under the web folder: with
    // that folder "/src", target "/src/a/b.htm" and web folder "/web", this gives "/web/a/b.htm".
    // A target landing outside the web folder falls back to its bare name in the web folder, after
    // an optional message.
    const std::string moved = platform::GetAbsolutePath(
        web.Folder,
        platform::GetRelativePath(web.AbsoluteFolderToGenerateRelativeLinks, target));
    if (moved.compare(0, web.Folder.size(), web.Folder) == 0) return moved;
    if (showMsgBoxAtEnd) {
        ShowMsgBox(OutsideWebFolderMessage(web.AbsoluteFolderToGenerateRelativeLinks) +
                       "\r\n\r\n(Making link in htm to file " + moved + " .)",
                   kExclamation);
    }
    return JoinPath(web.Folder, platform::FileNameOfPath(moved));
}

bool IsParetoMap(const DashboardDocument& document, const DrawnPicture& drawn) {
    return drawn.drawnAsPareto && ParetoBarsAreCategories(document);
}

// Each bar position links to "#cat" plus its category number, the anchor PageText writes beside
// that category's picture. The bar and its name box both get an area with that link; the alt names
// the category only when its number is within the category slots, and a blank line follows each
// bar.
std::string ParetoAreas(const DashboardDocument& document, const DrawnPicture& drawn) {
    std::string text;
    for (const DrawnParetoBar& bar : drawn.paretoBars) {
        const std::string link = "#cat" + platform::CStr(static_cast<Long>(bar.category));
        std::string name;
        if (bar.category >= 1 && bar.category <= static_cast<Integer>(kParetoCategorySlots)) {
            name = document.Pareto.strCategoryNames[static_cast<std::size_t>(bar.category - 1)];
        }
        for (const ParetoBox& box : {bar.bar, bar.name}) {
            // Boxes are stored by centre, so corners are centre minus and plus half the size:
            // centre 50, width 20 gives 40 to 60.
            const Double halfWidth = static_cast<Double>(box.width) / 2;
            const Double halfHeight = static_cast<Double>(box.height) / 2;
            text += AreaHead(box.xCentre - halfWidth, box.yCentre - halfHeight,
                             halfWidth + box.xCentre, halfHeight + box.yCentre);
            text += " href =\"" + link + "\" target ='_self'" + std::string(kCrLf);
            text += AltLine("Category " + name);
        }
        text += kCrLf;
    }
    return text;
}

std::string DialAreas(const DashboardDocument& document, const editor::WebSettings& web,
                      const DrawnPicture& drawn, const ImageMapRequest& request) {
    std::string text;
    for (const DrawnDial& dial : drawn.dials) {
        const Double halfWidth = static_cast<Double>(dial.width) / 2;
        const Double halfHeight = static_cast<Double>(dial.height) / 2;
        text += AreaHead(dial.x - halfWidth, dial.y - halfHeight, halfWidth + dial.x,
                         halfHeight + dial.y);
        // The tag holds the dial's document slot; a tag that is not a number or lies outside
        // 0..kMaxDialIndex gets no href, leaving an area with only its alt text.
        const auto index = platform::ParseNumber(dial.tag);
        std::string target;
        if (index && *index >= 0 && *index <= kMaxDialIndex) {
            target = DialLinkTarget(document, web,
                                    {static_cast<Integer>(*index), request.chartPageFolder,
                                     request.sizePart, request.page, request.showMsgBoxAtEnd});
        }
        // Links are written with "/" whatever separator the target was built with.
        if (!target.empty()) text += HrefLine(platform::BackslashesToSlashes(target), "_self");
        text += AltLine(dial.shortDescription);
        text += kCrLf;
    }
    return text;
}

std::string CentralArea(const DashboardDocument& document, const DrawnPicture& drawn,
                        const std::string& page) {
    const CentralHyperlink& link = document.centralHyperlink;
    // No central area without a target. A relative target is taken from the dashboard's folder and
    // made relative to the page's folder; it opens in a new window, unlike dial links.
    if (link.strTarget.empty()) return {};
    std::string target = link.strTarget;
    if (link.blnAbsolute == platform::kFalse) {
        target = platform::GetRelativePath(
            platform::FolderOfPath(page),
            platform::GetAbsolutePath(DashboardFolder(document), target));
    }
    std::string text =
        AreaHead(drawn.centralLeft, drawn.centralTop, drawn.centralRight, drawn.centralBottom);
    text += HrefLine(platform::BackslashesToSlashes(target), "_blank");
    return text + AltLine(link.strName);
}

std::string LinkToDashboardLine(const PageContent& content) {
    const std::string relative = platform::BackslashesToSlashes(platform::GetRelativePath(
        platform::FolderOfPath(content.page), content.dashboardPath));
    const std::string& text = content.linkToDashboardFileText;
    std::string before;
    std::string words = text;
    std::string after;
    // Only the first "click here", found without regard to case, becomes the link's words: "Please
    // click here to open" gives "Please ", the linked "click here" and " to open". Without it the
    // whole text is the link.
    const Long at = platform::InStr(platform::LCase(text), "click here");
    if (at > 0) {
        before = text.substr(0, static_cast<std::size_t>(at - 1));
        words = text.substr(static_cast<std::size_t>(at - 1), 10);
        after = text.substr(static_cast<std::size_t>(at - 1) + 10);
    }
    return "  <p>" + HtmlText(before) + "<a href=\"" + LinkAddress(relative) + "\">" +
           HtmlText(words) + "</a>" + HtmlText(after) + "</p>";
}

}  // namespace

bool ParetoBarsAreCategories(const DashboardDocument& document) {
    return document.DashboardDisplay == display_kind::kPareto &&
           document.Pareto.blnBarsAreCharts == platform::kFalse;
}

bool IsParetoCategoryPage(const DashboardDocument& document) {
    return ParetoBarsAreCategories(document) && document.Pareto.intCategoryToShow == 0;
}

std::string NestedDashboardWebPageName(const std::string& dashboardFile) {
    std::string bytes;
    try {
        bytes = platform::ReadFileBytes(dashboardFile);
    } catch (const platform::RuntimeError&) {
        return {};
    }
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Splits the bytes at LF and drops one CR ending a line, so CR LF and LF files read alike.
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    // The file must start with the exact header line and its second line must mention "
    // webpagefilename "; the name is the line right after the first line that is exactly that key,
    // from the third line on. A key on the last line gives no name.
    if (lines.size() < 2 || lines[0] != "Vedivurev program, save version 1.6") return {};
    if (lines[1].find(" webpagefilename ") == std::string::npos) return {};
    for (std::size_t i = 2; i + 1 < lines.size(); ++i) {
        if (lines[i] == " webpagefilename ") return lines[i + 1];
    }
    return {};
}

std::string DialLinkTarget(const DashboardDocument& document, const editor::WebSettings& web,
                           const LinkTargetRequest& request) {
    const std::string& file = document.Dial(request.dial).strFileName;
    const DialKind kind = DialKindOf(file);
    std::string target = FirstTarget(document, file, request);
    // Chart pages are moved into the chart page folder unless KVFilesNotMoved is set, so a moved
    // chart keeps only its file name and ends up bare (no chart page folder) or joined to that
    // folder. Every other target is resolved against the dashboard's folder, and all but other
    // documents go into the web folder when one is set. Lowercasing and space removal act before
    // any folder is added.
    const bool chartPagesMoved = !web.KVFilesNotMoved && kind == DialKind::kChart;
    if (chartPagesMoved && HoldsSeparator(target)) target = platform::FileNameOfPath(target);
    if (web.RemoveSpacesLowercaseFilenames) target = RemoveSpacesLowercase(target);
    if (chartPagesMoved) {
        if (request.chartPageFolder.empty()) return target;
        return RelativeToPage(request, JoinPath(request.chartPageFolder, target));
    }
    target = platform::GetAbsolutePath(DashboardFolder(document), target);
    if (kind != DialKind::kOtherDocument && !web.Folder.empty()) {
        target = IntoWebFolder(web, target, request.showMsgBoxAtEnd);
    }
    return RelativeToPage(request, target);
}

std::string GetHTMLImageMap(const DashboardDocument& document, const editor::WebSettings& web,
                            const DrawnPicture& drawn, const ImageMapRequest& request) {
    std::string text = "<map id ='" + request.mapName + "' name='" + request.mapName + "'>";
    text += kCrLf;
    // Button areas come first, between blank lines; a Pareto category map then holds only category
    // areas, with no dial or central area, and the map ends with a blank line.
    if (!request.buttonAreas.empty()) text += std::string(kCrLf) + request.buttonAreas + std::string(kCrLf);
    if (IsParetoMap(document, drawn)) {
        text += ParetoAreas(document, drawn);
    } else {
        text += DialAreas(document, web, drawn, request);
        text += CentralArea(document, drawn, request.page);
    }
    return text + " </map>" + std::string(kCrLf) + std::string(kCrLf);
}

std::string PageText(const PageContent& content) {
    std::string text = PageOpening(content.markOfTheWeb);
    const auto line = [&text](std::string_view part) { text.append(part).append(kCrLf); };
    line("<html>");
    line(" <head>");
    line("   <title></title>");
    line("   <meta name='GENERATOR' content='Microsoft Visual Studio .NET 7.1'>");
    if (content.refreshSeconds > 0) {
        line("   <meta http-equiv=\"refresh\" content=\"" + platform::CStr(content.refreshSeconds) +
             "\">");
    }
    line(" </head>");
    line(" <body>");
    for (const PagePicture& picture : content.pictures) {
        // Pictures stop at the first empty path; any after it are left out.
        if (picture.path.empty()) break;
        // The src is only the file name, so each picture must sit in the page's folder.
        line("   <IMG alt='' src=\"" + LinkAddress(platform::FileNameOfPath(picture.path)) +
             "\"  usemap ='#" + picture.mapName + "' >");
        if (content.paretoDisplay) {
            // The anchor is the map name after its first eight characters, "imagemap":
            // "imagemapcat2" gives "cat2", the target of the "#cat2" links, and a plain "imagemap"
            // gives an empty anchor.
            const std::string anchor = picture.mapName.size() > 8 ? picture.mapName.substr(8) : "";
            line("<a name='" + anchor + "' id='" + anchor + "'></a>");
        }
        line("<p></p>");
        line("<p></p>");
    }
    if (!content.linkToDashboardFileText.empty()) {
        line("");
        line(LinkToDashboardLine(content));
    }
    if (content.showDashboardFileAbsolutePath) {
        line("");
        line("  <p><br><br><br><br><br><small>This web page was created from <a href=\"" +
             LinkAddress(content.dashboardPath) + "\">" + HtmlText(content.dashboardPath) +
             "</a></small></p>");
    }
    // All image maps go at the end of the body, after the optional dashboard links.
    line(content.mapsText);
    line("</body>");
    line("</html>");
    return text;
}

PageContent PageContentFor(const DashboardDocument& document, const editor::WebSettings& web,
                           std::string page, std::vector<PagePicture> pictures,
                           std::string mapsText) {
    PageContent content;
    content.page = std::move(page);
    content.pictures = std::move(pictures);
    content.mapsText = std::move(mapsText);
    content.dashboardPath = document.strFilePath;
    content.paretoDisplay = document.DashboardDisplay == display_kind::kPareto;
    content.linkToDashboardFileText = web.LinkToDashboardFileText;
    content.showDashboardFileAbsolutePath = web.ShowDashboardFileAbsolutePath;
    content.markOfTheWeb = ReadNumberSetting(settings::kMarkOfTheWeb) != 0;
    const Double refresh = ReadNumberSetting(settings::kRefreshTime0None);
    // A positive refresh time is converted with platform::CLng; zero or a negative value leaves no
    // refresh line.
    content.refreshSeconds = refresh > 0 ? platform::CLng(refresh) : 0;
    return content;
}

bool MakeHTML(const PageContent& content) {
    try {
        // The page is written whole by platform::ReplaceFileAtomically; only a
        // platform::RuntimeError is caught, shown in a timed error box with its number and
        // description, and turned into false.
        platform::ReplaceFileAtomically(content.page, PageText(content));
        return true;
    } catch (const platform::RuntimeError& error) {
        ShowTimedErrorBox("An error occured making the file:\r\n" + content.page + "\r\n\r\n" +
                              std::to_string(error.Number()) + ": " + error.Description(),
                          "Error making htm file");
        return false;
    }
}

}  // namespace dashboard::web
