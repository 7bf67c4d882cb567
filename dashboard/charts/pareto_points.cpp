/*
 * Copies each point's data-in flag and value out of a shared point table into two vectors. Labels,
 * symbols, limits and the no-rate test stay in the table and are read from it by index through the
 * kept shared pointer. A ParetoPoints is filled only by ReadParetoPoints, and the accessors
 * dereference table without checking it.
 */
#include "dashboard/charts/pareto_points.h"

#include "tallyscope/service/read_kv_files.h"

namespace dashboard::charts {
namespace {

// An empty cell gives none rather than whatever number the table holds there; any other cell is
// narrowed to Single.
std::optional<Single> Limit(const PointTable& table, Long row, std::size_t j) {
    const auto point = static_cast<Long>(j);
    if (table.IsEmpty(row, point)) return std::nullopt;
    return static_cast<Single>(table.Number(row, point));
}

}  // namespace

std::string_view ParetoPoints::Label(std::size_t j) const {
    return table->Label(tallyscope::RDAI_Labels, static_cast<Long>(j));
}

std::string_view ParetoPoints::FullDateLabel(std::size_t j) const {
    return table->Label(tallyscope::RDAI_FullDateLabels, static_cast<Long>(j));
}

Long ParetoPoints::Symbol(std::size_t j) const {
    return static_cast<Long>(table->Number(tallyscope::RDAI_Symbols, static_cast<Long>(j)));
}

std::optional<Single> ParetoPoints::Ucl(std::size_t j) const {
    return Limit(*table, tallyscope::RDAI_UCL, j);
}

std::optional<Single> ParetoPoints::Lcl(std::size_t j) const {
    return Limit(*table, tallyscope::RDAI_LCL, j);
}

bool ParetoPoints::HasNoRate(std::size_t j) const { return table->HasNoRate(static_cast<Long>(j)); }

std::optional<ParetoPoints> ReadParetoPoints(std::shared_ptr<const PointTable> table) {
    if (table == nullptr) return std::nullopt;
    ParetoPoints points;
    const Long count = table->Count();
    points.in.reserve(static_cast<std::size_t>(count));
    points.value.reserve(static_cast<std::size_t>(count));
    for (Long j = 0; j < count; ++j) {
        // Any nonzero number is stored as 1, so the flags are only ever 0 or 1.
        points.in.push_back(table->Number(tallyscope::rdai_datain, j) != 0 ? 1 : 0);
        points.value.push_back(static_cast<Single>(table->Number(tallyscope::RDAI_Data, j)));
    }
    // The pointer is moved in only after the loop, because the loop still reads through table.
    points.table = std::move(table);
    return points;
}

}  // namespace dashboard::charts
