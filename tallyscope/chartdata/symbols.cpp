/*
 * Turns the symbol pattern into per-point symbol codes, and writes a number with its decimal sign
 * shifted by editing its text. It also checks that each split with its own limits has two usable
 * points. Formatting goes in three steps: the value's text is parsed into a one-digit mantissa and
 * a decimal exponent, the shift moves the exponent and the mantissa is rounded, and Layout writes
 * plain or E notation. The locale's decimal sign is found once and passed through every step.
 */
#include "tallyscope/chartdata/symbols.h"

#include <cstdlib>

#include "platform/runtime/number_text.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"
#include "tallyscope/chartdata/chart_state.h"
#include "tallyscope/chartdata/point_arrays.h"
#include "tallyscope/chartdata/split_checks.h"

namespace tallyscope {

namespace {

using platform::InStr;
using platform::Left;
using platform::Len;
using platform::Mid;

// A number as a mantissa of one digit before the decimal sign and a decimal
// exponent.
struct Scientific {
    std::string mantissa;
    Long exponent = 0;
};

// Mantissa and exponent of the text of a whole number ("1500" -> 1.5, 3).
Scientific FromWholeNumber(const std::string& t, const std::string& sign) {
    // Trailing zeros are dropped, and a mantissa left as a digit plus the sign loses the sign.
    // "1500" becomes "1.500", then "1.5", exponent 3; "2000" ends as "2", exponent 3.
    const Long n = Len(t);
    if (n == 1) return {t, 0};
    std::string mantissa = Left(t, 1) + sign + Mid(t, 2);
    while (Len(mantissa) >= 3 && mantissa.back() == '0') mantissa.pop_back();
    if (Len(mantissa) == 2) mantissa = Left(t, 1);
    return {mantissa, n - 1};
}

// Mantissa and exponent of the text of a number below 1 (".00123" -> 1.23, -3).
Scientific FromFraction(const std::string& t, const std::string& sign) {
    // j skips the zeros after the leading sign, so the first nonzero digit sits at j. ".00123"
    // gives j = 4, mantissa "1.23" and exponent -3.
    Long j = 2;
    while (j <= Len(t) && t[static_cast<std::size_t>(j - 1)] == '0') ++j;
    std::string mantissa = Mid(t, j, 1);
    const std::string rest = Mid(t, j + 1);
    if (!rest.empty()) mantissa += sign + rest;
    return {mantissa, 1 - j};
}

Scientific FromNumberText(std::string t, const std::string& sign) {
    const Long e = InStr(t, "E");
    // Text already in E form keeps its mantissa and takes the exponent written after E.
    if (e > 0) return {Left(t, e - 1), platform::CLng(platform::Val(Mid(t, e + 1)))};
    Long p = InStr(t, sign);
    // A 0 before the sign, as in "0.5", is dropped so the text is read as the fraction ".5".
    if (p == 2 && Left(t, 1) == "0") {
        t = Mid(t, 2);
        p = 1;
    }
    if (p == 0) return FromWholeNumber(t, sign);
    if (p == 1) return FromFraction(t, sign);
    // For a sign inside the number, "123.45" has p = 4, which gives "1.2345" and exponent 2.
    return {Left(t, 1) + sign + Mid(t, 2, p - 2) + Mid(t, p + 1), p - 2};
}

// A fraction within 0.00001 of a whole number is rounded away.
void RoundMantissa(Scientific& s, const std::string& sign) {
    const std::string digit = Left(s.mantissa, 1);
    const Long at = InStr(s.mantissa, sign);
    // "2.999995" has fraction .999995 and becomes "3"; "9.999995" becomes "1" with the exponent
    // raised by one; "2.000001" becomes "2".
    const Double fraction = at > 0 ? platform::Val("." + Mid(s.mantissa, at + 1)) : 0;
    if (fraction > 0.99999) {
        const Long up = platform::CLng(platform::Val(digit)) + 1;
        if (up == 10) {
            s.mantissa = "1";
            s.exponent += 1;
        } else {
            s.mantissa = TrimStr(up);
        }
    } else if (fraction < 0.00001) {
        s.mantissa = digit;
    }
}

std::string Layout(const Scientific& s, const std::string& sign) {
    const std::string m = platform::Replace(s.mantissa, sign, "");
    const Long length = Len(m);
    const Long e = s.exponent;
    // Mantissa 1.5 (digits "15") with exponent 3 gives "1500", with exponent -3 gives "0.0015",
    // and digits "12345" with exponent 2 give "123.45". Exponent 0 falls through and returns the
    // mantissa unchanged.
    if ((e > 0 && e < 7) || (e < 0 && length - e < 9)) {
        if (e < 0) return "0" + sign + std::string(static_cast<std::size_t>(-e - 1), '0') + m;
        if (e >= length - 1) return m + std::string(static_cast<std::size_t>(e - length + 1), '0');
        return Left(m, e + 1) + sign + Mid(m, e + 2);
    }
    if (e != 0) return s.mantissa + "E" + platform::LTrim(platform::Str(e));
    return s.mantissa;
}

bool HasTwoUsablePoints(const WorkingChart& c, Long first, Long last) {
    int usable = 0;
    // Counting stops at two, so a long split is not scanned to its end.
    for (Long p = first; p <= last && usable < 2; ++p) {
        if (IsUsablePoint(c, p)) ++usable;
    }
    return usable >= 2;
}

}  // namespace

Integer SymbolCodeOfCharacter(unsigned char character) {
    Long code = character;
    // 'A' (65) stays 65, and 240 gives 110, then -10, then 10. 250 gives 120, then -20, then 20,
    // which lies in 13 to 32 and so becomes 1. A control character becomes 131, then 1.
    if (code < 32) code = 131;
    if (code > 130) {
        code -= 130;
        if (code > 100) code = 100 - code;
    }
    code = std::abs(code);
    if (code == 0 || (code >= 13 && code <= 32)) code = 1;
    return static_cast<Integer>(code);
}

void DecodeSymbolString(Integer intFirst, Integer intLast, Flag blnRestart) {
    WorkingChart& c = Chart();
    if (c.Symb.empty()) c.Symb = DefaultSymbolPattern();
    const Long length = Len(c.Symb);
    // With pattern "ab", base 0 and p = 3, the index is (3 % 2) + 1 = 2, giving "b". With
    // blnRestart set, the pattern starts afresh at intFirst.
    const Long base = IsTrue(blnRestart) ? intFirst : 0;
    for (Long p = intFirst; p <= intLast; ++p) {
        const std::string character = Mid(c.Symb, (p - base) % length + 1, 1);
        c.Symbol(p) = SymbolCodeOfCharacter(static_cast<unsigned char>(platform::Asc(character)));
    }
}

std::string FormatNumberDecimals(Single sngValue, Single sngShift) {
    // The locale's decimal sign is read from the text of 0.5.
    const std::string sign = InStr(platform::CStr(0.5), ",") > 0 ? "," : ".";
    std::string t = platform::LTrim(platform::CStr(sngValue));
    std::string minus;
    if (Left(t, 1) == "-") {
        minus = "-";
        t = Mid(t, 2);
    }
    // Zero has no nonzero digit to serve as a mantissa, so it is returned at once.
    if (t == "0") return "0";
    Scientific s = FromNumberText(t, sign);
    // The shift moves only the exponent: 1.5E3 shifted by 2 becomes 1.5E5, written "150000".
    s.exponent = platform::CLng(static_cast<Double>(s.exponent) + sngShift);
    RoundMantissa(s, sign);
    return minus + Layout(s, sign);
}

Flag DoAllSplitsHaveTwoPoints() {
    const WorkingChart& c = Chart();
    // A chart with no split has nothing to check and passes.
    if (c.SplitP < 1) return kTrue;
    for (Long s = 1; s <= c.SplitP; ++s) {
        if (!ComputesOwnValues(c, s)) continue;
        const Long first = c.Split(s - 1);
        // Split s runs from Split(s - 1) to one before Split(s); an empty range fails at once.
        const Long last = Long{c.Split(s)} - 1;
        if (last < first || !HasTwoUsablePoints(c, first, last)) return kFalse;
    }
    return kTrue;
}

}  // namespace tallyscope
