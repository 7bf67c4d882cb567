#pragma once
// What the chart suites share: an isolated environment with a recording
// message service, a document whose dials read chart files, the dial model
// built beside it (each dial's tag its slot), and a chart measuring with
// fixed metrics (a character half the font size wide, a line twice its size
// high) so layouts do not depend on the installed fonts.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dashboard/charts/chart_object.h"
#include "dashboard/charts/comparator.h"
#include "dashboard/core/dashboard_document.h"
#include "dashboard/core/point_table.h"
#include "gaugery/model/business_objective.h"
#include "gaugery/model/dashboard.h"
#include "gaugery/model/dial.h"
#include "gaugery/model/dials.h"
#include "gaugery/render/render_test_support.h"
#include "platform/dialogs/message_service.h"
#include "platform/runtime/locale.h"
#include "platform/runtime/number_text.h"
#include "support/isolated_environment.h"

namespace dashboard::charts::testing {

struct DialSpec {
    std::string name;
    double lcl = 10;
    double ucl = 20;
    double value = 15;
    std::string lclText = "10";
    std::string uclText = "20";
    std::string valueText = "15";
    std::string file = "chart.kvf";
};

// A dial's point table from the texts of each point's eight rows (by the
// reader's indices: value, flag, label, symbol, full-date label, UCL, centre,
// LCL), in the locale's number form; an empty or non-number limit is none.
// `chartType`: the chart's type code (-5 a u chart).
inline std::shared_ptr<const PointTable> TextPointTable(
    const std::vector<std::array<std::string, 8>>& points, Integer chartType = 0) {
    tallyscope::ReadDataAndLabels data;
    data.Resize(static_cast<Long>(points.size()));
    auto number = [](const std::string& text) { return platform::ParseLocaleNumber(text); };
    auto limit = [&](const std::string& text) -> std::optional<Single> {
        const auto value = number(text);
        if (!value) return std::nullopt;
        return static_cast<Single>(*value);
    };
    for (std::size_t j = 0; j < points.size(); ++j) {
        const auto& rows = points[j];
        data.Data[j] = number(rows[0]).value_or(0);
        data.DataIn[j] = static_cast<Integer>(number(rows[1]).value_or(0));
        data.Labels[j] = rows[2];
        data.Symbols[j] = static_cast<Integer>(number(rows[3]).value_or(0));
        data.FullDateLabels[j] = rows[4];
        data.UCL[j] = limit(rows[5]);
        data.Centre[j] = limit(rows[6]);
        data.LCL[j] = limit(rows[7]);
    }
    return std::make_shared<const PointTable>(data, chartType);
}

inline constexpr Long kWhite = 0xFFFFFF;
inline constexpr Long kGroupColours[] = {0x0000C0, 0x008000, 0xC00000};

// A chart whose drawing is the test's own, to reach the shared routines
// while a drawing runs (the printer flag, the error rule).
class ProbeChart final : public clsChartObject {
  public:
    std::function<void(ProbeChart&, platform::DrawingSurface&)> body;
    DrawAddOnInfo seen;

    using clsChartObject::frame_;
    VerticalName FitName(platform::DrawingSurface& s, std::string_view name, Integer nameLength,
                         Single columnWidth) {
        return FitVerticalName(s, name, nameLength, columnWidth);
    }
    using clsChartObject::SettleMargins;
    using clsChartObject::Step;
    using clsChartObject::TakeMargins;

  protected:
    void DrawSqrChart(platform::DrawingSurface& surface, bool blnQuickDraw, Integer startv,
                      Integer endv, std::optional<Margins> marg,
                      Single PrintingFontShrinkSent) override {
        seen = {blnQuickDraw, 0, startv, endv, marg, PrintingFontShrinkSent};
        TakeMargins(marg, PrintingFontShrinkSent);
        if (body) body(*this, surface);
    }
};

class ChartTest : public test_support::IsolatedTest {
  protected:
    void SetUp() override {
        IsolatedTest::SetUp();
        platform::SetCurrentLocale(platform::PeriodLocale());
        messages_ = std::make_shared<platform::RecordingMessageService>();
        platform::InstallMessageService(messages_);
        document_ = std::make_unique<DashboardDocument>();
        document_->InitVars();
        document_->print.BackgroundColour = kWhite;
        document_->intHighestDial = -1;
        model_ = std::make_shared<gaugery::clsDashboard>();
        model_->SetTitle("Plant dashboard");
    }
    void TearDown() override {
        platform::SetCurrentLocale(platform::PeriodLocale());
        platform::InstallMessageService(nullptr);
        IsolatedTest::TearDown();
    }

    // A new objective group in the model, coloured apart from the others.
    std::shared_ptr<gaugery::clsBusinessObjective> AddGroup() {
        auto group = model_->BusinessObjectives()->Add();
        const auto count = model_->BusinessObjectives()->Count();
        group->SetName("Group " + std::to_string(count));
        group->SetColour(kGroupColours[(count - 1) % 3]);
        return group;
    }
    // A dial in the document and in the group, joined by its tag.
    std::shared_ptr<gaugery::clsDial> AddDial(gaugery::clsBusinessObjective& group,
                                              const DialSpec& spec) {
        const auto slot = static_cast<Integer>(document_->intHighestDial + 1);
        document_->intHighestDial = slot;
        document_->InitDial(slot, spec.file, 0);
        auto dial = group.Dials()->Add();
        dial->SetTag(std::to_string(slot));
        dial->SetShortDescription(spec.name);
        dial->SetLCL(spec.lcl);
        dial->SetUCL(spec.ucl);
        dial->SetV(spec.value);
        dial->SetstrLCLText(spec.lclText);
        dial->SetstrUCLText(spec.uclText);
        dial->SetstrVText(spec.valueText);
        return dial;
    }
    // One group holding one dial for each description.
    void AddDials(const std::vector<DialSpec>& specs) {
        auto group = AddGroup();
        for (const DialSpec& spec : specs) AddDial(*group, spec);
    }

    // A chart set up to draw on `surface` with fixed metrics.
    template <typename Chart>
    void Prepare(Chart& chart, platform::DrawingSurface& surface) {
        chart.DrawPictureObject = &surface;
        chart.document = document_.get();
        chart.model = model_.get();
        chart.measure = &gaugery::render_test::FixedMetrics();
        chart.picTemp1 = &temp1_;
        chart.picTemp2 = &temp2_;
    }

    DashboardDocument& Doc() { return *document_; }
    gaugery::clsDashboard& Model() { return *model_; }
    platform::RecordingMessageService& Messages() { return *messages_; }

  private:
    std::shared_ptr<platform::RecordingMessageService> messages_;
    std::unique_ptr<DashboardDocument> document_;
    std::shared_ptr<gaugery::clsDashboard> model_;
    platform::ImageSurface temp1_{1, 1};
    platform::ImageSurface temp2_{1, 1};
};

// Whether any pixel in the box (inclusive) is not `background`.
inline bool AnyPixelIn(platform::DrawingSurface& surface, Long x1, Long y1, Long x2, Long y2,
                       Long background = kWhite) {
    for (Long y = y1; y <= y2; ++y) {
        for (Long x = x1; x <= x2; ++x) {
            if (surface.GetPixel(x, y) != background) return true;
        }
    }
    return false;
}

}  // namespace dashboard::charts::testing
