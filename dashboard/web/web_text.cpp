#include "dashboard/web/web_text.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>

namespace dashboard::web {
namespace {

bool IsWebAddress(std::string_view link) {
    const std::size_t scheme = link.find("://");
    if (scheme != std::string_view::npos && scheme > 1) return true;
    return link.size() >= 7 && (link.substr(0, 7) == "mailto:" || link.substr(0, 7) == "MAILTO:");
}

void AppendPercent(std::string& out, unsigned char byte) {
    char code[4];
    std::snprintf(code, sizeof code, "%%%02X", byte);
    out += code;
}

struct Replacement {
    char character;
    std::string_view text;
};

// The text with each character of the table replaced by its escape.
std::string Escaped(std::string_view text, std::initializer_list<Replacement> table) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        const auto* found = std::find_if(table.begin(), table.end(),
                                         [c](const Replacement& r) { return r.character == c; });
        if (found != table.end()) {
            out += found->text;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

std::string HtmlText(std::string_view text) {
    return Escaped(text, {{'&', "&amp;"}, {'<', "&lt;"}, {'>', "&gt;"}, {'"', "&quot;"},
                          {'\'', "&#39;"}});
}

std::string LinkAddress(std::string_view link) {
    const bool webAddress = IsWebAddress(link);
    std::string out;
    out.reserve(link.size());
    for (char c : link) {
        const auto byte = static_cast<unsigned char>(c);
        const bool breaksAttribute = c == ' ' || c == '"' || c == '\'' || c == '<' || c == '>';
        const bool addressSyntax = c == '%' || c == '#' || c == '?';
        if (byte < 32 || byte == 127 || breaksAttribute || (addressSyntax && !webAddress)) {
            AppendPercent(out, byte);
        } else {
            out += c;
        }
    }
    return out;
}

std::string PageOpening(bool markOfTheWeb) {
    std::string text = "<!DOCTYPE HTML PUBLIC '-//W3C//DTD HTML 4.0 Transitional//EN'>\r\n";
    if (markOfTheWeb) text += "<!-- saved from url=(0014)about:internet -->\r\n";
    return text;
}

std::string ScriptString(std::string_view text) {
    return Escaped(text, {{'\\', "\\\\"}, {'"', "\\\""}, {'\r', "\\r"}, {'\n', "\\n"},
                          {'<', "\\x3C"}});
}

}  // namespace dashboard::web
