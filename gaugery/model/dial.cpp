/*
 * Implements the dial's behaviour beyond plain storage: a row of owned indicator objects addressed
 * by position 1 to count, indicator symbol sizes derived from the width, a target collection
 * created on demand with a weak link back to the dial, and a hit test on the fitted name. SetWidth
 * reads IndicatorCount when it runs, so a later count change leaves the sizes as that width made
 * them. SetIndicator copies values into the dial's own object, so indicators handed out earlier by
 * Indicator keep reflecting the dial's state.
 */
#include "gaugery/model/dial.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "gaugery/model/model_errors.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/numbers.h"

namespace gaugery {

namespace {

// Each slot gets its own fresh indicator, so no two positions share an object; a count of 0 gives
// an empty vector.
std::vector<std::shared_ptr<clsIndicator>> NewIndicators(std::size_t count) {
    std::vector<std::shared_ptr<clsIndicator>> indicators(count);
    for (auto& indicator : indicators) indicator = std::make_shared<clsIndicator>();
    return indicators;
}

// Closed range: both ends count as inside.
bool Within(std::int64_t value, std::int64_t low, std::int64_t high) {
    return low <= value && value <= high;
}

}  // namespace

clsDial::clsDial() : indicators_(NewIndicators(kIndicatorsAtCreation)) {}

void clsDial::SetWidth(Long width) {
    width_ = width;
    // Each indicator takes 1.5 units of width; e.g. width 120 with 8 indicators gives room 12 and
    // size 10, which the next step turns into 9, with height 10.
    const Double room = 1.5 * IndicatorCount();
    Integer size = platform::CInt(static_cast<Double>(width) / room);
    // Only even sizes change: 10 becomes 9, while 9 stays 9.
    if (size % 2 == 0) size = platform::CInt(static_cast<Double>(size) - 1);
    indicatorSymbolWidth_ = size;
    indicatorSymbolSize_ = size;
    indicatorSymbolHeight_ = platform::CInt(static_cast<Double>(size) + 1);
}

// Positions are 1-based; 0 and anything above the current count raise the library's Invalid Index
// error, not error 9.
void clsDial::CheckIndicatorIndex(Long index) const {
    if (index < 1 || index > IndicatorCount()) RaiseGaugeryError(GaugeryError::kInvalidIndex);
}

std::shared_ptr<clsIndicator> clsDial::Indicator(Long index) const {
    CheckIndicatorIndex(index);
    // Position i lives at slot i - 1; the check above keeps the cast from seeing a negative value.
    return indicators_[static_cast<std::size_t>(index - 1)];
}

void clsDial::SetIndicator(Long index, const std::shared_ptr<clsIndicator>& indicator) {
    CheckIndicatorIndex(index);
    // Checked after the index, so a bad index with a null indicator reports Invalid Index.
    if (!indicator) RaiseObjectVariableNotSet();
    // Only the value and the two colours are copied; the dial's object stays in its slot, so
    // pointers earlier returned by Indicator see the new values.
    clsIndicator& own = *indicators_[static_cast<std::size_t>(index - 1)];
    own.SetValue(indicator->Value());
    own.SetPositiveShiftColour(indicator->PositiveShiftColour());
    own.SetNegativeShiftColour(indicator->NegativeShiftColour());
}

void clsDial::SetIndicatorCount(Integer count) {
    // Raises before anything changes, so the row is left intact.
    if (count < 1) RaiseStandardError(platform::error_number::kSubscriptOutOfRange);
    const auto wanted = static_cast<std::size_t>(count);
    // Shrinking from 8 to 5 gives kept 5 and nothing added; growing from 8 to 10 keeps all 8
    // existing objects and appends two new ones.
    const std::size_t kept = std::min(wanted, indicators_.size());
    auto added = NewIndicators(wanted - kept);
    indicators_.resize(kept);
    indicators_.insert(indicators_.end(), added.begin(), added.end());
}

std::shared_ptr<clsTargets> clsDial::Targets() {
    // Created on first call and then reused; after SetTargetsRef(nullptr) the next call makes a
    // new, empty collection.
    if (!targets_) {
        targets_ = std::make_shared<clsTargets>();
        // A weak link, so the targets do not keep the dial alive; weak_from_this is empty when no
        // shared_ptr owns the dial.
        targets_->SetParentDial(weak_from_this());
    }
    return targets_;
}

void clsDial::SetShortDescriptionFont(platform::FontHandle font) {
    shortDescriptionFont_ = std::move(font);
}

void clsDial::SetInheritedDialFont(platform::FontHandle font) {
    inheritedDialFont_ = std::move(font);
}

void clsDial::SetDialTextFontUsed(platform::FontHandle font) {
    dialTextFontUsed_ = std::move(font);
}

void clsDial::SetDialValueFontUsed(platform::FontHandle font) {
    dialValueFontUsed_ = std::move(font);
}

bool clsDial::IsPointWithinDialName(Long X, Long Y) const {
    // Widened to 64 bits so left + width and top + height cannot overflow a Long.
    const std::int64_t left = ShortDescriptionX_;
    const std::int64_t top = ShortDescriptionY_;
    if (!Within(X, left, left + ShortDescriptionWidth_) ||
        !Within(Y, top, top + ShortDescriptionHeight_)) {
        return false;
    }
    // With no fitted region, the box alone decides.
    if (!vTextRegion.IsDimensioned()) return true;
    // Row 0, the whole name's box, is skipped; only the per-line boxes count, so a point in a gap
    // between lines misses.
    for (Long row = 1; row <= vTextRegion.UBound(1); ++row) {
        const TextRegionLine& line = vTextRegion(row);
        if (line.left <= X && X <= line.right && line.top <= Y && Y <= line.bottom) return true;
    }
    return false;
}

}  // namespace gaugery
