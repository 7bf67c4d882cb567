#pragma once
// The store of chart records: finding, adding and counting records, and the
// two copies between the working chart and a record. Failures report through
// the working chart's lngChartError (-1); success leaves it as it was, except
// where a function says it clears it.
#include <optional>

#include "platform/runtime/types.h"

namespace tallyscope {

// Clears lngChartError, then answers the record to use: 0 when blnReuseFirst
// is set, exactly one record is in use and record 0 is an untitled, unchanged
// chart; else the first free record; else -1 while the store may still grow.
// When the store is full (32001 records, all in use) it shows "Only a maximum
// of 32001 charts are allowed in memory at any one time.", sets lngChartError
// to -1 and answers nothing.
std::optional<platform::Integer> FindFreeChartRecord(platform::Flag blnReuseFirst);

// Clears lngChartError, then answers a record ready to be filled: a free one
// (not cleared), or a new one appended to the store; counts it in
// ChartRecordCount. Nothing, with lngChartError -1, when the store is full.
std::optional<platform::Integer> AddChartRecord(platform::Flag blnReuseFirst);

// The number of records whose TNVal is not 0.
platform::Integer CountChartRecordsInUse();

// Stores the working chart in record n: a chart without points (TNVal 0) only
// frees the record. A bad index changes nothing and sets lngChartError to -1.
void CopyWorkingChartToChartRecord(platform::Integer n);

// Fills the working chart from record n and makes n the current record. A bad
// index changes nothing (the current record stays) and sets lngChartError to
// -1. The CuSum target and the comment settings keep their values.
void CopyChartRecordToWorkingChart(platform::Integer n);

// Names the working chart "Chart<n>" after the untitled-chart numbering, as
// not named by the user, and moves the numbering on (error 6 past 32767).
void NameNextUntitledChart();

}  // namespace tallyscope
