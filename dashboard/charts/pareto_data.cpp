/*
 * Turns the display's point tables for the chart dials into Pareto bars and their texts.
 * PrepareParetoData runs the steps in a fixed order. First each chart dial's points are read and
 * rewritten by the make-type pass. Then GetParetoArray lays them out as cells (bar k, point j),
 * where the bars are either the charts themselves or categories picked by ParetoCategoryFilter.
 * Last, the bars are summed, sorted tallest first and given their title and axis texts. The array
 * reads its labels through a pointer into the chart list, so that list must outlive every use of
 * the array; all messages pass through one ParetoMessages.
 */
#include "dashboard/charts/pareto_data.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "dashboard/charts/chart_object.h"
#include "dashboard/core/dial_kind.h"
#include "dashboard/core/msg_input_boxes.h"
#include "platform/dialogs/message_service.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/text.h"

namespace dashboard::charts {
namespace {

// The point's symbol as categories compare it: 0 and 14-31 count as 1,
// letters in either case alike.
Long NormalisedSymbol(Long symbol) {
    // The sign is dropped first, so -97 and 97 both become 97 and then the upper-case code 65. A
    // code of 32, or one above 255, comes back unchanged.
    Long s = symbol < 0 ? -symbol : symbol;
    if (s == 0 || (s >= 14 && s <= 31)) return 1;
    if (s > 32 && s <= 255) return static_cast<unsigned char>(platform::UCaseChar(static_cast<char>(s)));
    return s;
}

// A symbols category's reference: a whole number, a character code made
// upper case; any other text matches nothing.
Long SymbolReference(const std::string& text) {
    const std::optional<platform::Double> number = platform::ParseNumber(text);
    if (!number || *number < -2147483648.0 || *number > 2147483647.0) return 0;
    // Rounded to the nearest whole number, so "97.4" gives 97 and then 65. Zero and negative codes
    // such as -1 stay as they are.
    const auto r = static_cast<Long>(std::nearbyint(*number));
    if (r > 0 && r <= 255) return static_cast<unsigned char>(platform::UCaseChar(static_cast<char>(r)));
    return r;
}

// Only the first two characters decide a type code, so " ex" and "exact" both read as "ex". A code
// shorter than two characters comes back whole.
std::string LowerTrimmedStart(const std::string& code) {
    return platform::LCase(platform::Trim(code)).substr(0, 2);
}

enum class Test { kAll, kAboveUcl, kBelowLcl, kOut, kIn, kNone };

// The test a make type asks for on a dial; none: undefined. `flagOff`: the
// make type drops the dial's points altogether.
std::optional<Test> TestFor(Long makeType, Long direction, bool reversed, bool& flagOff) {
    flagOff = false;
    switch (makeType) {
        case -1: return Test::kNone;
        case 0: return Test::kAll;
        case 1: return Test::kAboveUcl;
        case 2: return Test::kBelowLcl;
        case 3: return Test::kOut;
        case 4: return Test::kIn;
        case 5:
            if (direction != 1 && direction != -1) {
                flagOff = true;
                return Test::kNone;
            }
            return ((direction == 1) != reversed) ? Test::kAboveUcl : Test::kBelowLcl;
        case 6:
            if (direction == 0) return Test::kOut;
            if (direction != 1 && direction != -1) return std::nullopt;
            return ((direction == 1) != reversed) ? Test::kBelowLcl : Test::kAboveUcl;
        default: return std::nullopt;
    }
}

bool Passes(Test test, Single v, std::optional<Single> upper, std::optional<Single> lower) {
    // A missing limit is never crossed, so a point with neither limit counts as in control. A
    // value equal to a limit counts as beyond it.
    const bool above = upper && v >= *upper;
    const bool below = lower && v <= *lower;
    switch (test) {
        case Test::kAll: return true;
        case Test::kAboveUcl: return above;
        case Test::kBelowLcl: return below;
        case Test::kOut: return above || below;
        case Test::kIn: return !(above || below);
        case Test::kNone: return false;
    }
    return false;
}

Long LastCountedPoint(const ParetoPoints& points) {
    // This index, or -1 when no flag is set, decides how far the array's labels reach.
    for (Long j = points.Count() - 1; j >= 0; --j) {
        if (points.in[static_cast<std::size_t>(j)]) return j;
    }
    return -1;
}

}  // namespace

ParetoMessages::ParetoMessages()
    : show_([](std::string_view text) { ShowMsgBox(text, platform::message_box::kExclamation, ""); }) {}

void ParetoMessages::Tell(const std::string& text) {
    // insert reports whether the text is new, so a text met again by a later chart or category is
    // not shown again.
    if (shown_.insert(text).second) show_(text);
}

// --- Category filter ---------------------------------------------------------

ParetoCategoryFilter::ParetoCategoryFilter(const ParetoSettings& settings,
                                           ParetoMessages& messages)
    : settings_(settings), messages_(messages) {
    rule_ = RuleOf(settings);
    // Reference i becomes both a symbol code and a lower-case search text at index i, so category
    // k reads slot k - 1 whichever rule applies.
    for (const std::string& reference : settings.strCategoryReferences) {
        symbolRefs_.push_back(SymbolReference(reference));
        searchTexts_.push_back(platform::LCase(reference));
    }
}

// Besides choosing the rule, it leaves the text for an unsupported type in message_, for Apply and
// TellUnknownType to show. A kNone rule lets every point through.
ParetoCategoryFilter::Rule ParetoCategoryFilter::RuleOf(const ParetoSettings& settings) {
    const std::string start = LowerTrimmedStart(settings.strTypeCode);
    switch (settings.lngCategoryType) {
        case 0: return Rule::kSymbol;
        // Any search-text code that does not start with "ex" is a contains search.
        case 2: return start == "ex" ? Rule::kExact : Rule::kContains;
        case 1:
            if (start == "wd") return Rule::kWeekday;
            if (start == "mo") return Rule::kMonth;
            if (start == "qu") return Rule::kQuarter;
            message_ = start == "4w" ? std::string(kFourWeekText)
                                     : std::string(kUnknownDateTypeText) + settings.strTypeCode;
            return Rule::kNone;
        default:
            message_ = std::string(kUnknownCategoryTypeText) + platform::CStr(settings.lngCategoryType);
            return Rule::kNone;
    }
}

std::vector<Long> ParetoCategoryFilter::Keys(const ParetoPoints& points) const {
    std::vector<Long> keys;
    const auto count = static_cast<std::size_t>(points.Count());
    // Keys are made only for the symbol and date rules; the other rules get an empty vector and
    // never read it.
    if (rule_ == Rule::kSymbol) {
        for (std::size_t j = 0; j < count; ++j) keys.push_back(NormalisedSymbol(points.Symbol(j)));
    } else if (rule_ == Rule::kWeekday || rule_ == Rule::kMonth || rule_ == Rule::kQuarter) {
        for (std::size_t j = 0; j < count; ++j) {
            const std::optional<FullDate> date = ReadFullDateLabel(points.FullDateLabel(j));
            if (!date) {
                keys.push_back(0);  // undated: in every category
                continue;
            }
            // Weekdays count from Monday as 1, so a point dated on a Wednesday has key 3 and
            // belongs to weekday category 3.
            keys.push_back(rule_ == Rule::kWeekday ? date->weekday
                           : rule_ == Rule::kMonth ? date->month
                                                   : date->quarter);
        }
    }
    return keys;
}

bool ParetoCategoryFilter::Belongs(const ParetoPoints& points, const std::vector<Long>& keys,
                                   std::size_t j, Integer k) const {
    // k counts from 1, so its slot is k - 1. Both callers, Keeps and Apply, first check that k
    // lies within the slots.
    const auto slot = static_cast<std::size_t>(k - 1);
    switch (rule_) {
        case Rule::kSymbol: {
            const Long r = symbolRefs_[slot];
            // A non-negative reference matches its own code only. A negative one, such as -1 for
            // "UNASSIGNED", takes every point whose symbol is named by none of the first
            // intCategoryCount references, so it collects what the other categories leave.
            if (r >= 0) return keys[j] == r;
            const auto count = static_cast<std::size_t>(std::clamp<Integer>(
                settings_.intCategoryCount, 0, static_cast<Integer>(kParetoCategorySlots)));
            return std::find(symbolRefs_.begin(), symbolRefs_.begin() + static_cast<long>(count),
                             keys[j]) == symbolRefs_.begin() + static_cast<long>(count);
        }
        case Rule::kWeekday:
        case Rule::kMonth:
        // An undated point (key 0) falls into every date category.
        case Rule::kQuarter: return keys[j] == 0 || keys[j] == k;
        case Rule::kExact:
        case Rule::kContains:
            return LabelBelongs(platform::LCase(points.Label(j)), slot);
        case Rule::kNone: return true;
    }
    return true;
}

bool ParetoCategoryFilter::LabelBelongs(std::string_view lowerLabel, std::size_t slot) const {
    const std::string& search = searchTexts_[slot];
    if (rule_ == Rule::kExact) return lowerLabel == search;
    // An empty label never belongs to a contains category, while an empty search text is found in
    // any other label.
    return !lowerLabel.empty() && lowerLabel.find(search) != std::string_view::npos;
}

bool ParetoCategoryFilter::TellUnknownType() const {
    if (rule_ != Rule::kNone) return false;
    messages_.Tell(message_);
    return true;
}

const std::vector<char>* ParetoCategoryFilter::LabelCategories(std::string_view label,
                                                               Integer count) const {
    // Only the search-text rules cache. The null return tells AddByLabel to fall back to filtering
    // category by category.
    if (!ByLabel()) return nullptr;
    // The key is a view of the point table's own label text, which is why that text must outlive
    // the filter. A label seen before is answered from the map.
    auto [at, added] = labelCategories_.try_emplace(label);
    if (added) {
        // Lower-cased once for all the categories, and not kept.
        const std::string lowerLabel = platform::LCase(label);
        const Integer slots = std::min<Integer>(count, static_cast<Integer>(kParetoCategorySlots));
        // Categories past the stored slots start at 1 and are never cleared, so they keep every
        // label. A negative count gives an empty vector.
        at->second.assign(static_cast<std::size_t>(std::max<Integer>(count, 0)), 1);
        for (Integer k = 1; k <= slots; ++k) {
            at->second[static_cast<std::size_t>(k - 1)] =
                LabelBelongs(lowerLabel, static_cast<std::size_t>(k - 1)) ? 1 : 0;
        }
    }
    return &at->second;
}

bool ParetoCategoryFilter::Keeps(const ParetoPoints& points, const std::vector<Long>& keys,
                                 std::size_t j, Integer k) const {
    if (rule_ == Rule::kNone || k < 1 || k > static_cast<Integer>(kParetoCategorySlots)) return true;
    return Belongs(points, keys, j, k);
}

std::vector<char> ParetoCategoryFilter::Apply(const ParetoPoints& points,
                                              const std::vector<Long>& keys, Integer k) const {
    // The flags are copied, so the chart's own flags stay intact for the other bars.
    std::vector<char> in = points.in;
    // Unlike Keeps, Apply shows the message for an unsupported type here, then hands back the
    // flags unchanged.
    if (rule_ == Rule::kNone) {
        messages_.Tell(message_);
        return in;
    }
    if (k < 1 || k > static_cast<Integer>(kParetoCategorySlots)) return in;
    for (std::size_t j = 0; j < in.size(); ++j) {
        if (in[j] && !Belongs(points, keys, j, k)) in[j] = 0;
    }
    return in;
}

// --- Make-type pass ----------------------------------------------------------

std::optional<bool> MakeTypeKeeps(Long makeType, Long direction, bool reversed, Single value,
                                  std::optional<Single> upper, std::optional<Single> lower) {
    bool flagOff = false;
    // A make type that drops the dial's points keeps nothing, whatever the limits are.
    const std::optional<Test> test = TestFor(makeType, direction, reversed, flagOff);
    if (!test) return std::nullopt;
    return !flagOff && Passes(*test, value, upper, lower);
}


bool ParetoData::ApplyMakeType(ParetoPoints& points, const DialRecord& dial) {
    bool flagOff = false;
    const std::optional<Test> test = TestFor(settings_.lngMakeType, dial.lngLeftDownRightUpGoodBad,
                                             dial.blnReversed != 0, flagOff);
    const bool manual = settings_.blnManualLimits != 0;
    for (std::size_t j = 0; j < points.in.size(); ++j) {
        if (!points.in[j]) continue;
        // An undefined make type fails only once a counted point is met, so a dial with no counted
        // point passes any make type.
        if (!test) return false;
        const Single v = points.value[j];
        // Manual limits replace both of a point's own limits, on every chart alike.
        const std::optional<Single> upper = manual ? settings_.sngManualUpperLimit : points.Ucl(j);
        const std::optional<Single> lower = manual ? settings_.sngManualLowerLimit : points.Lcl(j);
        // A u chart point without a divisor plots at a marker, not a rate:
        // it takes its place among the points but adds nothing and counts
        // nowhere (the chart and its file keep the marker).
        const bool pass = !points.HasNoRate(j) && Passes(*test, v, upper, lower);
        // With summing off, a passing point of 12.5 becomes 1 and a failing one becomes 0, so the
        // cells count points; with summing on, 12.5 stays. A failing point stays counted, so it
        // still reaches into P and the labels.
        points.value[j] = !pass ? 0 : settings_.blnSumValues != 0 ? v : 1;
        if (flagOff) points.in[j] = 0;
    }
    return true;
}

std::optional<std::vector<ParetoChart>>
ParetoData::MoveChartDataArraysIntoOneAndChangeForTheParetoMakeType() {
    std::vector<ParetoChart> charts;
    // Dials are taken in number order, so when bars are charts, bar k is the k-th chart dial in
    // use. An entry without a table still takes its place, with no points.
    for (Integer i = 0; i <= document_.intHighestDial; ++i) {
        if (!document_.IsDialInUse(i) ||
            DialKindOf(document_.Dial(i).strFileName) != DialKind::kChart) {
            continue;
        }
        ParetoChart chart{i,
                          ReadParetoPoints(document_.DialChartData[static_cast<std::size_t>(i)])};
        if (chart.points && !ApplyMakeType(*chart.points, document_.Dial(i))) {
            messages_.Tell(std::string(kUndefinedMakeTypeText));
            return std::nullopt;
        }
        charts.push_back(std::move(chart));
    }
    if (charts.empty()) return std::nullopt;
    return charts;
}

// --- Pareto array ------------------------------------------------------------

std::optional<ParetoArray> ParetoData::GetParetoArray(const std::vector<ParetoChart>& charts) {
    ParetoArray array;
    const ParetoPoints* labelChart = nullptr;
    for (const ParetoChart& chart : charts) {
        if (!chart.points) continue;
        const Long last = LastCountedPoint(*chart.points);
        // The test is strictly greater, so the first chart that reaches the furthest counted point
        // lends the labels.
        if (last > array.P) {
            array.P = last;
            labelChart = &*chart.points;
        }
    }
    if (array.P < 0) return std::nullopt;
    // When the bars are charts, ParetoNumber becomes the chart count, and that count includes
    // charts without a table.
    if (BarsAreCharts()) ParetoNumber = static_cast<Integer>(charts.size());
    array.K = std::max<Integer>(ParetoNumber, 0);
    array.labelChart = labelChart;
    // One zeroed cell for each bar from 1 to K and each point from 0 to P, laid out as Cell
    // expects.
    array.cells.assign(static_cast<std::size_t>(array.K) * static_cast<std::size_t>(array.P + 1), 0);
    strCategoryNames.clear();
    for (Integer k = 1; k <= array.K; ++k) {
        if (BarsAreCharts()) {
            const Integer dial = charts[static_cast<std::size_t>(k - 1)].dial;
            strCategoryNames.push_back(document_.Dial(dial).strDialName);
            array.references.push_back(dial);
        } else {
            const auto slot = static_cast<std::size_t>(k - 1);
            // Category bars past the stored slots get an empty name; their references stay 1 to K.
            strCategoryNames.push_back(slot < kParetoCategorySlots ? settings_.strCategoryNames[slot]
                                                                   : std::string());
            array.references.push_back(k);
        }
    }
    if (BarsAreCharts()) {
        SetChartContributions(array, charts);
    } else {
        AddCategoryContributions(array, charts);
    }
    // This runs before the texts, because Label(0) and Label(P) depend on the run-number verdict
    // it sets.
    CheckLabels(array, charts);
    return array;
}

// Search-text categories by each point's label, worked out once per label.
bool ParetoData::AddByLabel(ParetoArray& array, const ParetoCategoryFilter& filter,
                            const ParetoPoints& points, Long m) {
    // The first counted point decides the path: for the other rules LabelCategories gives null,
    // and the caller then filters category by category. A point may add to several categories,
    // because its label can contain several search texts.
    for (Long j = 0; j <= m; ++j) {
        const auto at = static_cast<std::size_t>(j);
        if (!points.in[at]) continue;
        const std::vector<char>* categories = filter.LabelCategories(points.Label(at), array.K);
        if (categories == nullptr) return false;
        for (Integer k = 1; k <= array.K; ++k) {
            if ((*categories)[static_cast<std::size_t>(k - 1)]) array.Cell(k, j) += points.value[at];
        }
    }
    return filter.ByLabel();
}

void ParetoData::AddCategoryContributions(ParetoArray& array, const std::vector<ParetoChart>& charts) {
    const ParetoCategoryFilter filter(settings_, messages_);
    for (const ParetoChart& chart : charts) {
        if (!chart.points) continue;
        const ParetoPoints& points = *chart.points;
        const std::vector<Long> keys = filter.Keys(points);
        // A chart shorter than the longest one is read only as far as its own points go.
        const Long m = std::min<Long>(array.P, points.Count() - 1);
        if (AddByLabel(array, filter, points, m)) continue;
        for (Integer k = 1; k <= array.K; ++k) {
            // This is called once per bar, but ParetoMessages drops the repeats, so the message
            // shows once. With a kNone rule, Keeps then lets every counted point into every bar.
            filter.TellUnknownType();
            for (Long j = 0; j <= m; ++j) {
                const auto at = static_cast<std::size_t>(j);
                if (points.in[at] && filter.Keeps(points, keys, at, k)) {
                    array.Cell(k, j) += points.value[at];
                }
            }
        }
    }
}

void ParetoData::SetChartContributions(ParetoArray& array, const std::vector<ParetoChart>& charts) {
    const ParetoCategoryFilter filter(settings_, messages_);
    // A category to show above 0 restricts every chart bar to that category's points. One past the
    // slots leaves the flags as they are.
    const Integer show = settings_.intCategoryToShow;
    for (Integer k = 1; k <= array.K; ++k) {
        const ParetoChart& chart = charts[static_cast<std::size_t>(k - 1)];
        if (!chart.points) continue;
        const ParetoPoints& points = *chart.points;
        const std::vector<char> in = show > 0 ? filter.Apply(points, filter.Keys(points), show) : points.in;
        const Long m = std::min<Long>(array.P, points.Count() - 1);
        for (Long j = 0; j <= m; ++j) {
            const auto at = static_cast<std::size_t>(j);
            // Cells are set rather than added, since bar k holds only chart k.
            array.Cell(k, j) = in[at] ? points.value[at] : 0;
        }
    }
}

void ParetoData::CheckLabels(ParetoArray& array, const std::vector<ParetoChart>& charts) {
    for (const ParetoChart& chart : charts) {
        if (!chart.points) continue;
        const Long m = std::min<Long>(array.P, chart.points->Count() - 1);
        for (Long j = 0; j <= m; ++j) {
            const auto at = static_cast<std::size_t>(j);
            const std::string_view label = chart.points->Label(at);
            const std::string_view first = array.labelChart->Label(at);
            // Dials over one chart share its labels: the same text at once.
            if (label.data() == first.data()) continue;
            // An empty label agrees with anything, but another chart's text against an empty label
            // of the label chart is a disagreement. The first disagreement switches the whole
            // array to run numbers.
            if (!label.empty() && label != first) {
                array.runNumbers = true;
                return;
            }
        }
    }
}

std::string ParetoArray::Label(Long j) const {
    // Run numbers count from 1, so point j = 0 is "Run Number 1".
    if (runNumbers) return "Run Number " + platform::CStr(j + 1);
    return std::string(labelChart->Label(static_cast<std::size_t>(j)));
}

// --- Bars and texts ----------------------------------------------------------

std::vector<ParetoBarRecord> ParetoData::BuildParetoBars(ParetoArray& array) const {
    // The colour follows the make type: green for good (5), red for bad (6) and pink for the
    // others.
    const Long colour = settings_.lngMakeType == 5   ? kParetoGreen
                        : settings_.lngMakeType == 6 ? kParetoRed
                                                     : kParetoPink;
    std::vector<ParetoBarRecord> bars;
    for (Integer k = 1; k <= array.K; ++k) {
        ParetoBarRecord bar;
        // A bar's height is its row of cells summed over points 0 to P.
        for (Long j = 0; j <= array.P; ++j) bar.sngValue += array.Cell(k, j);
        bar.strName = strCategoryNames[static_cast<std::size_t>(k - 1)];
        bar.lngColour = colour;
        bar.intCategoryReference = array.references[static_cast<std::size_t>(k - 1)];
        bars.push_back(std::move(bar));
    }
    return bars;
}

void ParetoData::SortParetoBars(std::vector<ParetoBarRecord>& bars) {
    // Exchange sort: equal bars keep their order.
    for (std::size_t pass = 1; pass < bars.size(); ++pass) {
        bool exchanged = false;
        for (std::size_t j = 0; j + 1 < bars.size(); ++j) {
            // Only a taller next bar causes a swap, so the order ends tallest first. A pass
            // without a swap ends the sort early.
            if (bars[j].sngValue < bars[j + 1].sngValue) {
                std::swap(bars[j], bars[j + 1]);
                exchanged = true;
            }
        }
        if (!exchanged) break;
    }
}

void ParetoData::ComposeTexts(std::string_view dashboardTitle, const ParetoArray& array) {
    texts.strParetoTitle = ChartViewTitle(dashboardTitle, "Pareto");
    const Long type = settings_.lngMakeType;
    texts.strParetoSubTitle = "Pareto Analysis based on ";
    // A make type outside the seven texts leaves the subtitle ending at "based on ".
    if (type >= 0 && type < static_cast<Long>(kParetoMakeTypeTexts.size())) {
        texts.strParetoSubTitle += kParetoMakeTypeTexts[static_cast<std::size_t>(type)];
    }
    std::string& a = texts.strAxisTextA[0];
    a = BarsAreCharts() ? "Control Charts" : "Assigned Causes";
    const Integer show = settings_.intCategoryToShow;
    // The category note is added only when the bars are charts and the category to show lies
    // within the slots.
    if (BarsAreCharts() && show > 0 && show <= static_cast<Integer>(kParetoCategorySlots)) {
        a += " (Based upon the Category " + settings_.strCategoryNames[static_cast<std::size_t>(show - 1)] + ")";
    }
    texts.strAxisTextA[1].clear();
    // P is at least 0 here, because GetParetoArray returns nothing otherwise.
    texts.strAxisTextB[0] = "Range from " + array.Label(0) + " to " + array.Label(array.P);
    std::string& b = texts.strAxisTextB[1];
    b = settings_.blnSumValues != 0 ? "Sum of the Values of the Points" : "Count of the Number of Points";
    if (settings_.blnManualLimits != 0) {
        b += "   Manual Limits Used, Upper Limit=" + platform::CStr(settings_.sngManualUpperLimit) +
             " Lower Limit=" + platform::CStr(settings_.sngManualLowerLimit);
    }
}

bool ParetoData::PrepareParetoData(std::string_view dashboardTitle) {
    // With category bars, zero categories means nothing to draw. With chart bars this matters only
    // when a category is to be shown, since otherwise GetParetoArray sets ParetoNumber from the
    // charts.
    if (ParetoNumber == 0 && (!BarsAreCharts() || settings_.intCategoryToShow > 0)) return false;
    const auto charts = MoveChartDataArraysIntoOneAndChangeForTheParetoMakeType();
    if (!charts) return false;
    // The array reads its labels through a pointer into *charts, so charts must stay alive until
    // ComposeTexts has read them.
    std::optional<ParetoArray> array = GetParetoArray(*charts);
    if (!array) return false;
    ParetoBars = BuildParetoBars(*array);
    SortParetoBars(ParetoBars);
    ComposeTexts(dashboardTitle, *array);
    return true;
}

}  // namespace dashboard::charts
