#pragma once
// The data side of the Pareto chart: from the point tables the display keeps
// for the chart dials to the bars, tallest first, with the chart's title and
// axis texts. Each chart's flags and values are read once per drawing
// (ParetoPoints), its labels, symbols and limits straight from the display's
// table; a category is a filter over those, never a copy of them. Qt-free and
// independent of drawing, so it is tested as tables.
#include <array>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "dashboard/charts/pareto_points.h"
#include "dashboard/core/dashboard_document.h"

namespace dashboard::charts {

using platform::Long;

inline constexpr std::array<std::string_view, 7> kParetoMakeTypeTexts = {
    "All Points in the Control Charts",
    "Only Points Numerically >= UCL",
    "Only Points Numerically <= LCL",
    "Only Points Out of Control",
    "Only Points In Control",
    "Only Points Good(Green) & Out of Control",
    "Only Points Bad(Red) & Out of Control",
};
inline constexpr std::string_view kUndefinedMakeTypeText =
    "Undefined Pareto Make Type - contact VALDE as an update of this program is needed.";
inline constexpr std::string_view kFourWeekText = "Four week period not yet working";
inline constexpr std::string_view kUnknownDateTypeText = "Unknown date type: ";
inline constexpr std::string_view kUnknownCategoryTypeText = "Unknown category type: ";

inline constexpr Long kParetoPink = 0x8000FF;  // red 255, green 0, blue 128
inline constexpr Long kParetoGreen = 0x00FF00;
inline constexpr Long kParetoRed = 0x0000FF;

struct ParetoBarRecord {
    Single sngValue = 0;
    std::string strName;
    Long lngColour = 0;
    Integer intCategoryReference = 0;
};

// The messages of one drawing: each distinct text is shown once, however
// many charts and categories meet it.
class ParetoMessages {
  public:
    using Show = std::function<void(std::string_view)>;
    ParetoMessages();  // through the program's message box, exclamation icon
    explicit ParetoMessages(Show show) : show_(std::move(show)) {}
    void Tell(const std::string& text);

  private:
    Show show_;
    std::set<std::string> shown_;
};

// Whether a point counts under the make type, on a dial with that good
// direction (1 up, -1 down, 0 neither) and reversal; no limit is in control.
// None for an undefined make type. Shared with the tool box's pictures.
std::optional<bool> MakeTypeKeeps(Long makeType, Long direction, bool reversed, Single value,
                                  std::optional<Single> upper, std::optional<Single> lower);

// One column of the chart list: a chart dial and its points after the
// make-type pass (none when its entry holds no table).
struct ParetoChart {
    Integer dial = 0;
    std::optional<ParetoPoints> points;
};

// Whether each point of a chart belongs to category k (1 to 300); built once
// per drawing from the Pareto settings, the per-point keys once per chart.
class ParetoCategoryFilter {
  public:
    ParetoCategoryFilter(const ParetoSettings& settings, ParetoMessages& messages);
    // The per-point keys the category type compares (normalised symbols or
    // date numbers); the filter reads the labels itself.
    std::vector<Long> Keys(const ParetoPoints& points) const;
    // The data-in flags of `points` with those outside category k cleared.
    std::vector<char> Apply(const ParetoPoints& points, const std::vector<Long>& keys,
                            Integer k) const;
    // Whether counted point j stays in category k (no copy of the flags).
    bool Keeps(const ParetoPoints& points, const std::vector<Long>& keys, std::size_t j,
               Integer k) const;
    // Tells the category type's message, when it has one; true then (every
    // point stays).
    bool TellUnknownType() const;
    // Whether categories go by the points' labels (search texts).
    bool ByLabel() const { return rule_ == Rule::kExact || rule_ == Rule::kContains; }
    // Search texts: categories 1 to `count` a label belongs to, worked out
    // once per distinct label of the drawing (the label's text, in a point
    // table, must outlive the filter); null for other types.
    const std::vector<char>* LabelCategories(std::string_view label, Integer count) const;

