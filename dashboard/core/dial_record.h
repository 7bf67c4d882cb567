#pragma once
// One dial of the document. Every field is declared once, in the table
// below, with its type, the value a fresh dial gets (InitDial), the part of
// the dial's record in the dashboard file that holds it, and how it is
// written there. The struct, the reset, the comparison and the file's reader
// and writer are all generated from the table.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/runtime/checked_array.h"
#include "platform/runtime/types.h"

namespace dashboard {

using platform::Flag;
using platform::Integer;
using platform::Long;
using platform::Single;

// The signal symbol codes of a dial's last points, indexed 0 to 11. Entry i
// is the chart reader's symbol entry i + 1 and the display's indicator i + 1
// (see docs/dashboard-file.md).
inline constexpr std::size_t kDialSymbolSlots = 12;
using SymbolCodes = std::array<Integer, kDialSymbolSlots>;
// The code of an indicator that shows no symbol.
inline constexpr Integer kNoSymbol = 10;
// The symbol codes written on the dial's main symbol line; the rest, up to
// the dial's symbol count, follow one per line.
inline constexpr std::size_t kSymbolsOnFirstLine = 8;

// Target lines, indexed from 1; each entry is "value TAB colour TAB
// description", the value in the user's locale.
using TargetList = platform::CheckedArray<std::string>;
TargetList OneEmptyTarget();

// The part of a dial's record in the file that holds a field.
enum class DialLine {
    kNotStored,
    kFileName,
    kValuesSet,
    kTexts,
    kValues,
    kSymbols,
    kDirection,
    kSymbolCount,
    kLimitChecks,
    kNamePosition,
    kGType,
    kTargets,
    kShownValues,
    kLabel,
    kForcedSignificance,
    kForceReverse,
};

// How a field is written in the file.
namespace dial_codec {
struct NotStored {};
struct TextLine {};      // a whole line; a line break becomes a blank
struct Quoted {};        // a quoted list value; a line break becomes a blank
struct QuotedName {};    // a quoted list value; a line break becomes "_"
struct Number {};        // a list value
struct FlagItem {};      // a list value, -1 or 0
struct BooleanItem {};   // #TRUE# or #FALSE#
struct FirstSymbols {};  // the first eight symbol codes on one list line
struct Targets {};       // a count, then one line per non-empty entry
}  // namespace dial_codec

// What InitDial gives the fields whose fresh value depends on the dial.
struct DialResetContext {
    Integer group = 0;
    std::string fileName;  // already made relative to the dashboard's folder
    Integer slot = 0;
    Integer numberOfSymbols = 0;
    Long previousPositionMode = 0;  // the name position mode of the slot below
};

// A field that InitDial leaves as the slot held it.
struct KeepField {};
inline constexpr KeepField kKeep{};

// X(type, name, fresh value, line in the file, codec). Fresh values may use
// `reset`, the DialResetContext of the dial being made. Within one line the
// fields are written in table order.
#define DASHBOARD_DIAL_RECORD_FIELDS(X)                                                         \
    X(Integer, intGroup, reset.group, kNotStored, NotStored)                                    \
    X(std::string, strFileName, reset.fileName, kFileName, TextLine)                            \
    X(std::string, strDescriptiveDialText, std::string(), kTexts, Quoted)                       \
    X(Single, sngUCL, 0, kValues, Number)                                                       \
    X(std::string, strUCLText, std::string(), kShownValues, TextLine)                           \
    X(Single, sngLCL, 0, kValues, Number)                                                       \
    X(std::string, strLCLText, std::string(), kShownValues, TextLine)                           \
    X(Flag, blnUCLToBeChecked, platform::kTrue, kLimitChecks, FlagItem)                         \
    X(Flag, blnLCLToBeChecked, platform::kTrue, kLimitChecks, FlagItem)                         \
    X(Single, sngValueIndicator, 0, kValues, Number)                                            \
    X(std::string, strVText, std::string(), kShownValues, TextLine)                             \
    X(Flag, blnReversed, platform::kFalse, kValues, FlagItem)                                   \
    X(Flag, blnManualLimits, platform::kFalse, kShownValues, FlagItem)                          \
    X(SymbolCodes, intIndicatorSymbols, kKeep, kSymbols, FirstSymbols)                          \
    X(Integer, intNumberOfSymbols, reset.numberOfSymbols, kSymbolCount, Number)                 \
    X(Flag, blnChartValuesSet, platform::kFalse, kValuesSet, FlagItem)                          \
    X(std::string, strDialName, std::string(), kTexts, QuotedName)                              \
    X(Integer, intOrderInGroup, reset.slot, kNotStored, NotStored)                              \
    X(Flag, blnInUse, platform::kTrue, kNotStored, NotStored)                                   \
    X(Integer, intDecimalPlaces, 2, kTexts, Number)                                             \
    X(Long, lngLeftDownRightUpGoodBad, 1, kDirection, Number)                                   \
    X(Long, lngShortDescriptionPositionMode, reset.previousPositionMode, kNamePosition, Number) \
    X(Single, sngShortDescriptionXRelative, 0, kNamePosition, Number)                           \
    X(Single, sngShortDescriptionYRelative, 0, kNamePosition, Number)                           \
    X(Flag, blnShowShortDescriptionArrow, platform::kTrue, kNamePosition, FlagItem)             \
    X(Flag, blnShrink, platform::kFalse, kNamePosition, FlagItem)                               \
    X(Integer, intGType, 0, kGType, Number)                                                     \
    X(TargetList, vTargets, OneEmptyTarget(), kTargets, Targets)                                \
    X(std::string, strLabelForValue, std::string(), kLabel, TextLine)                           \
    X(Long, lngForceNonSigSignificance, 10, kForcedSignificance, Number)                        \
    X(Flag, blnForceReverse, platform::kFalse, kForceReverse, BooleanItem)

struct DialRecord {
#define DASHBOARD_DECLARE_DIAL_FIELD(type, name, fresh, line, codec) type name{};
    DASHBOARD_DIAL_RECORD_FIELDS(DASHBOARD_DECLARE_DIAL_FIELD)
#undef DASHBOARD_DECLARE_DIAL_FIELD

