#include "platform/runtime/numbers.h"

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

#include "platform/runtime/errors.h"
#include "platform/runtime/number_text.h"

namespace platform {

namespace {

[[noreturn]] void RaiseOverflow() { RaiseError(error_number::kOverflow); }

// Rounds half to even and checks the result against [low, high].
template <typename Whole>
Whole RoundToWhole(Double value) {
    const Double rounded = RoundHalfEven(value);
    if (!std::isfinite(rounded) || rounded < std::numeric_limits<Whole>::min() ||
        rounded > std::numeric_limits<Whole>::max()) {
        RaiseOverflow();
    }
    return static_cast<Whole>(rounded);
}

// Values from FLT_MAX up to (not including) the midpoint between FLT_MAX and
// the next power of two round to FLT_MAX; the midpoint itself rounds to even,
// which is infinity.
constexpr Double kSingleOverflowThreshold =
    static_cast<Double>(FLT_MAX) + 0x1p103;  // half a unit in the last place of FLT_MAX

}  // namespace

Integer CInt(Double value) { return RoundToWhole<Integer>(value); }

Long CLng(Double value) { return RoundToWhole<Long>(value); }

Single CSng(Double value) {
    if (!std::isfinite(value) || std::fabs(value) >= kSingleOverflowThreshold) RaiseOverflow();
    if (std::fabs(value) > FLT_MAX) return std::signbit(value) ? -FLT_MAX : FLT_MAX;
    return static_cast<Single>(value);
}

Double Int(Double value) { return std::floor(CheckFinite(value)); }

Double Fix(Double value) { return std::trunc(CheckFinite(value)); }

Long IntDiv(Double a, Double b) {
    const Long dividend = CLng(a);
    const Long divisor = CLng(b);
    if (divisor == 0) RaiseError(error_number::kDivisionByZero);
    if (dividend == std::numeric_limits<Long>::min() && divisor == -1) RaiseOverflow();
    return dividend / divisor;
}

Double Divide(Double a, Double b) {
    if (b == 0.0) RaiseError(error_number::kDivisionByZero);
    return CheckFinite(a / b);
}

Double Sqr(Double value) {
    if (value < 0.0) RaiseError(error_number::kInvalidProcedureCall);
    return std::sqrt(CheckFinite(value));
}

Single StoreSingle(Double value) { return CSng(value); }

Double CheckFinite(Double value) {
    if (!std::isfinite(value)) RaiseOverflow();
    return value;
}

Double PowerOfTen(int k) {
    const std::optional<Double> value = ParseNumber("1E" + std::to_string(k));
    if (!value) RaiseOverflow();
    return *value;
}

}  // namespace platform
