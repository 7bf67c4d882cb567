// What every mouse move over the display costs: the hit test and the status
// texts for a point past the last dial of a full model (21 groups, 300
// dials), so every box is examined. The aim is under 50 microseconds.
#include <benchmark/benchmark.h>

#include "dashboard/core/dashboard_document.h"
#include "dashboard/display/hit_test.h"
#include "gaugery/model/business_objective.h"
#include "gaugery/model/dashboard.h"
#include "gaugery/model/dial.h"
#include "gaugery/model/dials.h"
#include "platform/runtime/number_text.h"

namespace {

// The 300 dials are dealt out by i % kGroups, so groups 0 to 5 hold 15 dials and groups 6 to 20
// hold 14.
constexpr int kGroups = 21;
constexpr int kDials = 300;

// The document and the model get the same grouping: dial i is added to document group i % kGroups
// and placed in model group g only when i % kGroups equals g.
void FillModel(gaugery::clsDashboard& model, dashboard::DashboardDocument& document) {
    document.intHighestGroup = kGroups - 1;
    for (int i = 0; i < kDials; ++i) document.AddDial("chart" + std::to_string(i) + ".kvf", i % kGroups);
    for (int g = 0; g < kGroups; ++g) {
        auto group = model.BusinessObjectives()->Add();
        group->SetKeyText_X_Left(g * 40);
        group->SetKeyText_X_right(g * 40 + 30);
        group->SetKeyText_Y_Top(900);
        group->SetKeyText_Y_Bottom(920);
        for (int i = g; i < kDials; i += kGroups) {
            auto dial = group->Dials()->Add();
            dial->SetTag(platform::CStr(static_cast<platform::Long>(i)));
            // Dials sit in 30 columns 30 units apart and 10 rows 60 apart, so the rightmost ends
            // at x 914 (20 + 29*30 + 24) and the lowest at y 600 (20 + 9*60 + 40).
            dial->SetX_Position(20 + (i % 30) * 30);
            dial->SetY_Position(20 + (i / 30) * 60);
            dial->SetWidth(24);
            dial->SetHeight(40);
            dial->SetShortDescriptionX(10 + (i % 30) * 30);
            dial->SetShortDescriptionY(42 + (i / 30) * 60);
            dial->SetShortDescriptionWidth(20);
            dial->SetShortDescriptionHeight(8);
        }
    }
}

void BM_HitTestPastTheLastDial(benchmark::State& state) {
    dashboard::DashboardDocument document;
    document.InitVars();
    gaugery::clsDashboard model;
    FillModel(model, document);
    dashboard::display::DisplayRegion region;
    const dashboard::display::HitTestSources sources{document, model, nullptr, false};
    for (auto _ : state) {
        // The point (1200, 1200) is past every dial and past the key boxes (right edge at most
        // 830, bottom 920), so no box matches and each is examined.
        dashboard::display::FindDisplayRegionAtPoint(sources, 1200, 1200, region);
        // The status texts are built inside the loop as well, so each timed round covers the hit
        // test and the texts together.
        const auto information = dashboard::display::DialInformationFor(document, -1);
        benchmark::DoNotOptimize(dashboard::display::DialInformationTooltip(information, true));
        benchmark::DoNotOptimize(region);
    }
}
BENCHMARK(BM_HitTestPastTheLastDial)->Unit(benchmark::kMicrosecond);

}  // namespace
