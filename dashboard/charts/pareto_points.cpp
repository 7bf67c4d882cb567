#include "dashboard/charts/pareto_points.h"

#include "platform/runtime/text.h"
#include "tallyscope/service/read_kv_files.h"

namespace dashboard::charts {
namespace {

using platform::Long;

std::optional<Single> Limit(const PointTable& table, Long row, Long point) {
    if (table.IsEmpty(row, point)) return std::nullopt;
    return static_cast<Single>(table.Number(row, point));
}

void AppendPoint(ParetoPoints& points, const PointTable& table, Long j) {
    using namespace tallyscope;
    points.in.push_back(table.Number(rdai_datain, j) != 0 ? 1 : 0);
    points.value.push_back(static_cast<Single>(table.Number(RDAI_Data, j)));
    points.symbol.push_back(static_cast<Long>(table.Number(RDAI_Symbols, j)));
    points.ucl.push_back(Limit(table, RDAI_UCL, j));
    points.lcl.push_back(Limit(table, RDAI_LCL, j));
    points.label.emplace_back(table.Label(RDAI_Labels, j));
    points.lowerLabel.push_back(platform::LCase(points.label.back()));
    points.fullDateLabel.emplace_back(table.Label(RDAI_FullDateLabels, j));
}

}  // namespace

std::optional<ParetoPoints> ReadParetoPoints(const PointTable* table) {
    if (table == nullptr) return std::nullopt;
    ParetoPoints points;
    for (Long j = 0; j < table->Count(); ++j) AppendPoint(points, *table, j);
    return points;
}

}  // namespace dashboard::charts
