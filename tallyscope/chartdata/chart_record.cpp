/*
 * Makes a free chart record whose per-point arrays are sized for three observations, and resizes
 * those arrays from the record's own counts on request.
 */
#include "tallyscope/chartdata/chart_record.h"

namespace tallyscope {

namespace {
constexpr Long kNewRecordLastIndex = 2;
}

clsKVFile::clsKVFile() {
    PointCounts counts;
    counts.lastObservation = kNewRecordLastIndex;
    counts.lastPoint = kNewRecordLastIndex - 1;  // per-point arrays reach one beyond
    SizePointArrays(*this, counts);
    TNVal = 0;
}

void clsKVFile::ReDimensionArrays() { SizePointArrays(*this); }

}  // namespace tallyscope
