// The library's printer: selection by device name through PrinterName, the
// page margins refreshed from the printer's unprintable strips, and the page
// geometry in millimetres. Printers here are PDF-writing stand-ins with known
// paper and strips; nothing is printed.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "gaugery/model/dashboard.h"
#include "gaugery/model/printer_geometry.h"
#include "platform/printing/printers.h"
#include "support/isolated_environment.h"
#include "support/runtime_errors.h"

namespace gaugery {
namespace {

// The unknown-printer number as a signed Long; the unknown-name test checks it against
// -2147220504.
constexpr Long kUnknownPrinter = static_cast<Long>(0x800403E8u);
// Every printer is set up at 600 dots per inch, which sets the pixel tolerance below.
constexpr Long kDotsPerInch = 600;
// Lengths read back from device pixels are exact to about a pixel.
constexpr Double kPixel = 25.4 / kDotsPerInch;

// Millimetres of a length in points (the stand-in printers lay pages out in
// whole points).
constexpr Double Points(int points) { return points * 25.4 / 72; }

// Builds an A4 printer at kDotsPerInch with the given unprintable strips; isDefault marks the one
// a new thread starts with.
platform::PdfPrinterSetup Printer(std::string name, platform::PageMargins strips,
                                  bool isDefault = false) {
    platform::PdfPrinterSetup setup;
    setup.name = std::move(name);
    setup.paper = platform::PaperSize::kA4;
    setup.dotsPerInch = kDotsPerInch;
    setup.unprintable = strips;
    setup.isDefault = isDefault;
    return setup;
}

// A4 as a PDF page lays it out: 595 by 842 points.
constexpr Double kA4Width = Points(595);
constexpr Double kA4Height = Points(842);

// Portrait strips of "Office Laser": left, top, right, bottom.
const platform::PageMargins kLaserStrips{Points(12), Points(18), Points(24), Points(36)};
// The two plotter entries have different strips, so the margins show which one was selected.
const platform::PageMargins kPlotterStrips{Points(3), Points(3), Points(3), Points(3)};
const platform::PageMargins kSecondPlotterStrips{Points(6), Points(6), Points(6), Points(6)};

// Each margin is read back from device pixels, so it is compared within one pixel.
void ExpectMargins(const clsDashboard& dashboard, const platform::PageMargins& expected) {
    EXPECT_NEAR(dashboard.MarginLeft(), expected.left, kPixel);
    EXPECT_NEAR(dashboard.MarginTop(), expected.top, kPixel);
    EXPECT_NEAR(dashboard.MarginRight(), expected.right, kPixel);
    EXPECT_NEAR(dashboard.MarginBottom(), expected.bottom, kPixel);
}

// Landscape turns the paper under the drawing: its bottom strip is on the
// left, its left strip at the top.
platform::PageMargins Turned(const platform::PageMargins& portrait) {
    // PageMargins here are listed as left, top, right, bottom, so the portrait bottom becomes the
    // landscape left, the portrait left the top, the portrait top the right and the portrait right
    // the bottom.
    return {portrait.bottom, portrait.left, portrait.top, portrait.right};
}

// The library keeps one printer per thread: each test starts on a thread of
// its own, so it begins with the default printer.
void OnFreshThread(const std::function<void()>& test) {
    // join waits for the test body, so all of its expectations finish before the gtest test
    // returns.
    std::thread thread(test);
    thread.join();
}

// Installs three printers with "Office Laser" as the default. " PLOTTER" matches "Plotter" once
// blanks are trimmed and case is folded, so it tests which of two equal names wins.
class PrinterSelectionTest : public test_support::IsolatedTest {
  protected:
    void SetUp() override {
        IsolatedTest::SetUp();
        platform::InstallPrinterProvider(
            std::make_shared<platform::PdfPrinterProvider>(std::vector<platform::PdfPrinterSetup>{
                Printer("Office Laser", kLaserStrips, true),
                Printer("Plotter", kPlotterStrips),
                Printer(" PLOTTER", kSecondPlotterStrips),
            }));
    }
    // Uninstalling the provider keeps these printers from leaking into later tests.
    void TearDown() override {
        platform::InstallPrinterProvider(nullptr);
        IsolatedTest::TearDown();
    }
};

// Reading PrinterName reports the thread's printer, but the margins are filled only when a name is
// let, so they stay 0.
TEST_F(PrinterSelectionTest, ANewDashboardNamesTheDefaultPrinterAndKeepsZeroMargins) {
    OnFreshThread([] {
        clsDashboard dashboard;
        EXPECT_EQ(dashboard.PrinterName(), "Office Laser");
        ExpectMargins(dashboard, {0, 0, 0, 0});
    });
}

// With no provider installed, the thread's default printer is "PDF".
TEST_F(PrinterSelectionTest, WithoutSystemPrintersTheDefaultIsPdf) {
    platform::InstallPrinterProvider(nullptr);
    OnFreshThread([] { EXPECT_EQ(clsDashboard().PrinterName(), "PDF"); });
}

// Lets match after trimming and upper-casing, and the first of two equal names wins. PDF can be
// selected beside the installed printers. After the let, the margins come back as the turned
// strips, as a landscape page gives.
TEST_F(PrinterSelectionTest, NamesMatchInUpperCaseWithoutSurroundingBlanks) {
    OnFreshThread([] {
        struct Case {
            std::string let;
            std::string selected;
            platform::PageMargins portrait;
        };
        const std::vector<Case> cases{
            {"  office LASER ", "Office Laser", kLaserStrips},
            {"plotter", "Plotter", kPlotterStrips},  // the first of two equal names
            {"pdf", "PDF", {0, 0, 0, 0}},
            {"Office Laser", "Office Laser", kLaserStrips},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.let);
            clsDashboard dashboard;
            dashboard.SetPrinterName(c.let);
            EXPECT_EQ(dashboard.PrinterName(), c.let);  // stored as let
            EXPECT_EQ(CurrentPrinterName(), c.selected);
            ExpectMargins(dashboard, Turned(c.portrait));
        }
    });
}

// Partial names, a doubled inner blank and the empty string do not match. The failed let keeps the
// stored name, the selected printer and the margins.
TEST_F(PrinterSelectionTest, AnUnknownNameFailsWith1000AndChangesNothing) {
    OnFreshThread([] {
        clsDashboard dashboard;
        dashboard.SetPrinterName("Plotter");
        // The margin is set after the selection, so 30 still being there shows that the failed let
        // did not refresh it.
        dashboard.SetMarginLeft(30);
        for (const std::string name : {"Laser", "Office  Laser", "", "Plotter 2"}) {
            SCOPED_TRACE(name);
            const auto error = test_support::RaisedError([&] { dashboard.SetPrinterName(name); });
            ASSERT_TRUE(error);
            EXPECT_EQ(error->Number(), kUnknownPrinter);
            EXPECT_EQ(error->Number(), -2147220504);
            EXPECT_EQ(error->Source(), "Gaugery");
            EXPECT_EQ(error->Description(), "Unknown Printer Device");
            EXPECT_EQ(dashboard.PrinterName(), "Plotter");
            EXPECT_EQ(CurrentPrinterName(), "Plotter");
            EXPECT_EQ(dashboard.MarginLeft(), 30);
        }
    });
}

// Letting PrintLandscape turns the printer's page and replaces the margins with the strips for
// that orientation, overwriting the 30 set by hand.
TEST_F(PrinterSelectionTest, PrintLandscapeTurnsThePageAndReplacesTheMargins) {
    OnFreshThread([] {
        clsDashboard dashboard;
        dashboard.SetPrinterName("Office Laser");
        dashboard.SetMarginLeft(30);
        dashboard.SetPrintLandscape(false);
        EXPECT_FALSE(dashboard.PrintLandscape());
        ExpectMargins(dashboard, kLaserStrips);
        EXPECT_NEAR(PageWidth(), kA4Width, kPixel);
        EXPECT_NEAR(PageHeight(), kA4Height, kPixel);
        // The printable width subtracts two lengths that are each within a pixel, so it is
        // compared within two pixels.
        EXPECT_NEAR(PrintableWidth(), kA4Width - kLaserStrips.left - kLaserStrips.right,
                    2 * kPixel);

        dashboard.SetPrintLandscape(true);
        ExpectMargins(dashboard, Turned(kLaserStrips));
        EXPECT_NEAR(PageWidth(), kA4Height, kPixel);
        EXPECT_NEAR(PageHeight(), kA4Width, kPixel);
        // In landscape the portrait left and right strips become the top and bottom margins, so
        // the printable height is the A4 width less those two strips.
        EXPECT_NEAR(PrintableHeight(), kA4Width - kLaserStrips.left - kLaserStrips.right,
                    2 * kPixel);
        EXPECT_EQ(CurrentPrinter()->Orientation(), platform::PageOrientation::kLandscape);
    });
}

// Once the selected printer is no longer installed, the let stores only the flag: the margin set
// by hand survives, and the printer keeps the landscape page it had when it was selected.
TEST_F(PrinterSelectionTest, PrintLandscapeWithAPrinterNoLongerInstalledOnlyStoresTheFlag) {
    OnFreshThread([] {
        clsDashboard dashboard;
        dashboard.SetPrinterName("Office Laser");
        platform::InstallPrinterProvider(nullptr);
        dashboard.SetMarginLeft(30);
        dashboard.SetPrintLandscape(false);
        EXPECT_FALSE(dashboard.PrintLandscape());
        EXPECT_EQ(dashboard.MarginLeft(), 30);
        EXPECT_EQ(CurrentPrinter()->Orientation(), platform::PageOrientation::kLandscape);
    });
}

// SelectPrinterByName reports whether the name matched. Matching the current printer again keeps
// the same object; a failed match keeps the current printer.
TEST_F(PrinterSelectionTest, SelectingTheCurrentPrinterAgainKeepsIt) {
    OnFreshThread([] {
        ASSERT_TRUE(SelectPrinterByName("plotter"));
        const auto printer = CurrentPrinter();
        EXPECT_TRUE(SelectPrinterByName(" Plotter"));
        EXPECT_EQ(CurrentPrinter(), printer);
        EXPECT_TRUE(SelectPrinterByName("Office Laser"));
        EXPECT_NE(CurrentPrinter(), printer);
        EXPECT_FALSE(SelectPrinterByName("nothing"));
        EXPECT_EQ(CurrentPrinterName(), "Office Laser");
    });
}

// The inner thread starts on the default printer, while this thread keeps "Plotter", which a new
// dashboard on it then reports.
TEST_F(PrinterSelectionTest, EveryThreadHasItsOwnPrinter) {
    OnFreshThread([] {
        clsDashboard dashboard;
        dashboard.SetPrinterName("Plotter");
        OnFreshThread([] { EXPECT_EQ(CurrentPrinterName(), "Office Laser"); });
        EXPECT_EQ(CurrentPrinterName(), "Plotter");
        EXPECT_EQ(clsDashboard().PrinterName(), "Plotter");
    });
}

// The printer is set to portrait first, so its offsets and unprintable strips read back as the
// portrait strips it was set up with.
TEST_F(PrinterSelectionTest, TheOffsetsOfAPrinterAreReadFromItsPage) {
    OnFreshThread([] {
        ASSERT_TRUE(SelectPrinterByName("Office Laser"));
        const auto printer = CurrentPrinter();
        EXPECT_EQ(PixelsPerInchX(*printer), kDotsPerInch);
        EXPECT_EQ(PixelsPerInchY(*printer), kDotsPerInch);
        SetCurrentPrinterLandscape(false);
        EXPECT_NEAR(PrinterOffsetLeft(*printer), kLaserStrips.left, kPixel);
        EXPECT_NEAR(PrinterOffsetTop(*printer), kLaserStrips.top, kPixel);
        EXPECT_NEAR(PrinterUnprintableRight(*printer), kLaserStrips.right, kPixel);
        EXPECT_NEAR(PrinterUnprintableBottom(*printer), kLaserStrips.bottom, kPixel);
    });
}

}  // namespace
}  // namespace gaugery
