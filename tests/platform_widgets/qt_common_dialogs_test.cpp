// The on-screen common dialogs, answered the way a person would.
#include "platform_widgets/qt_common_dialogs.h"

#include <gtest/gtest.h>

#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/dialogs/message_service.h"
#include "platform/runtime/text.h"
#include "platform_widgets/dialog_driver.h"
#include "platform_widgets/font_colour_dialog.h"
#include "platform_widgets/printer_choice_dialog.h"
#include "platform_widgets/qt_file_filters.h"
#include "platform_widgets/shown_texts.h"

namespace platform {
namespace {

using widgets_test::DialogDriver;

// Types a name into the file dialog's name box and presses its accept
// button, as a person would (selectFile leaves a focused box alone).
void TypeFileName(QFileDialog& dialog, const QString& name) {
    // Finds the name box by its object name. A failed ASSERT_NE returns only from this helper, not
    // from the driver's action that called it.
    auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(edit, nullptr);
    edit->setText(name);
    // accept() is virtual, so the cast still reaches QFileDialog's override, which reads the typed
    // name and runs its own checks before closing.
    static_cast<QDialog&>(dialog).accept();  // the file dialog's own, with its checks
}

// Each case pairs a Windows filter string with the Qt name filters QtNameFilters must produce, in
// order.
struct NameFilterCase {
    const char* name;
    const char* windowsFilter;
    QStringList expected;
};

// Traced: "Pictures|*.bmp;*.jpg" gives "Pictures (*.bmp *.jpg)": semicolons become spaces and the
// patterns are added in parentheses. "Charts (*.Kvf;*.Spc)" has its listed patterns replaced by
// all three real ones. "*.*" becomes "*". A parenthesis with no patterns, such as "(old format)",
// is kept and the patterns follow it. An empty description leaves just "(*.dsh)".
const NameFilterCase kNameFilterCases[] = {
    {"Empty", "", {}},
    {"DescriptionAlreadyListsThePatterns",
     "Dashboard files (*.dsh)|*.dsh|All files (*.*)|*.*",
     {"Dashboard files (*.dsh)", "All files (*)"}},
    {"PatternsAddedToAPlainDescription", "Pictures|*.bmp;*.jpg", {"Pictures (*.bmp *.jpg)"}},
    {"ListedPatternsReplacedByTheRealOnes",
     "Charts (*.Kvf;*.Spc)|*.Kvf;*.Spc;*.Dsh|",
     {"Charts (*.Kvf *.Spc *.Dsh)"}},
    {"OtherParenthesesKept", "Charts (old format)|*.cht", {"Charts (old format) (*.cht)"}},
    {"StarDotStarMatchesEveryFile", "All Files|*.*", {"All Files (*)"}},
    {"NoDescription", "|*.dsh", {"(*.dsh)"}},
    {"Windows1252Description",
     "Caf\xE9 files|*.caf",
     {QString::fromUtf8("Caf\u00e9 files (*.caf)")}},
};

class QtNameFilterCaseTest : public ::testing::TestWithParam<NameFilterCase> {};

TEST_P(QtNameFilterCaseTest, ConvertsTheWindowsFilter) {
    EXPECT_EQ(QtNameFilters(GetParam().windowsFilter), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Filters, QtNameFilterCaseTest, ::testing::ValuesIn(kNameFilterCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Each test gets a fresh temporary folder, a recording message service for refusals, and its own
// on-screen service called directly rather than through routing. SetUp asserts that the folder was
// created.
class QtCommonDialogsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        InstallMessageService(messages_);
    }
    void TearDown() override { InstallMessageService(nullptr); }

    // Creates a file in the test's folder; `utf8Name` as the file system has it.
    std::string MakeFile(const std::string& utf8Name) {
        // Writes one byte so the file exists for the dialog to list. The returned path keeps the
        // file system's UTF-8 form, the form UnsupportedNameMessage is later given.
        const std::string path = folder_.path().toStdString() + "/" + utf8Name;
        std::ofstream(std::filesystem::path(path)) << "x";
        return path;
    }
    // Requests carry folder names in Windows-1252, and choices come back in it, so expected names
    // are built from this converted path.
    std::string Folder() const { return Utf8ToCp1252(folder_.path().toStdString()); }

    QTemporaryDir folder_;
    std::shared_ptr<RecordingMessageService> messages_ =
        std::make_shared<RecordingMessageService>();
    QtCommonDialogService service_;
};

TEST_F(QtCommonDialogsTest, OpenFileGivesTheChosenNameAndFilter) {
    MakeFile("board.dsh");
    MakeFile("chart.kvf");
    OpenFileRequest request;
    request.title = "Open a file";
    request.initialFolder = Folder();
    request.filter = "Charts (*.kvf)|*.kvf|Dashboards (*.dsh)|*.dsh";
    // Filter indices start at 1: index 2 is expected to preselect "Dashboards (*.dsh)" and to be
    // reported back as 2.
    request.filterIndex = 2;

    DialogDriver<QFileDialog> driver([&](QFileDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Open a file"));
        // Compared with the folder's own Qt path, so the Windows-1252 initial folder is expected
        // to arrive converted back.
        EXPECT_EQ(dialog.directory().absolutePath(), folder_.path());
        EXPECT_EQ(dialog.selectedNameFilter(), QStringLiteral("Dashboards (*.dsh)"));
        EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFile);
        TypeFileName(dialog, QStringLiteral("board.dsh"));
    });
    const std::optional<OpenFileChoice> choice = service_.OpenFile(request);
    ASSERT_TRUE(choice);
    // The chosen name is expected as the Windows-1252 folder plus "/board.dsh", as a one-element
    // list.
    EXPECT_EQ(choice->fileNames, std::vector<std::string>{Folder() + "/board.dsh"});
    EXPECT_EQ(choice->filterIndex, 2);
}

// The file's UTF-8 name holds a character Windows-1252 lacks. Choosing it is expected to give
// nullopt and one refusal message built from the file system's form of the name.
TEST_F(QtCommonDialogsTest, OpenFileNameWindows1252CannotHoldIsRefused) {
    const std::string greek = MakeFile("\xCE\xA9mega.dsh");
    DialogDriver<QFileDialog> driver(
        [](QFileDialog& dialog) { TypeFileName(dialog, QString::fromUtf8("\u03a9mega.dsh")); });
    OpenFileRequest request;
    request.initialFolder = Folder();
    EXPECT_EQ(service_.OpenFile(request), std::nullopt);
    ASSERT_EQ(messages_->Messages().size(), 1U);
    EXPECT_EQ(messages_->Messages()[0].prompt, UnsupportedNameMessage(greek));
}

// Even an empty request opens the dialog. Answered() shows that the nullopt came from a real
// rejection, not from skipping the dialog.
TEST_F(QtCommonDialogsTest, CancelledOpenFileGivesNothing) {
    DialogDriver<QFileDialog> driver([](QFileDialog& dialog) { dialog.reject(); });
    EXPECT_EQ(service_.OpenFile({}), std::nullopt);
    EXPECT_TRUE(driver.Answered());
}

// Typing "report" with the default extension "dsh" is expected to return "report.dsh" in the
// folder.
TEST_F(QtCommonDialogsTest, SaveFileAddsTheDefaultExtension) {
    SaveFileRequest request;
    request.initialFolder = Folder();
    request.defaultExtension = "dsh";
    DialogDriver<QFileDialog> driver([](QFileDialog& dialog) {
        EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
        TypeFileName(dialog, QStringLiteral("report"));
    });
    const std::optional<SaveFileChoice> choice = service_.SaveFile(request);
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->fileName, Folder() + "/report.dsh");
}

// Two drivers poll at once, each watching its own dialog type. The second would click the first
// button of any overwrite box, so Answered() being false shows no prompt appeared for the existing
// file.
TEST_F(QtCommonDialogsTest, SaveFileWithoutOverwritePromptReplacesSilently) {
    MakeFile("board.dsh");
    SaveFileRequest request;
    request.initialFolder = Folder();
    request.overwritePrompt = false;
    DialogDriver<QFileDialog> driver(
        [](QFileDialog& dialog) { TypeFileName(dialog, QStringLiteral("board.dsh")); });
    DialogDriver<QMessageBox> prompt([](QMessageBox& box) { box.buttons().front()->click(); });
    const std::optional<SaveFileChoice> choice = service_.SaveFile(request);
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->fileName, Folder() + "/board.dsh");
    EXPECT_FALSE(prompt.Answered());
}

