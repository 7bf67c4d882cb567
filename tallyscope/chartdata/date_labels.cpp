/*
 * Turns the chart's horizontal-axis label definition into label texts. LabelSequence takes the
 * label kind from HAxLT and its parameters from HAxlD and gives one label per Advance, while
 * OmissionCursor reads the Omissions pairs and says how many sequence values each point uses.
 * MakeDateLabels replays both from point 0 to fill HAxL or NextHaxl; AdvanceLabelDefinition
 * replays them for n points, writes the reached state back into HAxlD and rebases Omissions so the
 * old point n becomes point 0.
 */
#include "tallyscope/chartdata/date_labels.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "platform/runtime/errors.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"
#include "tallyscope/chartdata/chart_state.h"

namespace tallyscope {

namespace {

using platform::CInt;
using platform::LTrim;
using platform::Mid;
using platform::StoreSingle;

constexpr std::string_view kMonthNames = "JanFebMarAprMayJunJulAugSepOctNovDec";
constexpr std::string_view kDayNames = "MonTueWedThuFriSatSun";
constexpr Long kMaxOmissionEntries = 50;

// The three-letter name at that 1-based place; error 5 below 1, empty beyond.
std::string ThreeLetterName(std::string_view names, Long place) {
    return Mid(names, 3 * place - 2, 3);
}

std::string NumberText(Long value) { return LTrim(platform::Str(value)); }

// Only a one-character number is padded: 7 with "0" gives "07", while 12 and -5 stay as they are.
std::string PaddedNumber(Long value, const char* pad) {
    const std::string text = NumberText(value);
    return platform::Len(text) == 1 ? pad + text : text;
}

// A 16-bit sum, overflowing as the 16-bit arithmetic did.
Integer Plus(Integer value, Long step) { return CInt(static_cast<Double>(value) + step); }

Integer NextYear(Integer year) {
    const Integer next = Plus(year, 1);
    return next == 100 ? Integer{0} : next;  // two-digit years run 99, 0, 1
}

Integer MonthLength(Integer month, Integer year) {
    switch (month) {
        case 4:
        case 6:
        case 9:
        case 11:
            return 30;
        case 2: {
            // With two-digit years, year 0 counts as a leap year, since 0 is divisible by 400.
            const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
            return leap ? 29 : 28;
        }
        default:
            return 31;
    }
}

Integer ReadInteger(const std::string& text) { return CInt(platform::Val(text)); }
Single ReadSingle(const std::string& text) { return StoreSingle(platform::Val(text)); }

// The value a wrapping number list's cycle runs from: the number a move along
// kept in its text, else the start. Only a plain number counts there, so a
// text left from another label kind changes nothing.
Single CycleFrom(const std::string& text, Single start) {
    // Example: with start 1, a kept text "7" gives 7, while a text that is not a number gives 1.
    const std::optional<Double> kept = platform::ParseNumber(text);
    return kept ? StoreSingle(*kept) : start;
}

// Walks the omission list: how many sequence values each point takes.
class OmissionCursor {
  public:
    explicit OmissionCursor(const std::string& omissions) : text_(omissions) {}

    // Each pair holds point + 512 * extra steps. Example: a pair of 1029 (point 5, 2 extra) makes
    // point 5 take 3 values; every other point takes 1.
    Long StepsFor(Long point) {
        if (ended_) return 1;
        const std::size_t at = static_cast<std::size_t>(2 * entry_);
        if (entry_ >= kMaxOmissionEntries || at + 2 > text_.size()) {
            ended_ = true;
            return 1;
        }
        const Long value = EntryValue(at);
        if (value == 0) {
            ended_ = true;
            return 1;
        }
        // A pair that does not match this point is kept for later points, so pairs must come in
        // point order: a pair for an earlier point holds back all that follow it.
        if (value % 512 != point) return 1;
        ++entry_;
        return value / 512 + 1;
    }

