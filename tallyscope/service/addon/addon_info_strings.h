#pragma once
// The add-ons' own information strings that a chart keeps: strDLLInfoString,
// 30 entries (1 To 30), each empty (free) or the add-on's name, a TAB and the
// add-on's information string. The information string is the add-on's
// business; readers take its fields one at a time with Inp.
#include <string>
#include <string_view>

#include "platform/runtime/types.h"

namespace tallyscope {

// The working chart's entry of add-on strAddOnName: the first entry holding a
// TAB whose text before the first TAB, trimmed and upper-cased, is the name
// trimmed and upper-cased. 0 when there is none.
platform::Integer FindAddOnInfoEntry(std::string_view strAddOnName);

// The information string of that entry (the text after its first TAB), or ""
// when the add-on has none.
std::string AddOnInfoString(std::string_view strAddOnName);

// The first free entry, or 0 when all 30 are used.
platform::Integer FirstFreeAddOnInfoEntry();

}  // namespace tallyscope
