#pragma once
// Smooth (antialiased) lines, ellipses and arcs drawn pixel by pixel into a
// picture box's memory: each pixel of the edge mixes the drawing colour into
// what is already there. All coordinates and radii are device pixels. Only
// picture boxes are drawn on this way; the printer gets plain shapes.
#include <optional>

#include "gaugery/model/model_types.h"
#include "platform/drawing/surface.h"

namespace gaugery {

class LineGS {
  public:
    // A line three pixels across from (X1, Y1) to (X2, Y2), both ends drawn; a
    // line whose ends are the same pixel draws nothing. A coordinate
    // difference beyond 16 bits raises error 6.
    void LineGP(platform::DrawingSurface& hdc, Integer X1, Integer Y1, Integer X2, Integer Y2,
                Long Color);
    // A whole ellipse about (X1, Y1). Thickness 1 places its points twice as
    // densely as any other value.
    void CircleGP(platform::DrawingSurface& hdc, Long X1, Long Y1, Long RadiusX, Long RadiusY,
                  Long Color, Long Thickness);
    // An arc from StartAngle to StopAngle, degrees clockwise from the top of
    // the ellipse (0 top, 90 right); a start beyond the stop runs through the
    // top.
    void ArcGP(platform::DrawingSurface& hdc, Long X1, Long Y1, Long RadiusX, Long RadiusY,
               Single StartAngle, Single StopAngle, Long Color, Long Thickness);
    // Translates the colour (system colours to RGB, black when it does not
    // translate) and keeps its three channels.
    void SetRGBComponents(Long Color);

    // The angle between two points of a curve whose larger radius is
    // `radius`: about one pixel of arc, half a pixel for Thickness 1.
    static Single GetAngleStep(Long radius, Long Thickness);

  private:
    // Mixes the colour into pixel (X, Y) with weight 0-255; above 252 the
    // pixel simply takes the colour.
    void BlendLinePixel(Long X, Long Y, Long weight);
    // Spreads a curve point over the 2 x 2 pixels around it.
    void PlaceCurvePoint(Single fx, Single fy);

    // Takes the surface's pixel memory for the drawing call in progress.
    void Begin(platform::DrawingSurface& hdc, Long Color);

    std::optional<platform::PixelAccess> pixels_;
    Long Color_ = 0;
    Long Red_ = 0;
    Long Green_ = 0;
    Long Blue_ = 0;
};

}  // namespace gaugery
