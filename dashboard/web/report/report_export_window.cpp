/*
 * Shows the Export Display dialog over a display window and hands its settings to ReportExportRun.
 * The constructor builds the controls, and then Load fills them from the saved choices and draws
 * two previews. One is the display's picture scaled down; the other, for the indicators, is either
 * a chart picture or the first dial cut out of the display. Each change of export type or of the
 * charts box goes through RefreshOptionsAndPreview, where report::RefreshOptionsAndPreview decides
 * what is enabled and which preview shows. OK packs the controls into an ExportRequest and runs it
 * through WindowExportDisplay, which routes page names, page making and the charting program to
 * the display window, and the display's menu opens the dialog modally.
 */
#include "dashboard/web/report/report_export_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "dashboard/core/dial_status.h"
#include "dashboard/core/msg_input_boxes.h"
#include "dashboard/core/program_helpers.h"
#include "dashboard/display/display_window.h"
#include "dashboard/editor/logic/web_settings.h"
#include "dashboard/ui/option_group.h"
#include "dashboard/web/display_canvas.h"
#include "dashboard/web/report/report_export_run.h"
#include "dashboard/web/web_page_maker.h"
#include "gaugery/model/business_objective.h"
#include "gaugery/model/dashboard.h"
#include "gaugery/model/dial.h"
#include "gaugery/model/dials.h"
#include "platform/dialogs/common_dialogs.h"
#include "platform/dialogs/message_service.h"
#include "platform/drawing/qt_surface.h"
#include "platform/paths/relative_paths.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/qt_text.h"
#include "platform/runtime/text.h"
#include "platform/stores/settings.h"

namespace dashboard::web::report {
namespace {

// 2100 x 1680 twips at 15 twips per pixel.
constexpr int kPreviewWidth = 140;
constexpr int kPreviewHeight = 112;
// The highlight stands 240 twips out on every side of the selected preview.
constexpr int kHighlightMargin = 16;

// The template button remembers whether the mouse press that makes its click
// came with Ctrl (and no other modifier): such a click browses the installed
// templates. A click from the keyboard never has the mark.
class CtrlMarkButton final : public QPushButton {
  public:
    using QPushButton::QPushButton;
    bool CtrlMark() const { return ctrlMark_; }

  protected:
    void mousePressEvent(QMouseEvent* event) override {
        ctrlMark_ = event->modifiers() == Qt::ControlModifier;
        QPushButton::mousePressEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        QPushButton::mouseReleaseEvent(event);  // the click runs here, mark still set
        // Cleared after the click has run, so a later keyboard click never inherits the mark.
        ctrlMark_ = false;
    }

  private:
    bool ctrlMark_ = false;
};

// The export's way to the display that opened the window: its page names, its
// page making over the visible picture and its charting program caller.
class WindowExportDisplay final : public ReportExportDisplay {
  public:
    explicit WindowExportDisplay(display::frmDisplay& window) : window_(window) {}
    DashboardDocument& Document() override { return window_.Document(); }
    std::string GetDialWebPagePathAndFileName(Integer dial, bool htm, Integer row) override {
        return web::GetDialWebPagePathAndFileName(window_.Document(), dial, htm, row);
    }
    // The page set is drawn over a canvas on the display window, which redraws the dashboard
    // afterwards.
    bool MakeWebPage() override {
        DisplayCanvas canvas(window_);
        MakeWebPageOptions options;
        options.redrawDashboardAfterwards = true;
        return web::MakeWebPage(window_.Document(), canvas, options);
    }
    bool MultiCallerKelvaneFilesForDials(Integer options, const std::string& files) override {
        return window_.MultiCallerKelvaneFilesForDials(options, false, files);
    }

