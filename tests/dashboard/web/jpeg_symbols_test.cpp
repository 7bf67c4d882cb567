// The triangles of a web picture over charts that carry no symbols of their
// own, with no run-rule add-on installed: they show on which side of the
// centre each recent point lies. Positions come from the drawing model; the
// colours are read from the JPEG picture the run wrote.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "../../tallyscope/service/dial_chart_text.h"
#include "../display/display_test_support.h"
#include "dashboard/core/settings_keys.h"
#include "dashboard/display/program_objects.h"
#include "dashboard/web/display_canvas.h"
#include "gaugery/model/business_objective.h"
#include "gaugery/model/dashboard.h"
#include "gaugery/model/dial.h"
#include "gaugery/model/dials.h"
#include "gaugery/model/indicator.h"
#include "gaugery/render/indicators.h"
#include "platform/runtime/number_text.h"
#include "platform/stores/settings.h"
#include "support/source_tree.h"

namespace dashboard::web {
namespace {

namespace fs = std::filesystem;
using platform::Long;

// Within the JPEG's tolerance of a colour (0x00BBGGRR).
bool Near(QRgb pixel, Long colour, int tolerance = 60) {
    return std::abs(qRed(pixel) - static_cast<int>(colour & 0xFF)) <= tolerance &&
           std::abs(qGreen(pixel) - static_cast<int>((colour >> 8) & 0xFF)) <= tolerance &&
           std::abs(qBlue(pixel) - static_cast<int>((colour >> 16) & 0xFF)) <= tolerance;
}

// How many pixels of a row from x0 to x1 are near the colour.
int CountNear(const QImage& picture, Long x0, Long x1, Long y, Long colour) {
    int count = 0;
    for (Long x = x0; x <= x1; ++x) count += Near(picture.pixel(x, y), colour) ? 1 : 0;
    return count;
}

class JpegSymbolsTest : public display::testing::DisplayTest {};

TEST_F(JpegSymbolsTest, TrianglesOfChartsWithoutSymbolsPointWhereTheNewestPointsLie) {
    const fs::path folder = RootFolder() / "example";
    fs::copy(test_support::ExamplesFolder(), folder, fs::copy_options::recursive);
    // Eight points below, then eight above the centre, all within the limits.
    tallyscope::dial_tests::ChartSpec rising;
    for (int i = 0; i < 16; ++i) rising.values.push_back((i < 8 ? 9.5 : 12.5) + (i % 2) * 0.5);
    std::ofstream(folder / "Defects.kvf", std::ios::binary)
        << tallyscope::dial_tests::ChartText(rising);
    ASSERT_TRUE(OpenData(Doc(), (folder / "Example.dsh").string()));
    SaveSetting(settings::kUseScreenResolution, "0");
    SaveSetting(settings::kDimensionsDefaultIndex, "0");
    platform::SaveSetting("Kelvane", "Jpeg", "Dimensions0", "1280\t1024\t1000\t750");
    platform::SaveSetting("Kelvane", "Jpeg", "Quality", "100");
    ASSERT_TRUE(MakeWebPageViaHiddenDisplay(Doc()));
    const QImage picture(QString::fromStdString((folder / "Example_dsh.jpg").string()));
    ASSERT_EQ(picture.size(), QSize(1000, 750));

    const auto model = display::DocumentDrawingModel(Doc());
    ASSERT_TRUE(model);
    const std::string defectsTag = platform::CStr(static_cast<Long>(DialOf("Defects.kvf")));
    int above = 0;
    int defectsAbove = 0;
    int defectsSymbols = 0;
    const auto objectives = model->BusinessObjectives();
    for (Long o = 1; o <= objectives->Count(); ++o) {
        const auto dials = objectives->Item(o)->Dials();
        for (Long d = 1; d <= dials->Count(); ++d) {
            gaugery::clsDial& dial = *dials->Item(d);
            const gaugery::IndicatorRow row =
                gaugery::IndicatorRowOf(dial.Width(), dial.Y_Position(), dial.Height(),
                                        dial.IndicatorCount(), dial.IndicatorSymbolWidth());
            const gaugery::SymbolCell cell = gaugery::SymbolCellOf(
                dial.IndicatorSymbolWidth(), dial.IndicatorSymbolHeight(),
                dial.IndicatorSymbolSize());
            if (dial.Tag() == defectsTag) defectsSymbols = dial.IndicatorCount();
            for (platform::Integer i = 1; i <= dial.IndicatorCount(); ++i) {
                const gaugery::clsIndicator& indicator = *dial.Indicator(i);
                // 1 above the centre, 2 at or beyond the upper limit.
                if (indicator.Value() != 1 && indicator.Value() != 2) continue;
                ++above;
                if (dial.Tag() == defectsTag) ++defectsAbove;
                const Long x = dial.X_Position() + i * row.spacing - row.half;
                // An upward triangle has its base below the row's middle; a
                // downward one would have it above, in the negative colour.
                const Long left = x - cell.hA + 1;
                const Long right = x + cell.hA - 1;
                EXPECT_GT(CountNear(picture, left, right, row.y + cell.hB,
                                    indicator.PositiveShiftColour()),
                          (right - left) / 2)
                    << "dial " << dial.Tag() << " symbol " << i;
                EXPECT_EQ(CountNear(picture, left, right, row.y - cell.hB,
                                    indicator.NegativeShiftColour()),
                          0)
                    << "dial " << dial.Tag() << " symbol " << i;
            }
        }
    }
    // Every symbol of the rising chart says "above"; the other charts' too
    // where their points lie above.
    EXPECT_GT(defectsSymbols, 0);
    EXPECT_EQ(defectsAbove, defectsSymbols);
    EXPECT_GT(above, defectsAbove);
}

}  // namespace
}  // namespace dashboard::web
