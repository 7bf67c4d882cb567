#include "dashboard/web/report/web_page_reader.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <new>
#include <optional>
#include <span>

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
constexpr std::string_view kAreaLayout = "autosize\t";
constexpr std::string_view kPictureLayout = "autosize";
constexpr std::string_view kAnchorMark = "#";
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

// The line rules compare a line in its RemoveSpacesLowercase form. These
// compare the same way without making that copy, which for a damaged page
// may be as long as the page: blanks in the line are passed over and its
// letters taken in lower case; a key is written without blanks, in lower
// case.

// Where `key` ends when it is read from `text` at `at`; npos when it is not
// there.
std::size_t KeyEnd(std::string_view text, std::size_t at, std::string_view key) {
    for (const char k : key) {
        while (at < text.size() && text[at] == ' ') ++at;
        if (at == text.size() || platform::LCaseChar(text[at]) != k) return std::string_view::npos;
        ++at;
    }
    return at;
}

bool StartsWithKey(std::string_view text, std::string_view key) {
    return KeyEnd(text, 0, key) != std::string_view::npos;
}

bool IsKey(std::string_view text, std::string_view key) {
    const std::size_t end = KeyEnd(text, 0, key);
    return end != std::string_view::npos &&
           text.find_first_not_of(' ', end) == std::string_view::npos;
}

bool HoldsKey(std::string_view text, std::string_view key) {
    for (std::size_t at = text.find_first_not_of(' '); at != std::string_view::npos;
         at = text.find_first_not_of(' ', at + 1)) {
        if (KeyEnd(text, at, key) != std::string_view::npos) return true;
    }
    return false;
}

bool EndsWithKey(std::string_view text, std::string_view key) {
    std::size_t at = text.size();
    for (auto k = key.rbegin(); k != key.rend(); ++k) {
        while (at > 0 && text[at - 1] == ' ') --at;
        if (at == 0 || platform::LCaseChar(text[at - 1]) != *k) return false;
        --at;
    }
    return true;
}

bool StartsAnArea(std::string_view line) { return HoldsKey(line, "<areashape="); }

bool HoldsAPicture(std::string_view line) { return StartsWithKey(line, "<img"); }

// A page read line by line as the old text input did: a line ends at CR LF,
// a lone CR or a lone LF, and a line end at the very end opens no further
// line. The page is held once; its lines are views of it, and what the
// reader works out of a line (an area tag of several lines, a decoded link)
// is written over the page's bytes already read instead of into a copy.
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
    std::size_t BytesAhead() const { return bytes_.size() - position_; }
    // The next line without its line end; nothing at the end of the page.
    std::optional<std::string_view> Next() {
        if (AtEnd()) return std::nullopt;
        return LineFrom(position_);
    }
    // How many of the lines still to be read `holds` is true of; nothing is
    // moved or changed, so the lines read later are these same lines.
    template <typename Holds>
    std::size_t CountAhead(Holds holds) const {
        std::size_t count = 0;
        for (std::size_t at = position_; at < bytes_.size();) {
            if (holds(LineFrom(at))) ++count;
        }
        return count;
    }
    // `text` (a stretch of the page read before the next line) followed by a
    // blank and the next line, moved up behind it; nothing at the end of the
    // page.
    std::optional<std::string_view> JoinNext(std::string_view text) {
        const auto line = Next();
        if (!line) return std::nullopt;
        char* const end = Writable(text).data() + text.size();
        *end = ' ';
        std::memmove(end + 1, line->data(), line->size());
        return std::string_view(text.data(), text.size() + 1 + line->size());
    }
    // A stretch of the page read already, which nothing reads again.
    std::span<char> Writable(std::string_view part) {
        if (part.empty()) return {};
        return {bytes_.data() + (part.data() - bytes_.data()), part.size()};
    }

  private:
    // The line that starts at `at`, without its line end; `at` moves on to
    // the line after it.
    std::string_view LineFrom(std::size_t& at) const {
        // Two comparisons a byte: find_first_of looks each byte up in its
        // set, which over a huge line takes several times as long.
        const char* const start = bytes_.data() + at;
        const char* const stop = std::find_if(start, bytes_.data() + bytes_.size(),
                                              [](char c) { return c == '\r' || c == '\n'; });
        const std::string_view line(start, static_cast<std::size_t>(stop - start));
        at += line.size();
        Skip(at, '\r');
        Skip(at, '\n');
        return line;
    }
    void Skip(std::size_t& at, char c) const {
        if (at < bytes_.size() && bytes_[at] == c) ++at;
    }

    std::string bytes_;
    std::size_t position_ = 0;
};

bool StartsWith(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }

bool IsQuote(char c) { return c == '"' || c == '\''; }

