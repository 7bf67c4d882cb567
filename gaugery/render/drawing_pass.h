#pragma once
// The drawing pass: lays out every dial, hands the dashboard-wide settings
// down, draws the dashboard in its fixed order and writes the positions it
// used back into the model, where the host reads them for hit testing.
#include "gaugery/model/business_objective.h"
#include "gaugery/model/dashboard.h"
#include "gaugery/model/dial.h"
#include "gaugery/render/destination.h"

namespace gaugery {

// The drawing core, run by Paint on the picture box (and by printing on the
// printer) once the drawing area is set: error 1009 when no group holds a dial.
void DrawDashboard(clsDashboard& dashboard, Destination& dest);

// The number of dials of all groups (error 6 beyond 16 bits).
Integer TotalDialCount(clsDashboard& dashboard);
// The largest number of dials in one group; 0 without groups.
Integer MaxDialsInObjective(clsDashboard& dashboard);
// Copies the dashboard's shift colours, HideValues and minimum font sizes into
// the dial's inherited values.
void HandDownDialSettings(const clsDashboard& dashboard, clsDial& dial);
// Draws the group's dials in collection order.
void DrawObjectiveDials(clsBusinessObjective& group, Destination& dest);

}  // namespace gaugery
