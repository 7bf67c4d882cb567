/*
 * Places one record of the import's table at a chart position, and numbers the table's columns
 * from the chart's external-data settings. NumberImportColumns gives each asked-for field a column
 * in a fixed order; ImportRecords then reads fields by those numbers from the column-by-record
 * array. PlaceRecord writes values and flags by chart kind (Pareto, proportion or rate pair,
 * subgroup, single value), then the notes, the plotted flag for pairs, the plotted value, the
 * symbol and the label. Each step runs through Skippable, so one failing field does not stop the
 * record.
 */
#include "tallyscope/service/external_data_records.h"

#include <string>

#include "platform/runtime/errors.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"
#include "tallyscope/chartdata/external_data_defaults.h"
#include "tallyscope/chartdata/plotted_values.h"
#include "tallyscope/chartdata/point_arrays.h"
#include "tallyscope/chartdata/symbols.h"
#include "tallyscope/service/external_data_import.h"

namespace tallyscope {

namespace {

using chart_type::kProportion;
using chart_type::kRate;
using chart_type::kSubgroup;
using platform::Variant;

void NumberPerSubIndex(const WorkingChart& c, Long upper, Long& next,
                       const CheckedArray<std::string>& fields, ImportColumns::PerSubIndex& out) {
    for (Long k = 0; k <= upper; ++k) {
        // A question, comment or log column is numbered only where that sub-index also has a value
        // field. Example: value fields at 0 and 2 and comment fields at 0 and 1 give a comment
        // column for 0 only.
        if (!c.ExDataChartFields(k).empty() && !fields(k).empty()) out[k] = next++;
    }
}

// A value's text and number: nothing for an absent column, or a text that is
// not a number a Single can hold.
std::optional<Single> ValueOf(const ImportRecords& r, Long column, Long record) {
    if (column < 0) return std::nullopt;
    return ReadValueText(KeepNumberCharacters(r.Field(column, record)));
}

void SetFlagIfUnset(Integer& flag) {
    // Only a cleared flag is set to kTrue; any other nonzero flag keeps its value.
    if (flag == 0) flag = kTrue;
}

// Category values, their sum as the point's value, and a divisor when the
// first value field is set.
void PlaceParetoValues(WorkingChart& c, const ImportColumns& col, const ImportRecords& r, Long rec,
                       Long p) {
    const Long categories = c.ParetoNumber;
    Double sum = 0;
    for (Long k = 1; k <= categories; ++k) {
        // A category without a column keeps whatever was stored before and adds nothing to the
        // sum; a column with no number stores 0.
        if (col.value[k] < 0) continue;
        const Single v = ValueOf(r, col.value[k], rec).value_or(0);
        // Category values sit in a block after kParetoBlockStart, with `categories` entries per
        // position. Example: with 4 categories, category 2 of position 3 lands at
        // kParetoBlockStart + 13.
        c.XData(kParetoBlockStart + p * categories + k - 1) = v;
        sum += v;
    }
    // A zero sum clears the flag only when ExDataZeroIsX is on.
    if (sum == 0 && IsTrue(c.ExDataZeroIsX)) {
        c.XDataI(p) = 0;
    } else {
        SetFlagIfUnset(c.XDataI(p));
    }
    c.XData(p) = platform::StoreSingle(sum);
    if (c.ExDataChartFields(0).empty()) return;
    const Single d = ValueOf(r, col.value[0], rec).value_or(0);
    // For proportion charts, the first value field becomes the point's value, the category sum
    // goes to RData, and RData's flag copies XData's.
    if (c.CType == kProportion) {
        c.XData(p) = d;
        c.RData(p) = platform::StoreSingle(sum);
        c.RDataI(p) = c.XDataI(p);
    } else if (c.CType == kRate) {
        c.RData(p) = d;
        c.RDataI(p) = c.XDataI(p);
    } else {
        // Other charts keep the divisor, rounded by CInt, in the flag block at kParetoBlockStart +
        // p, and plot sum per divisor. Example: a sum of 12 with divisor 4 plots 3; a zero divisor
        // leaves the sum.
        c.XDataI(kParetoBlockStart + p) = platform::CInt(d);
        if (d != 0) c.XData(p) = platform::StoreSingle(sum / d);
    }
}

// p charts: sample size and count; u charts: count and size.
void PlacePairValues(WorkingChart& c, const ImportColumns& col, const ImportRecords& r, Long rec,
                     Long p) {
    const std::optional<Single> a = ValueOf(r, col.value[0], rec);
    const std::optional<Single> b = ValueOf(r, col.value[1], rec);
    // If either number is missing, both flags are cleared and the old stored values are left in
    // place.
    if (!a || !b) {
        c.XDataI(p) = 0;
        c.RDataI(p) = 0;
        return;
    }
    c.XData(p) = *a;
    c.RData(p) = *b;
    SetFlagIfUnset(c.XDataI(p));
    SetFlagIfUnset(c.RDataI(p));
    // Both values zero with ExDataZeroIsX on clears both flags, even though they were just set.
    if (*a == 0 && *b == 0 && IsTrue(c.ExDataZeroIsX)) {
        c.XDataI(p) = 0;
        c.RDataI(p) = 0;
    }
}

void PlaceSubgroupValues(WorkingChart& c, const ImportColumns& col, const ImportRecords& r,
                         Long rec, Long p) {
    const Long k = ObservationsPerSubgroup(c);
    for (Long j = 0; j < k; ++j) {
        // Observation j of position p is at p * k + j. Example: with 5 per subgroup, the third
        // value (j 2) of position 3 is at 17.
        const Long v = p * k + j;
        Skippable([&] {
            const std::optional<Single> value = ValueOf(r, col.value[j], rec);
            if (!value) {
                c.XDataI(v) = 0;
            } else {
                c.XData(v) = *value;
                SetFlagIfUnset(c.XDataI(v));
                // An answered question sets the flag to 1 over any earlier flag, but a zero value
                // with ExDataZeroIsX on still clears it, because that test comes last.
                if (col.question[j] >= 0 && IsAnswered(r.Field(col.question[j], rec))) {
                    c.XDataI(v) = 1;
                }
                if (*value == 0 && IsTrue(c.ExDataZeroIsX)) c.XDataI(v) = 0;
            }
        });
        // Comments and log numbers are stored per observation here, which is why PlaceRecord skips
        // PlacePointNotes for subgroup charts.
        if (col.comments[j] >= 0) Skippable([&] { c.Comments(v) = r.Text(col.comments[j], rec); });
        if (col.log[j] >= 0) Skippable([&] { c.LogNos(v) = r.Text(col.log[j], rec); });
    }
}

void PlaceSingleValue(WorkingChart& c, const ImportColumns& col, const ImportRecords& r, Long rec,
                      Long p) {
    const std::optional<Single> value = ValueOf(r, col.value[0], rec);
    if (!value) {
        c.XDataI(p) = 0;
        return;
    }
    c.XData(p) = *value;
    SetFlagIfUnset(c.XDataI(p));
    if (*value == 0 && IsTrue(c.ExDataZeroIsX)) c.XDataI(p) = 0;
    // Scaling comes after the zero test, so a fraction such as 0.125 is stored as 12.5.
    if (IsTrue(c.ExDataIsPercentage)) c.XData(p) = platform::StoreSingle(c.XData(p) * 100.0);
}

void PlaceValues(WorkingChart& c, const ImportColumns& col, const ImportRecords& r, Long rec,
                 Long p) {
    // Pareto categories take precedence over the chart type.
    if (c.ParetoNumber > 0) {
        PlaceParetoValues(c, col, r, rec, p);
    } else if (c.CType == kRate || c.CType == kProportion) {
        PlacePairValues(c, col, r, rec, p);
    } else if (c.CType == kSubgroup) {
        PlaceSubgroupValues(c, col, r, rec, p);
    } else {
        PlaceSingleValue(c, col, r, rec, p);
    }
}

// The answer, comment and log number of the point's one value.
void PlacePointNotes(WorkingChart& c, const ImportColumns& col, const ImportRecords& r, Long rec,
                     Long p) {
    const bool pair = c.CType == kRate || c.CType == kProportion;
    if (col.question[0] >= 0 && IsAnswered(r.Field(col.question[0], rec))) {
        // An answer only changes flags that are already set, so a missing value stays missing.
        if (c.XDataI(p) != 0) c.XDataI(p) = 1;
        if (pair && c.RDataI(p) != 0) c.RDataI(p) = 1;
    }
    if (col.comments[0] >= 0) c.Comments(p) = r.Text(col.comments[0], rec);
    if (col.log[0] >= 0) c.LogNos(p) = r.Text(col.log[0], rec);
}

void PlacePlottedFlag(WorkingChart& c, Long p) {
    const auto both = [&](Integer a, Integer b) {
        // Example: XDataI 1 with RDataI kTrue gives PGVI 1, only both exactly kTrue give kTrue,
        // and any other pair gives 0.
        return (a == 1 || a == kTrue) && (b == 1 || b == kTrue);
    };
    c.PGVI(p) = 0;
    if (both(c.XDataI(p), c.RDataI(p))) c.PGVI(p) = 1;
    if (c.XDataI(p) == kTrue && c.RDataI(p) == kTrue) c.PGVI(p) = kTrue;
}

void PlaceSymbol(WorkingChart& c, const ImportColumns& col, const ImportRecords& r, Long rec,
                 Long p) {
    const std::string text = r.Text(col.symbol, rec);
    if (text.empty()) {
        // An empty symbol field leaves the symbol to DecodeSymbolString for this one position; a
        // named symbol is converted by SymbolCodeFromName.
        DecodeSymbolString(static_cast<Integer>(p), static_cast<Integer>(p), kFalse);
    } else {
        c.Symbol(p) = platform::CInt(SymbolCodeFromName(text));
    }
}

// The label through the filter: a character stays where the filter's
// character at its place is not a blank; characters beyond the filter go.
void PlaceLabel(WorkingChart& c, const ImportColumns& col, const ImportRecords& r, Long rec,
                Long p) {
    std::string label = r.Text(col.label, rec);
    const std::string& filter = c.ExDataLabelFilter;
    if (!filter.empty()) {
        std::string kept;
        // Example: label "AB CD" with filter "XX X" keeps positions 0, 1 and 3, giving "ABC"; the
        // fifth character lies beyond the filter and is dropped.
        for (std::size_t i = 0; i < std::min(label.size(), filter.size()); ++i) {
            if (filter[i] != ' ') kept += label[i];
        }
        label = std::move(kept);
    }
    // A label longer than four characters sets HAxlV; a shorter label never clears it.
    if (label.size() > 4) c.HAxlV = kTrue;
    c.HAxL(p) = std::move(label);
}

}  // namespace

ImportColumns NumberImportColumns(const WorkingChart& c, Long subIndexUBound) {
    ImportColumns col;
    // All per-sub-index columns start at -1, so the ones not asked for read as absent.
    for (auto* table : {&col.value, &col.question, &col.comments, &col.log}) table->fill(-1);
    Long next = 0;
    // File types 2 and 3 get an index column even without an index field.
    if (!c.ExDataIndexField.empty() || c.ExDataFileType == 2 || c.ExDataFileType == 3) {
        col.index = next++;
    }
    if (!c.ExDataLabelField.empty()) col.label = next++;
    NumberPerSubIndex(c, subIndexUBound, next, c.ExDataChartFields, col.value);
    NumberPerSubIndex(c, subIndexUBound, next, c.ExDataQuestionFields, col.question);
    NumberPerSubIndex(c, subIndexUBound, next, c.ExDataCommentsFields, col.comments);
    NumberPerSubIndex(c, subIndexUBound, next, c.ExDataLogFields, col.log);
    if (!c.ExDataSymbolField.empty()) col.symbol = next++;
    // Example: index and label fields, value fields at 0 and 1, and a comment at 0 give index 0,
    // label 1, values 2 and 3, comment 4 and count 5.
    col.count = next;
    return col;
}

Variant ImportRecords::Field(Long column, Long record) const {
    if (column < 0) return Variant();
    // Columns count from the first dimension's lower bound, while records are already table
    // indexes between FirstRecord and LastRecord.
    return table_.Element(table_.LBound(1) + column, record);
}

std::string ImportRecords::Text(Long column, Long record) const {
    const Variant field = Field(column, record);
    return field.IsNull() ? std::string() : field.ToString();
}

void PlaceRecord(WorkingChart& c, const ImportColumns& col, const ImportRecords& r, Long rec,
                 Long p) {
    // The order matters: values set the flags that the notes refine, the pair flag reads both
    // flags, and plotted values are computed only after those flag steps.
    Skippable([&] { PlaceValues(c, col, r, rec, p); });
    if (c.CType != kSubgroup) Skippable([&] { PlacePointNotes(c, col, r, rec, p); });
    if (c.CType == kRate || c.CType == kProportion) Skippable([&] { PlacePlottedFlag(c, p); });
    Skippable([&] { CalculatePlottedValues(static_cast<Integer>(p)); });
    if (col.symbol >= 0) Skippable([&] { PlaceSymbol(c, col, r, rec, p); });
    if (col.label >= 0) Skippable([&] { PlaceLabel(c, col, r, rec, p); });
}

}  // namespace tallyscope