// A walk along an HTML text as its masked copy reads: outside a quoted run
// a double quote or an apostrophe opens one, inside the same character
// closes it, and every character of a run, both quotes included, reads as
// the mask. Nothing is copied, however long the text.
class MaskedWalk {
  public:
    explicit MaskedWalk(std::string_view text) : text_(text) {}
    bool AtEnd() const { return at_ >= text_.size(); }
    std::size_t Position() const { return at_; }
    char Current() const { return quote_ != 0 || IsQuote(text_[at_]) ? kMask : text_[at_]; }
    void Advance() {
        const char c = text_[at_++];
        if (quote_ == 0 && IsQuote(c)) {
            quote_ = c;
        } else if (c == quote_) {
            quote_ = 0;
        }
    }
    // Moves on to the first character for which `stop` holds, or the end.
    template <typename Stop>
    void AdvanceTo(Stop stop) {
        while (!AtEnd() && !stop(Current())) Advance();
    }
    // Whether the masked text, in lower case, goes on with `key` here.
    bool StartsWith(std::string_view key) const {
        MaskedWalk walk = *this;
        for (const char k : key) {
            if (walk.AtEnd() || platform::LCaseChar(walk.Current()) != k) return false;
            walk.Advance();
        }
        return true;
    }

  private:
    std::string_view text_;
    std::size_t at_ = 0;
    char quote_ = 0;
};

// The quoted value of the attribute `name` as a view of `htm`.
std::string_view ParameterValue(std::string_view name, std::string_view htm) {
    const std::string key = platform::LCase(name);
    MaskedWalk walk(htm);
    while (!walk.AtEnd() && !walk.StartsWith(key)) walk.Advance();
    if (!walk.StartsWith(key)) return {};
    for (std::size_t k = 0; k < key.size(); ++k) walk.Advance();
    // A quoted run before any "=" means the name stands without a value.
    MaskedWalk equals = walk;
    equals.AdvanceTo([](char c) { return c == '=' || c == kMask; });
    if (!equals.AtEnd()) {
        if (equals.Current() == kMask) return {};
        equals.Advance();
        walk = equals;
    }
    walk.AdvanceTo([](char c) { return c == kMask; });
    if (walk.AtEnd()) return {};
    const std::size_t first = walk.Position();
    walk.AdvanceTo([](char c) { return c != kMask; });
    std::string_view value = htm.substr(first, walk.Position() - first);
    if (!value.empty() && IsQuote(value.front())) value.remove_prefix(1);
    if (!value.empty() && IsQuote(value.back())) value.remove_suffix(1);
    return value;
}

// The separators a resolved address may have besides those of its folder
// and value: one before the folder's first step (or a root standing for an
// empty folder), one before the value's, one at its end; one spare.
constexpr std::size_t kAddressJoints = 4;

// Room made once for a whole result. Grown as it goes, the result would be
// copied, at the first small value after a huge one, into a buffer twice as
// large while the old one is still held. The room is worked out from the
// page's bytes: no decoding lengthens a value (a character reference or a
// percent escape gives one byte for three or more), and a resolved address
// takes no more than its value, the folder and kAddressJoints. Room the
// result leaves unused is never touched and costs no memory. It only spares
// copies: when it cannot be had, or falls short, the result grows as it goes.
std::string WithRoomFor(std::size_t bound) {
    std::string text;
    try {
        text.reserve(bound);
    } catch (const std::bad_alloc&) {
        // Left to grow as it goes.
    }
    return text;
}

