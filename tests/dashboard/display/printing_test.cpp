// Printing: the chart views' drawing information string, the copy loop of
// the progress window, a dials copy that fails its margin check, turned
// names on printed charts as tall as the turned font's whatever the
// vertical printing option, and a display that answers the mouse after a
// print as before it.
#include <QImage>
#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <numeric>
#include <optional>
#include <ostream>
#include <tuple>
#include <utility>
#include <variant>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

#include "dashboard/charts/comparator.h"
#include "dashboard/display/cancel_print.h"
#include "dashboard/display/display_window.h"
#include "dashboard/display/print_options.h"
#include "dashboard/display/printing.h"
#include "display_test_support.h"
#include "gaugery/model/business_objective.h"
#include "gaugery/model/dashboard.h"
#include "gaugery/model/dial.h"
#include "gaugery/model/dials.h"
#include "platform/dialogs/common_dialogs.h"
#include "platform/printing/printers.h"
#include "platform/runtime/errors.h"
#include "platform/printing/print_document.h"
#include "platform/stores/settings.h"
#include "platform_widgets/printer_choice_dialog.h"
#include "platform_widgets/qt_common_dialogs.h"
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
    ChooseProgramPrinter(0);
    EXPECT_EQ(ProgramPrinterName(), platform::DefaultPrinterName());
    dialogs->QueuePrinter(platform::PrinterChoice{"PDF"});
    ChooseProgramPrinter(0);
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
        keptOrientation_ = ProgramPrinter()->Orientation();
    }
    // The program's printer lasts for the run: the next test finds it as
    // this one did.
    void TearDown() override {
        SetProgramPrinterName("");
        ProgramPrinter()->SetOrientation(keptOrientation_);
        PrintCopiesTest::TearDown();
    }
    // The display in the view, shown at `size`; its first activation reads
    // the dials and draws.
    std::unique_ptr<frmDisplay> ShowDisplay(Long view, QSize size = {900, 650}) {
        Doc().DashboardDisplay = view;
        auto display = std::make_unique<frmDisplay>(Doc());
        display->resize(size);
        display->show();
        QApplication::processEvents();
        return display;
    }
    // File > Print on the display; whether the options were answered.
    static bool PrintFrom(frmDisplay& display, const std::function<void(frmprintopt&)>& answer = {}) {
        widgets_test::DialogDriver<frmprintopt> driver([&](frmprintopt& options) {
            if (answer) answer(options);
            options.cmdOK_Click();
        });
        display.MenuAction("mnuOptionsPrint")->trigger();
        return driver.Answered();
    }
    // Shows the display in the view, prints, and returns whether the options
    // were answered.
    bool Print(Long view, const std::function<void(frmprintopt&)>& answer = {}) {
        const auto display = ShowDisplay(view);
        const bool answered = PrintFrom(*display, answer);
        display->Unload();
        return answered;
    }
    std::filesystem::path pdf;

  private:
    platform::PageOrientation keptOrientation_ = platform::PageOrientation::kPortrait;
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
    EXPECT_EQ(test_support::PdfFilePageCount(pdf), 1);
    const QImage page = test_support::RenderPdfPage(pdf, 20);
    ASSERT_FALSE(page.isNull());
    EXPECT_LT(page.width(), page.height());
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

// --- Turned names on printed charts ----------------------------------------------------

constexpr int kNamesPagePpi = 300;

bool IsDark(QRgb pixel) { return std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)}) < 128; }

// Ink of any shade: a bar standing on the axis covers the axis line with
// its own grey, so the axis is found as one unbroken run of ink.
bool IsInk(QRgb pixel) { return std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)}) < 240; }

// The longest run of inked pixels in the row: its first and last column.
std::pair<int, int> LongestInkRun(const QImage& page, int y) {
    std::pair<int, int> longest{0, -1};
    int start = 0;
    for (int x = 0; x <= page.width(); ++x) {
        if (x < page.width() && IsInk(page.pixel(x, y))) continue;
        if (x - start > longest.second - longest.first + 1) longest = {start, x - 1};
        start = x + 1;
    }
    return longest;
}

