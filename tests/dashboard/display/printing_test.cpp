// Printing: the chart views' drawing information string, the copy loop of
// the progress window, and a dials copy that fails its margin check.
#include <filesystem>
#include <fstream>

#include <QAction>
#include <QApplication>

#include "dashboard/display/display_window.h"
#include "dashboard/display/printing.h"
#include "display_test_support.h"
#include "gaugery/model/dashboard.h"
#include "platform/dialogs/common_dialogs.h"
#include "platform/printing/printers.h"
#include "platform/runtime/errors.h"
#include "platform/stores/settings.h"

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

int PdfPageCount(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string pdf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string key = "/Type /Page";
    int count = 0;
    for (auto at = pdf.find(key); at != std::string::npos; at = pdf.find(key, at + 1)) {
        if (at + key.size() >= pdf.size() || pdf[at + key.size()] != 's') ++count;
    }
    return count;
}

TEST_F(PrintCopiesTest, FilePrintWritesTheExampleOnOnePdfPage) {
    OpenExampleCopy();
    const auto pdf = RootFolder() / "example.pdf";
    platform::SaveSetting("Vedivurev", "Printing", "PdfFile", pdf.string());
    frmDisplay display(Doc());
    display.resize(900, 650);
    display.show();
    QApplication::processEvents();  // the first activation reads and draws
    display.MenuAction("mnuOptionsPrint")->trigger();
    ASSERT_TRUE(std::filesystem::exists(pdf));
    EXPECT_EQ(PdfPageCount(pdf), 1);
    EXPECT_TRUE(Messages().Messages().empty());
    display.Unload();
}

}  // namespace
}  // namespace dashboard::display