// Colours are packed with red in the low byte. 0x332211 opens the dialog at red 0x11, green 0x22,
// blue 0x33, and the chosen (255, 128, 0) packs as 0x0080FF.
TEST_F(QtCommonDialogsTest, ColourDialogStartsAtTheColourAndGivesRedInTheLowByte) {
    DialogDriver<QColorDialog> driver([](QColorDialog& dialog) {
        EXPECT_EQ(dialog.currentColor(), QColor(0x11, 0x22, 0x33));
        dialog.setCurrentColor(QColor(255, 128, 0));
        dialog.accept();
    });
    EXPECT_EQ(service_.ChooseColour({"", 0x332211}), 0x0080FF);
}

// Skipped without DejaVu Serif, since another family would change the result. The initial colour
// 0x0000FF shows as red. The 20-point choice is expected to be clamped to the 16-point maximum,
// and the chosen blue packs as 0xFF0000.
TEST_F(QtCommonDialogsTest, FontDialogGivesFontEffectsAndColour) {
    const QString other = QStringLiteral("DejaVu Serif");
    if (!QFontDatabase::families().contains(other)) GTEST_SKIP() << "no DejaVu Serif";
    FontRequest request;
    request.initial = {"Arial", 10.0F, false, false, false, false, 0x0000FF};
    request.minimumSize = 5.0F;
    request.maximumSize = 16.0F;
    DialogDriver<FontColourDialog> driver([&](FontColourDialog& dialog) {
        EXPECT_TRUE(dialog.FontChooser()->isVisible());
        EXPECT_EQ(dialog.Colour(), QColor(255, 0, 0));
        QFont font(other);
        font.setPointSize(20);  // beyond the request's limit
        font.setItalic(true);
        font.setUnderline(true);
        font.setStrikeOut(true);
        dialog.FontChooser()->setCurrentFont(font);
        dialog.SetColour(QColor(0, 0, 255));
        dialog.accept();
    });
    const std::optional<FontChoice> font = service_.ChooseFont(request);
    ASSERT_TRUE(font);
    EXPECT_EQ(*font, (FontChoice{"DejaVu Serif", 16.0F, false, true, true, true, 0xFF0000}));
}

