// The print options: the charting program's print settings, margins as text
// and typed, the arrows, the placing buttons, the sized graph on portrait and
// landscape pages, minimum margins, and the window over a printer that can or
// cannot turn its page.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include <cmath>
#include <tuple>
#include <variant>

#include "dashboard/display/print_options.h"
#include "dashboard/display/printing.h"
#include "platform/dialogs/common_dialogs.h"
#include "platform/printing/printers.h"
#include "platform/runtime/qt_text.h"
#include "display_test_support.h"
#include "platform/runtime/errors.h"
#include "platform/stores/settings.h"
#include "support/runtime_errors.h"

namespace dashboard::display {
namespace {

using testing::DisplayTest;

// A4 at 600 pixels per inch with 100-pixel strips at the top and left and
// 50-pixel ones at the right and bottom, as a printer reports it.
platform::PageGeometry A4Geometry(bool landscape) {
    // A4 is 4960 x 7016 pixels at 600 pixels per inch, and landscape swaps the two. The printable
    // size is the page less 150 pixels: the 100-pixel offset plus the 50-pixel strip on the far
    // side.
    platform::PageGeometry page;
    page.pixelsPerInchX = page.pixelsPerInchY = 600;
    page.pageWidth = landscape ? 7016 : 4960;
    page.pageHeight = landscape ? 4960 : 7016;
    page.offsetLeft = 100;
    page.offsetTop = 100;
    page.printableWidth = page.pageWidth - 150;
    page.printableHeight = page.pageHeight - 150;
    return page;
}

// Fake printer that records what the dialog does to it. With canTurn false, reading or setting the
// orientation raises kInvalidPropertyValue. Geometry follows the current orientation, so a code of
// 2 gives the landscape page.
class FakePrinter final : public PrintOptionsPrinter {
  public:
    bool canTurn = true;
    Integer orientation = 1;
    int documentsEnded = 0;
    // Only SetScaleMode changes this; the tests read it to see twips while the dialog is open and
    // pixels after it closes.
    Integer scaleMode = 3;

