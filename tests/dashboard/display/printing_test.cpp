// Printing: the chart views' drawing information string, the copy loop of
// the progress window, and a dials copy that fails its margin check.
#include <filesystem>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QCheckBox>

#include "dashboard/charts/comparator.h"
#include "dashboard/display/cancel_print.h"
#include "dashboard/display/display_window.h"
#include "dashboard/display/print_options.h"
#include "dashboard/display/printing.h"
#include "display_test_support.h"
#include "gaugery/model/dashboard.h"
#include "platform/dialogs/common_dialogs.h"
#include "platform/printing/printers.h"
#include "platform/runtime/errors.h"
#include "platform/printing/print_document.h"
#include "platform/stores/settings.h"
#include "support/pdf_pages.h"
#include "support/runtime_errors.h"
#include "tests/platform_widgets/dialog_driver.h"

namespace dashboard::display {
namespace {

using testing::DisplayTest;

TEST(PrintDrawingInfoTest, FreeSpaceInPrinterPixels) {
    // 600 ppi: 2.4 twips a pixel both ways.
    const PrintMargins margins{100.5 * 2.4 + 240, 50 * 2.4 + 240, 200 * 2.4 + 240, 50 * 2.4 + 240};
    const PrintMargins minimum{240, 240, 240, 240};
    EXPECT_EQ(PrintDrawingInfo(margins, minimum, 2.4, 2.4), "DrawPicture;v1;0;0;0;100.5;50;200;50;1;");
    EXPECT_EQ(PrintDrawingInfo(minimum, minimum, 2.4, 2.4), "DrawPicture;v1;0;0;0;0;0;0;0;1;");
    platform::SetCurrentLocale(platform::CommaLocale());
    EXPECT_EQ(PrintDrawingInfo(margins, minimum, 2.4, 2.4), "DrawPicture;v1;0;0;0;100,5;50;200;50;1;");
    platform::SetCurrentLocale(platform::PeriodLocale());
}

TEST(PrintingCaptionTest, TheTitleBetweenPrintingAndDots) {
    EXPECT_EQ(PrintingCaption("Sales"), "Printing Sales ...");
}

class PrintCopiesTest : public DisplayTest {
  protected:
    // Copies with Cancel pressed while `cancelIn` prints and `failIn` raising.
    platform::Integer Run(Integer copies, Integer cancelIn, Integer failIn) {
        bool cancelled = false;
        Integer printing = 0;
        PrintRun run;
        run.intNumberOfCopies = copies;
        run.ShowPageAndLetEventsRun = [&](const std::string& label) { labels.push_back(label); };
        run.Cancelled = [&] { return cancelled; };
        run.PrintOneCopy = [&] {
            ++printing;
            if (printing == cancelIn) cancelled = true;
            if (printing == failIn) platform::RaiseError(1001, "clsDashboard", "Left Margin Outside Printable Area");
        };
        return RunPrintCopies(run);
    }
    std::vector<std::string> labels;
};

TEST_F(PrintCopiesTest, CopiesCancelAndErrors) {
    EXPECT_EQ(Run(1, 0, 0), 1);
    EXPECT_EQ(labels, (std::vector<std::string>{"Page 1/1"}));
    labels.clear();
    EXPECT_EQ(Run(3, 0, 0), 3);
    EXPECT_EQ(labels, (std::vector<std::string>{"Page 1/3", "Page 2/3", "Page 3/3"}));
    labels.clear();
    EXPECT_EQ(Run(3, 2, 0), 2);  // copy 2 completes, copy 3 is not printed
    EXPECT_TRUE(Messages().Messages().empty());
    EXPECT_EQ(Run(3, 0, 1), 0);
    const auto messages = Messages().Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].prompt, "Error Printing (frmCancelPrint): 1001\r\nLeft Margin Outside Printable Area");
}

