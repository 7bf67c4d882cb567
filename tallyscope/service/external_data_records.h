#pragma once
// The external-data import's record table and the placing of one record at
// a chart position (external_data_import.h).
#include <array>

#include "platform/components/variant.h"
#include "platform/runtime/errors.h"
#include "tallyscope/chartdata/working_chart.h"

namespace tallyscope {

// A step of the import that may fail on its own: the import goes on.
template <typename Step>
void Skippable(Step&& step) {
    try {
        step();
    } catch (const platform::RuntimeError&) {
    }
}

// Column numbers of the record table by what they hold, -1 for a column the
// settings do not ask for; per value sub-index 0 to 19 for the values,
// questions, comments and log numbers.
struct ImportColumns {
    using PerSubIndex = std::array<Long, kLastExternalField + 1>;
    Long index = -1;
    Long label = -1;
    PerSubIndex value{}, question{}, comments{}, log{};
    Long symbol = -1;
    Long count = 0;  // columns in all
};

// Numbers the columns in their fixed order: index, label, the values, the
// questions, the comments, the log numbers (each for sub-indexes 0 to
// subIndexUBound whose value field is set), the symbol.
ImportColumns NumberImportColumns(const WorkingChart& c, Long subIndexUBound);

// A record table: a two-dimensional array, column by record.
class ImportRecords {
  public:
    ImportRecords(const platform::VariantArray& table) : table_(table) {}
    Long FirstRecord() const { return table_.LBound(2); }
    Long LastRecord() const { return table_.UBound(2); }
    // The field of a record; Empty for an absent column (-1).
    platform::Variant Field(Long column, Long record) const;
    // The field as text: Null and Empty give "".
    std::string Text(Long column, Long record) const;

  private:
    const platform::VariantArray& table_;
};

// Places record `record` at position p: values and flags by chart kind, the
// question, comments, log numbers, plotted value, symbol and label. A step
// that fails is skipped.
void PlaceRecord(WorkingChart& c, const ImportColumns& columns, const ImportRecords& records,
                 Long record, Long p);

}  // namespace tallyscope
