#include "dashboard/core/program_helpers.h"

#include <optional>
#include <vector>

#include "platform/runtime/errors.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/text.h"
#include "platform/services/shell.h"
#include "platform/stores/registry.h"

namespace dashboard {

using platform::Double;
using platform::Single;

namespace {

constexpr std::string_view kCrLf = "\r\n";

// Appends one source line to the result, broken into lines that fit.
void WrapLine(TextMeasurer& drawing, std::string line, Single width, WrappedText& out) {
    do {
        const Single lineWidth = drawing.TextWidth(line);
        if (lineWidth > out.sngMaxWidth) out.sngMaxWidth = lineWidth;
        std::size_t cut = line.size();
        if (lineWidth > width) {
            cut = CharactersThatFit(drawing, line, width);
            const std::size_t blank = line.rfind(' ', cut - 1);
            if (blank != std::string::npos) cut = blank + 1;  // the blank ends the line
        }
        out.strWrapped.append(line, 0, cut).append(kCrLf);
        ++out.intLines;
        line.erase(0, cut);
    } while (!line.empty());
}

}  // namespace

std::string GetInstallVersion(std::string_view strProduct) {
    const std::optional<std::vector<std::string>> names = platform::GetRegistrySubkeys(strProduct);
    if (!names) return {};
    Double best = -1;
    std::string bestName;
    for (const std::string& name : *names) {
        const std::optional<Double> value = platform::ParseLocaleNumber(name);
        if (value && *value > best) {
            best = *value;
            bestName = name;
        }
    }
    return best > -1 ? bestName : std::string();
}

bool OpenWithShellExecute(std::string_view strFile) { return platform::OpenWithDesktop(strFile); }

std::string BoolToYesNo(bool blnValue) { return blnValue ? "Yes" : "No"; }

std::string RemoveSpacesLowercase(std::string_view strText) {
    return platform::Replace(platform::LCase(strText), " ", "");
}

void FitFontSize(SizedTextMeasurer& drawing, std::string_view strText, Single sngWidth,
                 Single sngSize) {
    try {
        if (sngSize < 0) sngSize = drawing.FontSize();
        for (;;) {
            drawing.SetFontSize(sngSize);
            if (drawing.TextWidth(strText) <= sngWidth) return;
            sngSize -= 0.5F;
            if (sngSize <= 0) return;
        }
    } catch (const platform::RuntimeError&) {
        // A surface without a usable font keeps what it has.
    }
}

std::size_t CharactersThatFit(TextMeasurer& drawing, std::string_view text, Single width) {
    // Widths grow with the prefix: double the prefix until one is too wide,
    // then halve the gap. Only about twice what fits is ever measured, so a
    // long text is no dearer than the part of it that fits.
    const auto fits = [&](std::size_t n) { return drawing.TextWidth(text.substr(0, n)) <= width; };
    std::size_t fitting = 0;  // a prefix known to fit
    std::size_t tooWide = 1;  // the next prefix to try, then one known too wide
    while (tooWide <= text.size() && fits(tooWide)) {
        fitting = tooWide;
        tooWide *= 2;
    }
    if (tooWide > text.size()) {
        if (fitting == text.size() || fits(text.size())) return text.size();
        tooWide = text.size();
    }
    while (tooWide - fitting > 1) {
        const std::size_t middle = fitting + (tooWide - fitting) / 2;
        (fits(middle) ? fitting : tooWide) = middle;
    }
    return fitting == 0 && !text.empty() ? 1 : fitting;
}

WrappedText WrapTextToWidth(TextMeasurer& drawing, std::string_view strText, Single sngWidth) {
    std::string rest(strText);
    if (!rest.ends_with(kCrLf)) rest.append(kCrLf);
    WrappedText out;
    std::size_t start = 0;
    for (std::size_t cr = rest.find('\r'); cr != std::string::npos; cr = rest.find('\r', start)) {
        WrapLine(drawing, rest.substr(start, cr - start), sngWidth, out);
        start = cr + 2;
        if (start >= rest.size()) break;
    }
    if (out.sngMaxWidth > sngWidth) out.sngMaxWidth = sngWidth;
    return out;
}

}  // namespace dashboard
