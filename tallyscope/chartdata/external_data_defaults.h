#pragma once
// Two services of the working chart for the import of external data: the
// symbol code of an imported symbol text, and the external-data settings of a
// fresh chart.
#include <string_view>

#include "platform/runtime/types.h"

namespace tallyscope {

// The symbol code named by an imported record's symbol text (taken exactly as
// given): 1 for an empty text or one beginning with "?"; the character code of
// the first character, unless it is "~"; after a "~": 126 for nothing or a
// second "~", the number itself when it is numeric and 1 to 12 (the caller
// rounds it; any other number gives 1), else the first of the words "box",
// "circ", "x", "+", "dia", "up", "down", "tri" found in the lower-cased text
// (the filled shape when it also holds "fil"), 1 when none is.
platform::Double SymbolCodeFromName(std::string_view strText);

// Gives the working chart the external-data settings of a new chart: every
// text empty, every number and switch 0 but the sort field (-1), and six
// defaults from the data wizard's settings. The advanced component's name is
// kept.
void SetZuriZarardDefaults();

}  // namespace tallyscope
