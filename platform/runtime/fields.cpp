/*
 * Cuts fields one at a time from tab- or carriage-return-separated text, and reads yes/no settings
 * from their first character.
 */
#include "platform/runtime/fields.h"

#include <utility>

#include "platform/runtime/text.h"

namespace platform {

std::string Inp(std::string& text) {
    const std::size_t separator = text.find_first_of("\t\r");
    if (separator == std::string::npos) {
        std::string field = std::move(text);
        // Moving leaves text in an unspecified state, so it is cleared to keep the rule that the
        // text becomes empty.
        text.clear();
        return field;
    }
    std::string field = text.substr(0, separator);
    std::size_t restStart = separator + 1;
    // Example: "a", CR, LF, "b" gives "a" and leaves "b", while "a", TAB, LF, "b" leaves the LF in
    // front of "b".
    if (text[separator] == '\r' && restStart < text.size() && text[restStart] == '\n') ++restStart;
    text.erase(0, restStart);
    return field;
}

bool TextToBoolean(std::string_view text, bool defaultValue) {
    const std::string trimmed = Trim(text);
    if (trimmed.empty()) return defaultValue;
    const char first = LCaseChar(trimmed.front());
    if (first == 'y') return true;
    if (first == 'n') return false;
    if (first >= '0' && first <= '9') return first != '0';
    return defaultValue;
}

}  // namespace platform
