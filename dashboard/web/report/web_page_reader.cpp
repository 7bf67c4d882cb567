#include "dashboard/web/report/web_page_reader.h"

#include <array>
#include <optional>

#include "dashboard/core/program_helpers.h"
#include "dashboard/web/web_text.h"
#include "platform/drawing/picture.h"
#include "platform/paths/relative_paths.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/item_file.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/out_of_memory.h"
#include "platform/runtime/text.h"

namespace dashboard::web::report {
namespace {

using platform::Long;
using platform::Single;

constexpr std::string_view kCrLf = "\r\n";
// The screen's twips per pixel across and down: the margins go from pixels
// of the picture to points (20 twips each).
constexpr double kTwipsPerPixel = 15.0;
constexpr char kMask = '~';
// A damaged page's text quoted in a message is cut to this many characters.
constexpr std::size_t kLongestQuote = 40;

// What is wrong with the page, said in a few words; the reader's own, caught
// at its entry points and never passed on.
class Damage {
  public:
    explicit Damage(std::string what) : what_(std::move(what)) {}
    const std::string& What() const { return what_; }

  private:
    std::string what_;
};

// The runtime's error about a file the reader needs, saying which file.
platform::RuntimeError Unreadable(std::string_view what, std::string_view path,
                                  const platform::RuntimeError& error) {
    return platform::RuntimeError(error.Number(), error.Source(),
                                  std::string(what) + " \"" + std::string(path) +
                                      "\" could not be read: " + error.Description());
}

std::string Quoted(std::string_view text) {
    if (text.size() <= kLongestQuote) return "\"" + std::string(text) + "\"";
    return "\"" + std::string(text.substr(0, kLongestQuote)) + "...\"";
}

// A page read line by line as the old text input did: a line ends at CR LF,
// a lone CR or a lone LF, and a line end at the very end opens no further line.
class PageLines {
  public:
    // Raises the runtime's error, naming the page, when it cannot be read.
    void Open(std::string_view path) {
        try {
            bytes_ = platform::ReadFileBytes(path);
        } catch (const platform::RuntimeError& error) {
            throw Unreadable("The page", path, error);
        }
    }
    bool AtEnd() const { return position_ >= bytes_.size(); }
    // The next line without its line end; nothing at the end of the page.
    std::optional<std::string> Next() {
        if (AtEnd()) return std::nullopt;
        const std::size_t end = bytes_.find_first_of("\r\n", position_);
        const std::size_t stop = end == std::string::npos ? bytes_.size() : end;
        std::string line = bytes_.substr(position_, stop - position_);
        position_ = stop;
        Skip('\r');
        Skip('\n');
        return line;
    }

  private:
    bool Skip(char c) {
        if (position_ >= bytes_.size() || bytes_[position_] != c) return false;
        ++position_;
        return true;
    }