  private:
    display::frmDisplay& window_;
};

// The built-in sample chart: a blue line between two green dashed limits on
// black axes.
QPixmap SampleChartPicture() {
    QPixmap picture(60, 60);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setPen(QPen(Qt::green, 1, Qt::DashLine));
    painter.drawLine(8, 14, 56, 14);
    painter.drawLine(8, 46, 56, 46);
    painter.setPen(Qt::black);
    painter.drawLine(7, 4, 7, 54);
    painter.drawLine(7, 54, 57, 54);
    painter.setPen(QPen(Qt::blue, 1));
    const QPoint points[] = {{9, 30}, {16, 24}, {23, 36}, {30, 28}, {37, 33}, {44, 22}, {51, 31}, {56, 27}};
    // Eight points run across the 60 by 60 picture; the preview label centres it without scaling.
    painter.drawPolyline(points, 8);
    return picture;
}

// The first dial, group by group in display order, that shows a chart or a
// dashboard file; -1 when none does.
Integer FirstChartOrDashboardDial(const DashboardDocument& document) {
    for (Integer g = 0; g <= document.intHighestGroup; ++g) {
        for (Integer dial : document.GetDialsOfGroup(g)) {
            const std::string lower = platform::LCase(GetDialFullPath(document, dial, ""));
            // The same endings the run treats as chart and dashboard files.
            for (std::string_view ending : {".kvf", ".spc", ".dsh"}) {
                if (lower.size() >= ending.size() &&
                    lower.compare(lower.size() - ending.size(), ending.size(), ending) == 0) {
                    return dial;
                }
            }
        }
    }
    return -1;
}

// Adding the button to the layout makes the layout's widget its owner. The returned pointer fills
// an option array, and its index there is the saved choice.
QRadioButton* AddOption(QLayout* layout, const char* text) {
    auto* option = new QRadioButton(QString::fromUtf8(text));
    layout->addWidget(option);
    return option;
}

template <std::size_t N>
void Select(const std::array<QRadioButton*, N>& options, Integer index) {
    // An index of -1 or one past the end leaves every option as it was.
    if (index >= 0 && static_cast<std::size_t>(index) < N) options[static_cast<std::size_t>(index)]->setChecked(true);
}

template <std::size_t N>
Integer Selected(const std::array<QRadioButton*, N>& options) {
    for (std::size_t i = 0; i < N; ++i) {
        if (options[i]->isChecked()) return static_cast<Integer>(i);
    }
    // -1 when no option is checked; callers that store an export type clamp it to 0.
    return -1;
}

}  // namespace

frmRuvedIvevodExport::frmRuvedIvevodExport(display::frmDisplay& frmD, QWidget* parent)
    : QDialog(parent), frmD_(frmD), programFolder_(platform::FromQString(QCoreApplication::applicationDirPath())) {
    setObjectName("frmRuvedIvevodExport");
    setWindowTitle("Export Display");
    // The controls must exist before Load fills them.
    BuildControls();
    Load();
}

// The export types, each above its preview in the frame that shows the
// highlight while it is selected, and the charts box.
QWidget* frmRuvedIvevodExport::BuildExportTypeBox() {
    auto* exportType = new QGroupBox("What do you want to export?");
    auto* typeGrid = new QGridLayout(exportType);
    const char* typeTexts[] = {"The Main &Display", "The &Indicators"};
    for (int i = 0; i < 2; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // Index 0 is the main display and 1 the indicators, and that index is the saved export
        // type that Load selects.
        optDashboardOrDials_[at] = new QRadioButton(typeTexts[i]);
        // A frame around each preview; the selected one shows the highlight.
        previewFrames_[at] = new QWidget;
        // Each frame is 140+2*16 = 172 by 112+2*16 = 144 pixels, so the highlight shows as a
        // 16-pixel band around the preview.
        previewFrames_[at]->setFixedSize(kPreviewWidth + 2 * kHighlightMargin, kPreviewHeight + 2 * kHighlightMargin);
        auto* frameLayout = new QVBoxLayout(previewFrames_[at]);
        frameLayout->setContentsMargins(kHighlightMargin, kHighlightMargin, kHighlightMargin, kHighlightMargin);
        picDashboardOrDials_[at] = new QLabel;
        picDashboardOrDials_[at]->setFixedSize(kPreviewWidth, kPreviewHeight);
        picDashboardOrDials_[at]->setAlignment(Qt::AlignCenter);
        // Presses and double-clicks on a preview go through eventFilter, which selects its type or
        // toggles the charts box.
        picDashboardOrDials_[at]->installEventFilter(this);
        frameLayout->addWidget(picDashboardOrDials_[at]);
        typeGrid->addWidget(optDashboardOrDials_[at], 0, i);
        typeGrid->addWidget(previewFrames_[at], 1, i);
        // Selecting a type by code runs its reaction too, as a click would.
        connect(optDashboardOrDials_[at], &QRadioButton::toggled, this, [this, i](bool checked) {
            // Only the newly checked button reacts, so one change of selection runs the reaction
            // once and not also for the button being unchecked.
            if (checked) optDashboardOrDials_Click(i);
        });
    }
    chkExportKelvaneJpegs_ = new QCheckBox("Export the source &Kelvane Charts");
    // This reacts to clicked, not toggled, so setting the box by code does not run it; Load and
    // the double-click therefore run the reaction themselves.
    connect(chkExportKelvaneJpegs_, &QCheckBox::clicked, this, [this] { chkExportKelvaneJpegs_Click(); });
    typeGrid->addWidget(chkExportKelvaneJpegs_, 2, 1);
    return exportType;
}

void frmRuvedIvevodExport::BuildControls() {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Please select which part of the dashboard you want exporting and the new Word "
                                 "document to be created. Other options are available below."));
    layout->addWidget(BuildExportTypeBox());

    auto* options = new QGroupBox("To Where and How would you want to export?");
    auto* optionsLayout = new QVBoxLayout(options);
    auto* templateRow = new QHBoxLayout;
    auto* templateLabel = new QLabel("Using &Template:");
    templateRow->addWidget(templateLabel);
    txtTemplateName_ = new QLineEdit;
    txtTemplateName_->setReadOnly(true);
    templateLabel->setBuddy(txtTemplateName_);
    templateRow->addWidget(txtTemplateName_);
    // Made as a CtrlMarkButton so cmdTemplateFind_Click can cast it back and read the mark.
    cmdTemplateFind_ = new CtrlMarkButton("...");
    cmdTemplateFind_->setToolTip("Use CTRL + click to browse the original installed templates folder");
    connect(cmdTemplateFind_, &QPushButton::clicked, this, [this] { cmdTemplateFind_Click(); });
    templateRow->addWidget(cmdTemplateFind_);
    optionsLayout->addLayout(templateRow);
    auto* reportRow = new QHBoxLayout;
    auto* reportLabel = new QLabel("E&xport to file:");
    reportRow->addWidget(reportLabel);
    txtReportFileName_ = new QLineEdit;
    reportLabel->setBuddy(txtReportFileName_);
    reportRow->addWidget(txtReportFileName_);
    auto* reportFind = new QPushButton("...");
    connect(reportFind, &QPushButton::clicked, this, [this] { cmdReportFind_Click(); });
    reportRow->addWidget(reportFind);
    optionsLayout->addLayout(reportRow);

    auto* choiceRow = new QHBoxLayout;
    auto* links = new QVBoxLayout;
    auto* linksLabel = new QLabel("The &Hyperlinks point to the:");
    links->addWidget(linksLabel);
    auto* linkGroup = new ui::OptionGroup;
    // The label's mnemonic moves focus to the option group.
    linksLabel->setBuddy(linkGroup);
    auto* linkLayout = new QVBoxLayout(linkGroup);
    // The button order is the saved value: 0 web pages, 1 source files, 2 no hyperlinks. It must
    // agree with kLinksToWebPages, kLinksToSourceFiles and kNoHyperlinks, which the run and
    // RefreshOptionsAndPreview compare and index with.
    optHyperlinks_ = {AddOption(linkLayout, "Web Pages"), AddOption(linkLayout, "Source Files"),
                      AddOption(linkLayout, "(No Hyperlinks)")};
    links->addWidget(linkGroup);
    choiceRow->addLayout(links);
    auto* insert = new QVBoxLayout;
    insert->addWidget(new QLabel("For the inserted images ..."));
    auto* insertLabel = new QLabel("&What is to be inserted?");
    insert->addWidget(insertLabel);
    auto* insertGroup = new ui::OptionGroup;
    insertLabel->setBuddy(insertGroup);
    auto* insertLayout = new QVBoxLayout(insertGroup);
    // The order gives the saved insert value, which InsertModeText in the run turns into the
    // layout text.
    optInsert_ = {AddOption(insertLayout, "Only Links to the image files"),
                  AddOption(insertLayout, "Only the Images (not linked)"),
                  AddOption(insertLayout, "Both Images and Links")};
    insert->addWidget(insertGroup);
    auto* largeNote = new QLabel("(These can produce very large documents.)");
    largeNote->setFont(QFont("Arial", largeNote->font().pointSize()));
    insert->addWidget(largeNote);
    choiceRow->addLayout(insert);
    optionsLayout->addLayout(choiceRow);
    // "&&" shows a literal ampersand, while "&B" is the mnemonic.
    chkBWInstead_ = new QCheckBox("Use &Black && White Ruvedivevod instead of the colour ones");
    optionsLayout->addWidget(chkBWInstead_);
    auto* dimensionRow = new QHBoxLayout;
    auto* dimensionsLabel = new QLabel("The inserted images are based on web pages with di&mensions:");
    dimensionRow->addWidget(dimensionsLabel);
    cmbDimensions_ = new QComboBox;
    dimensionsLabel->setBuddy(cmbDimensions_);
    dimensionRow->addWidget(cmbDimensions_);
    auto* information = new QPushButton("Information ...");
    connect(information, &QPushButton::clicked, this,
            [] { ShowMsgBox(DimensionsInformationText(), platform::message_box::kInformation); });
    dimensionRow->addWidget(information);
    optionsLayout->addLayout(dimensionRow);
    layout->addWidget(options);

    auto* buttons = new QHBoxLayout;
    auto* help = new QPushButton("Help ...");
    connect(help, &QPushButton::clicked, this, [this] { cmdHelp_Click(); });
    buttons->addWidget(help);
    chkRedoWebPages_ = new QCheckBox("Re-make the required web page images");
    buttons->addWidget(chkRedoWebPages_);
    buttons->addStretch();
    auto* cancel = new QPushButton("Cancel");
    connect(cancel, &QPushButton::clicked, this, [this] { CancelButton_Click(); });
    okButton_ = new QPushButton("OK");
    // As the default button, OK runs when Enter is pressed in the dialog.
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, [this] { OKButton_Click(); });
    buttons->addWidget(cancel);
    buttons->addWidget(okButton_);
    layout->addLayout(buttons);
}