    std::string DeviceName() override { return "Office"; }
    std::string Port() override { return "/tmp/office"; }
    Integer Orientation() override {
        if (!canTurn) platform::RaiseError(platform::error_number::kInvalidPropertyValue);
        return orientation;
    }
    void SetOrientation(Integer code) override {
        if (!canTurn) platform::RaiseError(platform::error_number::kInvalidPropertyValue);
        orientation = code;
    }
    // The geometry is rebuilt on each call, so after SetOrientation the dialog reads the turned
    // page.
    platform::PageGeometry Geometry() override { return A4Geometry(orientation == 2); }
    // Counts EndDocument calls; loading the dialog once and pressing defaults is expected to leave
    // exactly one.
    void EndDocument() override { ++documentsEnded; }
    void SetScaleMode(Integer mode) override { scaleMode = mode; }
};

TEST(PrintOptionsTextTest, YesNoByTheFirstLetter) {
    // Cases are text, fallback and expected result. The first letter decides in any case and after
    // leading spaces, so " no " is false and "YEP" is true; empty text gives the fallback.
    const std::tuple<const char*, bool, bool> cases[] = {
        {"Yes", false, true}, {" no ", true, false}, {"YEP", false, true}, {"", true, true},
        {"x", false, false},  {"Nope", true, false},
    };
    for (const auto& [text, fallback, expected] : cases) EXPECT_EQ(ReadYesNo(text, fallback), expected) << text;
}

TEST(PrintOptionsTextTest, MarginsShownInTheirUnit) {
    // Centimetres are 567 twips each, shown to one decimal: 1417/567 = 2.499 shows as 2.5,
    // 1445/567 = 2.548 shows as 2.5, and 1474/567 = 2.600 shows as 2.6. Inches are 1440 twips, so
    // 3600 is 2.5. Points are 20 twips and shown whole, so 1430 is 71.5 and shows as 72.
    const std::tuple<Single, MarginUnit, const char*> cases[] = {
        {1417, MarginUnit::kCentimetres, "2.5cm"}, {850.5f, MarginUnit::kCentimetres, "1.5cm"},
        {1445, MarginUnit::kCentimetres, "2.5cm"}, {1474, MarginUnit::kCentimetres, "2.6cm"},
        {3600, MarginUnit::kInches, "2.5\""},      {1440, MarginUnit::kPoints, "72pts"},
        {1430, MarginUnit::kPoints, "72pts"},      {0, MarginUnit::kCentimetres, "0cm"},
    };
    for (const auto& [twips, unit, text] : cases) EXPECT_EQ(FormatMargin(twips, unit), text) << twips;
    // Under the comma locale, margins are both written and read with a comma. The period locale is
    // set again afterwards so later tests see periods.
    platform::SetCurrentLocale(platform::CommaLocale());
    EXPECT_EQ(FormatMargin(1417, MarginUnit::kCentimetres), "2,5cm");
    EXPECT_DOUBLE_EQ(ReadMarginNumber("2,5cm", MarginUnit::kCentimetres), 2.5);
    platform::SetCurrentLocale(platform::PeriodLocale());
}

TEST(PrintOptionsTextTest, TypedMarginsAndArrows) {
    // The unit suffix is optional, and only the leading number is read: "4 cmx" gives 4. Text with
    // no number, such as "x", gives 0.
    const std::tuple<const char*, MarginUnit, double> typed[] = {
        {"3", MarginUnit::kCentimetres, 3},  {"2.55cm", MarginUnit::kCentimetres, 2.55},
        {"1.5\"", MarginUnit::kInches, 1.5}, {"71pts", MarginUnit::kPoints, 71},
        {"x", MarginUnit::kCentimetres, 0},  {"4 cmx", MarginUnit::kCentimetres, 4},
    };
    for (const auto& [text, unit, number] : typed) {
        EXPECT_DOUBLE_EQ(ReadMarginNumber(text, unit), number) << text;
    }
    // Each arrow press moves centimetres and inches by 0.1 and points by 1.
    EXPECT_DOUBLE_EQ(StepMarginNumber(2.5, MarginUnit::kCentimetres, true), 2.6);
    EXPECT_DOUBLE_EQ(StepMarginNumber(2.5, MarginUnit::kInches, false), 2.4);
    EXPECT_DOUBLE_EQ(StepMarginNumber(71, MarginUnit::kPoints, true), 72);
}

TEST(PrintOptionsPageTest, PageAndMinimumMarginsInTwips) {
    // PageOf turns printer pixels into twips at 1440/600 = 2.4 per pixel, so 4960 becomes 11904
    // and 7016 becomes 16838.4, kept as 16838. The bottom minimum is worked from the whole page:
    // 16838 - (100 + 6866) * 2.4 = 119.6. The right minimum gives exactly 120.
    const PrintPage page = PageOf(A4Geometry(false));
    EXPECT_EQ(page.pageWidth, 11904);   // 4960 pixels at 2.4 twips
    EXPECT_EQ(page.pageHeight, 16838);  // 16838.4, whole
    EXPECT_FLOAT_EQ(page.minimum[kTopSide], 240);
    EXPECT_FLOAT_EQ(page.minimum[kLeftSide], 240);
    EXPECT_FLOAT_EQ(page.minimum[kRightSide], 120);
    EXPECT_NEAR(page.minimum[kBottomSide], 119.6, 1e-3);
    // The page's longer side is drawn 3000 long and the other side is scaled by the page ratio.
    // Upright, the width is 3000 * 11904 / 16838, about 2121.
    const PreviewPlace upright = PreviewGeometry(3180, page);
    EXPECT_DOUBLE_EQ(upright.height, 3000);
    EXPECT_DOUBLE_EQ(upright.top, 165);
    EXPECT_NEAR(upright.width, 3000.0 * 11904 / 16838, 1e-9);
    const PreviewPlace turned = PreviewGeometry(3180, PageOf(A4Geometry(true)));
    EXPECT_DOUBLE_EQ(turned.width, 3000);
    EXPECT_DOUBLE_EQ(turned.left, 90);
}

class PrintOptionsDialogTest : public DisplayTest {
  protected:
    std::string Box(const frmprintopt& dialog, std::size_t side) {
        return dialog.MarginBox(side)->text().toStdString();
    }
    // A dialog loaded over the fake printer with that orientation asked for.
    frmprintopt& Open(Integer orientCode = 1) {
        // Each Open replaces the dialog held by the fixture, so a reference from an earlier Open
        // lasts only until the next one.
        dialog_ = std::make_unique<frmprintopt>(printer);
        // Set before Form_Load, which reads OrientCode while loading.
        dialog_->OrientCode = orientCode;
        EXPECT_TRUE(dialog_->Form_Load());
        return *dialog_;
    }
    // Types into a margin box and leaves it.
    static void Type(frmprintopt& dialog, std::size_t side, const char* text) {
        dialog.MarginBox(side)->setText(text);
        // The margin is read from the box only on losing focus; setText alone leaves the stored
        // margin as it was.
        dialog.txtmarg_LostFocus(side);
    }
    FakePrinter printer;