    // The list from the cursor on, every point number lowered by n, padded
    // with NULs to the list's own length (at least one pair). A pair whose
    // point lies before n could never be reached again, nor any pair after
    // it, so the list ends there. A pair that lands on point 0 without extra
    // steps changes no label and would read as the list's end: it goes.
    std::string RebasedBy(Long n) const {
        std::string rebased;
        for (Long entry = entry_; !ended_ && entry < kMaxOmissionEntries; ++entry) {
            const std::size_t at = static_cast<std::size_t>(2 * entry);
            if (at + 2 > text_.size()) break;
            const Long value = EntryValue(at);
            // Example with n 5: pair 1029 becomes 1024, point 0 with 2 extra; pair 5 becomes 0 and
            // is dropped; pair 3 ends the list.
            if (value == 0 || value % 512 < n) break;
            const Long code = value - n;
            if (code == 0) continue;
            rebased += static_cast<char>(code / 256);
            rebased += static_cast<char>(code % 256);
        }
        return OmissionsText(std::move(rebased), std::max<std::size_t>(text_.size(), 2));
    }

  private:
    // Two characters as one 16-bit value; a first character of 128 or more
    // overflows it.
    Long EntryValue(std::size_t at) const {
        const Long value =
            256 * static_cast<unsigned char>(text_[at]) + static_cast<unsigned char>(text_[at + 1]);
        return CInt(value);
    }

    // Holds a reference, so the omissions text must outlive the cursor.
    const std::string& text_;
    Long entry_ = 0;
    bool ended_ = false;
};

// The label definition as a sequence of label texts.
class LabelSequence {
  public:
    explicit LabelSequence(WorkingChart& chart) : kind_(chart.HAxLT) {
        // For days, d(1) is the weekday, d(2) the options, d(3) to d(6) the date and d(7) "sat"
        // for a six-day week; weeks use d(1) to d(4) as day, month, year and layout.
        const auto& d = chart.HAxlD;
        switch (kind_) {
            case label_kind::kNumbers:
                SetUpNumbers(d);
                break;
            case label_kind::kWorkingDays:
            case label_kind::kEveryDay:
                SetUpDays(d);
                break;
            case label_kind::kWeeks:
                SetUpDate(d(1), d(2), d(3), d(4));
                break;
            case label_kind::kMonths:
                SetUpMonths(d);
                break;
            case label_kind::kTextList:
                SetUpTextList(chart.HAxlD);
                break;
            default:
                break;
        }
    }

    std::string Advance() {
        switch (kind_) {
            case label_kind::kNumbers:
                return NextNumber();
            case label_kind::kWorkingDays:
            case label_kind::kEveryDay:
                return NextDay();
            case label_kind::kWeeks:
                return NextWeek();
            case label_kind::kMonths:
                return NextMonth();
            case label_kind::kTextList:
                return NextText();
            default:
                return {};
        }
    }

    // Writes the state reached back into the definition texts, so that the
    // definition describes the label Advance would give next.
    void WriteBack(CheckedArray<std::string>& d) const {
        switch (kind_) {
            case label_kind::kNumbers:
                // d(1) becomes the value at count_, the next one Advance would give. Example:
                // start 1 and step 2 after three advances give 7.
                d(1) = LTrim(platform::Str(NumberAt(count_)));
                // The cycle start is written to its own text so that the moved start still wraps
                // in the same cycle.
                if (modulo_) d(kNumberCycleFromText) = LTrim(platform::Str(cycleFrom_));
                break;
            case label_kind::kWorkingDays:
            case label_kind::kEveryDay:
                d(1) = NumberText(weekday_);
                if (options_ & 2) WriteDate(d, 3, true);
                break;
            case label_kind::kWeeks:
                WriteDate(d, 1, false);
                break;
            case label_kind::kMonths:
                d(1) = NumberText(month_);
                if (yearUsed_) d(2) = NumberText(year_);
                break;
            case label_kind::kTextList:
                // Example: the list A, B, C after four advances has count_ 1 and becomes B, C, A.
                std::rotate(&d(1), &d(1) + count_, &d(1) + listLength_);
                break;
            default:
                break;
        }
    }

  private:
    void WriteDate(CheckedArray<std::string>& d, Long first, bool withLayout) const {
        d(first) = NumberText(day_);
        d(first + 1) = NumberText(month_);
        d(first + 2) = NumberText(year_);
        if (withLayout) d(first + 3) = NumberText(layout_);
    }

    void SetUpNumbers(const CheckedArray<std::string>& d) {
        start_ = ReadSingle(d(1));
        step_ = ReadSingle(d(2));
        modulo_ = d(3) == "modulo";
        if (modulo_) {
            end_ = ReadSingle(d(4));
            cycleFrom_ = CycleFrom(d(kNumberCycleFromText), start_);
        }
    }

