#pragma once
// The labels of the horizontal axis made from the chart's label definition:
// running numbers, working days or every day with dates, weekly dates,
// months, or a repeating list of texts, with single values left out through
// the chart's omission list.
#include <cstddef>
#include <string>

#include "platform/runtime/types.h"

namespace tallyscope {

// Label kinds (HAxLT).
namespace label_kind {
inline constexpr platform::Integer kNumbers = 0;
inline constexpr platform::Integer kWorkingDays = 1;
inline constexpr platform::Integer kEveryDay = 2;
inline constexpr platform::Integer kWeeks = 3;
inline constexpr platform::Integer kMonths = 4;
inline constexpr platform::Integer kTextList = 5;
}  // namespace label_kind

// The definition text of a wrapping number list (label kind 0 with "modulo")
// that holds the value its cycle runs from. A new definition's cycle runs from
// its start; once the list has been moved along, the start is the label the
// new first point has and the cycle's own first value is kept here, so the
// labels go on round the whole cycle. Numbers use only texts 1 to 4; text 10
// is read by no other label kind unless nine texts come before it, so the
// charting program and add-ons pass it on without showing it.
inline constexpr platform::Long kNumberCycleFromText = 10;

// The omission pairs given, in a text of `length` characters: cut, or filled
// with NUL characters. A NUL pair ends the list, so nothing after the pairs
// given counts as an entry (a blank pair would read as 16 extra steps at
// point 32).
std::string OmissionsText(std::string pairs, std::size_t length);

// One date in one of eight layouts: 0, 1, 4, 5 with the month's three-letter
// name and blanks between the parts, the others with the month's number and
// "/"; odd codes pad a one-digit day (and, for 3 and 7, month) with "0", the
// others with a blank; codes below 4 end with the year (one digit padded with
// "0").
std::string DateToText(platform::Integer intDay, platform::Integer intMonth,
                       platform::Integer intYear, platform::Integer intFormat);

// Steps the label definition (HAxLT, HAxlD, Omissions) from point 0 and writes
// the labels of points intFromPoint to GVMax into HAxL; with blnNextOnly set
// it writes only the label that follows GVMax, into NextHaxl. A text list
// whose first entry is empty empties its second entry; nothing else of the
// definition changes.
void MakeDateLabels(platform::Integer intFromPoint, platform::Flag blnNextOnly);

// Moves the label definition on by n points, as the label maker steps it:
// afterwards it describes the label the old point n had, so labels made from
// it equal the old labels from point n on. The omission list loses the
// entries passed and the rest count from the new point 0; it keeps its
// length, padded with NULs. A wrapping number list keeps the value its cycle
// runs from in text kNumberCycleFromText. Makes no label. A label kind
// outside 0 to 5 changes nothing.
void AdvanceLabelDefinition(platform::Long n);

}  // namespace tallyscope