TEST_F(PrintCopiesTest, AMarginErrorWritesNoPageAndDrawsNoExtras) {
    OpenExampleCopy();
    const auto pdf = RootFolder() / "out.pdf";
    platform::SaveSetting("Vedivurev", "Printing", "PdfFile", pdf.string());
    auto dashboard = Doc().dashboardObject->DrawingModel();
    ASSERT_TRUE(dashboard);
    dashboard->SetPrinterName(platform::kPdfPrinterName);
    dashboard->SetMarginLeft(10000);  // wider than the page
    bool extrasDrawn = false;
    PrintRun run;
    run.ShowPageAndLetEventsRun = [](const std::string&) {};
    run.Cancelled = [] { return false; };
    run.PrintOneCopy = [&] {
        PrintDialsCopy(*dashboard, [&](platform::PrinterSurface&) { extrasDrawn = true; });
    };
    EXPECT_EQ(RunPrintCopies(run), 0);
    EXPECT_FALSE(extrasDrawn);
    EXPECT_FALSE(std::filesystem::exists(pdf));
    EXPECT_EQ(Messages().Messages().size(), 1u);
}

TEST_F(PrintCopiesTest, AChartCopyThatFailsAbandonsTheDocumentItBegan) {
    const auto pdf = RootFolder() / "chart.pdf";
    platform::SaveSetting("Vedivurev", "Printing", "PdfFile", pdf.string());
    platform::PrinterSurface printer(platform::kPdfPrinterName);
    charts::clsComparator chart;
    chart.DrawPictureObject = &printer;
    printer.Line(0, 0, 10, 10);  // the copy's document has begun
    ASSERT_TRUE(printer.DocumentOpen());
    EXPECT_EQ(test_support::ErrorOf([&] { PrintChartCopy(chart, "DrawPicture;v1;0", printer); }), 5);
    EXPECT_FALSE(printer.DocumentOpen());
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

TEST_F(PrintCopiesTest, PrintSetupChoosesTheProgramsPrinterEveryOfferedNameIsAccepted) {
    auto dialogs = std::make_shared<platform::ScriptedCommonDialogService>();
    platform::InstallCommonDialogService(dialogs);
    dialogs->QueuePrinter(std::nullopt);  // Cancel
    ChooseProgramPrinter();
    EXPECT_EQ(ProgramPrinterName(), platform::DefaultPrinterName());
    dialogs->QueuePrinter(platform::PrinterChoice{"PDF"});
    ChooseProgramPrinter();
    EXPECT_EQ(ProgramPrinterName(), "PDF");
    platform::InstallCommonDialogService(nullptr);
    gaugery::clsDashboard model;
    for (const platform::PrinterInfo& printer : platform::Printers()) {
        EXPECT_NO_THROW(model.SetPrinterName(printer.name)) << printer.name;
    }
    SetProgramPrinterName("");
}

// File > Print with the print options answered by `answer` (OK pressed after it).
class FilePrintTest : public PrintCopiesTest {
  protected:
    void SetUp() override {
        PrintCopiesTest::SetUp();
        OpenExampleCopy();
        pdf = RootFolder() / "example.pdf";
        platform::SaveSetting("Vedivurev", "Printing", "PdfFile", pdf.string());
    }
    void TearDown() override {
        SetProgramPrinterName("");
        PrintCopiesTest::TearDown();
    }
    // Shows the display in the view, prints, and returns whether the options
    // were answered.
    bool Print(Long view, const std::function<void(frmprintopt&)>& answer = {}) {
        Doc().DashboardDisplay = view;
        frmDisplay display(Doc());
        display.resize(900, 650);
        display.show();
        QApplication::processEvents();  // the first activation reads and draws
        widgets_test::DialogDriver<frmprintopt> driver([&](frmprintopt& options) {
            if (answer) answer(options);
            options.cmdOK_Click();
        });
        display.MenuAction("mnuOptionsPrint")->trigger();
        display.Unload();
        return driver.Answered();
    }
    std::filesystem::path pdf;
};

TEST_F(FilePrintTest, TheExampleOnOnePdfPage) {
    ASSERT_TRUE(Print(display_kind::kDials, [](frmprintopt& options) {
        EXPECT_EQ(options.OrientCode, 2);  // the document's landscape
        options.CopiesBox()->setValue(2);
    }));
    ASSERT_TRUE(std::filesystem::exists(pdf));
    EXPECT_EQ(test_support::PdfFilePageCount(pdf), 1);  // the last copy's document
    EXPECT_TRUE(Messages().Messages().empty());
    EXPECT_EQ(Doc().print.intCopies, 2);
    EXPECT_NEAR(Doc().print.sngTopMargin, 1417 / 56.7, 1e-4);  // the settings' 2.5 cm
    EXPECT_NEAR(Doc().print.sngLeftMargin, 850.5 / 56.7, 1e-4);
    EXPECT_EQ(Doc().print.intOrientation, 2);
}

TEST_F(FilePrintTest, CancelledOptionsPrintNothing) {
    Doc().DashboardDisplay = display_kind::kDials;
    frmDisplay display(Doc());
    display.show();
    QApplication::processEvents();
    widgets_test::DialogDriver<frmprintopt> driver([](frmprintopt& options) { options.reject(); });
    display.MenuAction("mnuOptionsPrint")->trigger();
    display.Unload();
    EXPECT_TRUE(driver.Answered());
    EXPECT_FALSE(std::filesystem::exists(pdf));
    EXPECT_EQ(Doc().print.intCopies, 1);
}

TEST_F(FilePrintTest, AMarginErrorInTheFirstCopyWritesNothingAndSaysSoOnce) {
    ASSERT_TRUE(Print(display_kind::kDials, [](frmprintopt& options) {
        options.CopiesBox()->setValue(3);
        options.SetMarginsArray(3, 100000);  // wider than the page
    }));
    EXPECT_FALSE(std::filesystem::exists(pdf));
    const auto messages = Messages().Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].prompt.rfind("Error Printing (frmCancelPrint): ", 0), 0u) << messages[0].prompt;
    EXPECT_NE(messages[0].prompt.find("\r\nMargins Leave No Printable Area"), std::string::npos);
}

