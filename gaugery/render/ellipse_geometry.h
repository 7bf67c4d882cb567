#pragma once
// The ellipse the dials of an elliptical dashboard stand on, and points on
// ellipses about its centre. Angles are dashboard angles: radians from the
// centre, 0 straight up, growing clockwise (pi/2 right, pi down).
#include "gaugery/model/dashboard.h"
#include "gaugery/model/model_types.h"

namespace gaugery {

struct EllipseGeometry {
    Double keyBandHeight = 0;  // kept free for the key at the bottom
    Double centreX = 0;
    Double centreY = 0;
    Double radiusX = 0;
    Double radiusY = 0;
    Double perimeter = 0;  // Ramanujan's approximation
    Double minDialHeight = 0;
    Double maxDialHeightOnEllipse = 0;
    Double maxDialWidthOnEllipse = 0;
};

// The ellipse of a drawing area of width x height under a title of
// titleHeight, each value from the ones before it.
EllipseGeometry ComputeEllipseGeometry(Double width, Double height, Double titleHeight);

// Computes the ellipse for the current drawing area and the dashboard's
// TitleHeight and stores it in the dashboard.
void ComputeEllipse(clsDashboard& dashboard);
// The ellipse as the dashboard stores it.
EllipseGeometry StoredEllipse(const clsDashboard& dashboard);

struct EllipsePoint {
    Double x = 0;
    Double y = 0;
};

// The point in the direction of `angle` on the ellipse with these radii about
// the centre (the vertical radius first, as the drawing passes them).
Double EllipsePointX(const EllipseGeometry& ellipse, Double angle, Double verticalRadius,
                     Double horizontalRadius);
Double EllipsePointY(const EllipseGeometry& ellipse, Double angle, Double verticalRadius,
                     Double horizontalRadius);
EllipsePoint PointOnEllipse(const EllipseGeometry& ellipse, Double angle);

Double DistanceBetweenPoints(Double x1, Double y1, Double x2, Double y2);

}  // namespace gaugery
