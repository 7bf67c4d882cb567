#pragma once
// The working chart and the fields of a chart record, generated from the
// chart field table (field_table.h and the lists it names), with the
// descriptions of the fields and the visitors that the copies, the resets and
// the add-on member lists are written with.
#include <array>
#include <cstddef>
#include <string_view>
#include <type_traits>

#include "tallyscope/chartdata/chart_fields_core.h"
#include "tallyscope/chartdata/chart_fields_library.h"
#include "tallyscope/chartdata/chart_fields_presentation.h"

namespace tallyscope {

// Chart type codes (CType); a positive code is a defectives chart of that
// sample size.
namespace chart_type {
inline constexpr Integer kRun = 0;
inline constexpr Integer kIndividuals = -1;
inline constexpr Integer kCount = -2;
inline constexpr Integer kSubgroup = -3;
inline constexpr Integer kProportion = -4;  // p chart
inline constexpr Integer kRate = -5;        // u chart
inline constexpr Integer kLinearTrend = -6;
inline constexpr Integer kCusum = -7;
}  // namespace chart_type

#define TSF_RECORD_FIELDS(X) TSF_CORE_FIELDS(X) TSF_PRESENTATION_FIELDS(X)

#define TSF_MEMBER(name, Type, Shape, Reset, Copy, Aliases) \
    FieldStorage<TSF_SHAPE_##Shape, Type> name = MakeField<TSF_SHAPE_##Shape, Type>();

// The fields of one chart, as the working chart and every chart record hold
// them. Arrays check their bounds (error 9); point statistics are indexed
// (graph, point).
struct ChartFields {
    TSF_RECORD_FIELDS(TSF_MEMBER)

    bool operator==(const ChartFields&) const = default;
};

// The working chart: the chart's fields and the library's state beside them.
struct WorkingChart : ChartFields {
    TSF_LIBRARY_FIELDS(TSF_MEMBER)

    bool operator==(const WorkingChart&) const = default;
};

#undef TSF_MEMBER

// The highest graph of a chart: 1 for the types drawn with a second graph
// (individuals, subgroups), 0 for the others.
inline Integer HighestGraph(const ChartFields& c) {
    return c.CType == chart_type::kIndividuals || c.CType == chart_type::kSubgroup ? 1 : 0;
}

#define TSF_COUNT_FIELD(name, Type, Shape, Reset, Copy, Aliases) +1
inline constexpr std::size_t kRecordFieldCount = 0 TSF_RECORD_FIELDS(TSF_COUNT_FIELD);
inline constexpr std::size_t kLibraryFieldCount = 0 TSF_LIBRARY_FIELDS(TSF_COUNT_FIELD);
#undef TSF_COUNT_FIELD
// A field added to the table must be added to docs/chart-fields.md, and the
// counts here, on purpose.
static_assert(kRecordFieldCount == 264, "the chart record's fields changed");
static_assert(kLibraryFieldCount == 24, "the library's own chart fields changed");

// clang-format off
#define TSF_FIELD_INFO(name, Type, Shape, Reset, Copy, Aliases)                         \
    ::tallyscope::FieldInfo{#name, Aliases, TSF_SHAPE_##Shape::kKind,                 \
                            TSF_RESET_KIND_##Reset, ::tallyscope::CopyRule::Copy}
// clang-format on
#define TSF_INFO_ENTRY(name, Type, Shape, Reset, Copy, Aliases) \
    TSF_FIELD_INFO(name, Type, Shape, Reset, Copy, Aliases),

inline constexpr std::array<FieldInfo, kRecordFieldCount> kRecordFields{
    {TSF_RECORD_FIELDS(TSF_INFO_ENTRY)}};
inline constexpr std::array<FieldInfo, kLibraryFieldCount> kLibraryFields{
    {TSF_LIBRARY_FIELDS(TSF_INFO_ENTRY)}};

#undef TSF_INFO_ENTRY

// Calls fn(info, field) for every field a chart record keeps, in table order.
template <typename Fields, typename Fn>
void ForEachRecordField(Fields& fields, Fn&& fn) {
#define TSF_VISIT(name, Type, Shape, Reset, Copy, Aliases) \
    fn(TSF_FIELD_INFO(name, Type, Shape, Reset, Copy, Aliases), fields.name);
    TSF_RECORD_FIELDS(TSF_VISIT)
#undef TSF_VISIT
}

// Calls fn(info, to.field, from.field) for every field a chart record keeps.
template <typename Fn>
void ForEachRecordFieldPair(ChartFields& to, const ChartFields& from, Fn&& fn) {
#define TSF_VISIT(name, Type, Shape, Reset, Copy, Aliases) \
    fn(TSF_FIELD_INFO(name, Type, Shape, Reset, Copy, Aliases), to.name, from.name);
    TSF_RECORD_FIELDS(TSF_VISIT)
#undef TSF_VISIT
}

// Calls fn(info, field) for the working chart's fields that no record keeps.
template <typename Chart, typename Fn>
void ForEachLibraryField(Chart& chart, Fn&& fn) {
#define TSF_VISIT(name, Type, Shape, Reset, Copy, Aliases) \
    fn(TSF_FIELD_INFO(name, Type, Shape, Reset, Copy, Aliases), chart.name);
    TSF_LIBRARY_FIELDS(TSF_VISIT)
#undef TSF_VISIT
}

// Every field of the working chart: the record's, then the library's.
template <typename Chart, typename Fn>
void ForEachWorkingChartField(Chart& chart, Fn&& fn) {
    ForEachRecordField(chart, fn);
    ForEachLibraryField(chart, fn);
}

template <typename T>
inline constexpr bool kIsArray = false;
template <typename T>
inline constexpr bool kIsArray<CheckedArray<T>> = true;

// The field of that name or alias (compared without regard to case), or
// nullptr. Searches the record's fields, then the library's.
const FieldInfo* FindChartField(std::string_view name);

// Gives every field of that reset kind (kReset, kDisplay or kExternalData)
// its value from the table.
void ApplyTableResets(WorkingChart& chart, ResetKind kind);

// The counts the chart's per-point arrays are sized from.
PointCounts CountsOf(const ChartFields& fields);
// Sizes every per-point array for the counts, keeping the elements whose
// indices remain; new elements are 0, empty or False.
void SizePointArrays(ChartFields& fields, const PointCounts& counts);
inline void SizePointArrays(ChartFields& fields) { SizePointArrays(fields, CountsOf(fields)); }

// Removes graph text t (1 To NumGraphText): the later texts move down one
// place with all their attributes and NumGraphText drops by one.
void RemoveGraphText(ChartFields& fields, Long t);

}  // namespace tallyscope
