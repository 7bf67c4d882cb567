/*
 * Splits a text's shown part into lines at CR LF and measures those lines with the destination's
 * current font. SplitAtCrLf produces the lines that WidestLineIndex, WidestLineWidth and
 * TotalLinesHeight take as input, so all their measures follow whatever font the caller has set.
 */
#include "gaugery/render/text_measures.h"

#include "gaugery/model/model_errors.h"
#include "platform/drawing/shown_text.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/numbers.h"

namespace gaugery {

std::vector<std::string> SplitAtCrLf(std::string_view whole) {
    const std::string_view text = platform::ShownText(whole);
    std::vector<std::string> pieces;
    if (text.empty()) return pieces;
    std::size_t begin = 0;
    // Adjacent or trailing pairs give empty pieces: "a\r\nb\r\n" yields "a", "b" and "".
    for (std::size_t end = text.find("\r\n"); end != std::string_view::npos;
         end = text.find("\r\n", begin)) {
        pieces.emplace_back(text.substr(begin, end - begin));
        begin = end + 2;
    }
    pieces.emplace_back(text.substr(begin));
    return pieces;
}

std::size_t WidestLineIndex(const std::vector<std::string>& lines, Destination& dest) {
    std::size_t best = 0;
    if (lines.empty()) return best;
    Single bestWidth = dest.TextWidth(lines[0]);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const Single width = dest.TextWidth(lines[i]);
        // The strict comparison keeps the earlier of two equally wide lines.
        if (width > bestWidth) {
            best = i;
            bestWidth = width;
        }
    }
    return best;
}

Long WidestLineWidth(const std::vector<std::string>& lines, Destination& dest) {
    if (lines.empty()) RaiseStandardError(platform::error_number::kSubscriptOutOfRange);
    return platform::CLng(dest.TextWidth(lines[WidestLineIndex(lines, dest)]));
}

Long TotalLinesHeight(const std::vector<std::string>& lines, Destination& dest) {
    // Every line counts as the height of "A", so three lines at a height of 240 give 720.
    return platform::CLng(static_cast<Double>(lines.size()) * dest.TextHeight("A"));
}

}  // namespace gaugery