// A long horizontal line of the page (the frame, an underline, the axis):
// its ends, and the first row below it.
struct LineOnPage {
    int left = 0;
    int right = -1;
    int rowBelow = 0;
};
std::vector<LineOnPage> LongLines(const QImage& page) {
    const auto isLong = [&](int y) {
        const auto [left, right] = LongestInkRun(page, y);
        return right - left + 1 >= page.width() * 2 / 5;
    };
    std::vector<LineOnPage> lines;
    for (int y = 0; y < page.height(); ++y) {
        if (!isLong(y)) continue;
        LineOnPage line;
        std::tie(line.left, line.right) = LongestInkRun(page, y);
        while (y < page.height() && isLong(y)) ++y;
        line.rowBelow = y;
        lines.push_back(line);
    }
    return lines;
}

// The ticks under a line: short dark runs just below it (a tick may start a
// row down) that end before the names begin (2.8 mm down), by their centres.
std::vector<int> TicksUnder(const QImage& page, const LineOnPage& line) {
    const int row = line.rowBelow + 3;
    const int below = line.rowBelow + 28 * kNamesPagePpi / 254;
    std::vector<int> ticks;
    for (int x = line.left + 3; x < line.right - 3; ++x) {
        if (!IsDark(page.pixel(x, row))) continue;
        int run = 0;
        while (IsDark(page.pixel(x + run, row))) ++run;
        const int centre = x + run / 2;
        if (run <= 6 && below < page.height() && !IsDark(page.pixel(centre, below))) {
            ticks.push_back(centre);
        }
        x += run;
    }
    return ticks;
}

