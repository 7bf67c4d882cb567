// The label kind and label definition of chart files that do not state them:
// derived from the first labels of the chart.
#include "platform/runtime/errors.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/text.h"
#include "tallyscope/chartdata/chart_file_format.h"
#include "tallyscope/chartdata/date_labels.h"

namespace tallyscope {

namespace {

using platform::InStr;
using platform::Str;

constexpr std::string_view kMonthNames = "JanFebMarAprMayJunJulAugSepOctNovDec";
constexpr std::string_view kDayNames = "MonTueWedThuFriSatSun";
constexpr std::string_view kWeekendNames = "SatSun";

// The label of point k; a chart without that point (an empty chart) has an
// empty label there.
std::string LabelOf(const WorkingChart& c, Long k) {
    return k <= c.HAxL.UBound() ? c.HAxL(k) : std::string();
}

// Whether the text stands at the start of one of the three-letter names (an
// empty text counts as found at the first).
bool IsNameStart(std::string_view names, std::string_view text) {
    return InStr(names, text) % 3 == 1;
}

// The number of a three-letter name: 1 for the first of the list.
Double NameNumber(std::string_view names, std::string_view word) {
    return (InStr(names, word) - 1) / 3.0 + 1;
}

void DefineNumbers(WorkingChart& c) {
    const std::string first = LabelOf(c, 0);
    c.HAxlD(1) = first;
    c.HAxlD(2) = Str(platform::Val(LabelOf(c, 1)) - platform::Val(first));
    c.HAxlD(3).clear();
}

void DefineDays(WorkingChart& c) {
    c.HAxlD(1) = Str(NameNumber(kDayNames, LabelOf(c, 0)));
    c.HAxlD(2).clear();
    c.HAxlD(7).clear();
}

// "12 Mar 2004": day, month number, year.
void DefineDayMonthYear(WorkingChart& c) {
    const std::string first = LabelOf(c, 0);
    const Long blank1 = InStr(first, " ");
    const Long blank2 = blank1 == 0 ? 0 : InStr(blank1 + 1, first, " ");
    if (blank2 == 0) platform::RaiseError(platform::error_number::kInvalidProcedureCall);
    c.HAxlD(1) = platform::Left(first, blank1 - 1);
    const std::string month = platform::Mid(first, blank1 + 1, blank2 - blank1 - 1);
    c.HAxlD(2) = Str(NameNumber(kMonthNames, month));
    c.HAxlD(3) = platform::Mid(first, blank2 + 1);
    c.HAxlD(4).clear();
}

// "Mar" or "Mar 2004": the month number, and the rest with its blank.
void DefineMonths(WorkingChart& c) {
    const std::string first = LabelOf(c, 0);
    const Long blank = InStr(first, " ");
    const std::string word = blank == 0 ? first : platform::Left(first, blank - 1);
    c.HAxlD(2) = blank == 0 ? std::string() : platform::Mid(first, blank);
    c.HAxlD(1) = Str(NameNumber(kMonthNames, word));
}

}  // namespace

void DeriveLabelKind(WorkingChart& c) {
    if (c.HAxLT == label_kind::kNumbers) return;
    const std::string first = LabelOf(c, 0);
    c.HAxLT = label_kind::kTextList;
    if (IsNameStart(kMonthNames, first)) c.HAxLT = label_kind::kMonths;
    if (!IsNameStart(kDayNames, first)) return;
    c.HAxLT = label_kind::kWorkingDays;
    for (Long k = 0; k <= c.GVMax; ++k) {
        if (IsNameStart(kWeekendNames, LabelOf(c, k))) {
            c.HAxLT = label_kind::kEveryDay;
            return;
        }
    }
}

void DeriveLabelDefinition(WorkingChart& c) {
    c.HAxLNew = 0;
    switch (c.HAxLT) {
        case label_kind::kNumbers:
            DefineNumbers(c);
            break;
        case label_kind::kWorkingDays:
        case label_kind::kEveryDay:
            DefineDays(c);
            break;
        case label_kind::kWeeks:
            DefineDayMonthYear(c);
            break;
        case label_kind::kMonths:
            DefineMonths(c);
            break;
        case label_kind::kTextList:
            c.HAxlD(1).clear();
            break;
        default:
            break;
    }
}

}  // namespace tallyscope
