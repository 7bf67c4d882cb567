/*
 * Builds the report information text for the Export Display window's OK and runs the report macro
 * on it. ExportSourceFor picks one of four sources from the choices and the display type.
 * ReportInformation then writes either the dashboard's picture list, read from its web page, or a
 * group-by-group list of dial items. DialItem makes each item from dial areas read off the page,
 * from chart pictures or from MicroChart pictures. While the text is written, DialItem collects
 * source/picture pairs in remakeList_; OKButton_Click passes them to RemakeRequiredFiles before
 * PicturesExist checks the finished text, so ReportInformation must run before both. Every stop
 * shows its message and returns false or nothing.
 */
#include "dashboard/web/report/report_export_run.h"

#include <vector>

#include "dashboard/core/chart_file_updates.h"
#include "dashboard/core/dial_status.h"
#include "dashboard/core/msg_input_boxes.h"
#include "dashboard/core/settings_keys.h"
#include "dashboard/editor/logic/web_settings.h"
#include "dashboard/web/report/report_macro.h"
#include "dashboard/web/report/web_page_reader.h"
#include "platform/dialogs/message_service.h"
#include "platform/paths/relative_paths.h"
#include "platform/runtime/fields.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"
#include "platform/stores/settings.h"

namespace dashboard::web::report {
namespace {

namespace box = platform::message_box;
// The charting program's option bits: make the web pages, update and save.
constexpr Integer kRemakeChartPictures = 3;

// Only the path is lowercased, so each ending must be given in lower case to match. The result is
// false for an empty list or for a path shorter than every ending.
bool EndsWithLower(std::string_view path, std::initializer_list<std::string_view> endings) {
    const std::string lower = platform::LCase(path);
    for (std::string_view ending : endings) {
        if (lower.size() >= ending.size() && lower.compare(lower.size() - ending.size(), ending.size(), ending) == 0) {
            return true;
        }
    }
    return false;
}

bool IsChartFile(std::string_view path) { return EndsWithLower(path, {".kvf", ".spc"}); }
bool IsDashboardFile(std::string_view path) { return EndsWithLower(path, {".dsh"}); }

// Any other insert choice, such as links only, gives an empty third field in the item's layout
// line.
std::string InsertModeText(Integer insert) {
    if (insert == kInsertPicturesOnly) return "InsertPicOnly";
    if (insert == kInsertPicturesAndLinks) return "InsertLinkAndPic";
    return {};
}

void Stop(const std::string& message) { ShowMsgBox(message, box::kExclamation); }

// What a reader found wrong, after a stop's own words.
std::string Detail(const std::string& problem) {
    return problem.empty() ? "" : "\r\n\r\n" + problem;
}

// The text up to the next CR, which is dropped with the LF after it.
std::string TakeLine(std::string& text) {
    const std::size_t cr = text.find('\r');
    std::string line = text.substr(0, cr);
    // With no CR the whole text is taken and emptied, so a loop on a non-empty text always ends. A
    // CR without an LF drops one character. Example: "a\r\nb" returns "a" and leaves "b".
    text.erase(0, cr == std::string::npos ? text.size() : cr + (text.compare(cr, 2, "\r\n") == 0 ? 2 : 1));
    return line;
}

std::size_t CountAreas(const std::string& areas) {
    std::size_t count = 0;
    // Each hit must follow a CRLF. The search restarts one character past the last hit.
    for (std::size_t at = areas.find("\r\nautosize\t"); at != std::string::npos; at = areas.find("\r\nautosize\t", at + 1)) {
        ++count;
    }
    return count;
}

}  // namespace

ExportSource ExportSourceFor(const ExportChoices& choices, Long displayType) {
    // Only the Indicators type, on a display that has exportable indicators, uses the dials; every
    // other case exports the whole dashboard picture.
    if (choices.exportType != kExportIndicators || HighestExportType(displayType) == 0) {
        return ExportSource::kDashboardPicture;
    }
    if (choices.exportKelvaneJpegs) return ExportSource::kChartPictures;
    // Without the charts box, a RuvedIvevod display exports its MicroChart thumbnails, and any
    // other display cuts its dials out of the dashboard page's areas.
    return displayType == display_kind::kRuvedIvevod ? ExportSource::kMicroChartPictures : ExportSource::kDialAreas;
}

ReportExportRun::ReportExportRun(ReportExportDisplay& display, ExportRequest request)
    : display_(display), document_(display.Document()), request_(std::move(request)),
      source_(ExportSourceFor(request_.choices, document_.DashboardDisplay)) {
    editor::WebSettings web;
    editor::ReadWebSettings(web);
    // When no dimension is picked, -1 goes to DimensionRowToUse; the row then names every page and
    // JPEG of the run.
    row_ = static_cast<Integer>(DimensionRowToUse(web, request_.selectedDimension.value_or(-1)));
}

bool ReportExportRun::OKButton_Click() {
    if (request_.reportFile.empty()) {
        Stop("Please select a file name for the report.");
        return false;
    }
    const Integer reportType = GetOfficeFileType(request_.reportFile);
    if (reportType == kNotOffice) {
        Stop("The report file type in unknown to me, please select a known template type.");
        return false;
    }
    // The dimension is stored only when its box was enabled and had an entry, so a disabled box
    // keeps the saved one.
    const bool saveDimension = request_.dimensionsEnabled && request_.selectedDimension.has_value();
    if (saveDimension) request_.choices.dimensionToUse = *request_.selectedDimension;
    SaveExportChoices(request_.choices, saveDimension);
    const auto information = ReportInformation();
    if (!information) return false;
    const bool charts = source_ == ExportSource::kChartPictures || source_ == ExportSource::kMicroChartPictures;
    // Only the chart and MicroChart sources fill remakeList_, and those pairs go to the charting
    // program; the other sources remake the dashboard pages inside ReportInformation.
    if (charts && !RemakeRequiredFiles(remakeList_, true)) return false;
    if (!PicturesExist(*information)) return false;
    MacroCall call{reportType, MacroDocumentPath(reportType, request_.programFolder), request_.choices.templateFile,
                   request_.reportFile, document_.strTitle, *information};
    const MacroOutcome outcome = RunReportMacro(call);
    if (outcome.openErrorNumber) {
        Stop("Unable to open macro document:\r\n\r\n" + call.macroDocument + "\r\n\r\n" +
             platform::CStr(*outcome.openErrorNumber) + ": " + outcome.openErrorDescription);
        return false;
    }
    // A macro that ran but made no report is still reported as a finished run, so the window
    // closes.
    if (!outcome.reportMade) Stop("Error making report");
    return true;
}

std::optional<std::string> ReportExportRun::ReportInformation() {
    // Cleared first so each call builds its pairs from scratch and never doubles them.
    remakeList_.clear();
    return source_ == ExportSource::kDashboardPicture ? DashboardExport() : DialsExport();
}

// -1 asks for the dashboard's own picture rather than a dial's, and false picks the JPEG over the
// page.
std::string ReportExportRun::DashboardJpeg() { return display_.GetDialWebPagePathAndFileName(-1, false, row_); }

std::optional<std::string> ReportExportRun::DashboardExport() {
    const std::string jpeg = DashboardJpeg();
    // One pair, the dashboard file and its JPEG: a missing JPEG (or a stale one, with Re-make
    // ticked) rebuilds the page set before the page is read.
    if (!RemakeRequiredFiles(document_.strFilePath + "\t" + jpeg + "\t", false)) return std::nullopt;
    const bool paretoPage = document_.DashboardDisplay == display_kind::kPareto && EndsWithLower(jpeg, {"cat0.jpg"});
    // A Pareto JPEG ending in cat0.jpg loses those 8 characters, so "SalesCat0.jpg" gives
    // "Sales.htm". Any other name swaps its last three characters, so "Sales.jpg" gives
    // "Sales.htm".
    const std::string page = paretoPage ? jpeg.substr(0, jpeg.size() - 8) + ".htm"
                                        : jpeg.substr(0, jpeg.size() < 3 ? 0 : jpeg.size() - 3) + "htm";
    std::string problem;
    std::string pictures = ReadDashboardJpegsFromHTMLFile(
        page, request_.choices.hyperlinks == kNoHyperlinks, &problem);
    if (pictures.empty()) {
        Stop("I was unable to read the pictures from \r\n" + page +
             "\r\nPlease check that the web page has been created." + Detail(problem));
        return std::nullopt;
    }
    // Inp takes the leading field, the picture count, off pictures. The result then has the
    // one-group shape that PicturesExist reads: group count 1, the title as group name, the count,
    // then the items.
    const std::string count = platform::Inp(pictures);
    return "1\r\n" + document_.strTitle + "\r\n" + count + "\r\n" + pictures;
}

std::optional<std::string> ReportExportRun::DialAreas() {
    const std::string jpeg = DashboardJpeg();
    if (!RemakeRequiredFiles(document_.strFilePath + "\t" + jpeg + "\t", false)) return std::nullopt;
    std::string problem;
    std::string areas = ReadDialsInfoFromHTMLFile(jpeg, &problem);
    if (areas.empty()) {
        Stop("I was unable to read the dials information from the htm file for\r\n" + jpeg +
             "\r\nPlease check that the web page has been created." + Detail(problem));
        return std::nullopt;
    }
    // Areas go to the dials by position: a page made for other dials would
    // cut the wrong pictures out, so the counts must agree.
    std::size_t dials = 0;
    // Counted over every group, empty or not, plus one area for the central hyperlink when it has
    // a target.
    for (Integer g = 0; g <= document_.intHighestGroup; ++g) dials += document_.GetDialsOfGroup(g).size();
    if (!document_.centralHyperlink.strTarget.empty()) ++dials;
    if (CountAreas(areas) != dials) {
        Stop("The web page of the dashboard does not match its dials:\r\n" + jpeg +
             "\r\nPlease re-make the web pages before exporting.");
        return std::nullopt;
    }
    return areas;
}

bool ReportExportRun::AskBlackAndWhite() {
    if (!request_.choices.blackWhiteInstead) return true;
    // Set before the setting check, so the black and white picture names are used whether or not
    // the option was already on.
    microChartColour_ = "_BlW";
    // The setting affects every RuvedIvevod, so the user is told and it is saved only when it is
    // not yet set. The method always returns true.
    if (platform::GetSettingInteger(settings::kKelvaneApp, "ThumbnailCharts", "BlackAndWhite", 0) != 0) return true;
    ShowMsgBox("The option for creating black and white RuvedIvevod will be set, which will affect all RuvedIvevod "
               "created.\r\nPlease see the RuvedIvevod menu in Kelvane for more inoformation.",
               box::kInformation);
    platform::SaveSetting(settings::kKelvaneApp, "ThumbnailCharts", "BlackAndWhite", "1");
    return true;
}

std::optional<std::string> ReportExportRun::DialsExport() {
    std::string areas;
    if (source_ == ExportSource::kDialAreas) {
        const auto read = DialAreas();
        if (!read) return std::nullopt;
        areas = *read;
    }
    AskBlackAndWhite();
    // Empty groups are written, with a count of 0, only when this setting is on.
    const bool showEmptyGroups = platform::CInt(platform::Val(ReadSetting(settings::kShowEmptyGroups))) != 0;
    std::string text;
    Integer groups = 0;
    for (Integer g = 0; g <= document_.intHighestGroup; ++g) {
        const std::vector<Integer> dials = document_.GetDialsOfGroup(g);
        if (dials.empty() && !showEmptyGroups) continue;
        ++groups;
        // Each written group gets its name line and its dial count, then one four-line item per
        // dial.
        text += document_.Group(g).strName + "\r\n" + platform::CStr(static_cast<Long>(dials.size())) + "\r\n";
        for (Integer dial : dials) {
            const auto item = DialItem(dial, areas);
            // Any item that stops ends the whole export with nothing.
            if (!item) return std::nullopt;
            text += *item;
        }
    }
    // Only the written groups are counted, so skipped empty groups leave no gap for PicturesExist.
    return platform::CStr(static_cast<Long>(groups)) + "\r\n" + text;
}

std::optional<std::string> ReportExportRun::DialItem(Integer dial, std::string& areas) {
    const std::string file = GetDialFullPath(document_, dial, "");
    // Dial areas bring their own links from the page, so web page links are looked up only for the
    // other sources.
    const bool webLinks = request_.choices.hyperlinks == kLinksToWebPages && source_ != ExportSource::kDialAreas;
    std::string link = webLinks ? display_.GetDialWebPagePathAndFileName(dial, true, row_) : file;
    std::string picture;
    std::string kind;
    std::string margins;
    // For MicroCharts any non-chart dial is text; for chart pictures a dial that is neither a
    // chart nor a dashboard is text; dial areas never have text items.
    const bool textItem = source_ == ExportSource::kMicroChartPictures ? !IsChartFile(file)
                          : source_ == ExportSource::kChartPictures   ? !IsChartFile(file) && !IsDashboardFile(file)
                                                                      : false;
    if (textItem) {
        picture = document_.Dial(dial).strDescriptiveDialText;
        kind = "MicrochartIsText";
    } else if (source_ == ExportSource::kMicroChartPictures) {
        // Swaps the four-character extension: "Sales.kvf" with the default "_Col" gives
        // "Sales_Thm_Col_Dbl.jpg", and with black and white gives "Sales_Thm_BlW_Dbl.jpg".
        picture = file.substr(0, file.size() - 4) + "_Thm" + microChartColour_ + "_Dbl.jpg";
        remakeList_ += file + "\t" + picture + "\t";
    } else if (source_ == ExportSource::kChartPictures) {
        picture = display_.GetDialWebPagePathAndFileName(dial, false, row_);
        kind = "autosize";
        // Chart files join the list for the charting program. A dashboard file's JPEG is not
        // remade here, so it must already exist.
        if (IsChartFile(file)) {
            remakeList_ += file + "\t" + picture + "\t";
        } else if (!FileExists(picture)) {
            Stop("The web page jpeg image for the dashboard\r\n" + file +
                 "\r\ndoes not exist. Please manually create its web page before continuing.");
            return std::nullopt;
        } else if (request_.redoWebPages &&
                   ShowMsgBox("Please note that the web page jpeg image for \r\n" + file +
                                  "\r\nwill not be re-made. It might therefore not be up-to-date.",
                              box::kOkCancel + box::kInformation) != platform::message_answer::kOk) {
            return std::nullopt;
        }
    } else {
        // Areas are taken in dial order: the link, the picture, an unused field, then the rest of
        // the line holding the kind and the margins. This is why DialAreas checks that the counts
        // agree.
        link = platform::Inp(areas);
        picture = platform::Inp(areas);
        platform::Inp(areas);
        std::string layout = TakeLine(areas);
        kind = platform::Inp(layout);
        margins = platform::Inp(layout);
    }
    // Applied after every source, including links read from the areas.
    if (request_.choices.hyperlinks == kNoHyperlinks) link.clear();
    const std::string layoutLine = kind + "\t" + margins + "\t" + InsertModeText(request_.choices.insert) + "\t";
    // Four lines per item, as PicturesExist reads them: link, picture (or descriptive text), file
    // name, layout.
    return link + "\r\n" + picture + "\r\n" + platform::FileNameOfPath(file) + "\r\n" + layoutLine + "\r\n";
}

bool ReportExportRun::RemakeRequiredFiles(const std::string& strFilePairs, bool blnUseKelvane) {
    std::string sources;
    if (request_.redoWebPages) {
        // With Re-make ticked, GetFilesNeedingUpdate decides which sources are stale; otherwise a
        // source is listed only when its output file is missing.
        sources = GetFilesNeedingUpdate(document_, strFilePairs, true, !blnUseKelvane);
    } else {
        std::string pairs = strFilePairs;
        while (!pairs.empty()) {
            const std::string source = platform::Inp(pairs);
            const std::string output = platform::Inp(pairs);
            if (!FileExists(output)) sources += source + "\t";
        }
    }
    if (sources.empty()) return true;
    if (blnUseKelvane) {
        if (display_.MultiCallerKelvaneFilesForDials(kRemakeChartPictures, sources)) return true;
        Stop("Kelvane was unable to re-make all the required files.");
        return false;
    }
    // The page maker rebuilds the dashboard's whole page set; the list only decides whether it
    // runs.
    if (display_.MakeWebPage()) return true;
    Stop("The web pages of the dashboard could not be re-made:\r\n" + document_.strFilePath +
         "\r\nThe report has not been made.");
    return false;
}

// Every picture the macro is to insert must exist: a report with holes in it
// would pass for a finished one.
bool ReportExportRun::PicturesExist(const std::string& information) {
    std::string rest = information;
    std::vector<std::string> lines;
    while (!rest.empty()) lines.push_back(TakeLine(rest));
    std::string missing;
    const bool dashboard = source_ == ExportSource::kDashboardPicture;
    // After the group count: per group its name and item count, then four
    // lines per item, the second the picture and the fourth the layout.
    std::size_t at = 1;
    // Worked example: lines "2","G","1","L","P","F","K" read the name G at 1 and the count 1 at 2,
    // then the item's picture P at 4 and its layout K at 6. The bounds stop on a short text
    // instead of reading past its end.
    while (at + 1 < lines.size()) {
        const Long items = platform::CInt(platform::Val(lines[at + 1]));
        at += 2;
        for (Long i = 0; i < items && at + 3 < lines.size(); ++i, at += 4) {
            // A text item carries descriptive text in its picture line, so it is not checked as a
            // file; the dashboard source never has text items.
            const bool textItem = !dashboard && lines[at + 3].rfind("MicrochartIsText\t", 0) == 0;
            if (!textItem && !FileExists(lines[at + 1])) missing += lines[at + 1] + "\r\n";
        }
    }
    if (missing.empty()) return true;
    Stop("These pictures for the report are missing:\r\n" + missing + "The report has not been made.");
    return false;
}

}  // namespace dashboard::web::report
