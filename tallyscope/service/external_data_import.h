#pragma once
// Taking new records from the data wizard (an outside component, created by
// its registered name followed by ".clsData") into the working chart: their
// values and flags, question answers, comments, log numbers, symbols and
// labels, and how far the source has been read. A chart that would overflow
// is moved along so the newest records fit.
#include <optional>
#include <string>

#include "platform/components/variant.h"
#include "platform/runtime/types.h"

namespace tallyscope {

// The data component's name: the chart's own when it asks for advanced
// handling, else the Kelvane setting "StartUp", "ZuriZarardDLL".
std::string DataWizardComponentName();

// Imports the records that follow strStartIndex (lngStartOffset records
// already taken, for record numbers), the first at chart position
// lngFirstPosition. lngChartError afterwards: 0 records placed; 3021 no new
// data, or the component could not be created (with a message); -1 cancelled
// in the component, a result without the columns the settings ask for, or a
// size the chart refused (with a message); another number, a run-time error
// while the chart was moved along. On every failure after the settings were
// read back the chart is as it was before the move. The settings the
// component hands back stay whether records follow or not. IsAddOnCallRunning
// is True while the component is in use.
void GetExternalData(platform::Long lngFirstPosition, const std::string& strStartIndex,
                     platform::Long lngStartOffset);

// A value's text up to its first inner blank, keeping only the characters
// "0123456789,.Ee-+()": 12.5 kg gives 12.5, (3) gives (3), abc gives "",
// Null gives "".
std::string KeepNumberCharacters(const platform::Variant& value);

// A kept value text read in the user's number format (the locale's decimal
// sign and thousands separator; "(3)" is -3), or nothing when it is not a
// number or a Single cannot hold it.
std::optional<platform::Single> ReadValueText(const std::string& text);

// Whether a question field counts as answered: anything but Null, Empty,
// False, a number equal to 0, or (trimmed, any case) "", "n", "no", "false".
bool IsAnswered(const platform::Variant& field);

}  // namespace tallyscope
