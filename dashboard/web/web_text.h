#pragma once
// How outside texts enter the web pages. Names, descriptions and paths come
// from dashboards and chart files that anyone may have written; written into
// HTML or a script unchanged, a "<", a quote or a "#" would break the page or
// its links. A text without such characters comes out byte for byte as it
// went in, so ordinary pages look exactly as they always did.
#include <span>
#include <string>
#include <string_view>

namespace dashboard::web {

// Text shown on the page or in an attribute value (alt texts, link texts):
// "&", "<", ">", the double and the single quote become character references.
std::string HtmlText(std::string_view text);

// A link address (href or src): characters that would end the attribute,
// start a query or fragment, or stand for an encoded byte are percent-encoded
// (blank, '"', '\'', '<', '>', '%', '#', '?', and control characters). A web
// address ("scheme://", "mailto:") keeps its own "%", "#" and "?".
std::string LinkAddress(std::string_view link);

// The way back, for reading the pages again: HtmlText's character references
// (and any other "&#N;" / "&#xH;" below 256) become their characters again;
// an unknown reference stays as written.
std::string HtmlTextDecoded(std::string_view text);
// The same, appended to `out`: a long text read back is never held twice.
void AppendHtmlTextDecoded(std::string& out, std::string_view text);
// LinkAddress undone: every "%XX" becomes its byte, except in a web address,
// which stays as written (its escapes belong to the address).
std::string LinkAddressDecoded(std::string_view link);
// The same in the link's own bytes, which the decoded link never outgrows:
// its new length.
std::size_t DecodeLinkAddressInPlace(std::span<char> link);

// The inside of a double-quoted script string: backslash, double quote, line
// breaks and "<" (so that no "</script>" can end the script early) escaped.
std::string ScriptString(std::string_view text);

// The lines every page of the set opens with, each ending in CR LF: the
// document type and, when asked for, the Mark of the Web.
std::string PageOpening(bool markOfTheWeb);

}  // namespace dashboard::web
