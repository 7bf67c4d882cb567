/*
 * Draws each 136 by 66 illustration of the make-type grid: a control chart of twelve fixed points
 * on the left, an arrow, and on the right the Pareto bars those points yield. Which points count
 * comes from charts::MakeTypeKeeps for an up-is-good chart with limits 0 and 10. Those points are
 * marked on the chart, then grouped by their symbol letter and sorted most first, and become
 * either category bars or three control-chart bars. MakeTypePictureBars and MakeTypePicturePointAt
 * give out the same numbers the drawing uses.
 */
#include "dashboard/display/make_type_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <map>
#include <utility>

#include "dashboard/charts/pareto_data.h"

namespace dashboard::display {
namespace {

using platform::Long;
using platform::Single;

// The illustration's chart: up is good, limits 0 and 10, values -3 to 13
// drawn from y 56 up to y 6.
constexpr Long kUpIsGood = 1;
constexpr Single kLowerLimit = 0;
constexpr Single kUpperLimit = 10;
constexpr Single kCentre = 5;
constexpr Single kLowestValue = -3;
constexpr Single kValueRange = 16;
constexpr int kChartTop = 6;
constexpr int kChartHeight = 50;
constexpr int kFirstPointX = 6;
constexpr int kPointPitch = 5;
constexpr int kArrowLeft = 66;
constexpr int kArrowRight = 75;
constexpr int kFirstBarX = 80;
constexpr int kBarWidth = 12;
constexpr int kBarPitch = 16;
constexpr int kBarBase = 55;
constexpr int kTallestBar = 44;
constexpr int kBarCount = 3;
// Chart bars: this chart's count and two other charts' shares of it.
constexpr double kOtherChartShares[kBarCount] = {1.0, 0.6, 0.3};

// Maps a value to a pixel row, rounding to the nearest pixel: -3 gives 56, 13 gives 6, the centre
// 5 gives 56 - 25 = 31, and the upper limit 10 gives 56 - int(40.625 + 0.5) = 15.
int ValueY(Single value) {
    return kChartTop + kChartHeight -
           static_cast<int>((value - kLowestValue) * kChartHeight / kValueRange + 0.5);
}

// A point is kept only when MakeTypeKeeps answers true; an empty answer counts as not kept.
bool Kept(Long makeType, Single value) {
    return charts::MakeTypeKeeps(makeType, kUpIsGood, false, value, kUpperLimit, kLowerLimit)
        .value_or(false);
}

// The colour of the Pareto chart's bars for that make type (red in the low
// byte).
QColor BarColour(Long makeType) {
    const Long colour = makeType == 5   ? charts::kParetoGreen
                        : makeType == 6 ? charts::kParetoRed
                                        : charts::kParetoPink;
    // Splits the colour with red in the low byte, green in the next and blue in the third.
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

void DrawControlChart(QPainter& painter, Long makeType) {
    // Lines run from x 2 to 64, three pixels past the last point at x 6 + 5 × 11 = 61.
    const int right = kFirstPointX + kPointPitch * 11 + 3;
    painter.setPen(QPen(QColor(200, 0, 0), 1, Qt::DashLine));
    for (Single limit : {kUpperLimit, kLowerLimit})
        painter.drawLine(2, ValueY(limit), right, ValueY(limit));
    painter.setPen(QColor(0, 150, 0));
    painter.drawLine(2, ValueY(kCentre), right, ValueY(kCentre));
    const auto& points = MakeTypePicturePoints();
    painter.setPen(QColor(128, 128, 128));
    for (std::size_t i = 1; i < points.size(); ++i) {
        painter.drawLine(MakeTypePicturePointAt(i - 1), MakeTypePicturePointAt(i));
    }
    // Make types 5 and 6 mark kept points in their bar colour; every other type marks them in
    // blue.
    const QColor mark = makeType == 5 || makeType == 6 ? BarColour(makeType) : QColor(0, 0, 200);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const QPoint at = MakeTypePicturePointAt(i);
        if (Kept(makeType, points[i].value)) {
            painter.setPen(mark);
            painter.setBrush(mark);
            // A 2 by 2 square over each kept point; points not kept show only on the grey line.
            painter.drawRect(at.x() - 1, at.y() - 1, 2, 2);
        }
    }
    painter.setBrush(Qt::NoBrush);
}

void DrawArrow(QPainter& painter) {
    const int y = ValueY(kCentre);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(kArrowLeft, y, kArrowRight, y);
    painter.drawLine(kArrowRight - 3, y - 3, kArrowRight, y);
    painter.drawLine(kArrowRight - 3, y + 3, kArrowRight, y);
}

// Under a chart bar: a little zigzag standing for a control chart.
void DrawChartGlyph(QPainter& painter, int left) {
    painter.setPen(QColor(0, 0, 160));
    // The zigzag lies between y 58 and 62, under the bar baseline at 55.
    const int base = kBarBase + 7;
    const QPoint zigzag[] = {
        {left + 1, base}, {left + 4, base - 4}, {left + 7, base}, {left + 10, base - 4}};
    painter.drawPolyline(zigzag, 4);
}

// The kept points per symbol letter, most first.
std::vector<std::pair<char, int>> CauseBars(Long makeType) {
    // The map groups by letter in alphabetical order; stable_sort then orders by count, largest
    // first, and equal counts stay alphabetical. Were all twelve points kept, the bars would be B
    // 5, C 4, A 3.
    std::map<char, int> bySymbol;
    for (const auto& point : MakeTypePicturePoints()) {
        if (Kept(makeType, point.value)) ++bySymbol[point.symbol];
    }
    std::vector<std::pair<char, int>> bars(bySymbol.begin(), bySymbol.end());
    std::stable_sort(bars.begin(), bars.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    return bars;
}

void DrawBars(QPainter& painter, char letter, Long makeType) {
    const std::vector<int> bars = MakeTypePictureBars(letter, makeType);
    const std::vector<std::pair<char, int>> causes = CauseBars(makeType);
    // Bars come tallest first, so the first one sets the scale; the max with 1 keeps the divisor
    // above zero. With counts 5, 4, 3 the heights are 44, 35 and 26 pixels.
    const int tallest = bars.empty() ? 1 : std::max(bars.front(), 1);
    QFont font("Arial");
    font.setPixelSize(9);
    painter.setFont(font);
    for (std::size_t k = 0; k < bars.size(); ++k) {
        const int left = kFirstBarX + static_cast<int>(k) * kBarPitch;
        const int height = bars[k] * kTallestBar / tallest;
        painter.fillRect(left, kBarBase - height, kBarWidth, height, BarColour(makeType));
        // For cause pictures the bars were built from CauseBars, so causes[k] holds the letter of
        // bar k.
        if (letter == kCauseBarsPicture) {
            painter.setPen(Qt::black);
            painter.drawText(QRect(left, kBarBase, kBarWidth, 10), Qt::AlignCenter,
                             QString(QChar(causes[k].first)));
        } else {
            DrawChartGlyph(painter, left);
        }
    }
    painter.setPen(QColor(128, 128, 128));
    // The baseline runs from x 78 to 128, under room for three bars.
    painter.drawLine(kFirstBarX - 2, kBarBase, kFirstBarX + kBarCount * kBarPitch, kBarBase);
}

}  // namespace

const std::vector<MakeTypePicturePoint>& MakeTypePicturePoints() {
    // Each point is a value in chart units and a cause letter; the vector is static, so it is
    // built once and returned references stay valid.
    static const std::vector<MakeTypePicturePoint> points = {
        {6, 'B'}, {8, 'A'},  {11, 'A'}, {5, 'C'},  {3, 'B'}, {-1, 'C'},
        {6, 'B'}, {12, 'A'}, {4, 'C'},  {-2, 'C'}, {7, 'B'}, {11, 'B'}};
    return points;
}

// x steps 5 pixels from 6, so point 11 sits at 61.
QPoint MakeTypePicturePointAt(std::size_t i) {
    return {kFirstPointX + kPointPitch * static_cast<int>(i),
            ValueY(MakeTypePicturePoints()[i].value)};
}

std::vector<int> MakeTypePictureBars(char letter, Long makeType) {
    const std::vector<std::pair<char, int>> causes = CauseBars(makeType);
    std::vector<int> bars;
    // Any letter other than 'c' gives the control-chart bars.
    if (letter == kCauseBarsPicture) {
        for (const auto& cause : causes) bars.push_back(cause.second);
        return bars;
    }
    int kept = 0;
    for (const auto& cause : causes) kept += cause.second;
    if (kept == 0) return bars;
    // Three bars: the kept total times 1, 0.6 and 0.3, rounded, at least 1. With 5 kept that is 5,
    // 3 and 2; with none kept there are no bars.
    for (double share : kOtherChartShares) {
        bars.push_back(std::max(1, static_cast<int>(kept * share + 0.5)));
    }
    return bars;
}

QImage MakeTypePicture(char letter, Long makeType) {
    QImage image(kMakeTypePictureWidth, kMakeTypePictureHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    DrawControlChart(painter, makeType);
    DrawArrow(painter);
    DrawBars(painter, letter, makeType);
    painter.setPen(QColor(160, 160, 160));
    // Grey frame on the outermost pixels.
    painter.drawRect(0, 0, kMakeTypePictureWidth - 1, kMakeTypePictureHeight - 1);
    return image;
}

}  // namespace dashboard::display
