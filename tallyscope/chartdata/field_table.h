#pragma once
// The machinery behind the chart field table. Every field of the working chart
// and of the chart record is declared once, in the lists of
// chart_fields_core.h, chart_fields_presentation.h and chart_fields_library.h,
// as
//
//     X(name, Type, Shape, Reset, Copy, "aliases")
//
// Shape  Scalar | Fixed(lower, upper) | Fixed2(lower1, upper1, lower2, upper2)
//        | PerObservation | PerPoint | SecondValues | RawValues | RawFlags
//        | PerGraphPoint (the per-point arrays, sized from the chart's counts)
// Reset  what ResetWorkingChart does with the field: Keep, Reset(value),
//        Display(value) (set by SetDefaultColoursAndFonts), ExternalData(value)
//        (set by SetZuriZarardDefaults), or Step (set by a step written out in
//        the reset or in SetZuriZarardDefaults: settings, single elements,
//        the points of the new chart).
// Copy   what the copies between the working chart and a chart record carry
//        (CopyRule below); kNone for the library's own fields, which no record
//        keeps.
// aliases  the other names the field goes by, blank-separated (see
//          docs/chart-fields.md).
//
// working_chart.h generates from the lists the structs, the field
// descriptions, the resets, the sizing of the per-point arrays and the
// visitors that the copies and the tests use.
#include <algorithm>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/runtime/checked_array.h"
#include "platform/runtime/dates.h"
#include "platform/runtime/types.h"

namespace tallyscope {

using platform::CheckedArray;
using platform::Date;
using platform::Double;
using platform::Flag;
using platform::Integer;
using platform::IsTrue;
using platform::kFalse;
using platform::kTrue;
using platform::Long;
using platform::Single;

// Fixed bounds of the chart's tables.
inline constexpr Long kMaxSplits = 50;
inline constexpr Long kMaxGraphTexts = 50;
inline constexpr Long kMaxTolerancePairs = 10;
inline constexpr Long kReferenceLines = 4;
inline constexpr Long kSegmentsPerLine = 10;
inline constexpr Long kMaxParetoCategories = 18;
inline constexpr Long kAddOnInfoStrings = 30;
inline constexpr Long kLabelParameters = 10;
inline constexpr Long kLastExternalField = 19;
inline constexpr Long kLastConstantSize = 18;  // SPC constants for subgroup sizes 2 to 20

// A Pareto chart keeps its category values behind the points, from this
// index of XData on, and their flags from this index of XDataI on.
inline constexpr Long kParetoBlockStart = 500;

enum class ShapeKind {
    kScalar,
    kFixed,
    kFixed2,
    kPerObservation,  // 0 To TNVal
    kPerPoint,        // 0 To last plotted point + 1
    kSecondValues,    // 0 To 2 x (last plotted point + 1) + 1
    kRawValues,       // observations, and a Pareto chart's category values
    kRawFlags,        // observation flags, and a Pareto chart's category flags
    kPerGraphPoint,   // (graph 0 To 1, point 0 To last plotted point + 1)
};

enum class ResetKind { kKeep, kReset, kDisplay, kExternalData, kStep };

// What the copies between the working chart and a chart record carry.
// "Out" is working chart -> record, "in" the reverse; the counts are always
// those of the side copied from, and every range is cut to the bounds of both
// arrays.
enum class CopyRule {
    kNone,            // not in the record
    kCount,           // CType, TNVal, NSam, ParetoNumber: copied before the arrays are sized
    kAlways,          // the value, or the whole array
    kRawValues,       // 0 To TNVal, plus the category values of a Pareto chart
    kRawFlags,        // 0 To TNVal, plus the category flags of a Pareto chart
    kObservations,    // 0 To TNVal
    kSecondValues,    // out: 0 To 2 x NSam + 1 (subgroup chart), else 0 To TNVal; in: all
    kPoints,          // out: 0 To the last plotted point; in: all
    kPlotted,         // as kPoints, but out only for p, u and CuSum charts
    kPointStats,      // out: both graphs, 0 To the last plotted point; in: all
    kLogNumbers,      // 0 To TNVal, only while blnLogNos is set
    kGraphTexts,      // 1 To NumGraphText
    kTolerancePairs,  // 1 To intNumberTolerancePairs1Based
    kRefSegments,     // every line, its segments 1 To intNumberSegments1Based(line)
    kPareto,          // only for a chart with Pareto categories
    kTrimmedIn,       // the whole array; blanks trimmed off both ends on the way in
    kPaddedTitle,     // 15 blanks appended on the way out, trimmed on the way in
};

struct FieldInfo {
    std::string_view name;
    std::string_view aliases;
    ShapeKind shape;
    ResetKind reset;
    CopyRule copy;
};

// The counts the per-point arrays are sized from.
struct PointCounts {
    Long lastObservation = 0;  // TNVal
    Long lastPoint = 0;        // NSam for a subgroup chart, TNVal otherwise
    Long paretoNumber = 0;
};

// --- Shapes ----------------------------------------------------------------

struct ScalarShape {
    static constexpr ShapeKind kKind = ShapeKind::kScalar;
    template <typename T>
    using Storage = T;
    template <typename T>
    static T Make() {
        return T{};
    }
    template <typename T>
    static void Size(T&, const PointCounts&) {}
};

template <Long kLower, Long kUpper>
struct FixedShape {
    static constexpr ShapeKind kKind = ShapeKind::kFixed;
    template <typename T>
    using Storage = CheckedArray<T>;
    template <typename T>
    static CheckedArray<T> Make() {
        return CheckedArray<T>(kLower, kUpper);
    }
    template <typename T>
    static void Size(CheckedArray<T>&, const PointCounts&) {}
};

template <Long kLower1, Long kUpper1, Long kLower2, Long kUpper2>
struct Fixed2Shape {
    static constexpr ShapeKind kKind = ShapeKind::kFixed2;
    template <typename T>
    using Storage = CheckedArray<T>;
    template <typename T>
    static CheckedArray<T> Make() {
        return CheckedArray<T>(kLower1, kUpper1, kLower2, kUpper2);
    }
    template <typename T>
    static void Size(CheckedArray<T>&, const PointCounts&) {}
};

// The highest index of XData and XDataI: the observations, and for a chart
// with Pareto categories at least the block of category values or flags.
Long RawValuesUpperBound(const PointCounts& counts);
Long RawFlagsUpperBound(const PointCounts& counts);

// A per-point array: not dimensioned until the chart is sized; sizing keeps
// the elements whose indices remain. Bounds are computed in 32 bits, so a
// chart of 32000 points sizes every array.
template <ShapeKind kShape>
struct PointShape {
    static constexpr ShapeKind kKind = kShape;
    template <typename T>
    using Storage = CheckedArray<T>;
    template <typename T>
    static CheckedArray<T> Make() {
        return {};
    }
    template <typename T>
    static void Size(CheckedArray<T>& array, const PointCounts& c) {
        const Long g = c.lastPoint + 1;
        if constexpr (kShape == ShapeKind::kPerObservation) {
            array.ReDimPreserve(0, c.lastObservation);
        } else if constexpr (kShape == ShapeKind::kPerPoint) {
            array.ReDimPreserve(0, g);
        } else if constexpr (kShape == ShapeKind::kSecondValues) {
            array.ReDimPreserve(0, 2 * g + 1);
        } else if constexpr (kShape == ShapeKind::kRawValues) {
            array.ReDimPreserve(0, RawValuesUpperBound(c));
        } else if constexpr (kShape == ShapeKind::kRawFlags) {
            array.ReDimPreserve(0, RawFlagsUpperBound(c));
        } else {
            static_assert(kShape == ShapeKind::kPerGraphPoint);
            array.ReDimPreserve(0, 1, 0, g);
        }
    }
};

template <typename Shape, typename T>
using FieldStorage = typename Shape::template Storage<T>;

template <typename Shape, typename T>
FieldStorage<Shape, T> MakeField() {
    return Shape::template Make<T>();
}

// --- Reset values ------------------------------------------------------------

// Gives a scalar field the value, or every element of an array field.
template <typename V>
struct ResetValue {
    V value;
    template <typename T>
    void operator()(T& field) const {
        field = static_cast<T>(value);
    }
    template <typename T>
    void operator()(CheckedArray<T>& field) const {
        std::fill(field.begin(), field.end(), static_cast<T>(value));
    }
};
template <typename V>
ResetValue<V> ValueOf(V value) {
    return {value};
}
struct NoResetValue {
    template <typename T>
    void operator()(T&) const {}
};

// The label omissions of a new chart: 100 NUL characters, no entry.
inline constexpr Long kOmissionsLength = 100;
inline std::string NoOmissions() { return std::string(kOmissionsLength, '\0'); }
// The symbol pattern of a new chart: the one character of code 131.
inline std::string DefaultSymbolPattern() { return std::string(1, '\x83'); }

}  // namespace tallyscope