  private:
    enum class Rule { kSymbol, kWeekday, kMonth, kQuarter, kExact, kContains, kNone };
    Rule RuleOf(const ParetoSettings& settings);
    bool Belongs(const ParetoPoints& points, const std::vector<Long>& keys, std::size_t j,
                 Integer k) const;
    // The search text rule for a label in lower case (made when a category
    // asks, never kept with the points).
    bool LabelBelongs(std::string_view lowerLabel, std::size_t slot) const;

    const ParetoSettings& settings_;
    ParetoMessages& messages_;
    std::string message_;  // told on every use when the rule is none
    Rule rule_ = Rule::kNone;
    std::vector<Long> symbolRefs_;  // category k at k - 1
    std::vector<std::string> searchTexts_;  // lower case
    mutable std::unordered_map<std::string_view, std::vector<char>> labelCategories_;
};

// The Pareto array: labels 0 to P, bar references and cells (k, j). The
// labels are the label chart's own (read while the chart list lives), or run
// numbers when the charts' labels disagree.
struct ParetoArray {
    Integer K = 0;
    Long P = -1;
    const ParetoPoints* labelChart = nullptr;
    bool runNumbers = false;
    std::vector<Integer> references;  // bar k at k - 1
    std::vector<Single> cells;        // (k, j) at (k - 1) * (P + 1) + j
    Single& Cell(Integer k, Long j) {
        return cells[static_cast<std::size_t>((k - 1) * (P + 1) + j)];
    }
    std::string Label(Long j) const;  // cell (0, j)
};

// What a drawing shows: bars in drawing order and the texts.
struct ParetoChartTexts {
    std::string strParetoTitle;
    std::string strParetoSubTitle;
    std::array<std::string, 2> strAxisTextA;
    std::array<std::string, 2> strAxisTextB;
};

class ParetoData {
  public:
    ParetoData(const DashboardDocument& document, ParetoMessages& messages)
        : document_(document), settings_(document.Pareto), messages_(messages) {}

    Integer ParetoNumber = 0;  // the category count; the chart count when bars are charts
    std::vector<std::string> strCategoryNames;  // bar k at k - 1
    std::vector<ParetoBarRecord> ParetoBars;    // drawing order
    ParetoChartTexts texts;

    // False: nothing to draw.
    bool PrepareParetoData(std::string_view dashboardTitle);

    // The chart list; none when there is no chart dial or the make type is undefined.
    std::optional<std::vector<ParetoChart>> MoveChartDataArraysIntoOneAndChangeForTheParetoMakeType();
    // None when no chart has a point whose data-in flag is set.
    std::optional<ParetoArray> GetParetoArray(const std::vector<ParetoChart>& charts);
    std::vector<ParetoBarRecord> BuildParetoBars(ParetoArray& array) const;
    static void SortParetoBars(std::vector<ParetoBarRecord>& bars);

  private:
    bool BarsAreCharts() const { return settings_.blnBarsAreCharts != 0; }
    // False when the make type is undefined for this dial.
    bool ApplyMakeType(ParetoPoints& points, const DialRecord& dial);
    void AddCategoryContributions(ParetoArray& array, const std::vector<ParetoChart>& charts);
    static bool AddByLabel(ParetoArray& array, const ParetoCategoryFilter& filter,
                           const ParetoPoints& points, Long m);
    void SetChartContributions(ParetoArray& array, const std::vector<ParetoChart>& charts);
    static void CheckLabels(ParetoArray& array, const std::vector<ParetoChart>& charts);
    void ComposeTexts(std::string_view dashboardTitle, const ParetoArray& array);

    const DashboardDocument& document_;
    const ParetoSettings& settings_;
    ParetoMessages& messages_;
};

// A full date label as the chart reader writes it: day, month (number or
// three-letter English name) and year (two or four digits), separated by "/"
// or blanks. Its weekday (Monday 1), month and quarter; none when not a date.
struct FullDate {
    int weekday = 0;
    int month = 0;
    int quarter = 0;
};
std::optional<FullDate> ReadFullDateLabel(std::string_view text);

}  // namespace dashboard::charts
