/*
 * Keeps the rules of the multi-line text box: converting line breaks to a single character and
 * back, wrapping text by width, and laying out the window. MultiLineInputBox fills session_ and
 * hands the form to a presenter, or answers OK itself when there is none. It then converts the
 * session text back through ConvertBack. LayOut keeps its result in layout_, so what it measured
 * before activation is reused on later resizes.
 */
#include "dashboard/core/multi_line_box.h"

#include <algorithm>

#include "dashboard/core/program_helpers.h"
#include "platform/dialogs/message_service.h"
#include "platform/runtime/text.h"

namespace dashboard {

using platform::Long;
using platform::Single;

namespace {

// The window as designed, in twips.
constexpr Single kButtonWidth = 1215;
constexpr Single kButtonHeight = 375;
constexpr Single kCheckBoxHeight = 255;
constexpr Single kGapAboveButtons = 240;
constexpr Single kMinTextBoxHeight = 500;
// OK wraps the text a little inside the text box's edge.
constexpr Single kWrapInset = 4 * kDialogTwipsPerPixel;

// Only the ASCII letters a to z (either case) and the digits count as word characters. Accented
// letters, punctuation and spaces are all places where a line may be cut.
bool IsLetterOrDigit(char c) {
    const char lower = platform::LCaseChar(c);
    return (lower >= 'a' && lower <= 'z') || (lower >= '0' && lower <= '9');
}

// Where a line is cut: after the characters that fit (the whole line when it
// fits), or, splitting at words, after the last character before them that is
// not part of a word running across the cut. Only as much of the line as
// fits is measured, so wrapping a long text costs time in proportion to it.
std::size_t CutPosition(TextMeasurer& font, std::string_view line, Single width,
                        bool splitAtWords) {
    const std::size_t fitting = CharactersThatFit(font, line, width);
    // A cut that falls on a non-word character, or that takes the whole line, needs no moving
    // back. An empty line gives 0, so it still gets its own break.
    if (!splitAtWords || fitting >= line.size() || !IsLetterOrDigit(line[fitting])) {
        return fitting;
    }
    // Say "hello " and "wo" fit (fitting 8, and line[8] is 'r'). The scan goes back past 'o' and
    // 'w' to the space, returns 6, and cuts "hello " from "world".
    for (std::size_t p = fitting; p >= 1; --p) {
        if (!IsLetterOrDigit(line[p - 1])) return p;
    }
    // The part that fits is a single word, so it is cut inside the word rather than making no
    // progress.
    return fitting;
}

std::string WithoutFinalLineBreak(std::string text) {
    // Only one trailing CR LF is dropped, so the label is not measured one blank line taller.
    if (text.ends_with("\r\n")) text.resize(text.size() - 2);
    return text;
}

}  // namespace

std::string ConvertvbCrLfToChar(std::string_view strStringWithvbCrLf,
                                std::string_view strvbCrLfCharCode) {
    // With no break character there is nothing to convert to, so the text comes back unchanged.
    if (strStringWithvbCrLf.empty() || strvbCrLfCharCode.empty()) {
        return std::string(strStringWithvbCrLf);
    }
    std::string out;
    for (char c : strStringWithvbCrLf) {
        if (c == '\n') {
            out += strvbCrLfCharCode.front();
        } else if (c != '\r') {
            out += c;
        }
    }
    return out;
}

std::string ConvertCharTovbCrLf(std::string_view strStringWithChar,
                                std::string_view strvbCrLfCharCode) {
    if (strStringWithChar.empty() || strvbCrLfCharCode.empty()) {
        return std::string(strStringWithChar);
    }
    std::string out;
    for (char c : strStringWithChar) {
        // Given "_", the text "Aim &_Strategy" becomes "Aim &", CR LF, "Strategy". An underscore
        // meant literally is converted too.
        if (c == strvbCrLfCharCode.front()) {
            out += "\r\n";
        } else {
            out += c;
        }
    }
    return out;
}

std::string InsertLineBreaks(TextMeasurer& font, std::string_view strText,
                             std::string_view strvbCrLfCharCode, Single sngWidthOfText,
                             bool blnSplitAtWords) {
    const char lineBreak = strvbCrLfCharCode.empty() ? '\r' : strvbCrLfCharCode.front();
    // Raising a zero or negative width to that of "QW" keeps the wrap at a usable width.
    const Single width = std::max(sngWidthOfText, font.TextWidth("QW"));
    std::string result;
    // Capacity only: this allows for about one inserted break per eight characters.
    result.reserve(strText.size() + strText.size() / 8 + 1);
    std::string_view rest = strText;
    while (!rest.empty()) {
        // A line with no break after it runs to the end of the text, because npos is clamped to
        // the size.
        const std::size_t end = std::min(rest.find(lineBreak), rest.size());
        std::string_view line = rest.substr(0, end);
        // Skips the break character when there is one. For "ab_cd" with "_", the lines are "ab"
        // and "cd", and the result is "ab_cd_". "ab_" stays "ab_" with no empty last line.
        rest.remove_prefix(std::min(end + 1, rest.size()));
        // A line too wide is cut; what is left of it is the next line.
        for (;;) {
            const std::size_t cut = CutPosition(font, line, width, blnSplitAtWords);
            // append returns the result string, so the break character is added straight after
            // each piece.
            result.append(line.substr(0, cut)) += lineBreak;
            if (cut >= line.size()) break;
            line.remove_prefix(cut);
        }
    }
    return result;
}

// --- frmMultiLine ------------------------------------------------------------

std::string frmMultiLine::MultiLineInputBox(
    std::string_view strPromptDescription, bool& blnCancel, std::string_view strTitle,
    std::string_view strDefault, Single sngXPos, Single sngYPos, std::string_view strvbCrLfCharCode,
    bool blnInsertLineBreaks, std::string_view strCheckBoxStringBlankIfNone,
    Long& intCheckBoxSetting, std::string_view strToolTipForCheckBox,
    std::string_view strNonBreakingSpaceCharacter) {
    // Starting from a fresh session makes every call begin as cancelled and not activated, with
    // nothing left from the last call.
    session_ = MultiLineSession{};
    session_.text = strDefault;
    // The conversions and the hint apply only when there is default text. With an empty default,
    // middle dots typed in the box are still turned back in ConvertBack.
    if (!session_.text.empty()) {
        session_.text = ConvertCharTovbCrLf(session_.text, strvbCrLfCharCode);
        if (!strNonBreakingSpaceCharacter.empty()) {
            session_.text = platform::Replace(session_.text, strNonBreakingSpaceCharacter,
                                              std::string(1, kNonBreakingSpaceDisplay));
            session_.nonBreakingSpaceMode = true;
        }
    }
    session_.prompt = strPromptDescription;
    session_.title = strTitle;
    session_.x = sngXPos;
    session_.y = sngYPos;
    session_.checkBoxCaption = strCheckBoxStringBlankIfNone;
    session_.checkBoxValue = intCheckBoxSetting;
    session_.checkBoxToolTip = strToolTipForCheckBox;

    // With a presenter, the window fills the session through Ok. Without one, Ok always runs, so
    // the result is never a cancel.
    if (const auto presenter = SharedDialogPresenterForThisRun()) {
        presenter->ShowMultiLine(*this);
    } else {
        // Nobody can answer: OK with the text as it stands, wrapped (when
        // asked) at the text box's designed width.
        Ok(platform::AskInput({session_.prompt, session_.title, session_.text}),
           kDesignedInsideWidth - 2 * kDialogMargin);
    }
    // After Cancel the function returns before either output is touched, so intCheckBoxSetting
    // keeps the caller's value.
    blnCancel = session_.cancelled;
    if (blnCancel) return {};
    std::string result = ConvertBack(session_.text, strvbCrLfCharCode, blnInsertLineBreaks,
                                     strNonBreakingSpaceCharacter);
    intCheckBoxSetting = session_.checkBoxValue;
    return result;
}

std::string frmMultiLine::ConvertBack(std::string text, std::string_view strvbCrLfCharCode,
                                      bool blnInsertLineBreaks,
                                      std::string_view strNonBreakingSpaceCharacter) const {
    if (text.empty()) return text;
    // Line breaks become the break character first, so InsertLineBreaks splits the text's own
    // lines on that character before cutting wide ones.
    text = ConvertvbCrLfToChar(text, strvbCrLfCharCode);
    if (blnInsertLineBreaks) {
        // The wrap uses the width recorded at OK, less the inset, and always splits at words. Any
        // other wrap width the caller wanted is not used.
        text = InsertLineBreaks(text, strvbCrLfCharCode, session_.textBoxWidth - kWrapInset, true);
    }
    if (!strNonBreakingSpaceCharacter.empty()) {
        // The dots go back to the caller's character only after wrapping, so the lines are
        // measured with the dots as the box showed them.
        text = platform::Replace(text, std::string(1, kNonBreakingSpaceDisplay),
                                 strNonBreakingSpaceCharacter);
    }
    return text;
}

std::string frmMultiLine::InsertLineBreaks(std::string_view strText,
                                           std::string_view strvbCrLfCharCode,
                                           Single sngWidthOfText, bool blnSplitAtWords) const {
    // The measuring font is rebuilt from the font variables on each call, so changes to them take
    // effect at once.
    FontTextMeasurer font(TextFont());
    return dashboard::InsertLineBreaks(font, strText, strvbCrLfCharCode, sngWidthOfText,
                                       blnSplitAtWords);
}

platform::FontAttributes frmMultiLine::TextFont() const {
    platform::FontAttributes font;
    // An empty name gives Arial, and a size of 0 or less gives 8.25 points. Any nonzero flag means
    // on.
    font.name = TextFontName.empty() ? "Arial" : TextFontName;
    font.size = TextFontSize > 0 ? TextFontSize : 8.25F;
    font.weight = TextFontBold != 0 ? platform::font_weight::kBold : platform::font_weight::kNormal;
    font.italic = TextFontItalic != 0;
    font.underline = TextFontUnder != 0;
    font.strikethrough = TextFontStrike != 0;
    return font;
}

void frmMultiLine::SetTextFont(const platform::FontAttributes& font, Long colour) {
    TextFontName = font.name;
    TextFontSize = font.size;
    // A weight above 550 counts as bold: 600 becomes bold and 500 does not. Read back through
    // TextFont, bold comes out as the library's bold weight.
    TextFontBold = platform::ToFlag(font.weight > 550);
    TextFontItalic = platform::ToFlag(font.italic);
    TextFontUnder = platform::ToFlag(font.underline);
    TextFontStrike = platform::ToFlag(font.strikethrough);
    TextFontColour = colour;
}

std::string frmMultiLine::LabelCaption() const {
    if (!session_.nonBreakingSpaceMode) return session_.prompt;
    // The hint goes on its own line under the prompt.
    return session_.prompt + "\r\n" + std::string(kNonBreakingSpaceHint);
}

MultiLineLayout frmMultiLine::LayOut(Single insideWidth, Single insideHeight,
                                     TextMeasurer& windowFont) {
    // Writing into the member keeps the label and the text box's top from the first layout for
    // every later call.
    MultiLineLayout& l = layout_;
    const Single fullWidth = insideWidth - 2 * kDialogMargin;
    // Once the window is activated, the prompt is not measured again, and resizing only moves the
    // text box and the controls below it.
    if (!session_.activated) {
        l.labelLines = WithoutFinalLineBreak(
            WrapTextToWidth(windowFont, LabelCaption(), fullWidth).strWrapped);
        l.label = {kDialogMargin, kDialogMargin, fullWidth, windowFont.TextHeight(l.labelLines)};
        l.textBox.top = l.label.Bottom() + kDialogMargin;
    }
    l.showCheckBox = !session_.checkBoxCaption.empty();
    // The text box takes what is left of the height. For an inside height of 3600 and a text box
    // top of 1000, that is 3600 - 1000 - 240 - 375 = 1985. It is 255 plus a margin less when there
    // is a check box, and never below 500.
    Single textHeight = insideHeight - l.textBox.top - kGapAboveButtons - kButtonHeight;
    if (l.showCheckBox) textHeight -= kCheckBoxHeight + kDialogMargin;
    l.textBox = {kDialogMargin, l.textBox.top, fullWidth, std::max(textHeight, kMinTextBoxHeight)};
    // The check box is placed even when hidden, because its top is where the buttons go when there
    // is no check box.
    l.checkBox = {kDialogMargin, l.textBox.Bottom() + kDialogMargin, fullWidth, kCheckBoxHeight};
    const Single buttonTop = l.showCheckBox ? l.checkBox.Bottom() + kDialogMargin : l.checkBox.top;
    // OK sits against the right margin with Cancel to its left. The font button shares their row
    // at the left margin.
    l.ok = {insideWidth - kButtonWidth - kDialogMargin, buttonTop, kButtonWidth, kButtonHeight};
    l.cancel = {l.ok.left - kButtonWidth - kDialogMargin, buttonTop, kButtonWidth, kButtonHeight};
    l.font = {kDialogMargin, buttonTop, kButtonWidth, kButtonHeight};
    l.showFontButton = mblnShowFontButton;
    return l;
}

void frmMultiLine::Ok(std::string_view text, Single textBoxWidth) {
    // Marks the session as not cancelled and keeps the width, which ConvertBack then uses to wrap.
    session_.cancelled = false;
    session_.text = text;
    session_.textBoxWidth = textBoxWidth;
}

}  // namespace dashboard
