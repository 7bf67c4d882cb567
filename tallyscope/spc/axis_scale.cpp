#include "tallyscope/spc/axis_scale.h"

#include <cmath>

#include "platform/runtime/errors.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"
#include "tallyscope/chartdata/chart_state.h"

namespace tallyscope {

namespace {

using platform::Double;
using platform::Int;
using platform::StoreSingle;

// A step is a whole number of tenths of the unit's power of ten.
constexpr Single kFirstStep = -10;
constexpr Single kFirstUnitExponent = -1.5f;
constexpr Double kWholeTolerance = 0.000001;

// The logarithm of a number that is not positive raises error 5, as it did.
Double Log10(Double x) {
    if (!(x > 0)) platform::RaiseError(platform::error_number::kInvalidProcedureCall);
    return std::log(x) / std::log(10.0);
}

bool HasFraction(Single x) { return StoreSingle(Double{x} - Int(x)) > kWholeTolerance; }

void CheckWantedEnds(Single bottom, Single top) {
    if (std::isfinite(bottom) && std::isfinite(top) && bottom <= top) return;
    platform::RaiseError(platform::error_number::kInvalidProcedureCall, "Tallyscope",
                         "The vertical axis has an end that is not a number, or its bottom lies "
                         "above its top.");
}

// Equal ends are spread one power of ten either way (not below 0 for a value
// that is not negative).
void SpreadEqualEnds(Single& top, Single& bottom) {
    if (top != bottom) return;
    const Single v = top;
    const Double p = v == 0 ? 1 : Int(Log10(std::fabs(v)));
    const Double spread = std::pow(10.0, p);
    top = StoreSingle(v + spread);
    bottom = StoreSingle(v - spread);
    if (v >= 0 && bottom < 0) bottom = 0;
}

struct Axis {
    Single& top;
    Single& bottom;
    Single& exponent;
    Single& unit;
    bool topAuto;     // the flag is not 0
    bool bottomAuto;  // the flag is not 0
    bool onlyTopMoves;
    bool onlyBottomMoves;
};

// The step for a range of q units (1 <= q < 10): q rounded up to a half or a
// whole unit, in tenths; fractions within 0.01 of a half or a whole count as
// one.
Single StepOf(Single q) {
    Single step = StoreSingle(Int(q) * 10);
    Single frac = StoreSingle(Double{q} - Int(q));
    if (std::fabs(Double{frac} - 0.5) < 0.01) frac = 0.5f;
    if (std::fabs(frac) < 0.01f) frac = 0;
    if (StoreSingle(std::fabs(1 - Double{frac})) < 0.01f) {
        step = StoreSingle(step + 10.0);
        frac = 0;
    }
    if (frac > 0) step = StoreSingle(step + (frac <= 0.5f ? 5.0 : 10.0));
    return step;
}

// The rounding interval in units for the step, with the unit's exponent
// lowered for the steps of 10 to 55.
Single IntervalFor(Single step, Single& unitExponent) {
    if (step >= 60) return 1;
    unitExponent = StoreSingle(unitExponent - 1.0);
    return step == 10 ? 1 : 5;
}

void RoundEnds(Axis& a, Single t) {
    const Single top0 = a.top;
    const Single bottom0 = a.bottom;
    if (a.topAuto) {
        const Single x = StoreSingle(Double{a.top} / t);
        if (HasFraction(x)) a.top = StoreSingle((Int(x) + 1) * t);
    }
    if (a.bottomAuto) {
        const Single x = StoreSingle(Double{a.bottom} / t);
        if (HasFraction(x)) a.bottom = StoreSingle(Int(x) * t);
    }
    if (a.onlyTopMoves) {
        const Single x = StoreSingle((Double{top0} - a.bottom) / t);
        a.top = HasFraction(x) ? StoreSingle((Int(x) + 1) * t + a.bottom) : top0;
    }
    if (a.onlyBottomMoves) {
        const Single x = StoreSingle((Double{a.top} - bottom0) / t);
        a.bottom = HasFraction(x) ? StoreSingle(a.top - (Int(x) + 1) * t) : bottom0;
    }
}

// One pass: the step of the range, and each automatic end moved out to it.
void ScalePass(Axis& a, Single& step) {
    const Single range = StoreSingle(Double{a.top} - a.bottom);
    a.unit = StoreSingle(Int(Log10(range)));
    step = StepOf(StoreSingle(Double{range} / TenToThe(a.unit)));
    if (step == 65 || step == 75 || step == 85) step = StoreSingle(step + 5.0);
    if (step > 90) {
        step = 10;
        a.unit = StoreSingle(a.unit + 1.0);
    }
    const Single t = IntervalFor(step, a.unit);
    const Single u = TenToThe(a.unit);
    a.top = StoreSingle(Double{a.top} / u);
    a.bottom = StoreSingle(Double{a.bottom} / u);
    RoundEnds(a, t);
    a.top = StoreSingle(Double{a.top} * u);
    a.bottom = StoreSingle(Double{a.bottom} * u);
}

void ScaleToExponent(Axis& a, Single top, Single bottom) {
    SplitMantissaExponent(top, a.top, a.exponent);
    Single e = 0;
    SplitMantissaExponent(bottom, a.bottom, e);
    if (a.exponent > e) {
        a.top = StoreSingle(Double{a.top} * TenToThe(StoreSingle(Double{a.exponent} - e)));
        a.exponent = e;
    } else if (a.exponent < e) {
        a.bottom = StoreSingle(Double{a.bottom} * TenToThe(StoreSingle(Double{e} - a.exponent)));
    }
}

// Both ends as mantissas at the smaller of their two exponents. Ends whose
// powers of ten lie further apart than a Single reaches (1 and 1E-38) make
// the larger mantissa overflow: the error then says so, with the ends, so
// that the user can find the point that does not fit.
void ToCommonExponent(Axis& a, Single top, Single bottom) {
    try {
        ScaleToExponent(a, top, bottom);
    } catch (const platform::RuntimeError& error) {
        if (error.Number() != platform::error_number::kOverflow) throw;
        platform::RaiseError(platform::error_number::kOverflow, "Tallyscope",
                             "The chart's values lie too far apart for its value scale, which "
                             "would run from " +
                                 platform::CStr(bottom) + " to " + platform::CStr(top) + ".");
    }
}

struct Divisions {
    Single rstp, rtim, rtim1;
    bool lowerUnit;
};

Divisions DivisionsFor(Single step) {
    if (step == 10) return {5, 20, 2, true};
    if (step >= 60) return {5, StoreSingle(step / 5.0), 2, true};
    return {1, step, 5, false};
}

}  // namespace

Single TenToThe(Single k) { return StoreSingle(platform::PowerOfTen(platform::CLng(k))); }

void SplitMantissaExponent(Single value, Single& mantissa, Single& exponent) {
    using platform::InStr;
    using platform::Len;
    std::string s = platform::LTrim(platform::Str(value));
    std::string sign;
    if (!s.empty() && s.front() == '-') {
        sign = "-";
        s.erase(0, 1);
    }
    Long e = InStr(s, "D");
    if (e == 0) e = InStr(s, "E");
    const Long end = e > 0 ? e : Len(s) + 1;
    Long d = InStr(s, ".");
    std::string digits;
    if (d == 0) {
        digits = platform::Left(s, end - 1);
        d = Len(digits) + 1;
    } else {
        digits = platform::Left(s, d - 1) + platform::Mid(s, d + 1, end - d - 1);
    }
    Single power = static_cast<Single>(d - Len(digits) - 3);
    mantissa = StoreSingle(platform::Val(sign + digits) * 100);
    if (e > 0) power = StoreSingle(power + platform::Val(platform::Mid(s, e + 1)));
    exponent = power;
}

void CalculateAxisScale() {
    WorkingChart& c = Chart();
    const Long g = c.intGraph;
    Single top = c.Ulim(g);
    Single bottom = c.Llim(g);
    CheckWantedEnds(bottom, top);
    SpreadEqualEnds(top, bottom);
    Axis a{c.Ulim(g),
           c.Llim(g),
           c.pt(g),
           c.Pr(g),
           c.blnULimAuto(g) != 0,
           c.blnLLimAuto(g) != 0,
           c.blnLLimAuto(g) == kFalse && c.blnULimAuto(g) == kTrue,
           c.blnLLimAuto(g) == kTrue && c.blnULimAuto(g) == kFalse};
    a.unit = kFirstUnitExponent;
    ToCommonExponent(a, top, bottom);
    Single step = kFirstStep;
    for (int pass = 0; pass < kMaxScalePasses; ++pass) {
        const Single oldTop = a.top, oldBottom = a.bottom, oldStep = step, oldUnit = a.unit;
        ScalePass(a, step);
        if (a.top == oldTop && a.bottom == oldBottom && step == oldStep && a.unit == oldUnit) break;
    }
    const Divisions d = DivisionsFor(step);
    c.Rstp(g) = d.rstp;
    c.Rtim(g) = d.rtim;
    c.Rtim1(g) = d.rtim1;
    if (d.lowerUnit) a.unit = StoreSingle(a.unit - 1.0);
    a.unit = TenToThe(a.unit);
}

}  // namespace tallyscope
