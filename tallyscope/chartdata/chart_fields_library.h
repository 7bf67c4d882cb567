#pragma once
// The chart field table, the working chart's fields that no chart record
// keeps: the library's state beside the chart (outcome of the last chart
// operation, record bookkeeping, the engine's working values and constant
// tables, settings held beside the chart). The entry format is explained in
// field_table.h.
#include "tallyscope/chartdata/field_table.h"

#define TSF_LIBRARY_FIELDS(X)                                           \
    X(CusumTarget, Single, Scalar, Keep, kNone, "")                     \
    X(lngChartError, Long, Scalar, Reset(0), kNone, "")                 \
    X(intCurrentChartRecord, Integer, Scalar, Keep, kNone, "")          \
    X(intUntitledChartNumber, Integer, Scalar, Keep, kNone,             \
      "intNewChartNumber intNextChartNumber")                           \
    X(NextHaxl, std::string, Scalar, Keep, kNone, "")                   \
    X(OneSigmaAbove, Single, Fixed(1, kMaxSplits), Keep, kNone, "")     \
    X(OneSigmaBelow, Single, Fixed(1, kMaxSplits), Keep, kNone, "")     \
    X(ValueStatOutA, Integer, Fixed(0, 1), Keep, kNone, "")             \
    X(ValueStatOutB, Integer, Fixed(0, 1), Keep, kNone, "")             \
    X(blnRescaleFlag, Flag, Scalar, Keep, kNone, "")                    \
    X(A2, Single, Fixed2(-1, 0, 0, kLastConstantSize), Keep, kNone, "") \
    X(D3, Single, Fixed2(-1, 0, 0, kLastConstantSize), Keep, kNone, "") \
    X(D4, Single, Fixed2(-1, 0, 0, kLastConstantSize), Keep, kNone, "") \
    X(A3, Single, Fixed(0, kLastConstantSize), Keep, kNone, "")         \
    X(B3, Single, Fixed(0, kLastConstantSize), Keep, kNone, "")         \
    X(B4, Single, Fixed(0, kLastConstantSize), Keep, kNone, "")         \
    X(d2, Double, Fixed(0, kLastConstantSize), Keep, kNone, "")         \
    X(intParetoOption, Integer, Scalar, Keep, kNone, "")                \
    X(Template, std::string, Scalar, Keep, kNone, "strTemplate")        \
    X(AddUserName, Flag, Scalar, Keep, kNone, "")                       \
    X(CommentsUserName, std::string, Scalar, Keep, kNone, "")           \
    X(UpdateAllChartsOnStartup, Flag, Scalar, Keep, kNone, "")          \
    X(blnToldAboutCycleLength, Flag, Scalar, Reset(kFalse), kNone, "") \
    X(blnSymbolsReadFromFile, Flag, Scalar, Reset(kFalse), kNone, "")