// Accepting the dialog untouched is expected to return the given name, size and bold flag
// unchanged.
TEST_F(QtCommonDialogsTest, FontNameStaysAsGivenWhenNoOtherFamilyIsChosen) {
    FontRequest request;
    request.initial = {"Arial", 12.0F, true, false, false, false, 0};
    DialogDriver<FontColourDialog> driver([](FontColourDialog& dialog) { dialog.accept(); });
    const std::optional<FontChoice> font = service_.ChooseFont(request);
    ASSERT_TRUE(font);
    EXPECT_EQ(font->name, "Arial");
    EXPECT_EQ(font->size, 12.0F);
    EXPECT_TRUE(font->bold);
}

TEST_F(QtCommonDialogsTest, PrinterDialogChoosesAmongTheNamesGiven) {
    // The values are title, printer names, current name, copies and orientation. The list starts
    // on "Office"; picking index 2 returns the third name in its Windows-1252 bytes, with 3 copies
    // and landscape.
    PrinterRequest request{
        "Print", {"PDF", "Office", "Caf\xE9"}, "Office", 1, PageOrientation::kPortrait};
    DialogDriver<PrinterChoiceDialog> driver([](PrinterChoiceDialog& dialog) {
        auto* names = dialog.findChild<QComboBox*>(QStringLiteral("printerName"));
        ASSERT_NE(names, nullptr);
        EXPECT_EQ(names->currentText(), QStringLiteral("Office"));
        names->setCurrentIndex(2);
        dialog.findChild<QSpinBox*>(QStringLiteral("copies"))->setValue(3);
        dialog.findChild<QRadioButton*>(QStringLiteral("landscape"))->setChecked(true);
        dialog.accept();
    });
    EXPECT_EQ(service_.ChoosePrinter(request),
              (PrinterChoice{"Caf\xE9", 3, PageOrientation::kLandscape}));
}

