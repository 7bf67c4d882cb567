/*
 * Looks up chart fields by name, applies table resets, works out array bounds from point counts,
 * sizes the point arrays and removes a graph text. Each of these is generated from the field table
 * macros, so every table entry is handled once. Lookup searches the record's fields before the
 * library's, so a name found in both resolves to the record's field.
 */
#include "tallyscope/chartdata/working_chart.h"

#include <algorithm>

#include "platform/runtime/text.h"

namespace tallyscope {

namespace {

bool NamesField(const FieldInfo& info, std::string_view name) {
    if (platform::EqualsIgnoreCase(info.name, name)) return true;
    // Aliases are separated by blanks; repeated blanks give empty pieces, which are skipped.
    std::string_view rest = info.aliases;
    while (!rest.empty()) {
        const std::size_t blank = rest.find(' ');
        const std::string_view alias = rest.substr(0, blank);
        if (!alias.empty() && platform::EqualsIgnoreCase(alias, name)) return true;
        if (blank == std::string_view::npos) break;
        rest.remove_prefix(blank + 1);
    }
    return false;
}

template <std::size_t N>
const FieldInfo* FindIn(const std::array<FieldInfo, N>& table, std::string_view name) {
    for (const FieldInfo& info : table) {
        if (NamesField(info, name)) return &info;
    }
    return nullptr;
}

}  // namespace

const FieldInfo* FindChartField(std::string_view name) {
    if (const FieldInfo* found = FindIn(kRecordFields, name)) return found;
    return FindIn(kLibraryFields, name);
}

void ApplyTableResets(WorkingChart& chart, ResetKind kind) {
// Each table entry becomes one test: a field of the matching reset kind gets its table value, and
// every other field stays as it was.
#define TSF_APPLY(name, Type, Shape, Reset, Copy, Aliases) \
    if (TSF_RESET_KIND_##Reset == kind) TSF_RESET_VALUE_##Reset(chart.name);
    TSF_RECORD_FIELDS(TSF_APPLY)
    TSF_LIBRARY_FIELDS(TSF_APPLY)
#undef TSF_APPLY
}

Long RawValuesUpperBound(const PointCounts& counts) {
    if (counts.paretoNumber <= 0) return counts.lastObservation;
    // With lastObservation 4 and paretoNumber 3, the block ends at kParetoBlockStart + 14; max
    // keeps the plain range when it is the higher one.
    const Long block = kParetoBlockStart + (counts.lastObservation + 1) * counts.paretoNumber - 1;
    return std::max(counts.lastObservation, block);
}

Long RawFlagsUpperBound(const PointCounts& counts) {
    if (counts.paretoNumber <= 0) return counts.lastObservation;
    return std::max(counts.lastObservation, kParetoBlockStart + counts.lastObservation);
}

PointCounts CountsOf(const ChartFields& fields) {
    PointCounts counts;
    counts.lastObservation = fields.TNVal;
    // Subgroup charts have NSam points; other types have one point per observation.
    counts.lastPoint = fields.CType == chart_type::kSubgroup ? fields.NSam : fields.TNVal;
    counts.paretoNumber = fields.ParetoNumber;
    return counts;
}

void SizePointArrays(ChartFields& fields, const PointCounts& counts) {
#define TSF_SIZE(name, Type, Shape, Reset, Copy, Aliases) \
    TSF_SHAPE_##Shape::Size(fields.name, counts);
    // Only record fields are sized; the library's own fields are left alone.
    TSF_RECORD_FIELDS(TSF_SIZE)
#undef TSF_SIZE
}

void RemoveGraphText(ChartFields& fields, Long t) {
    const Long count = fields.NumGraphText;
    ForEachRecordField(fields, [&](const FieldInfo& info, auto& field) {
        if constexpr (kIsArray<std::remove_cvref_t<decltype(field)>>) {
            if (info.copy != CopyRule::kGraphTexts) return;
            // Each graph-text array shifts down from t: removing 2 of 4 moves 3 to 2 and 4 to 3.
            // The last slot keeps its old value but falls outside the new count.
            for (Long n = t; n < count; ++n) field(n) = field(n + 1);
        }
    });
    fields.NumGraphText = static_cast<Integer>(count - 1);
}

}  // namespace tallyscope