TEST_F(FilePrintTest, OrientationZeroPrintsTheDialsUpright) {
    ASSERT_TRUE(Print(display_kind::kDials, [](frmprintopt& options) { options.OrientCode = 0; }));
    EXPECT_EQ(Doc().print.intOrientation, 0);
    const auto model = Doc().dashboardObject->DrawingModel();
    EXPECT_FALSE(model->PrintLandscape());
    ASSERT_TRUE(model->GetPrinterObjectUsed());
    EXPECT_EQ(model->GetPrinterObjectUsed()->Orientation(), platform::PageOrientation::kPortrait);
    EXPECT_EQ(test_support::PdfFilePageCount(pdf), 1);
}

TEST_F(FilePrintTest, ChartViewsPrintOnePage) {
    for (const Long view : {display_kind::kComparator, display_kind::kPareto}) {
        std::filesystem::remove(pdf);
        ASSERT_TRUE(Print(view, [](frmprintopt& options) { options.BlackWhiteCheck()->setChecked(true); }));
        ASSERT_TRUE(std::filesystem::exists(pdf)) << view;
        EXPECT_EQ(test_support::PdfFilePageCount(pdf), 1) << view;
    }
    EXPECT_TRUE(Messages().Messages().empty());
}

TEST_F(PrintCopiesTest, ProgressWindowCancelledBeforeTheFirstCopyPrintsNothing) {
    frmCancelPrint progress;
    progress.intNumberOfCopies = 3;
    progress.Form_Load();
    EXPECT_EQ(progress.PageLabel()->text(), "Page 1/3");
    EXPECT_EQ(progress.windowTitle(), "Printing");
    progress.CancelButton()->click();
    progress.Form_Activate();
    EXPECT_EQ(progress.CopiesPrinted(), 0);
    progress.Form_Activate();  // a second activation starts no second run
    EXPECT_EQ(progress.CopiesPrinted(), 0);
    EXPECT_TRUE(Messages().Messages().empty());
}

}  // namespace
}  // namespace dashboard::display
