/*
 * Keeps the store of chart records in ChartData, where a record whose TNVal is 0 counts as free;
 * the search, the reuse check and the count all use that test. AddChartRecord asks
 * FindFreeChartRecord for a slot; an answer of -1 means append a new record. Either way it raises
 * ChartRecordCount. Copying into a record copies the counts, resizes the record's arrays, then
 * copies the fields, and copying back does the same for the working chart. Failures are reported
 * through the working chart's lngChartError, not thrown.
 */
#include "tallyscope/chartdata/record_store.h"

#include <memory>

#include "platform/dialogs/message_service.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"
#include "tallyscope/chartdata/chart_state.h"
#include "tallyscope/chartdata/library_messages.h"
#include "tallyscope/chartdata/point_arrays.h"
#include "tallyscope/chartdata/record_copy.h"

namespace tallyscope {

namespace {

void ShowStoreFullMessage() {
    // Indices start at 0, so the limit shown is kHighestChartRecordIndex + 1.
    ShowLibraryMessage("Only a maximum of" + platform::Str(kHighestChartRecordIndex + 1) +
                           " charts are allowed in" + " memory at any one time.",
                       platform::message_box::kExclamation | platform::message_box::kOkOnly);
}

bool IsRecordIndex(Long n) { return n >= 0 && n <= ChartRecordUBound(); }

// Record 0 is reused only when it is the single record in use and holds an untitled, unchanged
// chart, so no named or edited chart is replaced.
bool MayReuseFirstRecord() {
    if (CountChartRecordsInUse() != 1) return false;
    const clsKVFile& first = ChartRecord(0);
    return !IsTrue(first.blnKelvaneFileNameSetByUser) && !IsTrue(first.blnDataChanged);
}

// Runs one step of a copy; a step that fails is skipped.
template <typename Step>
void SkippingFailure(Step&& step) {
    try {
        step();
    } catch (const platform::RuntimeError&) {
    }
}

}  // namespace

std::optional<Integer> FindFreeChartRecord(Flag blnReuseFirst) {
    WorkingChart& c = Chart();
    c.lngChartError = 0;
    const Long upper = ChartRecordUBound();
    // Reuse is checked before the free search, so record 0 is chosen even when a later record is
    // free.
    if (IsTrue(blnReuseFirst) && MayReuseFirstRecord()) return Integer{0};
    for (Long k = 0; k <= upper; ++k) {
        if (ChartRecord(k).TNVal == 0) return static_cast<Integer>(k);
    }
    // -1 asks the caller to append. The store counts as full only when its bound has reached
    // kHighestChartRecordIndex.
    if (upper < kHighestChartRecordIndex) return Integer{-1};
    c.lngChartError = -1;
    ShowStoreFullMessage();
    return std::nullopt;
}

std::optional<Integer> AddChartRecord(Flag blnReuseFirst) {
    WorkingChart& c = Chart();
    c.lngChartError = 0;
    const Long upper = ChartRecordUBound();
    const std::optional<Integer> found = FindFreeChartRecord(blnReuseFirst);
    if (c.lngChartError != 0 || !found) return std::nullopt;
    Long k = *found;
    // The new index is one past the bound read before the push: a bound of 4 gives index 5.
    if (k < 0) {
        ChartData().ChartRecords.push_back(std::make_shared<clsKVFile>());
        k = upper + 1;
    }
    ChartDataState& state = ChartData();
    state.ChartRecordCount = platform::CInt(static_cast<Double>(state.ChartRecordCount) + 1);
    return static_cast<Integer>(k);
}

Integer CountChartRecordsInUse() {
    Long count = 0;
    for (const auto& record : ChartData().ChartRecords) {
        if (record->TNVal != 0) ++count;
    }
    return static_cast<Integer>(count);
}

void CopyWorkingChartToChartRecord(Integer n) {
    WorkingChart& c = Chart();
    if (!IsRecordIndex(n)) {
        c.lngChartError = -1;
        return;
    }
    clsKVFile& record = ChartRecord(n);
    // A chart with no observations only marks the record free; its other fields keep their old
    // values.
    if (c.TNVal == 0) {
        record.TNVal = 0;
        return;
    }
    CopyChartCounts(record, c);
    // Resizing uses the counts just copied. If it fails, the field copy still runs, and Clamp
    // keeps it within whatever bounds the arrays have.
    SkippingFailure([&] { record.ReDimensionArrays(); });
    CopyChartFields(record, c, CopyDirection::kToRecord);
}

void CopyChartRecordToWorkingChart(Integer n) {
    WorkingChart& c = Chart();
    if (!IsRecordIndex(n)) {
        c.lngChartError = -1;
        return;
    }
    // The current record is set before the copy, so it changes even when some fields fail to copy.
    c.intCurrentChartRecord = n;
    const clsKVFile& record = ChartRecord(n);
    CopyChartCounts(c, record);
    SkippingFailure([] { ResizePointArrays(); });
    CopyChartFields(c, record, CopyDirection::kToWorkingChart);
}

void NameNextUntitledChart() {
    WorkingChart& c = Chart();
    // Trim removes any blank Str puts around the number, so 3 gives "Chart3".
    c.strKelvaneFileName = "Chart" + platform::Trim(platform::Str(Long{c.intUntitledChartNumber}));
    c.intUntitledChartNumber = platform::CInt(c.intUntitledChartNumber + 1.0);
    c.blnKelvaneFileNameSetByUser = kFalse;
}

}  // namespace tallyscope