    void SetUpDays(const CheckedArray<std::string>& d) {
        weekday_ = ReadInteger(d(1));
        // Bit 1 of the options adds the day name, bit 2 the date; a blank option text gives 1, the
        // day name only.
        options_ = platform::Trim(d(2)).empty() ? Integer{1} : ReadInteger(d(2));
        weekLength_ = kind_ == label_kind::kWorkingDays ? 5 : 7;
        if (d(7) == "sat") weekLength_ = 6;
        if (options_ & 2) SetUpDate(d(3), d(4), d(5), d(6));
    }

    void SetUpDate(const std::string& day, const std::string& month, const std::string& year,
                   const std::string& layout) {
        day_ = ReadInteger(day);
        month_ = ReadInteger(month);
        year_ = ReadInteger(year);
        layout_ = ReadInteger(layout);
    }

    void SetUpMonths(const CheckedArray<std::string>& d) {
        month_ = static_cast<Integer>((ReadInteger(d(1)) - 1) % 12 + 1);
        const std::string year = platform::Trim(d(2));
        yearUsed_ = !year.empty();
        if (yearUsed_) year_ = ReadInteger(year);
    }

    void SetUpTextList(CheckedArray<std::string>& d) {
        texts_ = &d;
        while (listLength_ < kLabelParameters && !d(listLength_ + 1).empty()) ++listLength_;
        // An empty first text makes a one-entry list of one empty label, which keeps listLength_
        // above 0 for the modulo in NextText.
        if (d(1).empty()) {
            d(2).clear();
            listLength_ = 1;
        }
    }

    // The value of label step `count` of a numbers definition. A wrapping
    // list runs round the cycle from cycleFrom_ to the top, entering it at
    // the start; a new definition's cycle begins at its start.
    Single NumberAt(Long count) const {
        const Double product = static_cast<Double>(StoreSingle(count * static_cast<Double>(step_)));
        if (!modulo_) return StoreSingle(start_ + product);
        const Long cycle = platform::CLng(StoreSingle(StoreSingle(end_ - cycleFrom_) + 1.0));
        if (cycle == 0) platform::RaiseError(platform::error_number::kDivisionByZero);
        const std::int64_t entered = platform::CLng(StoreSingle(start_ - cycleFrom_));
        const std::int64_t place = (entered + platform::CLng(product)) % cycle;
        return StoreSingle(cycleFrom_ + static_cast<Double>(place));
    }

    std::string NextNumber() { return LTrim(platform::Str(NumberAt(count_++))); }

    std::string NextDay() {
        std::string text;
        if (options_ & 1) text = ThreeLetterName(kDayNames, weekday_) + " ";
        if (options_ & 2) text += DateToText(day_, month_, year_, layout_);
        day_ = Plus(day_, 1);
        weekday_ = Plus(weekday_, 1);
        if (weekday_ > weekLength_) {
            weekday_ = 1;
            // Example: a five-day week from Friday the 10th moves to Monday the 13th: one day,
            // then two more.
            if (weekLength_ == 5) day_ = Plus(day_, 2);
            if (weekLength_ == 6) day_ = Plus(day_, 1);
        }
        CarryMonthEnd();
        return text;
    }

    std::string NextWeek() {
        std::string text = DateToText(day_, month_, year_, layout_);
        day_ = Plus(day_, 7);
        CarryMonthEnd();
        return text;
    }

    // Example: December with year 99 gives "Dec 99", then January of year 0 gives "Jan 00".
    std::string NextMonth() {
        std::string text = ThreeLetterName(kMonthNames, month_);
        if (yearUsed_) text += " " + PaddedNumber(year_, "0");
        month_ = Plus(month_, 1);
        if (month_ > 12) {
            month_ = 1;
            if (yearUsed_) year_ = NextYear(year_);
        }
        return text;
    }

    std::string NextText() {
        std::string text = (*texts_)(count_ + 1);
        count_ = (count_ + 1) % listLength_;
        return text;
    }