// An attribute's link or picture address as a full path beside the page; a
// web address stays as written, an empty one stands for the page's folder.
// The address is decoded in the page's own bytes.
void AppendAddress(std::string& out, std::string_view folder, std::span<char> value) {
    const std::string_view address(value.data(), DecodeLinkAddressInPlace(value));
    if (address.empty()) {
        out.append(folder);
    } else {
        platform::AppendAbsolutePath(out, folder, address);
    }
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

// A Single's text is at most 13 characters long ("-1.234567E-38",
// "-0.0001234567"); two spare.
constexpr std::size_t kLongestSingleText = 15;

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
std::string_view AreaTag(PageLines& lines, std::string_view first) {
    std::string_view tag = first;
    std::string_view last = first;
    while (!EndsWithKey(last, "/>")) {
        const auto joined = lines.JoinNext(tag);
        if (!joined) throw Damage("it ends inside an area tag");
        last = joined->substr(tag.size() + 1);
        tag = *joined;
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

// What every area of one image map is read against.
struct ImageMap {
    std::string_view jpegPath;
    std::string folder;  // the page's
    PictureSize size;
};

// Appends the four result lines of one area tag; nothing for a resizing
// button.
void AppendArea(std::string& result, PageLines& lines, std::string_view tag, const ImageMap& map) {
    const std::string_view coordsText = ParameterValue("coords", tag);
    const auto coords = AreaCoordinates(coordsText);
    if (!coords)
        throw Damage("the area coordinates " + Quoted(coordsText) + " are not four numbers");
    const std::string_view alt = ParameterValue("alt", tag);
    const std::string_view href = ParameterValue("href", tag);
    const std::size_t start = result.size();
    AppendHtmlTextDecoded(result, alt);
    if (IsResizingArea((*coords)[0], std::string_view(result).substr(start))) {
        result.resize(start);
        return;
    }
    const std::string margins = Margins(*coords, map.size, coordsText);
    // The alt text is in: the link may now be decoded in the page's bytes,
    // which it may share with the alt text (both values can be the same
    // quoted text). The link and picture lines are then turned round to
    // stand before it.
    const std::size_t linkStart = result.size();
    AppendAddress(result, map.folder, lines.Writable(href));
    result.append(kCrLf).append(map.jpegPath).append(kCrLf);
    std::rotate(result.begin() + static_cast<std::ptrdiff_t>(start),
                result.begin() + static_cast<std::ptrdiff_t>(linkStart), result.end());
    result.append(kCrLf).append(kAreaLayout).append(margins).append("\t").append(kCrLf);
}

// Room for every area of the page. An area's alt text and link lie in its
// tag, and may both be the same quoted text of it; no two tags share a byte
// of the page, even one joined from several lines or running on past the
// map's end: all values take at most twice the page's bytes still to be
// read. Each line that may start an area adds the folder, the picture's
// path, line ends and layout.
std::size_t RoomForAreas(const PageLines& lines, const ImageMap& map) {
    const std::size_t areaLines = lines.CountAhead(StartsAnArea);
    constexpr std::size_t kFixedPerArea =
        4 * kCrLf.size() + kAreaLayout.size() + 4 * (kLongestSingleText + 1) + kAddressJoints;
    return 2 * lines.BytesAhead() +
           areaLines * (map.folder.size() + map.jpegPath.size() + kFixedPerArea);
}

void FindMapLine(PageLines& lines) {
    const std::string mapLine = RemoveSpacesLowercase("<map id ='imagemap' name='imagemap'>");
    while (const auto line = lines.Next()) {
        if (IsKey(*line, mapLine)) return;
    }
    throw Damage("it holds no image map named \"imagemap\"");
}

bool IsFirstCategoryAnchor(std::string_view anchor) {
    constexpr std::string_view kFirst = "cat0";
    return std::equal(anchor.begin(), anchor.end(), kFirst.begin(), kFirst.end(),
                      [](char a, char b) { return platform::LCaseChar(a) == b; });
}

// The count line comes first but is known last: the pictures are written
// after room for it, and what it does not fill is taken off at the end, in
// place.
constexpr std::size_t kCountLineRoom = 16;

void PutCountLineFirst(std::string& pictures, Long count) {
    const std::string countLine = platform::CStr(count) + std::string(kCrLf);
    const std::size_t unused = kCountLineRoom - countLine.size();
    pictures.replace(unused, countLine.size(), countLine);
    pictures.erase(0, unused);
}

// Room for every picture of the page. A picture's name lies in its line and
// its anchor in the next one, which no other picture reads: all names and
// anchors take at most the page's bytes. Each line that may hold a picture
// adds the page's path with the anchor's "#", the folder, line ends and
// layout.
std::size_t RoomForPictures(const PageLines& lines, std::string_view page,
                            std::string_view folder) {
    const std::size_t pictureLines = lines.CountAhead(HoldsAPicture);
    constexpr std::size_t kFixedPerPicture =
        kAnchorMark.size() + 4 * kCrLf.size() + kPictureLayout.size() + kAddressJoints;
    return kCountLineRoom + lines.BytesAhead() +
           pictureLines * (page.size() + folder.size() + kFixedPerPicture);
}

std::string PicturesOfPage(std::string_view strFilenameForHtm, bool blnNoHyperlink) {
    PageLines lines;
    lines.Open(strFilenameForHtm);
    const std::string folder = platform::FolderOfPath(strFilenameForHtm);
    Long count = 0;
    std::string pictures = WithRoomFor(RoomForPictures(lines, strFilenameForHtm, folder));
    pictures.append(kCountLineRoom, ' ');
    while (const auto line = lines.Next()) {
        if (!HoldsAPicture(*line)) continue;
        ++count;
        const std::string_view source = ParameterValue("src", *line);
        // The line after the picture is consumed whatever it holds.
        const auto next = lines.Next();
        if (!next) throw Damage("it ends on a picture's line");
        std::string_view anchor;
        if (StartsWithKey(*next, "<a")) anchor = ParameterValue("id", *next);
        if (IsFirstCategoryAnchor(anchor)) anchor = {};
        if (!blnNoHyperlink) {
            pictures.append(strFilenameForHtm);
            if (!anchor.empty()) pictures.append(kAnchorMark).append(anchor);
        }
        pictures.append(kCrLf);
        AppendAddress(pictures, folder, lines.Writable(source));
        pictures.append(kCrLf).append(kCrLf).append(kPictureLayout).append(kCrLf);
    }
    PutCountLineFirst(pictures, count);
    return pictures;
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
        const ImageMap map{strFileNameForJpeg, platform::FolderOfPath(pagePath), size};
        std::string result = WithRoomFor(RoomForAreas(lines, map));
        while (const auto line = lines.Next()) {
            if (IsKey(*line, "</map>")) break;
            if (!StartsAnArea(*line)) continue;
            AppendArea(result, lines, AreaTag(lines, *line), map);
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
    return std::string(ParameterValue(strParameterName, strHtm));
}

}  // namespace dashboard::web::report
