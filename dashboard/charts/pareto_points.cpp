#include "dashboard/charts/pareto_points.h"

#include <charconv>

#include "platform/runtime/number_text.h"
#include "platform/runtime/text.h"
#include "tallyscope/service/read_kv_files.h"

namespace dashboard::charts {
namespace {

using platform::Long;
using platform::Variant;

// Today's table: a String array, rows by the reader's indices, each cell the
// text of its value in the locale's number form ("" for no limit).
class TextTable {
  public:
    explicit TextTable(const platform::VariantArray& cells) : cells_(cells) {}

    bool Fits() const {
        return cells_.Rank() == 2 && cells_.ElementType() == platform::VariantType::kString &&
               cells_.LBound(1) <= tallyscope::RDAI_Data &&
               cells_.UBound(1) >= tallyscope::RDAI_LCL;
    }
    Long First() const { return cells_.LBound(2); }
    Long Last() const { return cells_.UBound(2); }
    const std::string& Text(Long row, Long point) const {
        return cells_.As<std::string>()(row, point);
    }
    std::optional<Single> Number(Long row, Long point) const {
        const std::string& text = Text(row, point);
        if (text.empty()) return std::nullopt;
        // Whole numbers, the common case, need no locale.
        long whole = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), whole);
        if (error == std::errc() && end == text.data() + text.size() && text.size() < 10) {
            return static_cast<Single>(whole);
        }
        const std::optional<platform::Double> number = platform::ParseLocaleNumber(text);
        if (!number) return std::nullopt;
        return static_cast<Single>(*number);
    }

  private:
    const platform::VariantArray& cells_;
};

void AppendPoint(ParetoPoints& points, const TextTable& table, Long j) {
    using namespace tallyscope;
    const std::optional<Single> flag = table.Number(rdai_datain, j);
    points.in.push_back(flag && *flag != 0 ? 1 : 0);
    points.value.push_back(table.Number(RDAI_Data, j).value_or(0));
    points.symbol.push_back(static_cast<Long>(table.Number(RDAI_Symbols, j).value_or(0)));
    points.ucl.push_back(table.Number(RDAI_UCL, j));
    points.lcl.push_back(table.Number(RDAI_LCL, j));
    points.label.push_back(table.Text(RDAI_Labels, j));
    points.lowerLabel.push_back(platform::LCase(points.label.back()));
    points.fullDateLabel.push_back(table.Text(RDAI_FullDateLabels, j));
}

}  // namespace

std::optional<ParetoPoints> ReadParetoPoints(const Variant& entry) {
    if (!entry.IsArray()) return std::nullopt;
    const TextTable table(entry.AsArray());
    if (!table.Fits()) return std::nullopt;
    ParetoPoints points;
    // Points are numbered from 0 whatever the stored lower bound.
    for (Long j = table.First(); j <= table.Last(); ++j) AppendPoint(points, table, j);
    return points;
}

}  // namespace dashboard::charts
