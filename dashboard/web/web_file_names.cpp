// The page maker's answers about single files (name-only requests, the
// report export's look-ups), the folder creation, and what a drawing of the
// dial library's model leaves for the image map.
#include <filesystem>
#include <system_error>

#include "dashboard/core/dial_status.h"
#include "dashboard/core/msg_input_boxes.h"
#include "dashboard/core/dial_kind.h"
#include "dashboard/web/web_page_maker.h"
#include "gaugery/model/business_objective.h"
#include "gaugery/model/dashboard.h"
#include "gaugery/model/dial.h"
#include "gaugery/model/dials.h"
#include "platform/paths/relative_paths.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/text.h"

namespace dashboard::web {
namespace {

namespace box = platform::message_box;


// The three results worked out together for one answer: the web settings read for this run, the
// names derived from the dashboard file and its page name, and the page plan built from both.
struct Names {
    editor::WebSettings web;
    WebNames names;
    PagePlan plan;
};

// Reads the web settings, derives the names, then plans the pages with the layout settings; the
// plan needs the names, so this order is fixed. Any names problem gives no result at all, which
// the callers pass on as nullopt.
std::optional<Names> WorkOutAllNames(const DashboardDocument& document) {
    Names all;
    editor::ReadWebSettings(all.web);
    const WebNamesResult result =
        WorkOutWebNames(document.strFilePath, document.strWebPageFileName, all.web);
    if (result.problem != NamesProblem::kNone) return std::nullopt;
    all.names = result.names;
    const WebLayoutSettings layout = ReadWebLayoutSettings();
    all.plan = PlanPages(all.names, all.web, layout, {});
    return all;
}

std::string DashboardFileAnswer(const DashboardDocument& document, const Names& all,
                                const NameRequest& request) {
    // With an entry page, a page request is answered by that page's full path before any row is
    // looked at.
    if (all.plan.entryPage && request.page) {
        return GetDialFullPath(document, -1, all.plan.entryPagePath);
    }
    if (all.plan.rows.empty()) return {};
    Integer row = request.row;
    // Out-of-range rows are clamped rather than refused: with three rows, a row of 7 gives row 2,
    // and a page request with row -1 takes the default row.
    if (request.page && row < 0) row = all.plan.defaultRow;
    row = std::clamp<Integer>(row, 0, static_cast<Integer>(all.plan.rows.size()) - 1);
    const ImageRow& image = all.plan.rows[static_cast<std::size_t>(row)];
    std::string picture =
        PicturePath(all.names, image, IsParetoCategoryPage(document) ? "cat0" : "",
                    all.web.RemoveSpacesLowercaseFilenames);
    // The picture path's last three characters become "htm", so "pic.jpg" answers as "pic.htm".
    if (request.page) picture = picture.substr(0, picture.size() - 3) + "htm";
    return picture;
}

std::string DialAnswer(const DashboardDocument& document, const Names& all,
                       const NameRequest& request) {
    if (!document.IsDialInUse(request.dial)) return {};
    if (ParetoBarsAreCategories(document)) return {};
    // The upper bound is kept at 0 or more, so with no rows the row is 0 and the size part is
    // empty rather than read out of range.
    const Integer row = std::clamp<Integer>(
        request.row < 0 ? all.plan.defaultRow : request.row, 0,
        std::max<Integer>(0, static_cast<Integer>(all.plan.rows.size()) - 1));
    const std::string sizePart =
        all.plan.rows.empty() ? "" : all.plan.rows[static_cast<std::size_t>(row)].sizePart;
    // The answer is a path of this platform, so it keeps its "/".
    return DialLinkTarget(document, all.web,
                          {request.dial, all.names.chartPageFolder, sizePart, std::nullopt, false});
}

}  // namespace

std::optional<std::string> WebPageFileNameFor(const DashboardDocument& document,
                                              std::string_view requestText) {
    const NameRequest request = ParseNameRequest(requestText);
    // A dial that is another document is answered by its own full path before any names are worked
    // out, so this still answers when the names cannot be derived.
    if (request.dial >= 0 && request.dial <= kMaxDialIndex &&
        DialKindOf(document.Dial(request.dial).strFileName) == DialKind::kOtherDocument) {
        return GetDialFullPath(document, request.dial);
    }
    const std::optional<Names> all = WorkOutAllNames(document);
    if (!all) return std::nullopt;
    if (request.dial < 0) return DashboardFileAnswer(document, *all, request);
    // Dials past the last slot get an empty answer, not nullopt.
    if (request.dial > kMaxDialIndex) return std::string();
    return DialAnswer(document, *all, request);
}

std::string GetDialWebPagePathAndFileName(const DashboardDocument& document, Integer dialIndex,
                                          bool htmTrueJpgFalse, Integer dimensionNumber) {
    if (dialIndex >= 0 && dialIndex <= kMaxDialIndex && !document.IsDialInUse(dialIndex)) return {};
    const std::optional<std::string> answer = WebPageFileNameFor(
        document, NameRequestText(dialIndex, htmTrueJpgFalse, dimensionNumber));
    if (!answer || answer->empty()) return {};
    // Only a picture request for a dial goes further; the dashboard's own request and any page
    // request return the answer as given.
    if (dialIndex == -1 || htmTrueJpgFalse) return *answer;
    const std::string file = GetDialFullPath(document, dialIndex);
    const DialKind kind = DialKindOf(file);
    // The stem drops the answer's last four characters, such as ".htm": "/w/sales.htm" becomes
    // "/w/sales".
    const std::string stem = answer->substr(0, answer->size() >= 4 ? answer->size() - 4 : 0);
    if (kind == DialKind::kNestedDashboard) return stem + ".jpg";
    if (kind == DialKind::kOtherDocument) return *answer;
    Integer part = 1;
    platform::Flag error = platform::kFalse;
    if (document.chartReader) document.chartReader->ReadLastDataPartitionStart1FromKVFile(file, part, error);
    // A chart's picture carries the last data partition read from its file: with part 3 the result
    // is "/w/sales_p3.jpg"; part 1, or no chart reader, adds nothing.
    return stem + (part != 1 ? "_p" + platform::CStr(static_cast<Long>(part)) : "") + ".jpg";
}

void CheckFoldersExistAndCreateIfNeeded(std::string_view pathOnly) {
    std::string path(pathOnly);
    // Only one trailing separator is dropped before the path is checked to start with "/"; a
    // relative or empty path gets a message and nothing is created.
    if (!path.empty() && (path.back() == '/' || path.back() == '\\')) path.pop_back();
    if (path.empty() || path.front() != '/') {
        ShowMsgBox("Unable to create folder:\r\n" + path, box::kExclamation);
        return;
    }
    std::error_code error;
    const std::filesystem::path folder = platform::ToFsPath(path);
    // An existing folder needs nothing; otherwise every missing level is created, and a failure is
    // reported with its error number and message rather than raised.
    if (std::filesystem::is_directory(folder, error)) return;
    std::filesystem::create_directories(folder, error);
    if (!error) return;
    ShowMsgBox("Error creating path:\r\n\r\n" + path + "\r\n\r\n" + std::to_string(error.value()) +
                   ": " + platform::Utf8ToCp1252(error.message()) +
                   "\r\n\r\n(Check that the drive and containing folder exists and that they "
                   "are not read only.)",
               box::kExclamation);
}

// Copies the central text box and every dial of every business objective in the model's 1-based
// order, so the image map areas follow the drawing; the Pareto fields stay at their defaults.
DrawnPicture DrawnPictureFromModel(gaugery::clsDashboard& model) {
    DrawnPicture drawn;
    drawn.centralLeft = model.CentralText_X_Left();
    drawn.centralTop = model.CentralText_Y_Top();
    drawn.centralRight = model.CentralText_X_right();
    drawn.centralBottom = model.CentralText_Y_Bottom();
    const auto objectives = model.BusinessObjectives();
    for (Long g = 1; g <= objectives->Count(); ++g) {
        const auto dials = objectives->Item(g)->Dials();
        for (Long d = 1; d <= dials->Count(); ++d) {
            const auto dial = dials->Item(d);
            drawn.dials.push_back({dial->X_Position(), dial->Y_Position(), dial->Width(),
                                   dial->Height(), dial->Tag(), dial->ShortDescription()});
        }
    }
    return drawn;
}

}  // namespace dashboard::web
