#pragma once
// What the paint benchmarks and the picture check share: a large dashboard
// built in memory, the bundled example opened through the editor's document,
// and a recording surface whose primitives Qt replays, the floor a paint is
// measured against.
#include <QImage>
#include <QPainter>
#include <QPicture>
#include <filesystem>
#include <memory>
#include <string>

#include "gaugery/model/business_objective.h"
#include "gaugery/model/dashboard.h"
#include "gaugery/model/dial.h"
#include "gaugery/render/destination.h"
#include "gaugery/render/drawing_pass.h"
#include "platform/drawing/qt_surface.h"
#include "platform/drawing/surface.h"

namespace paint_bench {

// 20 groups of 15 dials with values on and off the scale, signals and targets.
inline std::shared_ptr<gaugery::clsDashboard> LargeDashboard(bool tiled) {
    auto dashboard = std::make_shared<gaugery::clsDashboard>();
    dashboard->SetTitle("Quality dashboard of all plants");
    dashboard->SetCentralText("All plants");
    dashboard->SetTileMode(tiled);
    dashboard->SetMinDialValueFontSize(6);
    for (int g = 0; g < 20; ++g) {
        auto group = dashboard->BusinessObjectives()->Add();
        group->SetName("Plant " + std::to_string(g + 1));
        group->SetColour(0x101010 * (g % 8));
        for (int d = 0; d < 15; ++d) {
            auto dial = group->Dials()->Add();
            dial->SetLCL(10);
            dial->SetUCL(20);
            dial->SetV(5 + (d * 7 + g) % 30);
            dial->SetstrLCLText("10");
            dial->SetstrUCLText("20");
            dial->SetstrVText(std::to_string(5 + (d * 7 + g) % 30));
            dial->SetDescription("Line " + std::to_string(d + 1));
            dial->SetSignificant(static_cast<gaugery::Integer>(d % 3 - 1));
            dial->SetReversed(d % 5 == 0);
            dial->SetShortDescription("Plant " + std::to_string(g + 1) + " line " +
                                      std::to_string(d + 1));
            if (d % 10 == 9) {
                dial->SetShortDescriptionPositionMode(
                    gaugery::ShortDescriptionPositionModes::AboveBelowDial);
            }
            for (gaugery::Integer i = 1; i <= dial->IndicatorCount(); ++i) {
                dial->Indicator(i)->SetValue(static_cast<gaugery::Integer>((d + g + i) % 12 - 5));
            }
            if (d % 4 == 0) {
                auto target = dial->Targets()->Add();
                target->SetDescription("Centre Line");
                target->SetValue(15);
            }
        }
    }
    return dashboard;
}

// A device without pixel memory whose painter records into a QPicture: the
// whole paint then goes through QPainter calls, as on a printer page.
class RecordingDevice final : public platform::SurfaceDevice {
  public:
    RecordingDevice(int width, int height) : size_(width, height) {}
    ~RecordingDevice() override { Finish(); }

    QSize PixelSize() const override { return size_; }
    int DotsPerInchX() const override { return platform::ImageDevice::kDotsPerInch; }
    int DotsPerInchY() const override { return platform::ImageDevice::kDotsPerInch; }
    QPainter& Painter() override {
        if (!painter_.isActive()) painter_.begin(&picture_);
        return painter_;
    }
    QImage* Pixels() override { return nullptr; }

    // The primitives recorded so far.
    const QPicture& Finish() {
        if (painter_.isActive()) painter_.end();
        return picture_;
    }

  private:
    QSize size_;
    QPicture picture_;
    QPainter painter_;
};

class RecordingSurface final : public platform::DrawingSurface {
  public:
    RecordingSurface(int width, int height)
        : RecordingSurface(std::make_unique<RecordingDevice>(width, height)) {}
    const QPicture& Finish() { return device_.Finish(); }

  private:
    explicit RecordingSurface(std::unique_ptr<RecordingDevice> device)
        : DrawingSurface(std::move(device)), device_(static_cast<RecordingDevice&>(Device())) {}
    RecordingDevice& device_;
};

// Records one paint of `dashboard` at the size of its picture box (the same
// steps as Paint, on a surface that keeps the primitives).
inline QPicture RecordPaint(gaugery::clsDashboard& dashboard) {
    platform::ImageSurface& box = *dashboard.PictureBox();
    RecordingSurface surface(box.PixelWidth(), box.PixelHeight());
    gaugery::SetDrawingArea(surface.ScaleWidth(), surface.ScaleHeight());
    surface.Cls();
    surface.SetBackColor(dashboard.BackColour());
    gaugery::Destination dest(surface);
    gaugery::DrawDashboard(dashboard, dest);
    return surface.Finish();
}

// Qt drawing the recorded primitives on an image of the picture's size.
inline void ReplayPaint(const QPicture& picture, QImage& image) {
    QPainter painter(&image);
    painter.drawPicture(0, 0, picture);
}

}  // namespace paint_bench
