/*
 * Implements the layout helpers shared by the reader and writer. A save header is accepted only if
 * it matches one entry of kAcceptedSaveHeaders exactly. The marker " keyword " is built here, and
 * KeywordLine::Has searches for it anywhere in the keyword line. Texts and relative paths are also
 * turned into the one-line form the writer stores.
 */
#include "dashboard/core/dashboard_file_format.h"

#include <algorithm>

#include "platform/paths/relative_paths.h"

namespace dashboard {
namespace {

// A CR LF pair becomes a single replacement and a lone CR or LF becomes one each, so "a\r\nb\nc"
// with ' ' gives "a b c".
std::string ReplaceLineBreaks(std::string_view text, char replacement) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        result += c == '\r' || c == '\n' ? replacement : c;
    }
    return result;
}

}  // namespace

bool IsAcceptedSaveHeader(std::string_view header) {
    return std::find(kAcceptedSaveHeaders.begin(), kAcceptedSaveHeaders.end(), header) !=
           kAcceptedSaveHeaders.end();
}

std::string Marker(std::string_view keyword) {
    std::string marker(" ");
    marker.append(keyword).append(" ");
    return marker;
}

bool KeywordLine::Has(std::string_view keyword) const {
    return line_.find(Marker(keyword)) != std::string::npos;
}

std::string TextForFile(std::string_view text) { return ReplaceLineBreaks(text, ' '); }

std::string NameForFile(std::string_view text) { return ReplaceLineBreaks(text, kNameLineBreak); }

// Line breaks are replaced first, so an absolute path comes out only with its line breaks turned
// into blanks.
std::string PathForFile(std::string_view path) {
    const std::string text = TextForFile(path);
    return platform::IsAbsolutePath(text) ? text : platform::SlashesToBackslashes(text);
}

}  // namespace dashboard
