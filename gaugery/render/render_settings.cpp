/*
 * Reads the drawing settings from the per-user settings store; each text is parsed by one of four
 * readings, the key's default text is tried when that fails, and 0 is used when both fail.
 * ReadRenderSettings expands the settings table once for each field. SettingValue fetches the text
 * from the Defaults section and hands it to ReadSettingText, and bool fields become true for any
 * non-zero result.
 */
#include "gaugery/render/render_settings.h"

#include <limits>
#include <optional>
#include <string>

#include "platform/runtime/number_text.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"
#include "platform/stores/settings.h"

namespace gaugery {

namespace {

constexpr std::string_view kSection = "Defaults";

// The plain number form is tried first, then the locale's number form.
std::optional<Double> NumberIn(std::string_view text) {
    if (std::optional<Double> number = platform::ParseNumber(text)) return number;
    return platform::ParseLocaleNumber(text);
}

// True is -1 and false is 0, so every flag turns back into a bool as value != 0.
std::optional<Double> FlagValue(bool on) { return on ? -1.0 : 0.0; }

std::optional<Double> Read(std::string_view text, SettingReading reading) {
    switch (reading) {
        case SettingReading::kNumberFlag: {
            const std::optional<Double> number = NumberIn(text);
            if (!number) return std::nullopt;
            return FlagValue(*number != 0);
        }
        case SettingReading::kWholeNumberFlag: {
            const std::optional<Double> number = NumberIn(text);
            if (!number) return std::nullopt;
            // Rounding comes first, so 0.5 becomes 0 and reads false, while 1.5 becomes 2 and
            // reads true; a value outside the 16-bit range, such as 40000, fails and falls back to
            // the default text.
            const Double whole = platform::RoundHalfEven(*number);
            if (whole < std::numeric_limits<Integer>::min() ||
                whole > std::numeric_limits<Integer>::max()) {
                return std::nullopt;
            }
            return FlagValue(whole != 0);
        }
        case SettingReading::kBoolean: {
            // The words are tried only for text that is not a number; they are trimmed and
            // compared without regard to case.
            if (const std::optional<Double> number = NumberIn(text)) return FlagValue(*number != 0);
            const std::string word = platform::Trim(text);
            if (platform::EqualsIgnoreCase(word, "True")) return FlagValue(true);
            if (platform::EqualsIgnoreCase(word, "False")) return FlagValue(false);
            return std::nullopt;
        }
        case SettingReading::kLeadingNumber:
            // This reading never fails, so its default text is used only when the key has no
            // stored text.
            return platform::CSng(platform::Val(text));
    }
    return std::nullopt;
}

template <typename T>
T SettingValue(std::string_view app, std::string_view key, std::string_view defaultText,
               SettingReading reading) {
    const std::string text = platform::GetSetting(app, kSection, key, defaultText);
    const Double value = ReadSettingText(text, defaultText, reading);
    if constexpr (std::is_same_v<T, bool>) {
        return value != 0;
    } else {
        return static_cast<T>(value);
    }
}

}  // namespace

Double ReadSettingText(std::string_view text, std::string_view defaultText,
                       SettingReading reading) {
    if (const std::optional<Double> value = Read(text, reading)) return *value;
    // When the default text fails too, the setting reads 0, which is false for a flag.
    return Read(defaultText, reading).value_or(0);
}

RenderSettings ReadRenderSettings() {
    RenderSettings settings;
#define GAUGERY_READ_RENDER_SETTING_(field, type, app, key, text, reading) \
    settings.field = SettingValue<type>(app, key, text, SettingReading::reading);
    GAUGERY_RENDER_SETTINGS(GAUGERY_READ_RENDER_SETTING_)
#undef GAUGERY_READ_RENDER_SETTING_
    return settings;
}

}  // namespace gaugery
