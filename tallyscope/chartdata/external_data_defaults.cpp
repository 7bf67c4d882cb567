/*
 * Turns an imported symbol text into a symbol code, and gives the working chart's external-data
 * fields their new-chart values. SymbolCodeFromName handles plain characters, "?" and the numeric
 * "~" form itself. Any other "~" text goes to SymbolCodeFromWords, which scans kSymbolWords in
 * order. SetZuriZarardDefaults resets the external-data fields first and then overwrites six of
 * them with the data wizard's stored defaults.
 */
#include "tallyscope/chartdata/external_data_defaults.h"

#include <array>

#include "platform/runtime/number_text.h"
#include "platform/runtime/text.h"
#include "tallyscope/chartdata/chart_state.h"
#include "tallyscope/chartdata/kelvane_settings.h"

namespace tallyscope {

namespace {

struct SymbolWord {
    std::string_view word;
    platform::Double code;
    platform::Double filledCode;
};

// Searched in this order; the first word found decides.
constexpr std::array<SymbolWord, 8> kSymbolWords = {{
    {"box", 1, 2},
    {"circ", 3, 4},
    {"x", 5, 5},
    {"+", 6, 6},
    {"dia", 7, 8},
    {"up", 9, 10},
    {"down", 11, 12},
    {"tri", 9, 10},
}};

constexpr platform::Double kDefaultSymbol = 1;
constexpr platform::Double kTildeSymbol = 126;

// The "fil" test covers the whole lowered text, so it applies to whichever word matches. Order
// decides overlaps. For example, "Filled Box" lowers to "filled box": "box" is checked before "x",
// so it gives 2 rather than 5.
platform::Double SymbolCodeFromWords(std::string_view text) {
    const std::string lower = platform::LCase(text);
    const bool filled = lower.find("fil") != std::string::npos;
    for (const SymbolWord& entry : kSymbolWords) {
        if (lower.find(entry.word) != std::string::npos) {
            return filled ? entry.filledCode : entry.code;
        }
    }
    return kDefaultSymbol;
}

}  // namespace

platform::Double SymbolCodeFromName(std::string_view strText) {
    if (strText.empty()) return kDefaultSymbol;
    if (strText.front() != '~') {
        if (strText.front() == '?') return kDefaultSymbol;
        // The cast makes characters above 127 give 128 to 255 instead of negative codes. For
        // example, "A" gives 65.
        return static_cast<unsigned char>(strText.front());
    }
    const std::string_view rest = strText.substr(1);
    // A lone "~", or "~~" followed by anything, gives 126, the code of "~" itself.
    if (rest.empty() || rest.front() == '~') return kTildeSymbol;
    if (platform::ParseLocaleNumber(rest)) {
        const platform::Double value = platform::Val(rest);
        // Only 1 to 12 pass unchanged, so "~15" or "~0" give 1. A fraction such as "~2.5" is
        // returned unrounded.
        return value >= 1 && value <= 12 ? value : kDefaultSymbol;
    }
    return SymbolCodeFromWords(rest);
}

void SetZuriZarardDefaults() {
    WorkingChart& c = Chart();
    const std::string wizard = DataWizardName();
    // Runs before the reads below, so every external-data field not set here keeps its reset
    // value.
    ApplyTableResets(c, ResetKind::kExternalData);
    c.ExDataUpdateOnStartup = ReadIntegerSetting(wizard, data_wizard_setting::kUpdateOnStartup);
    c.ExDataZeroIsX = ReadIntegerSetting(wizard, data_wizard_setting::kZeroIsX);
    c.ExDataIsPercentage = ReadIntegerSetting(wizard, data_wizard_setting::kPercentage);
    // Any stored value other than 0, such as 1 or -1, becomes true.
    c.ExDatablnUpdateFROM1stInExternalData = platform::ToFlag(
        ReadIntegerSetting(wizard, data_wizard_setting::kUpdateFROM1stInExternalData) != 0);
    c.ExDatablnUpdateINTO1stInKV =
        platform::ToFlag(ReadIntegerSetting(wizard, data_wizard_setting::kUpdateINTO1stInKV) != 0);
    c.ExDatalngUpdateOptions = ReadLongSetting(wizard, data_wizard_setting::kUpdateOptions);
}

}  // namespace tallyscope
