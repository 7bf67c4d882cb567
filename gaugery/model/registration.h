#pragma once
// The dial library's creatable classes, registered with the component
// factory under "Gaugery.clsDashboard" and "Gaugery.clsIndicator". The
// programs call this once at start, before creating either.
namespace gaugery {

inline constexpr char kDashboardClassId[] = "Gaugery.clsDashboard";
inline constexpr char kIndicatorClassId[] = "Gaugery.clsIndicator";

void RegisterGaugeryClasses();

}  // namespace gaugery