// --- Token expansions used by the lists -----------------------------------

#define TSF_SHAPE_Scalar ::tallyscope::ScalarShape
#define TSF_SHAPE_Fixed(lower, upper) ::tallyscope::FixedShape<lower, upper>
#define TSF_SHAPE_Fixed2(lower1, upper1, lower2, upper2) \
    ::tallyscope::Fixed2Shape<lower1, upper1, lower2, upper2>
#define TSF_SHAPE_PerObservation ::tallyscope::PointShape<::tallyscope::ShapeKind::kPerObservation>
#define TSF_SHAPE_PerPoint ::tallyscope::PointShape<::tallyscope::ShapeKind::kPerPoint>
#define TSF_SHAPE_SecondValues ::tallyscope::PointShape<::tallyscope::ShapeKind::kSecondValues>
#define TSF_SHAPE_RawValues ::tallyscope::PointShape<::tallyscope::ShapeKind::kRawValues>
#define TSF_SHAPE_RawFlags ::tallyscope::PointShape<::tallyscope::ShapeKind::kRawFlags>
#define TSF_SHAPE_PerGraphPoint ::tallyscope::PointShape<::tallyscope::ShapeKind::kPerGraphPoint>

#define TSF_RESET_KIND_Keep ::tallyscope::ResetKind::kKeep
#define TSF_RESET_KIND_Step ::tallyscope::ResetKind::kStep
#define TSF_RESET_KIND_Reset(value) ::tallyscope::ResetKind::kReset
#define TSF_RESET_KIND_Display(value) ::tallyscope::ResetKind::kDisplay
#define TSF_RESET_KIND_ExternalData(value) ::tallyscope::ResetKind::kExternalData

#define TSF_RESET_VALUE_Keep \
    ::tallyscope::NoResetValue {}
#define TSF_RESET_VALUE_Step \
    ::tallyscope::NoResetValue {}
#define TSF_RESET_VALUE_Reset(value) ::tallyscope::ValueOf(value)
#define TSF_RESET_VALUE_Display(value) ::tallyscope::ValueOf(value)
#define TSF_RESET_VALUE_ExternalData(value) ::tallyscope::ValueOf(value)
