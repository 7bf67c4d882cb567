// The system printers as the Qt-free layers see them. Machines without a print
// system (this one's tests run on such) list "PDF" alone; where there are
// printers, each opens without printing anything.
#include "platform_widgets/system_printers.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/printing/print_document.h"
#include "platform/printing/printers.h"
#include "platform/runtime/errors.h"
#include "support/isolated_environment.h"
#include "support/runtime_errors.h"

namespace platform {
namespace {

// Each test starts with the system printers installed over the isolated environment. TearDown
// clears the printer provider before the environment is torn down, so no later test inherits it.
class SystemPrinters : public test_support::IsolatedTest {
  protected:
    void SetUp() override {
        IsolatedTest::SetUp();
        InstallSystemPrinters();
    }
    void TearDown() override {
        InstallPrinterProvider(nullptr);
        IsolatedTest::TearDown();
    }
};

TEST_F(SystemPrinters, PdfComesFirstAndNamesAreUnique) {
    // Printers() is the list the other layers see. It is PDF followed by whatever the system
    // provider lists, so it is never empty.
    const std::vector<PrinterInfo> printers = Printers();
    ASSERT_FALSE(printers.empty());
    EXPECT_EQ(printers[0].name, "PDF");
    std::set<std::string> names;
    int defaults = 0;
    for (const PrinterInfo& printer : printers) {
        EXPECT_TRUE(names.insert(printer.name).second) << printer.name;
        defaults += printer.isDefault ? 1 : 0;
    }
    // Exactly one entry may carry isDefault, and DefaultPrinterName() must be one of the listed
    // names.
    EXPECT_EQ(defaults, 1);
    EXPECT_TRUE(names.count(DefaultPrinterName()) == 1);
}

TEST_F(SystemPrinters, WithoutAPrintSystemOnlyPdfIsListed) {
    // The skip depends on the provider alone. With an empty provider, Printers() still holds the
    // PDF entry, so the expected size is 1, not 0.
    if (!SystemPrinterProvider().ListPrinters().empty())
        GTEST_SKIP() << "this machine has printers";
    EXPECT_EQ(Printers().size(), 1u);
    EXPECT_EQ(DefaultPrinterName(), "PDF");
}

TEST_F(SystemPrinters, EveryListedPrinterOpensWithAPageAndPrintsNothing) {
    for (const PrinterInfo& info : Printers()) {
        SCOPED_TRACE(info.name);
        PrinterSurface printer(info.name);
        // Both orientations are set on the same open surface, so switching back and forth must
        // leave a valid page each time.
        for (const PageOrientation orientation :
             {PageOrientation::kPortrait, PageOrientation::kLandscape}) {
            printer.SetOrientation(orientation);
            const PageGeometry page = printer.Geometry();
            EXPECT_GT(page.pixelsPerInchX, 0);
            EXPECT_GT(page.pixelsPerInchY, 0);
            EXPECT_GT(page.printableWidth, 0);
            EXPECT_GT(page.printableHeight, 0);
            EXPECT_GE(page.offsetLeft, 0);
            EXPECT_GE(page.offsetTop, 0);
            EXPECT_GE(page.UnprintableRight(), 0);
            EXPECT_GE(page.UnprintableBottom(), 0);
            // The surface's pixel size is the printable area, not the whole page.
            EXPECT_EQ(printer.PixelWidth(), page.printableWidth);
            EXPECT_EQ(printer.PixelHeight(), page.printableHeight);
            // Landscape holds exactly when the page is wider than tall, so a square or unrotated
            // page fails the portrait or landscape pass.
            EXPECT_EQ(orientation == PageOrientation::kLandscape, page.pageWidth > page.pageHeight);
        }
        // Opening and measuring never starts a document, so nothing reaches the printer.
        EXPECT_FALSE(printer.DocumentOpen());
    }
}

TEST_F(SystemPrinters, AnUnknownNameIsStillAPrinterError) {
    // ErrorOf runs the lambda and returns the error number it raised. Here that is the
    // constructor's failure for an unlisted name.
    EXPECT_EQ(test_support::ErrorOf([] { PrinterSurface printer("No Such Printer 7"); }),
              error_number::kPrinterError);
}

}  // namespace
}  // namespace platform
