#pragma once
// The numeric types of the old runtime, and its 16-bit truth flags.
#include <cstdint>

namespace platform {

using Integer = std::int16_t;  // 16-bit whole number
using Long = std::int32_t;     // 32-bit whole number
using Single = float;          // every store rounds to single precision
using Double = double;

// Flags hold -1 (true) or 0 (false); code compares them with -1, so a flag is
// never a bool.
using Flag = Integer;
inline constexpr Flag kTrue = -1;
inline constexpr Flag kFalse = 0;

constexpr Flag ToFlag(bool value) { return value ? kTrue : kFalse; }
// A truth value received from outside: anything non-zero is true.
constexpr Flag NormaliseFlag(long long value) { return value != 0 ? kTrue : kFalse; }
constexpr bool IsTrue(Flag flag) { return flag != 0; }

}  // namespace platform
