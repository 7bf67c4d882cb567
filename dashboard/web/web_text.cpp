/*
 * Escapes outside text for HTML, link addresses and script strings, and reads HTML references and
 * percent escapes back. Each escaper walks the text once and copies every character it does not
 * replace unchanged. IsWebAddress decides both ways whether a link keeps its own "%", "#" and "?",
 * so decoding a LinkAddress result gives the original link back. Both decoders write no more bytes
 * than they read.
 */
#include "dashboard/web/web_text.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <span>
#include <utility>

namespace dashboard::web {
namespace {

bool IsWebAddress(std::string_view link) {
    const std::size_t scheme = link.find("://");
    if (scheme != std::string_view::npos && scheme > 1) return true;
    return link.size() >= 7 && (link.substr(0, 7) == "mailto:" || link.substr(0, 7) == "MAILTO:");
}

void AppendPercent(std::string& out, unsigned char byte) {
    char code[4];
    // "%" then two upper-case hex digits, e.g. byte 32 gives "%20"; the 4-byte buffer holds those
    // three and the terminator.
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
        // Each character is looked up in the table in turn, so the first entry for a character
        // wins.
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

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The character a reference body (between "&" and ";") stands for, or -1.
int ReferencedCharacter(std::string_view body) {
    static constexpr std::pair<std::string_view, int> kNamed[] = {
        {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};
    for (const auto& [name, character] : kNamed) {
        if (body == name) return character;
    }
    // A numeric reference is "#" with decimal digits or "#x"/"#X" with hex digits: "#39" gives 39,
    // "#x3C" gives 60, "#x" (no digits) and "#1000" (four digits) give -1.
    if (body.size() < 2 || body[0] != '#') return -1;
    const bool hex = body[1] == 'x' || body[1] == 'X';
    const std::string_view digits = body.substr(hex ? 2 : 1);
    if (digits.empty() || digits.size() > 3) return -1;
    int value = 0;
    for (char c : digits) {
        const int digit = hex ? HexDigit(c) : (c >= '0' && c <= '9' ? c - '0' : -1);
        if (digit < 0) return -1;
        value = value * (hex ? 16 : 10) + digit;
    }
    // Three hex digits can reach 4095, so values of 256 and above stay unread.
    return value < 256 ? value : -1;
}

}  // namespace

void AppendHtmlTextDecoded(std::string& out, std::string_view text) {
    // A reference's ";" stands within 8 characters after its "&" (the
    // longest body is 7): the search stops there, so that a text full of "&"
    // takes no longer than any other.
    constexpr std::size_t kReferenceReach = 8;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t end =
            text[i] == '&' ? text.substr(i + 1, kReferenceReach).find(';') : std::string_view::npos;
        const int character =
            end != std::string_view::npos ? ReferencedCharacter(text.substr(i + 1, end)) : -1;
        if (character < 0) {
            out += text[i];
        } else {
            out += static_cast<char>(character);
            // Skips the body and its ";" (end + 1); the loop's ++i then moves past the ";", so
            // "&amp;x" continues at "x".
            i += end + 1;
        }
    }
}

std::string HtmlTextDecoded(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    AppendHtmlTextDecoded(out, text);
    return out;
}

std::size_t DecodeLinkAddressInPlace(std::span<char> link) {
    const std::string_view text(link.data(), link.size());
    // A web address keeps its escapes, matching LinkAddress, which leaves its "%" unencoded.
    if (IsWebAddress(text)) return link.size();
    // Each escape shortens the text, so the decoded byte is never written
    // ahead of what is still to be read.
    std::size_t written = 0;
    for (std::size_t i = 0; i < link.size(); ++i) {
        // A "%" needs two characters after it; "a%2" and "%zz" stay as written, while "a%20b"
        // becomes "a b" with length 3.
        const int high = link[i] == '%' && i + 2 < link.size() ? HexDigit(link[i + 1]) : -1;
        const int low = high >= 0 ? HexDigit(link[i + 2]) : -1;
        if (low < 0) {
            link[written++] = link[i];
        } else {
            link[written++] = static_cast<char>(high * 16 + low);
            i += 2;
        }
    }
    return written;
}

std::string LinkAddressDecoded(std::string_view link) {
    std::string out(link);
    out.resize(DecodeLinkAddressInPlace(out));
    return out;
}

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
    // Both lines end in CR LF; the second follows the document type only when asked for.
    if (markOfTheWeb) text += "<!-- saved from url=(0014)about:internet -->\r\n";
    return text;
}

std::string ScriptString(std::string_view text) {
    // "<" becomes "\x3C" so that no "</script>" appears; backslash and quote are escaped so the
    // string ends only at the caller's closing quote.
    return Escaped(text, {{'\\', "\\\\"}, {'"', "\\\""}, {'\r', "\\r"}, {'\n', "\\n"},
                          {'<', "\\x3C"}});
}

}  // namespace dashboard::web
