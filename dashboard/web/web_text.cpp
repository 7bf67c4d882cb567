#include "dashboard/web/web_text.h"

#include <cstdio>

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

}  // namespace

std::string HtmlText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                out += c;
        }
    }
    return out;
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

std::string ScriptString(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '"':
                out += "\\\"";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\n':
                out += "\\n";
                break;
            case '<':
                out += "\\x3C";
                break;
            default:
                out += c;
        }
    }
    return out;
}

}  // namespace dashboard::web
