// PrintOut on the "PDF" printer and on a stand-in PDF printer with
// unprintable strips: page size and orientation, the drawing area inside the
// margins, the margin errors, and a document left open for the host.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "gaugery/model/model_errors.h"
#include "gaugery/model/printer_geometry.h"
#include "gaugery/render/destination.h"
#include "gaugery/render/render_test_support.h"
#include "platform/printing/printers.h"
#include "support/isolated_environment.h"
#include "support/runtime_errors.h"

namespace gaugery {
namespace {

namespace fs = std::filesystem;
using render_test::BuildDashboard;
using test_support::ErrorOf;

// Reads the whole file as raw bytes. A file that cannot be opened yields an empty string, which
// MediaBoxes reads as no pages.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Width and height of every page's "/MediaBox [x0 y0 x1 y1]", in points.
std::vector<std::pair<double, double>> MediaBoxes(const std::string& pdf) {
    std::vector<std::pair<double, double>> boxes;
    const std::string key = "/MediaBox [";
    // Each search restarts one byte past the last match, so every page's box is found once. The 80
    // bytes after the key hold the four numbers, and any number that fails to parse stays 0.
    for (auto at = pdf.find(key); at != std::string::npos; at = pdf.find(key, at + 1)) {
        std::istringstream numbers(pdf.substr(at + key.size(), 80));
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        numbers >> x0 >> y0 >> x1 >> y1;
        boxes.emplace_back(x1 - x0, y1 - y0);
    }
    return boxes;
}

// A4 in points at 72 to the inch: 595.28 by 841.89.
constexpr double kA4Width = 210 / 25.4 * 72;
constexpr double kA4Height = 297 / 25.4 * 72;

class PrintOut : public test_support::IsolatedTest {
  protected:
    void SetUp() override {
        // Every test prints A4 pages into dashboard.pdf inside its own temporary folder.
        IsolatedTest::SetUp();
        platform::SetPdfPaper(platform::PaperSize::kA4);
        platform::SetPdfOutputFile(Output().string());
    }
    void TearDown() override {
        // Any printer provider installed by InstallLaser is removed before the isolation is torn
        // down, so it cannot reach the next test.
        platform::InstallPrinterProvider(nullptr);
        IsolatedTest::TearDown();
    }
    fs::path Output() const { return TemporaryFolderPath() / "dashboard.pdf"; }
    // A stand-in printer "Laser" with strips of 4.2 mm left, 5 top, 6 right, 7 bottom.
    void InstallLaser() {
        platform::PdfPrinterSetup laser;
        laser.name = "Laser";
        laser.outputFile = (TemporaryFolderPath() / "laser.pdf").string();
        laser.unprintable = {4.2, 5, 6, 7};
        platform::InstallPrinterProvider(std::make_shared<platform::PdfPrinterProvider>(
            std::vector<platform::PdfPrinterSetup>{laser}));
    }
};

TEST_F(PrintOut, WholeDashboardOnAnA4PageInsideTheMargins) {
    auto dashboard = BuildDashboard({3, 4, 2});
    // The lowercase name with a trailing space must still select the PDF printer.
    dashboard->SetPrinterName("pdf ");
    dashboard->SetPrintLandscape(false);
    dashboard->SetMarginLeft(10);
    dashboard->SetMarginRight(15);
    dashboard->SetMarginTop(20);
    dashboard->SetMarginBottom(25);
    dashboard->PrintOut();
    const auto boxes = MediaBoxes(ReadBytes(Output()));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NEAR(boxes[0].first, kA4Width, 1);
    EXPECT_NEAR(boxes[0].second, kA4Height, 1);
    // The page less the margins, at 600 pixels per inch (a PDF page is kept
    // to whole points, a few pixels less than the paper).
    EXPECT_NEAR(CurrentDrawingArea().width, (210 - 25) / 25.4 * 600, 5);
    // 297 mm less the 20 and 25 mm margins leaves 252 mm, or 5953 pixels at 600 per inch. The
    // width, 210 mm less 10 and 15 mm, is 185 mm, or 4370 pixels.
    EXPECT_NEAR(CurrentDrawingArea().height, (297 - 45) / 25.4 * 600, 5);
    auto printer = dashboard->GetPrinterObjectUsed();
    ASSERT_TRUE(printer);
    // PrintOut with no argument ends the document, which is why the file could already be read
    // above.
    EXPECT_FALSE(printer->DocumentOpen());
    // The scale's origin is moved back by the left and top margins, so the drawing's zero lands at
    // the margin: 10 mm gives −236.22 pixels.
    EXPECT_NEAR(printer->ScaleLeft(), -10 / 25.4 * 600, 0.01);
    EXPECT_NEAR(printer->ScaleTop(), -20 / 25.4 * 600, 0.01);
    // Everything of the picture is written back: the key and the names.
    EXPECT_GT(dashboard->KeyLineY(), 0);
    // A group's key text also receives its position from the printed pass.
    EXPECT_GT(dashboard->BusinessObjectives()->Item(2)->KeyText_X_Left(), 0);
    for (const auto& dial : render_test::AllDials(*dashboard)) {
        ASSERT_TRUE(dial->vTextRegion.IsDimensioned());
        EXPECT_GT(dial->ShortDescriptionWidth(), 0);
    }
}

TEST_F(PrintOut, LandscapeTurnsThePage) {
    auto dashboard = BuildDashboard({5});
    dashboard->SetPrinterName("PDF");
    dashboard->SetPrintLandscape(true);
    dashboard->PrintOut();
    const auto boxes = MediaBoxes(ReadBytes(Output()));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NEAR(boxes[0].first, kA4Height, 1);
    // The expected width is the whole 297 mm side, 7015 pixels, with no margin taken off.
    EXPECT_NEAR(CurrentDrawingArea().width, 297 / 25.4 * 600, 5);
}

TEST_F(PrintOut, MarginsAgainstTheUnprintableStrips) {
    InstallLaser();
    auto dashboard = BuildDashboard({4});
    dashboard->SetPrinterName("Laser");
    dashboard->SetPrintLandscape(false);
    // The left margin starts at the printer's 4.2 mm strip, to within one point (25.4/72 mm).
    EXPECT_NEAR(dashboard->MarginLeft(), 4.2, 25.4 / 72);
    struct Case {
        void (clsDashboard::*set)(Double);
        Double (clsDashboard::*get)() const;
        GaugeryError error;
    };
    const Case cases[] = {
        {&clsDashboard::SetMarginLeft, &clsDashboard::MarginLeft,
         GaugeryError::kLeftMarginOutsidePrintableArea},
        {&clsDashboard::SetMarginRight, &clsDashboard::MarginRight,
         GaugeryError::kRightMarginOutsidePrintableArea},
        {&clsDashboard::SetMarginTop, &clsDashboard::MarginTop,
         GaugeryError::kTopMarginOutsidePrintableArea},
        {&clsDashboard::SetMarginBottom, &clsDashboard::MarginBottom,
         GaugeryError::kBottomMarginOutsidePrintableArea},
    };
    // Each margin's current value is taken as the edge of its strip. Setting 0.01 mm less must
    // fail with that side's error, and the margin is restored before the next side is tried.
    for (const Case& c : cases) {
        const Double strip = ((*dashboard).*c.get)();
        ((*dashboard).*c.set)(strip - 0.01);
        EXPECT_EQ(ErrorOf([&] { dashboard->PrintOut(); }), ErrorNumber(c.error));
        ((*dashboard).*c.set)(strip);
    }
    // A top of 150 plus a bottom of 147 is exactly the 297 mm page and is accepted; a bottom of
    // 148 makes 298 mm and is refused.
    dashboard->SetMarginTop(150);
    dashboard->SetMarginBottom(297 - 150.0);  // exactly the page: no height, accepted
    EXPECT_EQ(ErrorOf([&] { dashboard->PrintOut(); }), 0);
    dashboard->SetMarginBottom(297 - 149.0);
    EXPECT_EQ(ErrorOf([&] { dashboard->PrintOut(); }),
              ErrorNumber(GaugeryError::kMarginsLeaveNoPrintableArea));
    // A refused print must leave no document open on the printer.
    EXPECT_FALSE(CurrentPrinter()->DocumentOpen());
}

TEST_F(PrintOut, NoDialsAbandonsTheDocument) {
    auto dashboard = BuildDashboard({0});
    dashboard->SetPrinterName("PDF");
    // Without dials PrintOut fails before any page is written, so no PDF file appears.
    EXPECT_EQ(ErrorOf([&] { dashboard->PrintOut(); }),
              ErrorNumber(GaugeryError::kNeedsAtLeastOneDial));
    EXPECT_FALSE(fs::exists(Output()));
}

TEST_F(PrintOut, LeftOpenForTheHostToAddAPage) {
    auto dashboard = BuildDashboard({2, 2});
    dashboard->SetPrinterName("PDF");
    // With false the document stays open, so the host's new page and a second dashboard land in
    // the same file. EndDoc then closes it, and two media boxes are found.
    dashboard->PrintOut(false);
    auto printer = dashboard->GetPrinterObjectUsed();
    ASSERT_TRUE(printer);
    EXPECT_TRUE(printer->DocumentOpen());
    printer->NewPage();
    dashboard->PrintOut(false);
    printer->EndDoc();
    EXPECT_EQ(MediaBoxes(ReadBytes(Output())).size(), 2u);
}

}  // namespace
}  // namespace gaugery