  private:
    std::unique_ptr<frmprintopt> dialog_;
};

TEST_F(PrintOptionsDialogTest, NoMeasurementsSettingGivesCentimetresAndFixedMargins) {
    frmprintopt& dialog = Open();
    // Unticking the sized graph before the defaults keeps the bottom margin at its fixed default
    // instead of a derived one.
    dialog.SizedCheck()->setChecked(false);
    dialog.cmddefaults_Click();
    EXPECT_EQ(Box(dialog, kTopSide), "2.5cm");
    EXPECT_EQ(Box(dialog, kRightSide), "1.5cm");
    EXPECT_FLOAT_EQ(dialog.TopMargin(), 1417);
    EXPECT_FLOAT_EQ(dialog.BottomMargin(), 1417);
    EXPECT_FLOAT_EQ(dialog.LeftMargin(), 850.5f);
    EXPECT_EQ(dialog.PrinterLabel()->text(), "Printer is Office");
    EXPECT_EQ(dialog.PortLabel()->text(), "Port is /tmp/office");
    EXPECT_EQ(printer.documentsEnded, 1);
    EXPECT_EQ(printer.scaleMode, platform::scale_mode::kTwips);
    dialog.reject();
    EXPECT_EQ(printer.scaleMode, platform::scale_mode::kPixels);
    EXPECT_FALSE(dialog.blnOkayToPrint);
}

TEST_F(PrintOptionsDialogTest, InchesWithoutMarginKeys) {
    // The "IN" setting selects inches, so the defaults become 2.5 in = 3600 twips and 1.5 in =
    // 2160 twips.
    platform::SaveSetting("Kelvane", "StartUp", "Measurements", "IN");
    frmprintopt& dialog = Open();
    EXPECT_FLOAT_EQ(dialog.GetDefMargins(0), 3600);
    EXPECT_FLOAT_EQ(dialog.GetDefMargins(1), 2160);
    EXPECT_EQ(Box(dialog, kTopSide), "2.5\"");
}

TEST_F(PrintOptionsDialogTest, TypingAndArrows) {
    // With PrintSized "No", the bottom margin is not derived and can be typed.
    platform::SaveSetting("Kelvane", "StartUp", "PrintSized", "No");
    frmprintopt& dialog = Open();
    Type(dialog, kTopSide, "3");
    // 3 cm * 567 = 1701 twips.
    EXPECT_FLOAT_EQ(dialog.TopMargin(), 1701);
    EXPECT_EQ(Box(dialog, kTopSide), "3cm");
    Type(dialog, kTopSide, "2.55cm");
    // 2.55 * 567 = 1445.85, stored as 1445, which shows again as 2.5cm.
    EXPECT_FLOAT_EQ(dialog.TopMargin(), 1445);
    EXPECT_EQ(Box(dialog, kTopSide), "2.5cm");
    dialog.MarginBox(kTopSide)->setText("2.5cm");
    // The arrow works from the box text, not the stored margin: 2.5 + 0.1 = 2.6 cm, and 2.6 * 567
    // = 1474.2 is kept as 1474.
    dialog.updMarg_Click(kTopSide, true);
    EXPECT_FLOAT_EQ(dialog.TopMargin(), 1474);
    EXPECT_EQ(Box(dialog, kTopSide), "2.6cm");
    // Below the printable minimum (240 twips at the left): raised to it.
    Type(dialog, kLeftSide, "0.1");
    EXPECT_FLOAT_EQ(dialog.LeftMargin(), 240);
}

TEST_F(PrintOptionsDialogTest, PointsArrow) {
    platform::SaveSetting("Kelvane", "StartUp", "Measurements", "pt");
    frmprintopt& dialog = Open();
    dialog.MarginBox(kRightSide)->setText("71pts");
    // 71 points plus one step is 72, and 72 * 20 = 1440 twips.
    dialog.updMarg_Click(kRightSide, true);
    EXPECT_FLOAT_EQ(dialog.RightMargin(), 1440);
    EXPECT_EQ(Box(dialog, kRightSide), "72pts");
}

TEST_F(PrintOptionsDialogTest, SizedGraphFollowsThePageAndLandscapeUnticksIt) {
    frmprintopt& dialog = Open();
    ASSERT_TRUE(dialog.SizedCheck()->isChecked());
    EXPECT_FALSE(dialog.MarginBox(kBottomSide)->isEnabled());
    // The sized graph spans the page less both side defaults (11904 - 1701 = 10203 twips). Its
    // height is that width over the golden ratio, about 6306, so the bottom margin is about 16838
    // - 1417 - 6306 = 9115.
    const double width = 11904 - 850.5 - 850.5;
    const double bottom = 16838 - 1417 - width / ((std::sqrt(5.0) + 1) / 2);
    EXPECT_NEAR(dialog.BottomMargin(), bottom, 0.01);
    EXPECT_EQ(Box(dialog, kBottomSide), FormatMargin(static_cast<Single>(bottom), MarginUnit::kCentimetres));
    // Raising the top to 5 cm (2835 twips) shifts the bottom margin by the same 1418 twips, so the
    // graph keeps its height.
    Type(dialog, kTopSide, "5");
    EXPECT_NEAR(dialog.BottomMargin(), 16838 - 2835 - width / ((std::sqrt(5.0) + 1) / 2), 0.01);

    // Turning to landscape is written to the printer, unticks and disables the sized graph, and
    // restores the default margins.
    dialog.DisplayOrientation_Change(2);
    EXPECT_EQ(printer.orientation, 2);
    EXPECT_FALSE(dialog.SizedCheck()->isChecked());
    EXPECT_FALSE(dialog.SizedCheck()->isEnabled());
    EXPECT_TRUE(dialog.MarginBox(kBottomSide)->isEnabled());
    EXPECT_FLOAT_EQ(dialog.TopMargin(), 1417);  // the defaults came back
    EXPECT_FLOAT_EQ(dialog.BottomMargin(), 1417);
}

TEST_F(PrintOptionsDialogTest, PlacingButtons) {
    platform::SaveSetting("Kelvane", "StartUp", "PrintSized", "No");
    frmprintopt& dialog = Open();
    Type(dialog, kBottomSide, "5");  // graph height 16838 - 1417 - 2835
    // 16838 - 1417 - 2835 = 12586 twips of graph.
    const double height = 16838 - 1417 - 2835;
    // Each placing button keeps the graph height. Bottom puts the bottom margin at 1417 and the
    // top at 2835; centre puts the top at (16838 - 12586) / 2 = 2126 and makes left equal right;
    // top is the mirror of bottom.
    dialog.cmdbottom_Click();
    EXPECT_FLOAT_EQ(dialog.BottomMargin(), 1417);
    EXPECT_FLOAT_EQ(dialog.TopMargin(), static_cast<Single>(16838 - 1417 - height));
    dialog.cmdcentre_Click();
    EXPECT_FLOAT_EQ(dialog.TopMargin(), static_cast<Single>((16838 - height) / 2));
    EXPECT_FLOAT_EQ(dialog.LeftMargin(), dialog.RightMargin());
    dialog.cmdtop_Click();
    EXPECT_FLOAT_EQ(dialog.TopMargin(), 1417);
    EXPECT_FLOAT_EQ(dialog.BottomMargin(), static_cast<Single>(16838 - 1417 - height));
}

TEST_F(PrintOptionsDialogTest, APrinterThatCannotTurnHidesTheOrientation) {
    printer.canTurn = false;
    // The printer raises on orientation, so the asked-for 2 ends as 0 and the orientation control
    // is hidden.
    frmprintopt& dialog = Open(2);
    EXPECT_EQ(dialog.OrientCode, 0);
    EXPECT_TRUE(dialog.OrientationControl()->isHidden());
    printer.canTurn = true;
    // A code of 0 means the dialog asks the printer, and the fake answers 1, which is shown as
    // Portrait.
    frmprintopt& again = Open(0);  // read from the printer
    EXPECT_EQ(again.OrientCode, 1);
    EXPECT_FALSE(again.OrientationControl()->isHidden());
    EXPECT_EQ(again.OrientationList()->currentText(), "Portrait");
}

TEST_F(PrintOptionsDialogTest, EveryOpeningStartsFromTheSettingsWithOneCopy) {
    platform::SaveSetting("Kelvane", "StartUp", "PrintBold", "Yes");
    // "y" is enough, since only the first letter is read.
    platform::SaveSetting("Kelvane", "StartUp", "PrintBlackWhite", "y");
    platform::SaveSetting("Kelvane", "StartUp", "Collate", "No");
    for (int opening = 0; opening < 2; ++opening) {
        frmprintopt dialog(printer);
        dialog.OrientCode = 1;
        // These values set before loading are overwritten: each Form_Load takes margins from the
        // settings and sets copies back to 1.
        dialog.SetMarginsArray(0, 5000);
        dialog.NumberOfCopies = 7;
        ASSERT_TRUE(dialog.Form_Load());
        EXPECT_EQ(dialog.CopiesBox()->value(), 1);
        EXPECT_EQ(dialog.CopiesBox()->maximum(), 9999);
        EXPECT_FLOAT_EQ(dialog.GetMargins(0), 1417);
        EXPECT_TRUE(dialog.BoldCheck()->isChecked());
        EXPECT_TRUE(dialog.BlackWhiteCheck()->isChecked());
        EXPECT_FALSE(dialog.CollateCheck()->isChecked());
        dialog.CopiesBox()->setValue(3);
        dialog.MarginBox(kTopSide)->setText("4");
        dialog.txtmarg_LostFocus(kTopSide);
        // OK copies the copy count and the checkboxes into the public fields that the caller
        // reads.
        dialog.cmdOK_Click();
        EXPECT_TRUE(dialog.blnOkayToPrint);
        EXPECT_EQ(dialog.NumberOfCopies, 3);
        EXPECT_TRUE(dialog.blnPrintBold);
        EXPECT_TRUE(dialog.blnPrintBlackWhite);
        EXPECT_FALSE(dialog.blnCollate);
    }
}

TEST_F(PrintOptionsDialogTest, PrintSetupMakesTheChoiceTheProgramsPrinter) {
    // The scripted service answers from its queue instead of showing a dialog. It is installed
    // globally, so the test removes it and clears the program's printer name at the end to keep
    // later tests unaffected.
    auto dialogs = std::make_shared<platform::ScriptedCommonDialogService>();
    platform::InstallCommonDialogService(dialogs);
    const auto program = ProgramPrintOptionsPrinter();
    // The dialog wraps the program's own printer, so the Print Setup choice becomes that printer.
    frmprintopt dialog(*program);
    dialog.OrientCode = 1;
    ASSERT_TRUE(dialog.Form_Load());
    dialogs->QueuePrinter(platform::PrinterChoice{platform::kPdfPrinterName});
    dialog.cmdsetup_Click();
    EXPECT_EQ(ProgramPrinterName(), platform::kPdfPrinterName);
    EXPECT_EQ(dialog.PrinterLabel()->text(), "Printer is PDF");
    EXPECT_EQ(platform::FromQString(dialog.PortLabel()->text()), "Port is " + platform::PdfOutputFile());
    EXPECT_FLOAT_EQ(dialog.GetMinMargins(0), 0);  // the "PDF" printer prints to the edges
    dialogs->QueuePrinter(std::nullopt);             // Cancel changes nothing
    dialog.cmdsetup_Click();
    EXPECT_EQ(ProgramPrinterName(), platform::kPdfPrinterName);
    dialog.reject();
    platform::InstallCommonDialogService(nullptr);
    SetProgramPrinterName("");
}

// Print Set-up from the dialog starts from the dialog's orientation, offers
// no copies, and its choice turns the dialog's printer and shows on return
// (reading the printer again must not turn it back).
TEST_F(PrintOptionsDialogTest, PrintSetupStartsFromTheDialogsOrientationAndItsChoiceShows) {
    // Each case holds the starting code, the orientation chosen in Print Setup, and the list text
    // expected after it; each choice is the opposite of the start.
    const std::tuple<Integer, platform::PageOrientation, const char*> cases[] = {
        {1, platform::PageOrientation::kLandscape, "Landscape"},
        {2, platform::PageOrientation::kPortrait, "Portrait"},
    };
    auto dialogs = std::make_shared<platform::ScriptedCommonDialogService>();
    platform::InstallCommonDialogService(dialogs);
    for (const auto& [start, chosen, shown] : cases) {
        SCOPED_TRACE(shown);
        frmprintopt& dialog = Open(start);
        dialog.CopiesBox()->setValue(3);
        // Cleared so that Requests holds only this round's single request.
        dialogs->Clear();
        dialogs->QueuePrinter(platform::PrinterChoice{platform::kPdfPrinterName, 1, chosen});
        dialog.cmdsetup_Click();
        const auto requests = dialogs->Requests();
        ASSERT_EQ(requests.size(), 1u);
        const auto& request = std::get<platform::PrinterRequest>(requests[0]);
        // The request starts from the dialog's code, and the orientation enum is compared directly
        // with codes 1 and 2.
        EXPECT_EQ(static_cast<Integer>(request.orientation), start);
        EXPECT_TRUE(request.setUpForm);
        const auto code = static_cast<Integer>(chosen);
        EXPECT_EQ(dialog.OrientCode, code);
        EXPECT_EQ(printer.orientation, code);
        EXPECT_EQ(dialog.OrientationList()->currentText(), shown);
        EXPECT_EQ(dialog.State().page.Landscape(), code == 2);
        // The choice reaches both the dialog's fake printer and the program's printer.
        EXPECT_EQ(ProgramPrinter()->Orientation(), chosen);
        EXPECT_EQ(dialog.CopiesBox()->value(), 3);  // the copies stay the dialog's
        dialog.cmdOK_Click();
        EXPECT_EQ(dialog.OrientCode, code);
        EXPECT_EQ(dialog.NumberOfCopies, 3);
    }
    platform::InstallCommonDialogService(nullptr);
    SetProgramPrinterName("");
}

TEST_F(PrintOptionsDialogTest, AnIndexOutsideTheSidesRaisesNine) {
    frmprintopt dialog(printer);
    // Valid sides are 0 to 3. Both -1 and 4 make each accessor raise error 9, even on a dialog
    // that has not been loaded.
    for (Integer index : {-1, 4}) {
        EXPECT_EQ(test_support::ErrorOf([&] { dialog.GetMinMargins(index); }), 9);
        EXPECT_EQ(test_support::ErrorOf([&] { dialog.GetDefMargins(index); }), 9);
        EXPECT_EQ(test_support::ErrorOf([&] { dialog.SetMarginsArray(index, 1); }), 9);
    }
}

}  // namespace
}  // namespace dashboard::display
