#pragma once
// The notices the chart file reader shows: the earlier-version notice, shown
// on every read of an old file, and three notices shown once per user, each
// remembered in the charting program's settings.
namespace tallyscope {

// Version 1.03 and 1.05 files: the data still reads, and is saved in the new
// form when saved again.
void ShowEarlierVersionNotice();

// Once per user: old linear trends became per-split trends.
void ShowNewTrendNotice();
// Once per user: limits rounded to whole numbers are now drawn at the
// rounded values.
void ShowRoundingNotice();
// Once per user: p and u chart limits are now computed for every point.
void ShowWavyLimitsNotice();

}  // namespace tallyscope