void frmRuvedIvevodExport::Load() {
    const Long displayType = frmD_.Document().DashboardDisplay;
    const ExportChoices choices = LoadExportChoices(displayType, programFolder_);
    templateFile_ = choices.templateFile;
    txtTemplateName_->setText(platform::ToQString(platform::FileNameOfPath(templateFile_)));
    highestExportType_ = HighestExportType(displayType);
    // Displays with no exportable indicators keep only the main display: the indicator preview is
    // hidden, and its option and the charts box are disabled.
    if (highestExportType_ == 0) {
        picDashboardOrDials_[1]->hide();
        optDashboardOrDials_[1]->setEnabled(false);
        chkExportKelvaneJpegs_->setEnabled(false);
    } else {
        chkExportKelvaneJpegs_->setChecked(choices.exportKelvaneJpegs);
        // previewChart_ is made only here, so without indicators it stays empty.
        MakeChartPicture();
    }
    // Drawn before any selection, because selecting runs RefreshOptionsAndPreview, which shows one
    // of the previews.
    DrawPreviews();
    Select(optDashboardOrDials_, choices.exportType);
    // Selecting by code has already run the reaction through toggled. This call runs it again, and
    // it still places the highlight, on the main display, when the saved type checked nothing.
    optDashboardOrDials_Click(static_cast<int>(std::max<Integer>(0, Selected(optDashboardOrDials_))));
    Select(optHyperlinks_, choices.hyperlinks);
    Select(optInsert_, choices.insert);
    chkBWInstead_->setChecked(choices.blackWhiteInstead);
    // Runs after the hyperlink, insert and black and white choices are set, so the state it reads
    // is complete.
    RefreshOptionsAndPreview();
    // Runs last, after the refresh has enabled the box, so a list that must stay disabled is not
    // enabled again.
    FillDimensions();
}

