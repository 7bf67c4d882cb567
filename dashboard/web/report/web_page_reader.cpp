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

// A page read line by line as the old text input did: a line ends at CR LF,
// a lone CR or a lone LF, and a line end at the very end opens no further line.
class PageLines {
  public:
    // False when the page cannot be read.
    bool Open(std::string_view path) {
        try {
            bytes_ = platform::ReadFileBytes(path);
        } catch (const platform::RuntimeError&) {
            return false;
        }
        return true;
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

std::string Points(double pixels) {
    return platform::CStr(static_cast<Single>(pixels * kTwipsPerPixel / 20.0));
}

bool IsResizingArea(double x1, std::string_view alt) {
    return x1 == 0 && (StartsWith(alt, "Enlarge to") || StartsWith(alt, "Reduce to"));
}

struct PictureSize {
    Long width = 0;
    Long height = 0;
};

std::optional<PictureSize> MeasurePicture(std::string_view path) {
    try {
        const platform::PictureHandle picture = platform::LoadPicture(path);
        if (picture.IsEmpty()) return std::nullopt;
        return PictureSize{picture.PixelWidth(), picture.PixelHeight()};
    } catch (const platform::RuntimeError&) {
        return std::nullopt;
    }
}

// The whole area tag that starts with `first`, its later lines joined with a
// blank; nothing when the page ends inside the tag or right after it.
std::optional<std::string> AreaTag(PageLines& lines, const std::string& first) {
    std::string tag = first;
    std::string last = first;
    while (!EndsWith(RemoveSpacesLowercase(last), "/>")) {
        const auto next = lines.Next();
        if (!next) return std::nullopt;
        last = *next;
        tag += " " + last;
    }
    if (lines.AtEnd()) return std::nullopt;
    return tag;
}

// The four result lines of one area tag: "" for a resizing button, nothing
// when the tag cannot be read.
std::optional<std::string> AreaLines(const std::string& tag, std::string_view jpegPath, std::string_view pagePath,
                                     const PictureSize& size) {
    const auto coords = AreaCoordinates(GetParameterFromHtmLine("coords", tag));
    if (!coords) return std::nullopt;
    const std::string alt = HtmlTextDecoded(GetParameterFromHtmLine("alt", tag));
    const auto [x1, y1, x2, y2] = *coords;
    if (IsResizingArea(x1, alt)) return std::string();
    const std::string margins =
        Points(x1) + ";" + Points(y1) + ";" + Points(size.width - x2) + ";" + Points(size.height - y2);
    std::string text = ResolvedAddress(pagePath, GetParameterFromHtmLine("href", tag));
    text.append(kCrLf).append(jpegPath).append(kCrLf).append(alt).append(kCrLf);
    return text + "autosize\t" + margins + "\t" + std::string(kCrLf);
}

bool FindMapLine(PageLines& lines) {
    const std::string mapLine = RemoveSpacesLowercase("<map id ='imagemap' name='imagemap'>");
    while (const auto line = lines.Next()) {
        if (RemoveSpacesLowercase(*line) == mapLine) return true;
    }
    return false;
}

}  // namespace

std::string ReadDialsInfoFromHTMLFile(std::string_view strFileNameForJpeg) {
    const auto size = MeasurePicture(strFileNameForJpeg);
    if (!size || strFileNameForJpeg.size() < 3) return {};
    const std::string pagePath =
        std::string(strFileNameForJpeg.substr(0, strFileNameForJpeg.size() - 3)) + "htm";
    PageLines lines;
    if (!lines.Open(pagePath) || !FindMapLine(lines)) return {};
    std::string result;
    while (const auto line = lines.Next()) {
        const std::string key = RemoveSpacesLowercase(*line);
        if (key == "</map>") break;
        if (key.find("<areashape=") == std::string::npos) continue;
        const auto tag = AreaTag(lines, *line);
        if (!tag) return {};
        const auto area = AreaLines(*tag, strFileNameForJpeg, pagePath, *size);
        if (!area) return {};
        result += *area;
    }
    return result;
}

std::string ReadDashboardJpegsFromHTMLFile(std::string_view strFilenameForHtm, bool blnNoHyperlink) {
    PageLines lines;
    if (!lines.Open(strFilenameForHtm)) return {};
    Long count = 0;
    std::string pictures;
    while (const auto line = lines.Next()) {
        if (!StartsWith(RemoveSpacesLowercase(*line), "<img")) continue;
        ++count;
        const std::string source = ResolvedAddress(strFilenameForHtm, GetParameterFromHtmLine("src", *line));
        // The line after the picture is consumed whatever it holds; a page
        // that ends on the picture line is a failed read.
        const auto next = lines.Next();
        if (!next) return {};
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
