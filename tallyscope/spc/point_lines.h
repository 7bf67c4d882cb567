#pragma once
// The limit and centre lines drawn at every point of a split: their values
// and whether each is shown, for both graphs. Filled right after the split's
// limits, for every chart type but p and u charts (wavy_limits.h) and
// individuals charts with cyclic limits.
#include <array>
#include <optional>

#include "tallyscope/chartdata/working_chart.h"
#include "tallyscope/spc/stat_pass.h"

namespace tallyscope {

enum class Line { kUcl, kCentre, kLcl };
inline constexpr std::array<Line, 3> kAllLines{Line::kUcl, Line::kCentre, Line::kLcl};

// The value and the shown flag of one line at (graph, point). Inline: the
// limit pass and the axis range call them for every line at every point.
inline Single& LineValue(WorkingChart& c, Line line, Long graph, Long point) {
    switch (line) {
        case Line::kUcl:
            return c.PointStatsUcl(graph, point);
        case Line::kCentre:
            return c.PointStatsCentre(graph, point);
        case Line::kLcl:
            break;
    }
    return c.PointStatsLcl(graph, point);
}

inline Flag& LineVisible(WorkingChart& c, Line line, Long graph, Long point) {
    switch (line) {
        case Line::kUcl:
            return c.PointStatsblnUclVisible(graph, point);
        case Line::kCentre:
            return c.PointStatsblnCentreVisible(graph, point);
        case Line::kLcl:
            break;
    }
    return c.PointStatsblnLclVisible(graph, point);
}

// The line's value at (graph, point) where it is shown; nothing where it is
// hidden.
inline std::optional<Single> ShownLineValue(WorkingChart& c, Line line, Long graph, Long point) {
    if (!IsTrue(LineVisible(c, line, graph, point))) return std::nullopt;
    return LineValue(c, line, graph, point);
}

// The points first To last of one graph of a (graph, point) array as raw
// storage, for a loop over them: the bounds are checked once for the loop
// (error 9 when either end lies outside), not at every point. T is const for
// a loop that only reads.
template <typename T>
class GraphPoints {
  public:
    template <typename Array>
    GraphPoints(Array& a, Long graph, Long first, Long last)
        : first_(first), stride_(static_cast<std::size_t>(a.UBound(1) - a.LBound(1) + 1)) {
        (void)a(graph, last);
        at_ = &a(graph, first);
    }
    T& operator[](Long point) const {
        return at_[static_cast<std::size_t>(point - first_) * stride_];
    }

  private:
    T* at_ = nullptr;
    Long first_;
    std::size_t stride_;
};

inline void HideLine(WorkingChart& c, Line line, Long graph, Long point) {
    LineVisible(c, line, graph, point) = kFalse;
}

// The value v on the trend line of split e at point p: (p - hBar(e)) x
// LTGrad(e) + v; v itself for a split without trend.
Single TrendValue(const WorkingChart& c, Long e, Long point, Single v);

// Fills the lines of the pass's current split for run, CuSum, individuals
// (without cyclic limits), defectives, count, subgroup and old linear-trend
// charts.
void FillPointLines(WorkingChart& c, const StatPass& pass);

}  // namespace tallyscope