// How far across each name under the horizontal axis the ink reaches: the
// turned text's height. Each name hangs under its tick, centred on it, and
// is measured over its first 1.5 mm: the same letters whatever way it was
// printed.
std::vector<int> TurnedNameHeights(const QImage& page) {
    // The horizontal axis: the long line with the most ticks under it.
    std::optional<LineOnPage> axis;
    std::vector<int> ticks;
    for (const LineOnPage& line : LongLines(page)) {
        std::vector<int> under = TicksUnder(page, line);
        if (under.size() > ticks.size()) {
            axis = line;
            ticks = std::move(under);
        }
    }
    if (!axis) {
        ADD_FAILURE() << "no axis with ticks found on the page";
        return {};
    }
    const int mm = kNamesPagePpi * 10 / 254;
    std::vector<int> heights;
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        const int pitch = ticks.size() < 2 ? 10 * mm
                          : i + 1 < ticks.size() ? ticks[i + 1] - ticks[i]
                                                 : ticks[i] - ticks[i - 1];
        const int reach = pitch / 2 - 1;
        int first = page.width();
        int last = -1;
        int top = -1;
        for (int y = axis->rowBelow; y < page.height() && (top < 0 || y < top + 3 * mm / 2); ++y) {
            for (int x = ticks[i] - reach; x <= ticks[i] + reach; ++x) {
                if (std::abs(x - ticks[i]) <= 3 || !IsDark(page.pixel(x, y))) continue;
                if (top < 0) top = y;
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
        heights.push_back(last - first + 1);
    }
    return heights;
}

struct TurnedNamesCase {
    const char* name;
    Long view;
};
void PrintTo(const TurnedNamesCase& c, std::ostream* out) { *out << c.name; }

class TurnedNamesTest : public FilePrintTest, public ::testing::WithParamInterface<TurnedNamesCase> {
  protected:
    // The turned names' heights on the page printed with the option.
    std::vector<int> PrintedNameHeights(const char* option) {
        platform::SaveSetting("Kelvane", "StartUp", "VerticalPrintingOption", option);
        std::filesystem::remove(pdf);
        EXPECT_TRUE(PrintFrom(*display_, [](frmprintopt& options) {
            options.BlackWhiteCheck()->setChecked(true);
        }));
        EXPECT_TRUE(Messages().Messages().empty()) << option;
        const QImage page = test_support::RenderPdfPage(pdf, kNamesPagePpi);
        if (page.isNull()) return {};
        return TurnedNameHeights(page);
    }

    std::unique_ptr<frmDisplay> display_;
};

TEST_P(TurnedNamesTest, EveryPrintingOptionPrintsThemAsTallAsTheTurnedFont) {
    display_ = ShowDisplay(GetParam().view);
    const std::vector<int> turnedFont = PrintedNameHeights("0");
    ASSERT_GE(turnedFont.size(), 5u);
    const int total = std::accumulate(turnedFont.begin(), turnedFont.end(), 0);
    // 8 points and more at 300 pixels an inch, not specks.
    EXPECT_GT(total, static_cast<int>(turnedFont.size()) * 15);
    for (const char* option : {"1", "2", "3"}) {
        const std::vector<int> heights = PrintedNameHeights(option);
        ASSERT_EQ(heights.size(), turnedFont.size()) << "option " << option;
        EXPECT_NEAR(std::accumulate(heights.begin(), heights.end(), 0), total, total / 5)
            << "option " << option;
    }
    display_->Unload();
}

INSTANTIATE_TEST_SUITE_P(
    Charts, TurnedNamesTest,
    ::testing::Values(TurnedNamesCase{"Comparator", display_kind::kComparator},
                      TurnedNamesCase{"Pareto", display_kind::kPareto}),
    [](const ::testing::TestParamInfo<TurnedNamesCase>& info) { return info.param.name; });

// --- The display after a print -----------------------------------------------------

// What the display tells of one point: the region, its index (for the
// regions that have one: it keeps the last hit's value otherwise), and the
// status bar's file and value panels (the tooltip is made of the same).
struct PointAnswer {
    Long region = 0;
    Integer index = 0;
    std::string fileName;
    std::string value;
    bool operator==(const PointAnswer&) const = default;
};

std::vector<PointAnswer> AnswersOverAGrid(frmDisplay& display) {
    std::vector<PointAnswer> answers;
    const platform::ImageSurface& picture = display.PictureSurface();
    for (Long y = 0; y < picture.PixelHeight(); y += 13) {
        for (Long x = 0; x < picture.PixelWidth(); x += 13) {
            display.picDisplay_MouseMove(static_cast<Single>(x), static_cast<Single>(y));
            const DisplayRegion& region = display.Region();
            const bool indexed = region.lngRegionType == RegionDial ||
                                 region.lngRegionType == RegionDialName ||
                                 region.lngRegionType == RegionObjectiveKey ||
                                 region.lngRegionType == RegionParetoCategory;
            answers.push_back({region.lngRegionType, indexed ? region.intRegionIndex : Integer{-1},
                               display.StatusPanelText("FileName"),
                               display.StatusPanelText("Value")});
        }
    }
    return answers;
}

// The positions the image map and the double-click read from the model.
std::vector<Long> ModelPositions(gaugery::clsDashboard& model) {
    std::vector<Long> positions{model.Title_X_Left(),        model.Title_X_Right(),
                                model.Title_Y_Top(),         model.Title_Y_Bottom(),
                                model.CentralText_X_Left(),  model.CentralText_X_right(),
                                model.CentralText_Y_Top(),   model.CentralText_Y_Bottom()};
    const auto groups = model.BusinessObjectives();
    for (Long g = 1; g <= groups->Count(); ++g) {
        const auto group = groups->Item(g);
        positions.insert(positions.end(), {group->KeyText_X_Left(), group->KeyText_X_right(),
                                           group->KeyText_Y_Top(), group->KeyText_Y_Bottom()});
        const auto dials = group->Dials();
        for (Long d = 1; d <= dials->Count(); ++d) {
            const auto dial = dials->Item(d);
            positions.insert(positions.end(),
                             {dial->X_Position(), dial->Y_Position(), dial->Width(), dial->Height(),
                              dial->ShortDescriptionX(), dial->ShortDescriptionY(),
                              dial->ShortDescriptionWidth(), dial->ShortDescriptionHeight()});
        }
    }
    return positions;
}

struct AfterPrintCase {
    const char* name;
    Long view;
};
void PrintTo(const AfterPrintCase& c, std::ostream* out) { *out << c.name; }

class AfterPrintTest : public FilePrintTest, public ::testing::WithParamInterface<AfterPrintCase> {};

TEST_P(AfterPrintTest, TheDisplayAnswersAsBeforeAfterAPrintAndAfterAFailedOne) {
    const auto display = ShowDisplay(GetParam().view, {1600, 1000});
    const auto model = Doc().dashboardObject->DrawingModel();
    const std::vector<Long> positions = ModelPositions(*model);
    const std::vector<PointAnswer> before = AnswersOverAGrid(*display);
    ASSERT_TRUE(std::any_of(before.begin(), before.end(), [](const PointAnswer& a) {
        return a.region == RegionDial || a.region == RegionParetoCategory;
    }));

    ASSERT_TRUE(PrintFrom(*display));
    EXPECT_TRUE(std::filesystem::exists(pdf));
    EXPECT_EQ(ModelPositions(*model), positions);
    EXPECT_TRUE(AnswersOverAGrid(*display) == before) << "after a print";

    ASSERT_TRUE(PrintFrom(*display, [](frmprintopt& options) { options.SetMarginsArray(3, 100000); }));
    EXPECT_EQ(ModelPositions(*model), positions);
    EXPECT_TRUE(AnswersOverAGrid(*display) == before) << "after a failed print";
    display->Unload();
}

INSTANTIATE_TEST_SUITE_P(
    Views, AfterPrintTest,
    ::testing::Values(AfterPrintCase{"Dials", display_kind::kDials},
                      AfterPrintCase{"Comparator", display_kind::kComparator},
                      AfterPrintCase{"Pareto", display_kind::kPareto},
                      AfterPrintCase{"RuvedIvevod", display_kind::kRuvedIvevod}),
    [](const ::testing::TestParamInfo<AfterPrintCase>& info) { return info.param.name; });

// --- Margins that leave no room -----------------------------------------------------

// Margins in millimetres (top, right, bottom, left) typed into the print
// options on A4 landscape (29.7 x 21 cm); a negative one keeps the default.
struct NoRoomCase {
    const char* name;
    std::array<double, 4> millimetres;
};
void PrintTo(const NoRoomCase& c, std::ostream* out) { *out << c.name; }

class NoRoomTest : public FilePrintTest, public ::testing::WithParamInterface<NoRoomCase> {
  protected:
    // File > Print of the view with the case's margins: the messages shown,
    // after checking that the display answers the mouse as before.
    std::vector<std::string> PrintWithoutRoom(Long view) {
        const auto display = ShowDisplay(view, {1600, 1000});
        const std::vector<PointAnswer> before = AnswersOverAGrid(*display);
        Messages().Clear();
        EXPECT_TRUE(PrintFrom(*display, [](frmprintopt& options) {
            options.OrientCode = 2;
            for (Integer side = 0; side < 4; ++side) {
                const double mm = GetParam().millimetres[static_cast<std::size_t>(side)];
                if (mm >= 0) options.SetMarginsArray(side, static_cast<Single>(mm * 56.7));
            }
        }));
        EXPECT_TRUE(AnswersOverAGrid(*display) == before) << "view " << view;
        display->Unload();
        std::vector<std::string> prompts;
        for (const auto& message : Messages().Messages()) prompts.push_back(message.prompt);
        return prompts;
    }
};

TEST_P(NoRoomTest, EveryViewRefusesThemAsTheDialsDo) {
    const std::vector<std::string> dials = PrintWithoutRoom(display_kind::kDials);
    ASSERT_EQ(dials.size(), 1u);
    EXPECT_NE(dials[0].find("\r\nMargins Leave No Printable Area"), std::string::npos) << dials[0];
    EXPECT_FALSE(std::filesystem::exists(pdf));
    for (const Long view : {display_kind::kComparator, display_kind::kPareto}) {
        EXPECT_EQ(PrintWithoutRoom(view), dials) << "view " << view;
        EXPECT_FALSE(std::filesystem::exists(pdf)) << "view " << view << ": a page was written";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Margins, NoRoomTest,
    ::testing::Values(NoRoomCase{"Left30cm", {-1, -1, -1, 300}},
                      NoRoomCase{"Top25cm", {250, -1, -1, -1}},
                      NoRoomCase{"Left2m", {100, 100, 100, 2000}}),
    [](const ::testing::TestParamInfo<NoRoomCase>& info) { return info.param.name; });

// --- Print Setup ----------------------------------------------------------------

// File > Print Setup on a display of the example, its printer dialog
// answered by a script.
class PrintSetupTest : public FilePrintTest {
  protected:
    void SetUp() override {
        FilePrintTest::SetUp();
        platform::InstallCommonDialogService(dialogs);
    }
    void TearDown() override {
        platform::InstallCommonDialogService(nullptr);
        FilePrintTest::TearDown();
    }
    // The printer dialog's request of one File > Print Setup, answered so
    // (std::nullopt: cancelled).
    platform::PrinterRequest SetUpFrom(
        frmDisplay& display, std::optional<platform::PrinterChoice> answer = std::nullopt) {
        dialogs->Clear();
        dialogs->QueuePrinter(std::move(answer));
        display.MenuAction("mnuOptionsPrintSetup")->trigger();
        const auto requests = dialogs->Requests();
        EXPECT_EQ(requests.size(), 1u);
        if (requests.empty()) return {};
        return std::get<platform::PrinterRequest>(requests.back());
    }
    std::shared_ptr<platform::ScriptedCommonDialogService> dialogs =
        std::make_shared<platform::ScriptedCommonDialogService>();
};

// The dialog starts from the document's orientation, or the printer's own
// when the document's printer could not turn its page (0); it offers no
// copies. Cancel changes nothing.
TEST_F(PrintSetupTest, StartsFromTheDocumentsOrientationAndCancelChangesNothing) {
    using platform::PageOrientation;
    const std::tuple<Integer, PageOrientation, PageOrientation> cases[] = {
        // The document's code, the printer's own, the dialog's start.
        {1, PageOrientation::kLandscape, PageOrientation::kPortrait},
        {2, PageOrientation::kPortrait, PageOrientation::kLandscape},
        {0, PageOrientation::kLandscape, PageOrientation::kLandscape},
        {0, PageOrientation::kPortrait, PageOrientation::kPortrait},
    };
    const auto display = ShowDisplay(display_kind::kDials);
    for (const auto& [code, own, start] : cases) {
        SCOPED_TRACE(code);
        Doc().print.intOrientation = code;
        ProgramPrinter()->SetOrientation(own);
        const auto modified = Doc().blnModified;
        const platform::PrinterRequest request = SetUpFrom(*display);
        EXPECT_EQ(request.title, "Print Setup");
        EXPECT_EQ(request.currentPrinter, ProgramPrinterName());
        EXPECT_EQ(request.orientation, start);
        EXPECT_TRUE(request.setUpForm);
        EXPECT_EQ(Doc().print.intOrientation, code);
        EXPECT_EQ(Doc().blnModified, modified);
        EXPECT_EQ(ProgramPrinter()->Orientation(), own);
        EXPECT_FALSE(display->blnIgnorePaintUpdate);
    }
    display->Unload();
}

struct ChoiceCase {
    const char* name;
    Long view;
    Integer documentCode;
    platform::PageOrientation chosen;
};
void PrintTo(const ChoiceCase& c, std::ostream* out) { *out << c.name; }

class PrintSetupChoiceTest : public PrintSetupTest,
                             public ::testing::WithParamInterface<ChoiceCase> {};

// The orientation chosen in Print Setup is the next print's: the options
// start from it and the page comes out turned so, for the dials (printed by
// the drawing library) and a chart view (on the program's printer) alike.
// The document is not marked changed: the print settings are not saved.
TEST_P(PrintSetupChoiceTest, TheChosenOrientationReachesThePage) {
    const ChoiceCase& c = GetParam();
    const bool landscape = c.chosen == platform::PageOrientation::kLandscape;
    Doc().print.intOrientation = c.documentCode;
    const auto display = ShowDisplay(c.view);
    const auto modified = Doc().blnModified;
    SetUpFrom(*display, platform::PrinterChoice{platform::kPdfPrinterName, 1, c.chosen});
    EXPECT_EQ(Doc().print.intOrientation, static_cast<Integer>(c.chosen));
    EXPECT_EQ(Doc().blnModified, modified);
    EXPECT_EQ(ProgramPrinterName(), platform::kPdfPrinterName);
    EXPECT_EQ(ProgramPrinter()->Orientation(), c.chosen);

    ASSERT_TRUE(PrintFrom(*display, [&](frmprintopt& options) {
        EXPECT_EQ(options.OrientCode, static_cast<Integer>(c.chosen));
        EXPECT_EQ(options.OrientationList()->currentText(), landscape ? "Landscape" : "Portrait");
        EXPECT_EQ(options.CopiesBox()->value(), 1);
    }));
    display->Unload();
    EXPECT_TRUE(Messages().Messages().empty());
    const QImage page = test_support::RenderPdfPage(pdf, 20);
    ASSERT_FALSE(page.isNull());
    EXPECT_EQ(page.width() > page.height(), landscape) << page.width() << "x" << page.height();
}

INSTANTIATE_TEST_SUITE_P(
    Choices, PrintSetupChoiceTest,
    ::testing::Values(ChoiceCase{"DialsTurnedToLandscape", display_kind::kDials, 1,
                                 platform::PageOrientation::kLandscape},
                      ChoiceCase{"DialsTurnedUpright", display_kind::kDials, 2,
                                 platform::PageOrientation::kPortrait},
                      ChoiceCase{"ComparatorTurnedToLandscape", display_kind::kComparator, 1,
                                 platform::PageOrientation::kLandscape},
                      ChoiceCase{"ComparatorTurnedUpright", display_kind::kComparator, 2,
                                 platform::PageOrientation::kPortrait}),
    [](const ::testing::TestParamInfo<ChoiceCase>& info) { return info.param.name; });

// The printer dialog on the screen, answered as a person would: it shows the
// orientation it starts from and no copies; the button pressed is the choice.
void ChooseOnScreen(platform::PrinterChoiceDialog& dialog, const char* shownChecked,
                    const char* pressed) {
    const auto* checked = dialog.findChild<QRadioButton*>(QString::fromLatin1(shownChecked));
    ASSERT_NE(checked, nullptr);
    EXPECT_TRUE(checked->isChecked()) << shownChecked;
    EXPECT_TRUE(dialog.findChildren<QSpinBox*>().isEmpty());
    dialog.findChild<QRadioButton*>(QString::fromLatin1(pressed))->click();
    dialog.accept();
}

// The same with the printer dialog shown on the screen.
class PrintSetupOnScreenTest : public PrintSetupTest {
  protected:
    void SetUp() override {
        PrintSetupTest::SetUp();
        platform::InstallCommonDialogService(std::make_shared<platform::QtCommonDialogService>());
    }
};

TEST_F(PrintSetupOnScreenTest, FromTheFileMenuTheDocumentsLandscapeTurnedUpright) {
    ASSERT_EQ(Doc().print.intOrientation, 2);  // the program's landscape
    const auto display = ShowDisplay(display_kind::kDials);
    widgets_test::DialogDriver<platform::PrinterChoiceDialog> driver(
        [](platform::PrinterChoiceDialog& dialog) {
            ChooseOnScreen(dialog, "landscape", "portrait");
        });
    display->MenuAction("mnuOptionsPrintSetup")->trigger();
    display->Unload();
    EXPECT_TRUE(driver.Answered());
    EXPECT_EQ(Doc().print.intOrientation, 1);
    EXPECT_EQ(ProgramPrinter()->Orientation(), platform::PageOrientation::kPortrait);
}

// From the print options' own button: the choice shows in the options on
// return, their OK keeps it and the page comes out turned.
TEST_F(PrintSetupOnScreenTest, FromThePrintOptionsTheChoiceShowsAndPrints) {
    Doc().print.intOrientation = 1;
    const auto display = ShowDisplay(display_kind::kDials);
    ASSERT_TRUE(PrintFrom(*display, [](frmprintopt& options) {
        widgets_test::DialogDriver<platform::PrinterChoiceDialog> setup(
            [](platform::PrinterChoiceDialog& dialog) {
                ChooseOnScreen(dialog, "portrait", "landscape");
            });
        options.cmdsetup_Click();
        EXPECT_TRUE(setup.Answered());
        EXPECT_EQ(options.OrientCode, 2);
        EXPECT_EQ(options.OrientationList()->currentText(), "Landscape");
        EXPECT_TRUE(options.State().page.Landscape());
    }));
    display->Unload();
    EXPECT_EQ(Doc().print.intOrientation, 2);
    const QImage page = test_support::RenderPdfPage(pdf, 20);
    ASSERT_FALSE(page.isNull());
    EXPECT_GT(page.width(), page.height());
}

}  // namespace
}  // namespace dashboard::display