    // A month outside 1 to 12 keeps the length last computed.
    void CarryMonthEnd() {
        if (month_ >= 1 && month_ <= 12) monthLength_ = MonthLength(month_, year_);
        if (day_ <= monthLength_) return;
        // Example: day 32 in January, length 31, becomes day 1 of February; December rolls into
        // January of the next year.
        day_ = Plus(day_, -monthLength_);
        month_ = Plus(month_, 1);
        if (month_ > 12) {
            month_ = 1;
            year_ = NextYear(year_);
        }
    }

    Integer kind_;
    Long count_ = 0;
    // Numbers.
    Single start_ = 0, step_ = 0, end_ = 0, cycleFrom_ = 0;
    bool modulo_ = false;
    // Days, weeks and months.
    Integer weekday_ = 0, options_ = 0, weekLength_ = 7;
    Integer day_ = 0, month_ = 0, year_ = 0, layout_ = 0, monthLength_ = 0;
    bool yearUsed_ = false;
    // Text list.
    const CheckedArray<std::string>* texts_ = nullptr;
    Long listLength_ = 0;
};

}  // namespace

// Cuts or pads the pairs with NULs to exactly length characters. Example: two pair characters
// padded to 4 gain two NULs, which read as the zero pair that ends the list.
std::string OmissionsText(std::string pairs, std::size_t length) {
    pairs.resize(length, '\0');
    return pairs;
}

std::string DateToText(Integer intDay, Integer intMonth, Integer intYear, Integer intFormat) {
    // Odd formats zero-pad the day; formats 0, 1, 4 and 5 use month names with spaces, the others
    // numbers with slashes, zero-padded for 3 and 7; only formats below 4 add the year. Example:
    // day 5, month 3, year 7 gives "05 Mar 07" in format 1 and " 5/ 3/07" in format 2.
    const bool odd = intFormat % 2 != 0;
    const std::string day = PaddedNumber(intDay, odd ? "0" : " ");
    const bool monthName = intFormat == 0 || intFormat == 1 || intFormat == 4 || intFormat == 5;
    const std::string separator = monthName ? " " : "/";
    const std::string month =
        monthName ? ThreeLetterName(kMonthNames, intMonth)
                  : PaddedNumber(intMonth, intFormat == 3 || intFormat == 7 ? "0" : " ");
    std::string text = day + separator + month;
    if (intFormat < 4) text += separator + PaddedNumber(intYear, "0");
    return text;
}

void MakeDateLabels(Integer intFromPoint, Flag blnNextOnly) {
    WorkingChart& c = Chart();
    const bool nextOnly = IsTrue(blnNextOnly);
    // For full labels, a start past the last point writes nothing.
    if (!nextOnly && intFromPoint > c.GVMax) return;
    LabelSequence sequence(c);
    OmissionCursor omissions(c.Omissions);
    // Replay always starts at point 0 so that the sequence and omissions stay in step; labels
    // before intFromPoint are made but not stored. With blnNextOnly the loop runs one point past
    // GVMax and keeps only that label, in NextHaxl.
    const Long lastPoint = Long{c.GVMax} + (nextOnly ? 1 : 0);
    for (Long p = 0; p <= lastPoint; ++p) {
        std::string label;
        // A point with extra steps shows the last of its values. Example: 3 steps use three values
        // and show the third.
        for (Long steps = omissions.StepsFor(p); steps > 0; --steps) label = sequence.Advance();
        if (nextOnly) {
            if (p == lastPoint) c.NextHaxl = std::move(label);
        } else if (p >= intFromPoint) {
            c.HAxL(p) = std::move(label);
        }
    }
}

void AdvanceLabelDefinition(Long n) {
    WorkingChart& c = Chart();
    // Kinds outside kNumbers to kTextList leave the definition and omissions as they are.
    if (c.HAxLT < label_kind::kNumbers || c.HAxLT > label_kind::kTextList) return;
    LabelSequence sequence(c);
    OmissionCursor omissions(c.Omissions);
    for (Long p = 0; p < n; ++p) {
        for (Long steps = omissions.StepsFor(p); steps > 0; --steps) sequence.Advance();
    }
    sequence.WriteBack(c.HAxlD);
    // RebasedBy builds a new string from the cursor's view of c.Omissions before the assignment
    // replaces it.
    c.Omissions = omissions.RebasedBy(n);
}

}  // namespace tallyscope
