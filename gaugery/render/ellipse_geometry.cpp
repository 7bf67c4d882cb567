/*
 * Works out the ellipse an elliptical dashboard stands its dials on, from the drawing area and the
 * title height. It stores that ellipse in the dashboard and reads it back, and it finds points on
 * ellipses about the same centre. ComputeEllipse reads the dashboard's TitleHeight, which
 * DrawTitle measures, so the title must be drawn first. Point lookups split the work:
 * EllipseOffset gives the size of each offset, and the callers pick its sign from the quadrant of
 * the angle.
 */
#include "gaugery/render/ellipse_geometry.h"

#include <cmath>

#include "gaugery/render/destination.h"
#include "platform/runtime/numbers.h"

namespace gaugery {

namespace {

using platform::kPi;

// a^2 b^2 / (a^2 + b^2 t^2) times `numerator` (1 or t^2), for the two
// coordinates of an ellipse point; error 11 for a zero denominator.
Double EllipseOffset(Double angle, Double verticalRadius, Double horizontalRadius, bool across) {
    const Double a = horizontalRadius;
    const Double b = verticalRadius;
    // Putting x = t·y into x²/a² + y²/b² = 1 gives y = ab/root(a² + b²t²) and x = |t| times that.
    // Only magnitudes come out, so the callers add the sign.
    const Double t = std::tan(angle);
    const Double numerator = a * a * b * b * (across ? t * t : 1.0);
    return platform::Sqr(platform::Divide(numerator, a * a + b * b * t * t));
}

}  // namespace

EllipseGeometry ComputeEllipseGeometry(Double width, Double height, Double titleHeight) {
    EllipseGeometry e;
    e.keyBandHeight = width * 0.035;
    e.centreX = width / 2;
    // Example: 800 x 600 under a 40-pixel title gives a key band of 28, centre (400, 306), radii
    // 340 and 205.1, perimeter about 1738.8, tallest dial 97.8 and widest dial 111.6.
    e.centreY = height / 2 + titleHeight / 2 - e.keyBandHeight / 2;
    e.radiusX = width * 0.85 / 2;
    e.radiusY = (height - e.keyBandHeight / 2) * 0.7 / 2;
    const Double rx = e.radiusX;
    const Double ry = e.radiusY;
    e.perimeter = kPi * (3 * (rx + ry) - platform::Sqr((3 * rx + ry) * (rx + 3 * ry)));
    e.minDialHeight = 30;
    e.maxDialHeightOnEllipse = 2 * (e.centreY - 1.3 * titleHeight - e.radiusY);
    e.maxDialWidthOnEllipse = 2 * (e.centreX - e.radiusX) * 0.93;
    return e;
}

void ComputeEllipse(clsDashboard& dashboard) {
    const DrawingArea& area = CurrentDrawingArea();
    const EllipseGeometry e =
        ComputeEllipseGeometry(area.width, area.height, dashboard.TitleHeight());
    dashboard.SetKeyBandHeight(e.keyBandHeight);
    dashboard.SetEllipseCentre(e.centreX, e.centreY);
    dashboard.SetEllipseRadiusX(e.radiusX);
    dashboard.SetEllipseRadiusY(e.radiusY);
    dashboard.SetEllipsePerimeter(e.perimeter);
    dashboard.SetMinDialHeight(e.minDialHeight);
    dashboard.SetMaxDialHeightOnEllipse(e.maxDialHeightOnEllipse);
    dashboard.SetMaxDialWidthOnEllipse(e.maxDialWidthOnEllipse);
}

EllipseGeometry StoredEllipse(const clsDashboard& dashboard) {
    // The braced values follow the field order of EllipseGeometry, so reordering those fields
    // would silently swap the values.
    return {dashboard.KeyBandHeight(),        dashboard.EllipseCentreXExact(),
            dashboard.EllipseCentreYExact(),  dashboard.EllipseRadiusX(),
            dashboard.EllipseRadiusY(),       dashboard.EllipsePerimeter(),
            dashboard.MinDialHeight(),        dashboard.MaxDialHeightOnEllipse(),
            dashboard.MaxDialWidthOnEllipse()};
}

Double EllipsePointX(const EllipseGeometry& ellipse, Double angle, Double verticalRadius,
                     Double horizontalRadius) {
    const Double dX = EllipseOffset(angle, verticalRadius, horizontalRadius, true);
    // Angles below pi lie on the right half, so dX is added there; at angle 0 the tangent is 0 and
    // dX is 0.
    return angle < kPi ? ellipse.centreX + dX : ellipse.centreX - dX;
}

Double EllipsePointY(const EllipseGeometry& ellipse, Double angle, Double verticalRadius,
                     Double horizontalRadius) {
    const Double dY = EllipseOffset(angle, verticalRadius, horizontalRadius, false);
    // From pi/2 to 3pi/2 is the lower half, which means a larger y on the surface.
    const bool below = kPi / 2 <= angle && angle <= 3 * kPi / 2;
    return below ? ellipse.centreY + dY : ellipse.centreY - dY;
}

EllipsePoint PointOnEllipse(const EllipseGeometry& ellipse, Double angle) {
    return {EllipsePointX(ellipse, angle, ellipse.radiusY, ellipse.radiusX),
            EllipsePointY(ellipse, angle, ellipse.radiusY, ellipse.radiusX)};
}

Double DistanceBetweenPoints(Double x1, Double y1, Double x2, Double y2) {
    return platform::Sqr((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
}

}  // namespace gaugery
