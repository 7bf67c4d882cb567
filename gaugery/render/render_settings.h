#pragma once
// The per-user settings the drawing reads, with their keys and defaults in one
// table. The main program's menus write them; the library only reads.
#include "gaugery/model/model_types.h"

namespace gaugery {

// How a setting's text is read:
// - kNumberFlag: a number, true when not 0;
// - kWholeNumberFlag: a 16-bit whole number (halves to even), true when not 0;
// - kBoolean: a number (true when not 0) or the words True and False;
// - kLeadingNumber: the leading decimal number of the text, 0 when there is
//   none, in single precision.
// A text that cannot be read that way takes the key's default, as every
// setting of the project does.
enum class SettingReading { kNumberFlag, kWholeNumberFlag, kBoolean, kLeadingNumber };

// X(field, type, application, key, default text, reading); all in the
// section "Defaults".
#define GAUGERY_RENDER_SETTINGS(X)                                                                \
    X(DrawCentralFaintLines, bool, "Vedivurev", "DrawCentralFaintLines", "-1", kNumberFlag)       \
    X(CurvedEdges, bool, "Vedivurev", "CurvedEdges", "-1", kBoolean)                              \
    X(UseSmoothLines, bool, "Vedivurev", "UseSmoothLines", "-1", kBoolean)                        \
    X(TextHeightReduceFactor, Single, "Vedivurev", "TextHeightReduceFactor", "0.9",               \
      kLeadingNumber)                                                                             \
    X(LinesToLimitsText, bool, "Vedivurev", "LinesToLimitsText", "-1", kWholeNumberFlag)          \
    X(DrawCentreLineDotted, bool, "Vedivurev", "DrawCentreLineDotted", "-1", kWholeNumberFlag)    \
    X(SingleEmptyTrianglesNotSignificant, bool, "VeruDIVA", "SingleEmptyTrianglesNotSignificant", \
      "-1", kBoolean)

// One reading of every drawing setting.
struct RenderSettings {
#define GAUGERY_RENDER_SETTING_FIELD_(field, type, app, key, text, reading) type field{};
    GAUGERY_RENDER_SETTINGS(GAUGERY_RENDER_SETTING_FIELD_)
#undef GAUGERY_RENDER_SETTING_FIELD_
};

// Reads them all from the settings store (which answers from memory).
RenderSettings ReadRenderSettings();

// One setting text read the way given; exposed for the tests of the readings.
Double ReadSettingText(std::string_view text, std::string_view defaultText, SettingReading reading);

}  // namespace gaugery
