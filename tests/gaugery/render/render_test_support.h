#pragma once
// Shared by the drawing tests: text metrics that do not depend on the
// installed fonts, settings as their defaults give them, and dashboards built
// in memory.
#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "gaugery/model/business_objective.h"
#include "gaugery/model/dashboard.h"
#include "gaugery/model/dial.h"
#include "gaugery/render/destination.h"
#include "gaugery/render/render_settings.h"

namespace gaugery::render_test {

// Every character is half the font size wide and every line twice the font
// size high (a 10-point "A" is 5 wide and 20 high).
class FixedTextMeasure final : public TextMeasure {
  public:
    Single TextWidth(platform::DrawingSurface& surface, std::string_view text) const override {
        std::size_t widest = 0;
        std::size_t current = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\r' || text[i] == '\n') {
                if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
                current = 0;
                continue;
            }
            widest = std::max(widest, ++current);
        }
        return static_cast<Single>(widest) * surface.Font().Size() / 2;
    }
    Single TextHeight(platform::DrawingSurface& surface, std::string_view text) const override {
        std::size_t lines = 1;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            if (text[i] == '\r' || text[i] == '\n') ++lines;
        }
        return static_cast<Single>(lines) * surface.Font().Size() * 2;
    }
};

inline const FixedTextMeasure& FixedMetrics() {
    static const FixedTextMeasure measure;
    return measure;
}

// The settings as a user who never changed them has them.
inline RenderSettings DefaultSettings() {
    RenderSettings s;
    s.DrawCentralFaintLines = true;
    s.CurvedEdges = true;
    s.UseSmoothLines = true;
    s.TextHeightReduceFactor = 0.9f;
    s.LinesToLimitsText = true;
    s.DrawCentreLineDotted = true;
    s.SingleEmptyTrianglesNotSignificant = true;
    return s;
}

// A dashboard with one group per entry of `dialsPerGroup`, the groups named
// "Group 1", ... and coloured apart, each dial with limits 10 and 20, a value
// of 15 and its texts.
inline std::shared_ptr<clsDashboard> BuildDashboard(const std::vector<int>& dialsPerGroup) {
    auto dashboard = std::make_shared<clsDashboard>();
    dashboard->SetTitle("Plant performance");
    const Long colours[] = {0x0000C0, 0x008000, 0xC00000, 0x808000, 0x800080};
    int groupNumber = 0;
    for (const int dials : dialsPerGroup) {
        auto group = dashboard->BusinessObjectives()->Add();
        group->SetName("Group " + std::to_string(++groupNumber));
        group->SetColour(colours[(groupNumber - 1) % 5]);
        for (int i = 0; i < dials; ++i) {
            auto dial = group->Dials()->Add();
            dial->SetLCL(10);
            dial->SetUCL(20);
            dial->SetV(15);
            dial->SetstrLCLText("10");
            dial->SetstrUCLText("20");
            dial->SetstrVText("15");
            dial->SetDescription("Yield");
            dial->SetShortDescription("Dial " + std::to_string(i + 1));
        }
    }
    return dashboard;
}

// Every dial of the dashboard in collection order.
inline std::vector<std::shared_ptr<clsDial>> AllDials(clsDashboard& dashboard) {
    std::vector<std::shared_ptr<clsDial>> dials;
    for (const auto& group : *dashboard.BusinessObjectives()) {
        for (const auto& dial : *group->Dials()) dials.push_back(dial);
    }
    return dials;
}

}  // namespace gaugery::render_test
