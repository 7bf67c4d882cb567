/*
 * Declares the per-chart fields as X-macro groups. Each group applies the caller's six-argument X
 * once per field, and TSF_CORE_FIELDS chains the groups so that one definition of X reaches every
 * field. An entry gives, in order: the name; the element type (Integer, Single, Long, Flag or
 * std::string); the shape (Scalar, a per-point kind, or Fixed/Fixed2 with their bounds); the reset
 * form (Reset(value), Keep or Step); the size class; and a space-separated list of other names.
 * For example, blnDataChanged is a scalar Flag reset to kFalse, sized kAlways, and also named
 * ChangeData and blnWorkingChartChanged.
 */
#pragma once
// The chart field table, first half: the fields a chart record keeps about
// the chart's kind, counts, points, labels, splits, limits and axes. The
// entry format is explained in field_table.h; docs/chart-fields.md lists the
// aliases.
#include "tallyscope/chartdata/field_table.h"

// Chart kind, counts and state.
#define TSF_IDENTITY_FIELDS(X)                                                                   \
    X(CType, Integer, Scalar, Reset(-1), kCount, "")                                             \
    X(TNVal, Integer, Scalar, Reset(24), kCount, "")                                             \
    X(NSam, Integer, Scalar, Reset(0), kCount, "")                                               \
    X(ParetoNumber, Integer, Scalar, Reset(0), kCount, "")                                       \
    X(GVMax, Integer, Scalar, Reset(24), kAlways, "")                                            \
    X(MedFlag, Integer, Scalar, Reset(0), kAlways, "")                                           \
    X(Percent, Integer, Scalar, Reset(0), kAlways, "")                                           \
    X(SubGpSd, Integer, Scalar, Reset(0), kAlways, "")                                           \
    X(SubGpLinearTrend, Integer, Scalar, Reset(0), kAlways, "")                                  \
    X(XV, Integer, Scalar, Reset(0), kAlways, "ExtraVF")                                         \
    X(strKelvaneFileName, std::string, Scalar, Keep, kAlways, "DataN")                           \
    X(blnKelvaneFileNameSetByUser, Flag, Scalar, Keep, kAlways, "DataNSetByUser")                \
    X(intChartNumber, Integer, Scalar, Step, kAlways, "OpenOrder")                               \
    X(blnDataChanged, Flag, Scalar, Reset(kFalse), kAlways, "ChangeData blnWorkingChartChanged") \
    X(blnStatsCalculated, Flag, Scalar, Keep, kAlways, "MLimShow blnStatisticsComputed")         \
    X(intIncludedPoints, Integer, Scalar, Reset(0), kAlways, "NVal")                             \
    X(blnEnoughPoints, Flag, Scalar, Reset(kFalse), kAlways, "DatIn")                            \
    X(intGraph, Integer, Scalar, Reset(0), kAlways, "GType")                                     \
    X(blnLocked, Flag, Scalar, Reset(kFalse), kAlways, "Locked")                                 \
    X(ScatsWai, Integer, Scalar, Reset(-1), kAlways, "")                                         \
    X(intPreviousWai, Integer, Scalar, Reset(-1), kAlways, "")

// Point data. Steps of the reset give points 0 to 24 of the new chart their
// values, labels, symbols, colours and comments, and empty the point
// statistics; the other arrays keep what the sizing keeps.
#define TSF_POINT_FIELDS(X)                                                \
    X(XData, Single, RawValues, Step, kRawValues, "")                      \
    X(XDataI, Integer, RawFlags, Step, kRawFlags, "")                      \
    X(RData, Single, SecondValues, Keep, kSecondValues, "")                \
    X(RDataI, Integer, PerPoint, Keep, kPoints, "")                        \
    X(GV, Single, PerPoint, Keep, kPlotted, "")                            \
    X(GR, Single, PerPoint, Keep, kPoints, "")                             \
    X(PGVI, Integer, PerPoint, Keep, kPlotted, "")                         \
    X(Symbol, Integer, PerPoint, Step, kPoints, "")                        \
    X(PointColour, Long, PerPoint, Step, kPoints, "")                      \
    X(Comments, std::string, PerObservation, Step, kObservations, "")      \
    X(blnLogNos, Flag, Scalar, Reset(kFalse), kAlways, "LogNosUsed")       \
    X(LogNosTitle, std::string, Scalar, Reset(""), kPaddedTitle, "")       \
    X(LogNos, std::string, PerObservation, Keep, kLogNumbers, "")          \
    X(PointStatsUcl, Single, PerGraphPoint, Step, kPointStats, "")         \
    X(PointStatsLcl, Single, PerGraphPoint, Step, kPointStats, "")         \
    X(PointStatsCentre, Single, PerGraphPoint, Step, kPointStats, "")      \
    X(PointStatsblnUclVisible, Flag, PerGraphPoint, Step, kPointStats, "") \
    X(PointStatsblnLclVisible, Flag, PerGraphPoint, Step, kPointStats, "") \
    X(PointStatsblnCentreVisible, Flag, PerGraphPoint, Step, kPointStats, "")

