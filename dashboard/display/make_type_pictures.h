#pragma once
// The small pictures of the Pareto tool box's make-type grid, drawn by code:
// a control chart whose points that the make type keeps are marked, and the
// Pareto bars they make, tallest first.
#include <QImage>
#include <vector>

#include "platform/runtime/types.h"

namespace dashboard::display {

inline constexpr int kMakeTypePictureWidth = 136;
inline constexpr int kMakeTypePictureHeight = 66;

// 'c': the bars are categories (labelled with symbol letters); 'v': the bars
// are control charts.
inline constexpr char kCauseBarsPicture = 'c';
inline constexpr char kChartBarsPicture = 'v';

// The illustration's points, in chart units (control limits 0 and 10).
struct MakeTypePicturePoint {
    platform::Single value = 0;
    char symbol = 'A';
};
const std::vector<MakeTypePicturePoint>& MakeTypePicturePoints();

// The heights of the picture's bars, tallest first, in points kept.
std::vector<int> MakeTypePictureBars(char letter, platform::Long makeType);

// Where point i of the illustration is drawn.
QPoint MakeTypePicturePointAt(std::size_t i);

QImage MakeTypePicture(char letter, platform::Long makeType);

}  // namespace dashboard::display
