#pragma once
// The box for editing free text of several lines (the dashboard's central
// text, dial names, the web page's link text), and the text helpers for texts
// that travel as one line: line breaks kept as one chosen character ("_" in
// the document: "Aim &_Strategy" is two lines), and wrapping to a width by
// inserting that character.
//
// In non-breaking-space mode the caller's non-breaking-space character shows
// as a middle dot (character 183), which Ctrl+Shift+Space types, and turns
// back into the caller's character when the box closes.
//
// The rules live here; the window (dashboard/ui) lays itself out from
// LayOut() and reports OK back through Ok().
#include <string>
#include <string_view>

#include "dashboard/core/shared_dialogs.h"
#include "dashboard/core/text_measurer.h"
#include "platform/drawing/font.h"
#include "platform/runtime/types.h"

namespace dashboard {

// How a non-breaking space shows in the box: the middle dot.
inline constexpr char kNonBreakingSpaceDisplay = '\xB7';
// What Ctrl+Shift+Space types in the box.
inline constexpr std::string_view kNonBreakingSpaceHint =
    "(Press Ctrl + Shift + Space to insert a non-breaking space.)";

// Real line breaks to the first character of `strvbCrLfCharCode`: a line
// feed becomes that character, a carriage return is dropped (so CR LF and a
// lone LF give one character, a lone CR none). Unchanged when either is empty.
std::string ConvertvbCrLfToChar(std::string_view strStringWithvbCrLf,
                                std::string_view strvbCrLfCharCode);
// Every occurrence of the first character of `strvbCrLfCharCode` to CR LF.
// Unchanged when either is empty.
std::string ConvertCharTovbCrLf(std::string_view strStringWithChar,
                                std::string_view strvbCrLfCharCode);

// Wraps the text's lines (separated by the break character: the first of
// `strvbCrLfCharCode`, CR when empty) to `sngWidthOfText` twips, but at least
// the width of "QW", by inserting the break character; every line, the last
// included, ends with it. With `blnSplitAtWords` a cut inside a word moves
// back after the last character that is not a letter a-z or digit. A
// character wider than the width on its own still gets a line, so the wrap
// always makes progress.
std::string InsertLineBreaks(TextMeasurer& font, std::string_view strText,
                             std::string_view strvbCrLfCharCode, platform::Single sngWidthOfText,
                             bool blnSplitAtWords);

// What the window shows and gives back.
struct MultiLineSession {
    std::string prompt;
    std::string title = "Vedivurev";
    std::string text;         // real line breaks (CR LF); in and, after OK, out
    platform::Single x = -1;  // twips; negative: centred on the screen
    platform::Single y = -1;
    std::string checkBoxCaption;       // empty: no check box
    platform::Long checkBoxValue = 0;  // 0 clear, 1 ticked, 2 grey
    std::string checkBoxToolTip;
    bool nonBreakingSpaceMode = false;
    bool cancelled = true;
    platform::Single textBoxWidth = 0;  // twips, at OK
    bool activated = false;
};

struct MultiLineLayout {
    BoxRect label;
    std::string labelLines;  // the prompt broken into the lines the label shows
    BoxRect textBox;
    bool showCheckBox = false;
    BoxRect checkBox;
    BoxRect ok;
    BoxRect cancel;
    bool showFontButton = false;
    BoxRect font;
};

class frmMultiLine {
  public:
    // The window's inside size as designed, in twips.
    static constexpr platform::Single kDesignedInsideWidth = 6000;
    static constexpr platform::Single kDesignedInsideHeight = 3600;

    // --- Public variables: the font button and the text box's font ---------
    bool mblnShowFontButton = false;
    std::string TextFontName;
    platform::Single TextFontSize = 0;
    platform::Integer TextFontBold = 0;
    platform::Integer TextFontItalic = 0;
    platform::Integer TextFontUnder = 0;
    platform::Integer TextFontStrike = 0;
    platform::Long TextFontColour = 0;

    // Shows the box (or, when nobody can answer, answers OK with the text
    // unchanged) and returns the edited text converted back: line breaks to
    // `strvbCrLfCharCode`, wrapped to the text box's width when asked, middle
    // dots to `strNonBreakingSpaceCharacter`. "" after Cancel, with
    // `blnCancel` set and `intCheckBoxSetting` untouched.
    std::string MultiLineInputBox(std::string_view strPromptDescription, bool& blnCancel,
                                  std::string_view strTitle, std::string_view strDefault,
                                  platform::Single sngXPos, platform::Single sngYPos,
                                  std::string_view strvbCrLfCharCode, bool blnInsertLineBreaks,
                                  std::string_view strCheckBoxStringBlankIfNone,
                                  platform::Long& intCheckBoxSetting,
                                  std::string_view strToolTipForCheckBox,
                                  std::string_view strNonBreakingSpaceCharacter);

    // InsertLineBreaks measured in the font of the font variables.
    std::string InsertLineBreaks(std::string_view strText, std::string_view strvbCrLfCharCode,
                                 platform::Single sngWidthOfText, bool blnSplitAtWords) const;

    // --- The window's side ----------------------------------------------------
    MultiLineSession& Session() { return session_; }
    const MultiLineSession& Session() const { return session_; }
    // The font variables as a font (the window's own font where they are unset).
    platform::FontAttributes TextFont() const;
    void SetTextFont(const platform::FontAttributes& font, platform::Long colour);
    // The prompt label's text: the prompt, and the hint in non-breaking-space mode.
    std::string LabelCaption() const;
    // The layout for the window's inside size; the prompt is laid out only
    // until the window is first activated.
    MultiLineLayout LayOut(platform::Single insideWidth, platform::Single insideHeight,
                           TextMeasurer& windowFont);
    // OK: keeps the text and the text box's width (twips).
    void Ok(std::string_view text, platform::Single textBoxWidth);

  private:
    std::string ConvertBack(std::string text, std::string_view strvbCrLfCharCode,
                            bool blnInsertLineBreaks,
                            std::string_view strNonBreakingSpaceCharacter) const;

    MultiLineSession session_;
    MultiLineLayout layout_;
};

}  // namespace dashboard