void frmRuvedIvevodExport::MakeChartPicture() {
    DashboardDocument& document = frmD_.Document();
    const Integer dial = FirstChartOrDashboardDial(document);
    // Uses the JPEG of the first chart or dashboard dial at row -1. With no such dial, or with a
    // file that fails to load, the built-in sample chart is shown instead.
    const std::string picture = dial < 0 ? std::string() : web::GetDialWebPagePathAndFileName(document, dial, false, -1);
    const QImage image = picture.empty() ? QImage() : QImage(platform::ToQString(picture));
    // Scaled to exactly 140 by 112, ignoring the aspect ratio, like the display preview.
    previewChart_ = image.isNull() ? SampleChartPicture()
                                   : QPixmap::fromImage(image.scaled(kPreviewWidth, kPreviewHeight,
                                                                     Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void frmRuvedIvevodExport::DrawPreviews() {
    // Both previews come from this image of the display window's drawing surface, scaled or cut
    // into copies.
    const QImage& display = platform::SurfaceImage(frmD_.PictureSurface());
    picDashboardOrDials_[0]->setPixmap(QPixmap::fromImage(
        display.scaled(kPreviewWidth, kPreviewHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    // The dial preview is made only for highest export type 1; for other types previewDial_ stays
    // as it was.
    if (highestExportType_ != 1) return;
    const auto model = frmD_.DrawingModel();
    std::shared_ptr<gaugery::clsDial> dial;
    // Item indexes here start at 1, so this is the first dial of the first business objective.
    if (model && model->BusinessObjectives()->Count() > 0) {
        const auto group = model->BusinessObjectives()->Item(1);
        if (group->Dials()->Count() > 0) dial = group->Dials()->Item(1);
    }
    if (!dial) return;
    // Capped to the preview size, so a large dial keeps only the top-left 140 by 112 pixels of its
    // box.
    const int width = std::min<int>(kPreviewWidth, static_cast<int>(dial->Width()));
    const int height = std::min<int>(kPreviewHeight, static_cast<int>(dial->Height()));
    // The drawn box's corner, rounded to whole pixels.
    const QRect cut(static_cast<int>(platform::RoundHalfEven(dial->X_Position() - dial->Width() / 2.0)),
                    static_cast<int>(platform::RoundHalfEven(dial->Y_Position() - dial->Height() / 2.0)), width, height);
    // Worked example: X 200, Y 150, width 100 and height 80 give a 100 by 80 cut from (150, 110),
    // and half-even rounding turns 98.5 into 98. Qt fills any part of the cut outside the display
    // image with zeros.
    previewDial_ = QPixmap::fromImage(display.copy(cut));
}

// A snapshot for report::RefreshOptionsAndPreview; exportType or hyperlinks is -1 when nothing is
// checked.
ExportOptionsState frmRuvedIvevodExport::OptionsState() const {
    ExportOptionsState state;
    state.displayType = frmD_.Document().DashboardDisplay;
    state.highestExportType = highestExportType_;
    state.exportType = Selected(optDashboardOrDials_);
    state.hyperlinks = Selected(optHyperlinks_);
    state.exportKelvaneJpegs = chkExportKelvaneJpegs_->isChecked();
    state.blackWhiteInstead = chkBWInstead_->isChecked();
    return state;
}

void frmRuvedIvevodExport::RefreshOptionsAndPreview() {
    ExportOptionsState state = OptionsState();
    // The shared rule fills in the enable flags and may change the hyperlink and black and white
    // choices, which are written back below.
    report::RefreshOptionsAndPreview(state);
    Select(optHyperlinks_, state.hyperlinks);
    optHyperlinks_[kLinksToSourceFiles]->setEnabled(state.sourceFilesEnabled);
    chkBWInstead_->setEnabled(state.blackWhiteEnabled);
    chkBWInstead_->setChecked(state.blackWhiteInstead);
    cmbDimensions_->setEnabled(state.dimensionsEnabled);
    // chartPreview picks the chart picture over the cut dial.
    if (highestExportType_ == 1) picDashboardOrDials_[1]->setPixmap(state.chartPreview ? previewChart_ : previewDial_);
}

void frmRuvedIvevodExport::FillDimensions() {
    editor::WebSettings web;
    editor::ReadWebSettings(web);
    const DimensionList list =
        MakeDimensionList(web, platform::GetSettingInteger("Vedivurev", kExportSection, "DimensionToUse", -1));
    cmbDimensions_->clear();
    for (const DimensionEntry& entry : list.entries) {
        // Each entry keeps its item data, which OK reads back as the selected dimension.
        cmbDimensions_->addItem(platform::ToQString(entry.text), QVariant::fromValue<qlonglong>(entry.itemData));
    }
    cmbDimensions_->setCurrentIndex(static_cast<int>(list.selected));
    if (!list.enabled) cmbDimensions_->setEnabled(false);
}

void frmRuvedIvevodExport::chkExportKelvaneJpegs_Click() {
    RefreshOptionsAndPreview();
    // Ticking the box either way also selects the indicators. That check runs
    // optDashboardOrDials_Click through toggled, which moves the highlight and refreshes again.
    if (!optDashboardOrDials_[1]->isChecked()) optDashboardOrDials_[1]->setChecked(true);
}

void frmRuvedIvevodExport::optDashboardOrDials_Click(int index) {
    PlaceHighlight(index);
    RefreshOptionsAndPreview();
}

void frmRuvedIvevodExport::PlaceHighlight(int index) {
    for (int i = 0; i < 2; ++i) {
        QWidget* frame = previewFrames_[static_cast<std::size_t>(i)];
        QPalette palette = frame->palette();
        // The selected frame fills with the highlight colour; the others get the dialog's window
        // colour and stop filling their background.
        palette.setColor(QPalette::Window, i == index ? palette.color(QPalette::Highlight)
                                                      : this->palette().color(QPalette::Window));
        frame->setPalette(palette);
        frame->setAutoFillBackground(i == index);
        frame->update();
    }
}

bool frmRuvedIvevodExport::eventFilter(QObject* watched, QEvent* event) {
    for (int i = 0; i < 2; ++i) {
        if (watched != picDashboardOrDials_[static_cast<std::size_t>(i)]) continue;
        // Qt sends a press before a double-click, so a double-click on a preview first selects its
        // type.
        if (event->type() == QEvent::MouseButtonPress) picDashboardOrDials_Click(i);
        if (event->type() == QEvent::MouseButtonDblClick) picDashboardOrDials_DblClick(i);
    }
    // No event is swallowed, so the labels still get every event.
    return QDialog::eventFilter(watched, event);
}

void frmRuvedIvevodExport::picDashboardOrDials_Click(int index) {
    QRadioButton* option = optDashboardOrDials_[static_cast<std::size_t>(index)];
    // A disabled option, the indicators on a display without any, ignores the click.
    if (option->isEnabled()) option->setChecked(true);
}

// The indicators preview toggles the charts box, whose reaction runs as after
// a click on it.
void frmRuvedIvevodExport::picDashboardOrDials_DblClick(int index) {
    if (index != 1 || !chkExportKelvaneJpegs_->isEnabled()) return;
    chkExportKelvaneJpegs_->setChecked(!chkExportKelvaneJpegs_->isChecked());
    chkExportKelvaneJpegs_Click();
}

void frmRuvedIvevodExport::cmdTemplateFind_Click() {
    platform::OpenFileRequest request;
    request.title = "Open Template";
    request.filter = TemplateDialogFilter();
    // The cast holds because the button was made as a CtrlMarkButton, and the mark is set only
    // while a Ctrl mouse click is being delivered.
    if (static_cast<CtrlMarkButton*>(cmdTemplateFind_)->CtrlMark()) {
        request.initialFolder = TemplatesFolder(programFolder_);
    } else {
        request.fileName = templateFile_;
        request.initialFolder = platform::FolderOfPath(templateFile_);
    }
    const auto choice = platform::AskOpenFile(request);
    // A cancelled or empty choice keeps the current template.
    if (!choice || choice->fileNames.empty() || choice->fileNames[0].empty()) return;
    templateFile_ = choice->fileNames[0];
    txtTemplateName_->setText(platform::ToQString(platform::FileNameOfPath(templateFile_)));
}

void frmRuvedIvevodExport::cmdReportFind_Click() {
    platform::SaveFileRequest request;
    request.title = "Report File";
    // The filter is built from the current template.
    request.filter = ReportFileDialogFilter(templateFile_);
    request.defaultExtension = "Doc";
    request.initialFolder = platform::GetSetting("Vedivurev", kExportSection, "ExportFolder");
    // With no saved folder, the dialog opens in My Documents.
    if (request.initialFolder.empty()) request.initialFolder = GetMyDocsDir();
    const auto choice = platform::AskSaveFile(request);
    if (!choice || choice->fileName.empty()) return;
    txtReportFileName_->setText(platform::ToQString(choice->fileName));
    // The cursor goes to the end so the file name shows in a narrow box.
    txtReportFileName_->setCursorPosition(txtReportFileName_->text().size());
    // The folder is remembered for the next browse.
    platform::SaveSetting("Vedivurev", kExportSection, "ExportFolder", platform::FolderOfPath(choice->fileName));
}

void frmRuvedIvevodExport::cmdHelp_Click() { OpenWithShellExecute(HelpDocumentPath(programFolder_)); }

void frmRuvedIvevodExport::OKButton_Click() {
    ExportRequest request;
    request.choices.templateFile = templateFile_;
    // Clamped to 0, so a state with nothing checked exports the main display.
    request.choices.exportType = std::max<Integer>(0, Selected(optDashboardOrDials_));
    request.choices.hyperlinks = Selected(optHyperlinks_);
    request.choices.insert = Selected(optInsert_);
    request.choices.exportKelvaneJpegs = chkExportKelvaneJpegs_->isChecked();
    request.choices.blackWhiteInstead = chkBWInstead_->isChecked();
    request.reportFile = platform::FromQString(txtReportFileName_->text());
    request.redoWebPages = chkRedoWebPages_->isChecked();
    request.dimensionsEnabled = cmbDimensions_->isEnabled();
    // Without an entry, selectedDimension stays empty, so the run saves no dimension and asks for
    // row -1.
    if (cmbDimensions_->currentIndex() >= 0) request.selectedDimension = cmbDimensions_->currentData().toLongLong();
    request.programFolder = programFolder_;
    // While the run works (its waits keep events running) the window takes
    // no input: a Cancel would unload it under the run.
    okButton_->setText("Working ...");
    setEnabled(false);
    WindowExportDisplay display(frmD_);
    // The adapter and the run exist only for this call, and the run holds references into both the
    // adapter and the display's document.
    ReportExportRun run(display, request);
    const bool finished = run.OKButton_Click();
    // Re-enabled on both outcomes, so after a stop the dialog stays open for changes.
    setEnabled(true);
    okButton_->setText("OK");
    // accept closes the dialog and returns from exec in the menu handler.
    if (finished) accept();
}

}  // namespace dashboard::web::report

namespace dashboard::display {

void frmDisplay::mnuOptionsExportRuvedivevod_Click() {
    web::report::frmRuvedIvevodExport window(*this, this);
    // Held true for the whole modal exec and cleared when it returns, whether OK or Cancel closed
    // the dialog.
    blnIgnorePaintUpdate = true;
    window.exec();
    blnIgnorePaintUpdate = false;
}

}  // namespace dashboard::display