    std::string bytes_;
    std::size_t position_ = 0;
};

bool StartsWith(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }
bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// An attribute's link or picture address as a full path beside the page; a
// web address stays as written, an empty one stands for the page's folder.
std::string ResolvedAddress(std::string_view pagePath, std::string_view value) {
    const std::string folder = platform::FolderOfPath(pagePath);
    const std::string address = LinkAddressDecoded(value);
    if (address.empty()) return folder;
    return platform::GetAbsolutePath(folder, address);
}

// The four whole-text numbers of "x1,y1,x2,y2"; nothing when the text holds
// another count or anything that is not a number.
std::optional<std::array<double, 4>> AreaCoordinates(std::string_view coords) {
    std::array<double, 4> values{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::size_t comma = i + 1 < values.size() ? coords.find(',') : std::string_view::npos;
        if (i + 1 < values.size() && comma == std::string_view::npos) return std::nullopt;
        const auto number = platform::ParseNumber(coords.substr(0, comma));
        if (!number) return std::nullopt;
        values[i] = *number;
        coords = comma == std::string_view::npos ? std::string_view{} : coords.substr(comma + 1);
    }
    return values;
}

// Error 6 for a distance no Single can hold.
std::string Points(double pixels) {
    return platform::CStr(platform::CSng(pixels * kTwipsPerPixel / 20.0));
}

bool IsResizingArea(double x1, std::string_view alt) {
    return x1 == 0 && (StartsWith(alt, "Enlarge to") || StartsWith(alt, "Reduce to"));
}

struct PictureSize {
    Long width = 0;
    Long height = 0;
};

// The picture's size; its loader's error when it cannot be read, naming it.
PictureSize MeasurePicture(std::string_view path) {
    try {
        const platform::PictureHandle picture = platform::LoadPicture(path);
        if (picture.IsEmpty()) throw Damage("it holds no picture");
        return PictureSize{picture.PixelWidth(), picture.PixelHeight()};
    } catch (const platform::RuntimeError& error) {
        throw Unreadable("The picture", path, error);
    }
}

// The whole area tag that starts with `first`, its later lines joined with a
// blank.
std::string AreaTag(PageLines& lines, const std::string& first) {
    std::string tag = first;
    std::string last = first;
    while (!EndsWith(RemoveSpacesLowercase(last), "/>")) {
        const auto next = lines.Next();
        if (!next) throw Damage("it ends inside an area tag");
        last = *next;
        tag += " " + last;
    }
    if (lines.AtEnd()) throw Damage("it ends right after an area tag, without the end of its map");
    return tag;
}

// The area's margins from the picture's edges in points.
std::string Margins(const std::array<double, 4>& coords, const PictureSize& size,
                    std::string_view text) {
    const auto [x1, y1, x2, y2] = coords;
    try {
        return Points(x1) + ";" + Points(y1) + ";" + Points(size.width - x2) + ";" +
               Points(size.height - y2);
    } catch (const platform::RuntimeError& error) {
        throw Damage("the area coordinates " + Quoted(text) + " lie outside any picture (" +
                     error.Description() + ")");
    }
}

// The four result lines of one area tag: "" for a resizing button.
std::string AreaLines(const std::string& tag, std::string_view jpegPath, std::string_view pagePath,
                      const PictureSize& size) {
    const std::string coordsText = GetParameterFromHtmLine("coords", tag);
    const auto coords = AreaCoordinates(coordsText);
    if (!coords)
        throw Damage("the area coordinates " + Quoted(coordsText) + " are not four numbers");
    const std::string alt = HtmlTextDecoded(GetParameterFromHtmLine("alt", tag));
    if (IsResizingArea((*coords)[0], alt)) return std::string();
    const std::string margins = Margins(*coords, size, coordsText);
    std::string text = ResolvedAddress(pagePath, GetParameterFromHtmLine("href", tag));
    text.append(kCrLf).append(jpegPath).append(kCrLf).append(alt).append(kCrLf);
    return text + "autosize\t" + margins + "\t" + std::string(kCrLf);
}

void FindMapLine(PageLines& lines) {
    const std::string mapLine = RemoveSpacesLowercase("<map id ='imagemap' name='imagemap'>");
    while (const auto line = lines.Next()) {
        if (RemoveSpacesLowercase(*line) == mapLine) return;
    }
    throw Damage("it holds no image map named \"imagemap\"");
}

std::string PicturesOfPage(std::string_view strFilenameForHtm, bool blnNoHyperlink) {
    PageLines lines;
    lines.Open(strFilenameForHtm);
    Long count = 0;
    std::string pictures;
    while (const auto line = lines.Next()) {
        if (!StartsWith(RemoveSpacesLowercase(*line), "<img")) continue;
        ++count;
        const std::string source = ResolvedAddress(strFilenameForHtm, GetParameterFromHtmLine("src", *line));
        // The line after the picture is consumed whatever it holds.
        const auto next = lines.Next();
        if (!next) throw Damage("it ends on a picture's line");
        std::string anchor;
        if (StartsWith(RemoveSpacesLowercase(*next), "<a")) anchor = GetParameterFromHtmLine("id", *next);
        if (platform::LCase(anchor) == "cat0") anchor.clear();
        std::string link;
        if (!blnNoHyperlink) link = std::string(strFilenameForHtm) + (anchor.empty() ? "" : "#" + anchor);
        pictures.append(link).append(kCrLf).append(source).append(kCrLf).append(kCrLf);
        pictures.append("autosize").append(kCrLf);
    }
    return platform::CStr(count) + std::string(kCrLf) + pictures;
}

// Runs one reader over `page`: whatever goes wrong in it (a file that cannot
// be read, damage in the page, a runtime error, memory running out) gives the
// empty result, with what went wrong in `problem` when asked for.
template <typename Read>
std::string Reading(std::string_view page, std::string* problem, Read&& read) {
    std::string why;
    try {
        return platform::RaisingOutOfMemory(std::forward<Read>(read));
    } catch (const Damage& damage) {
        why = "The page \"" + std::string(page) + "\" is damaged: " + damage.What() + ".";
    } catch (const platform::RuntimeError& error) {
        why = error.Description();
    }
    if (problem != nullptr) *problem = why;
    return {};
}

}  // namespace

std::string ReadDialsInfoFromHTMLFile(std::string_view strFileNameForJpeg,
                                      std::string* strProblem) {
    const std::string pagePath =
        std::string(strFileNameForJpeg.substr(
            0, strFileNameForJpeg.size() < 3 ? 0 : strFileNameForJpeg.size() - 3)) +
        "htm";
    return Reading(pagePath, strProblem, [&] {
        const PictureSize size = MeasurePicture(strFileNameForJpeg);
        if (strFileNameForJpeg.size() < 3) throw Damage("the picture's name names no page");
        PageLines lines;
        lines.Open(pagePath);
        FindMapLine(lines);
        std::string result;
        while (const auto line = lines.Next()) {
            const std::string key = RemoveSpacesLowercase(*line);
            if (key == "</map>") break;
            if (key.find("<areashape=") == std::string::npos) continue;
            result += AreaLines(AreaTag(lines, *line), strFileNameForJpeg, pagePath, size);
        }
        return result;
    });
}

std::string ReadDashboardJpegsFromHTMLFile(std::string_view strFilenameForHtm, bool blnNoHyperlink,
                                           std::string* strProblem) {
    return Reading(strFilenameForHtm, strProblem,
                   [&] { return PicturesOfPage(strFilenameForHtm, blnNoHyperlink); });
}

std::string GetParameterFromHtmLine(std::string_view strParameterName, std::string_view strHtm) {
    // Every quoted run, quotes included, masked so that names and "=" inside
    // values are never taken for the attribute's own.
    std::string masked(strHtm);
    char quote = 0;
    for (char& c : masked) {
        if (quote == 0 && (c == '"' || c == '\'')) {
            quote = c;
            c = kMask;
        } else if (quote != 0) {
            if (c == quote) quote = 0;
            c = kMask;
        }
    }
    const std::string lowered = platform::LCase(masked);
    const std::size_t name = lowered.find(platform::LCase(strParameterName));
    if (name == std::string::npos) return {};
    std::size_t start = name + strParameterName.size();
    const std::size_t equalsOrValue = masked.find_first_of("=~", start);
    if (equalsOrValue != std::string::npos) {
        if (masked[equalsOrValue] == kMask) return {};
        start = equalsOrValue + 1;
    }
    const std::size_t first = masked.find(kMask, start);
    if (first == std::string::npos) return {};
    const std::size_t after = masked.find_first_not_of(kMask, first);
    std::string value(strHtm.substr(first, after == std::string::npos ? std::string::npos : after - first));
    if (!value.empty() && (value.front() == '"' || value.front() == '\'')) value.erase(0, 1);
    if (!value.empty() && (value.back() == '"' || value.back() == '\'')) value.pop_back();
    return value;
}

}  // namespace dashboard::web::report