// One orientation case: the starting orientation, the object name of the radio button pressed, and
// the orientation expected back.
struct SetUpFormCase {
    const char* name;
    PageOrientation start;
    const char* pressed;  // the orientation button pressed
    PageOrientation chosen;
};

const SetUpFormCase kSetUpFormCases[] = {
    {"FromLandscapeToPortrait", PageOrientation::kLandscape, "portrait",
     PageOrientation::kPortrait},
    {"FromPortraitToLandscape", PageOrientation::kPortrait, "landscape",
     PageOrientation::kLandscape},
    {"LandscapeKept", PageOrientation::kLandscape, "landscape", PageOrientation::kLandscape},
};

class PrinterSetUpFormTest : public QtCommonDialogsTest,
                             public ::testing::WithParamInterface<SetUpFormCase> {};

// The set-up form shows the orientation it was asked to start from, offers
// no copies (no box, no caption of one) and gives back the copies it was
// asked with.
TEST_P(PrinterSetUpFormTest, StartsFromTheOrientationAskedAndOffersNoCopies) {
    const SetUpFormCase& c = GetParam();
    // The sixth value, true, asks for the set-up form. The 4 copies are expected back unchanged
    // although the form shows no copies box.
    PrinterRequest request{"Print Setup", {"PDF", "Office"}, "Office", 4, c.start, true};
    DialogDriver<PrinterChoiceDialog> driver([&](PrinterChoiceDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Print Setup"));
        auto* landscape = dialog.findChild<QRadioButton*>(QStringLiteral("landscape"));
        auto* portrait = dialog.findChild<QRadioButton*>(QStringLiteral("portrait"));
        ASSERT_TRUE(landscape != nullptr && portrait != nullptr);
        EXPECT_EQ(landscape->isChecked(), c.start == PageOrientation::kLandscape);
        EXPECT_EQ(portrait->isChecked(), c.start == PageOrientation::kPortrait);
        EXPECT_TRUE(dialog.findChildren<QSpinBox*>().isEmpty());
        QStringList shown;
        // Only visible labels count, taken in the order findChildren returns them; the form must
        // show exactly the name and orientation captions.
        for (const QLabel* label : dialog.findChildren<QLabel*>()) {
            if (label->isVisible()) shown << label->text();
        }
        EXPECT_EQ(shown, (QStringList{QStringLiteral("&Name:"), QStringLiteral("Orientation:")}));
        const std::vector<std::string> faults = widgets_test::ShownTextFaults(dialog);
        // The message after << is built only when the expectation fails, so front() is never
        // called on an empty list.
        EXPECT_TRUE(faults.empty()) << faults.front();
        // In the LandscapeKept case this clicks the button already checked, and landscape must
        // stay chosen.
        dialog.findChild<QRadioButton*>(QString::fromLatin1(c.pressed))->click();
        dialog.accept();
    });
    EXPECT_EQ(service_.ChoosePrinter(request), (PrinterChoice{"Office", 4, c.chosen}));
    EXPECT_TRUE(driver.Answered());
}

INSTANTIATE_TEST_SUITE_P(Orientations, PrinterSetUpFormTest, ::testing::ValuesIn(kSetUpFormCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QtCommonDialogsTest, CancelledPrinterDialogGivesNothing) {
    DialogDriver<PrinterChoiceDialog> driver([](PrinterChoiceDialog& dialog) { dialog.reject(); });
    EXPECT_EQ(service_.ChoosePrinter({"", {"PDF"}, "PDF"}), std::nullopt);
}

}  // namespace
}  // namespace platform
