#pragma once
// Small text helpers shared by every part of the program.
#include <string>
#include <string_view>

namespace platform {

// Cuts the first field off a text list. A field ends at a TAB or a carriage
// return, whichever comes first; a line feed right after the carriage return
// belongs to the separator (one after a TAB does not). Without a separator the
// whole text is the field and the text becomes empty.
std::string Inp(std::string& text);

// A yes/no setting text: looks only at the first character of the trimmed,
// lower-cased text. "y" is true, "n" false, a digit true unless it is "0";
// anything else (an empty text, "-1") gives the default.
bool TextToBoolean(std::string_view text, bool defaultValue);

}  // namespace platform