// Horizontal-axis labels and partitions.
#define TSF_LABEL_FIELDS(X)                                                             \
    X(HAxL, std::string, PerPoint, Step, kPoints, "")                                   \
    X(HAxLT, Integer, Scalar, Reset(0), kAlways, "")                                    \
    X(HAxlD, std::string, Fixed(1, kLabelParameters), Step, kTrimmedIn, "")             \
    X(HAxlV, Integer, Scalar, Reset(0), kAlways, "")                                    \
    X(HAxLNew, Integer, Scalar, Reset(0), kAlways, "")                                  \
    X(Omissions, std::string, Scalar, Reset(NoOmissions()), kAlways, "")                \
    X(HAxis, std::string, Scalar, Reset(""), kAlways, "")                               \
    X(NextHAxLToDiagnose, Integer, Scalar, Reset(0), kAlways, "")                       \
    X(intPartitions, Integer, Scalar, Reset(1), kAlways, "NumParts NumberOfPartitions") \
    X(blnPartition2, Flag, Scalar, Reset(kTrue), kAlways, "AddNumPart")                 \
    X(blnPartition3, Flag, Scalar, Reset(kTrue), kAlways, "TwoPartsPerPage")

// Splits; the reset sets the single split of a new chart element by element.
#define TSF_SPLIT_FIELDS(X)                                        \
    X(SplitP, Integer, Scalar, Reset(1), kAlways, "")              \
    X(Split, Integer, Fixed(0, kMaxSplits), Step, kAlways, "")     \
    X(SplitRun, Integer, Fixed(0, kMaxSplits), Step, kAlways, "")  \
    X(SplitNone, Integer, Fixed(0, kMaxSplits), Step, kAlways, "") \
    X(NewXV, Integer, Fixed(0, kMaxSplits), Step, kAlways, "")     \
    X(blnTrend, Flag, Fixed(1, kMaxSplits), Step, kAlways, "")     \
    X(LTGrad, Single, Fixed(0, kMaxSplits), Step, kAlways, "")     \
    X(hBar, Single, Fixed(0, kMaxSplits), Step, kAlways, "")

