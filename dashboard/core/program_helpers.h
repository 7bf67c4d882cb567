#pragma once
// Small helpers the main program's windows, drawing and web pages share:
// installed versions, opening documents, Yes/No texts, fitting and wrapping
// text to a width, and names without blanks. The yes/no reader (TextToBoolean)
// and the responsive wait (WaitSeconds) are the platform's.
#include <string>
#include <string_view>

#include "dashboard/core/text_measurer.h"
#include "platform/runtime/types.h"

namespace dashboard {

// The highest installed version of a product: of the subkey names of the
// product's key below the maker's key in the machine registry, the one with
// the greatest value as a number in the user's number format (names that are
// not numbers, such as "4.0.1", are skipped; of equal values the first listed
// wins). "" when none is a number of 0 or more, or the key cannot be read.
std::string GetInstallVersion(std::string_view strProduct);

// Opens a document, folder or web address with the desktop's opener. A failure
// is reported to the person ("I was unable to open" ... "The error message is:
// " and the reason) and gives false; a program file is refused that way.
bool OpenWithShellExecute(std::string_view strFile);

// "Yes" or "No", as the yes/no settings are written.
std::string BoolToYesNo(bool blnValue);

// The text in lower case with every blank (character 32) removed; tabs and
// other white space stay.
std::string RemoveSpacesLowercase(std::string_view strText);

// Leaves the measurer's font at the largest size, from `sngSize` down in
// steps of half a point, at which the text is at most `sngWidth` wide; a
// negative `sngSize` starts from the current size. When nothing fits the font
// keeps the last size tried above 0. Runtime errors stop the search quietly.
void FitFontSize(SizedTextMeasurer& drawing, std::string_view strText, platform::Single sngWidth,
                 platform::Single sngSize);

struct WrappedText {
    std::string strWrapped;            // every line ends with CR LF
    platform::Single sngMaxWidth = 0;  // the widest line, at most the width
    platform::Integer intLines = 0;
};

// Breaks the text's lines (ending at CR; the character after a CR is skipped
// with it) so that each fits the width: at the last blank that fits, else
// between characters. A character wider than the width on its own still gets
// a line of its own, so the wrap always makes progress. An empty text gives
// one empty line.
WrappedText WrapTextToWidth(TextMeasurer& drawing, std::string_view strText,
                            platform::Single sngWidth);

// The number of leading characters of `text` that fit in `width`: one less
// than the shortest prefix wider than it (the whole text when it fits), but
// at least 1 for a text that is not empty. A prefix is taken to be no wider
// than the text it begins, as in every font, so only about twice what fits
// is measured (a few times over), however long the text.
std::size_t CharactersThatFit(TextMeasurer& drawing, std::string_view text, platform::Single width);

}  // namespace dashboard