    bool operator==(const DialRecord&) const = default;
};

#define DASHBOARD_COUNT_DIAL_FIELD(...) +1
inline constexpr int kDialRecordFieldCount =
    0 DASHBOARD_DIAL_RECORD_FIELDS(DASHBOARD_COUNT_DIAL_FIELD);
#undef DASHBOARD_COUNT_DIAL_FIELD
// A field added to the table changes the file format: docs/dashboard-file.md
// and the expected files of the tests must follow.
static_assert(kDialRecordFieldCount == 31, "the dial record has 31 fields");

// Makes every field fresh as the table says.
void ResetDialRecord(DialRecord& record, const DialResetContext& reset);

// Calls visit(name, line, codec, field) for every field in table order; the
// codec is one of the dial_codec tags. For const and non-const records.
template <typename Record, typename Visitor>
void ForEachDialField(Record& record, Visitor&& visit) {
#define DASHBOARD_VISIT_DIAL_FIELD(type, name, fresh, line, codec) \
    visit(std::string_view(#name), DialLine::line, dial_codec::codec{}, record.name);
    DASHBOARD_DIAL_RECORD_FIELDS(DASHBOARD_VISIT_DIAL_FIELD)
#undef DASHBOARD_VISIT_DIAL_FIELD
}

// The parts of a dial's record in the file, in the order written. A part
// with a keyword is present only when the file's keyword line names it (the
// writer always writes it); a marker part begins with the line
// " keyword ".
struct DialRecordPart {
    DialLine line;
    std::string_view keyword;
    bool marker = false;
    bool linePerField = false;  // each list value on a line of its own
};

inline constexpr std::array<DialRecordPart, 15> kDialLines = {{
    {DialLine::kFileName, ""},
    {DialLine::kValuesSet, ""},  // followed by a reserved value, written 0
    {DialLine::kTexts, ""},
    {DialLine::kValues, ""},
    {DialLine::kSymbols, ""},
    {DialLine::kDirection, "leftrightgoodbad"},
    {DialLine::kSymbolCount, "numberofsymbols"},  // followed by the further symbol lines
    {DialLine::kLimitChecks, "ucllcltobechecked"},
    {DialLine::kNamePosition, "nameposition", false, true},
    {DialLine::kGType, "gtypeinfo"},
    {DialLine::kTargets, "targets"},
    {DialLine::kShownValues, "ucllclvtextandmanual", true},
    {DialLine::kLabel, "labelforvalue", true},
    {DialLine::kForcedSignificance, "forcenonsigsignificance", true},
    {DialLine::kForceReverse, "forcereverse", true},
}};

}  // namespace dashboard