// Limits and statistics. The four settings-based options and the decimal
// places are set by steps of the reset.
#define TSF_LIMIT_FIELDS(X)                                                        \
    X(Ucl, Single, Fixed2(1, kMaxSplits, 0, 1), Keep, kAlways, "")                 \
    X(Lcl, Single, Fixed2(1, kMaxSplits, 0, 1), Keep, kAlways, "")                 \
    X(mx, Single, Fixed(1, kMaxSplits), Keep, kAlways, "")                         \
    X(Mr, Single, Fixed(1, kMaxSplits), Keep, kAlways, "")                         \
    X(blnUCLForced100, Flag, Fixed(1, kMaxSplits), Keep, kAlways, "")              \
    X(blnLCLForcedZero, Flag, Fixed(1, kMaxSplits), Keep, kAlways, "")             \
    X(ManualLim, Integer, Scalar, Reset(0), kAlways, "")                           \
    X(ManualUcl, Single, Fixed(0, 1), Keep, kAlways, "")                           \
    X(ManualMx, Single, Fixed(0, 1), Keep, kAlways, "")                            \
    X(ManualLcl, Single, Fixed(0, 1), Keep, kAlways, "")                           \
    X(blnUclMaxSet, Flag, Scalar, Reset(kFalse), kAlways, "blnUclLclMaxValueUsed") \
    X(sngUclMax, Single, Scalar, Keep, kAlways, "sngUclLclMaxValue")               \
    X(blnLclMinSet, Flag, Scalar, Reset(kFalse), kAlways, "blnUclLclMinValueUsed") \
    X(sngLclMin, Single, Scalar, Keep, kAlways, "sngUclLclMinValue")               \
    X(blnIgnoreLCL0, Flag, Scalar, Step, kAlways, "")                              \
    X(blnIgnoreUCL100, Flag, Scalar, Step, kAlways, "")                            \
    X(blnWavypuChart, Flag, Scalar, Step, kAlways, "")                             \
    X(blnWavyOnlyWhenNeeded, Flag, Scalar, Step, kAlways, "")                      \
    X(NegLcl, Integer, Scalar, Reset(0), kAlways, "")                              \
    X(DPFlag, Integer, Scalar, Reset(0), kAlways, "")                              \
    X(DecPl, Integer, Fixed(1, 4), Step, kAlways, "DecimalPlaces")                 \
    X(blnAlignUclLclToDP, Flag, Scalar, Reset(kFalse), kAlways,                    \
      "blnAlignUCLMeanLCLToDecimalPlacesAwayFromMean")                             \
    X(intShowStats, Integer, Scalar, Step, kAlways, "")                            \
    X(intShowUclLclTestState, Integer, Scalar, Step, kAlways, "intShowUclLclTextState")

// Vertical axes, per graph.
#define TSF_AXIS_FIELDS(X)                                                           \
    X(Title, std::string, Fixed(0, 1), Reset(""), kAlways, "")                       \
    X(VAxis, std::string, Fixed(0, 1), Reset(""), kAlways, "")                       \
    X(Llim, Single, Fixed(0, 1), Keep, kAlways, "sngMinScaleValue")                  \
    X(Ulim, Single, Fixed(0, 1), Keep, kAlways, "sngMaxScaleValue")                  \
    X(blnULimAuto, Flag, Fixed(0, 1), Reset(kTrue), kAlways, "blnMaxScaleValueAuto") \
    X(blnLLimAuto, Flag, Fixed(0, 1), Reset(kTrue), kAlways, "blnMinScaleValueAuto") \
    X(pt, Single, Fixed(0, 1), Keep, kAlways, "")                                    \
    X(Maxx, Single, Fixed(0, 1), Reset(0), kAlways, "")                              \
    X(Minx, Single, Fixed(0, 1), Reset(0), kAlways, "")                              \
    X(AMaxx, Single, Fixed(0, 1), Keep, kAlways, "")                                 \
    X(AMinx, Single, Fixed(0, 1), Keep, kAlways, "")                                 \
    X(Rstp, Single, Fixed(0, 1), Keep, kAlways, "")                                  \
    X(Rtim, Single, Fixed(0, 1), Keep, kAlways, "")                                  \
    X(Rtim1, Single, Fixed(0, 1), Keep, kAlways, "")                                 \
    X(Pr, Single, Fixed(0, 1), Keep, kAlways, "")                                    \
    X(blnScaleReversed, Flag, Scalar, Reset(kFalse), kAlways, "")                    \
    X(ZeroLine, Flag, Scalar, Reset(kTrue), kAlways, "blnZeroLine")

// Chains the groups in the order identity, points, labels, splits, limits, axes. Any expansion of
// X that depends on position follows this order, so inserting a field moves every entry after it.
// X must accept every reset form used here, which are Reset(value), Keep and Step. In each group,
// every line but the last ends in a backslash. An entry appended after the last line needs a
// backslash added to the line before it, or it falls outside the macro.
#define TSF_CORE_FIELDS(X) \
    TSF_IDENTITY_FIELDS(X) \
    TSF_POINT_FIELDS(X)    \
    TSF_LABEL_FIELDS(X)    \
    TSF_SPLIT_FIELDS(X)    \
    TSF_LIMIT_FIELDS(X)    \
    TSF_AXIS_FIELDS(X)
