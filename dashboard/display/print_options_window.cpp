// The "Print Options" window over PrintMarginsState. The maker's printing
// controls (copies and collation, black and white, orientation) are plain
// widgets here with the same values and change reactions.
#include <algorithm>
#include <optional>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "dashboard/core/msg_input_boxes.h"
#include "dashboard/display/print_options.h"
#include "dashboard/display/printing.h"
#include "dashboard/display/quiet_steps.h"
#include "platform/dialogs/message_service.h"
#include "platform/drawing/surface.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/qt_text.h"

namespace dashboard::display {
namespace {

// Indexed by the side constants, so the captions run top, right, bottom, left, the same order as
// the margin boxes and arrows built below.
constexpr const char* kMarginCaptions[kMarginSides] = {"Top Margin ", "Right Margin",
                                                       "Bottom Margin ", "Left Margin"};
// Upper bound of the copies spin box; its lower bound is 1, so NumberOfCopies read on OK is always
// between 1 and 9999.
constexpr int kMostCopies = 9999;
// The preview turns twips into widget pixels at 15 to the pixel, which is 96 pixels to the inch at
// 1440 twips to the inch.
constexpr int kTwipsPerScreenPixel = 15;

// Guards every indexed public getter and setter: any index other than 0 to 3 (say -1 or 4) raises
// subscript-out-of-range before the cast to size_t, so a negative never becomes a huge array
// index.
void CheckSide(Integer index) {
    if (index < 0 || index >= static_cast<Integer>(kMarginSides)) {
        platform::RaiseError(platform::error_number::kSubscriptOutOfRange);
    }
}

QString ToQt(const std::string& text) { return platform::ToQString(text); }

// Greys a label the way the old dialog did: the button-shadow colour, unless
// that is the button face itself.
void disenable(QLabel* label, bool flag) {
    QPalette palette = label->palette();
    const QColor face = QApplication::palette().color(QPalette::Button);
    QColor grey = QApplication::palette().color(QPalette::Dark);
    // When the palette's dark colour equals the button face, the greyed label would vanish into
    // the background, so a fixed grey is used instead: 0x808080, or 0xC0C0C0 when the face is
    // itself 0x808080.
    if (grey == face) grey = face == QColor(0x80, 0x80, 0x80) ? QColor(0xC0, 0xC0, 0xC0) : QColor(0x80, 0x80, 0x80);
    palette.setColor(QPalette::WindowText,
                     flag ? QApplication::palette().color(QPalette::WindowText) : grey);
    label->setPalette(palette);
}

}  // namespace

// The page preview: the page, its printable area in dark grey and the area
// that will be printed in the foreground colour.
class PreviewBox final : public QWidget {
  public:
    // Holds the dialog's state by reference and repaints from it, so it always draws the current
    // margins and page without a copy; its size is fixed at 200 by 200 pixels.
    explicit PreviewBox(const PrintMarginsState& state, QWidget* parent)
        : QWidget(parent), state_(state) {
        setFixedSize(200, 200);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        const PrintPage& page = state_.page;
        // The frame's border (90 twips at the sides, 165 under its caption)
        // is the widget's own here.
        const PreviewPlace place = PreviewGeometry(width() * kTwipsPerScreenPixel + 180.0, page);
        // Nothing is drawn while the fitted width is not positive.
        if (place.width <= 0) return;
        QPainter painter(this);
        // Pixels per page twip: the fitted width in pixels over the page width in twips, so if the
        // fitted width were 3000 twips, the page's full width would span 200 pixels.
        const double scale = place.width / kTwipsPerScreenPixel / page.pageWidth;
        // The translation is applied before the scale, so the offset is in pixels while everything
        // drawn after it is in page twips.
        painter.translate((place.left - 90) / kTwipsPerScreenPixel, (place.top - 165) / kTwipsPerScreenPixel);
        painter.scale(scale, scale);
        painter.fillRect(QRectF(0, 0, page.pageWidth, page.pageHeight), Qt::white);
        painter.setBrush(Qt::NoBrush);
        // A zero-width pen is cosmetic in Qt, so the outlines stay one pixel wide whatever the
        // scale; this dark grey one outlines the printable area inside the printer's minimum
        // margins.
        painter.setPen(QPen(Qt::darkGray, 0));
        painter.drawRect(Area(page.minimum));
        painter.setPen(QPen(palette().color(QPalette::WindowText), 0));
        painter.drawRect(Area(state_.margins));
    }

  private:
    // Rectangle in page twips from (left, top) to (page width less right, page height less
    // bottom); with the default margins it starts at (850.5, 1417).
    QRectF Area(const SideMargins& margins) const {
        const PrintPage& page = state_.page;
        return QRectF(QPointF(margins[kLeftSide], margins[kTopSide]),
                      QPointF(page.pageWidth - margins[kRightSide], page.pageHeight - margins[kBottomSide]));
    }

    const PrintMarginsState& state_;
};

// Only builds the widgets; nothing is read from the printer or the stored settings until
// Form_Load.
frmprintopt::frmprintopt(PrintOptionsPrinter& printer, QWidget* parent)
    : QDialog(parent), printer_(printer) {
    setWindowTitle("Print Options");
    CreateControls();
}

frmprintopt::~frmprintopt() = default;

// Printer frame top left, details below it, the margins frame spanning both rows on the right, and
// the OK and Cancel row across the bottom.
void frmprintopt::CreateControls() {
    auto* layout = new QGridLayout(this);
    layout->addWidget(CreatePrinterFrame(), 0, 0);
    layout->addWidget(CreateDetailsFrame(), 1, 0);
    layout->addWidget(CreateMarginsFrame(), 0, 1, 2, 1);
    auto* buttons = new QHBoxLayout;
    cmdOK_ = new QPushButton("OK", this);
    auto* cmdcan = new QPushButton("Cancel", this);
    cmdOK_->setDefault(true);
    // OK goes through cmdOK_Click so the bold, sized and copies values are copied out before
    // accepting; Cancel rejects at once, leaving the public values as Form_Load set them.
    connect(cmdOK_, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdcan, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addStretch();
    buttons->addWidget(cmdOK_);
    buttons->addWidget(cmdcan);
    layout->addLayout(buttons, 2, 0, 1, 2);
}

QWidget* frmprintopt::CreatePrinterFrame() {
    auto* fraPrinter = new QGroupBox("Printer", this);
    auto* layout = new QVBoxLayout(fraPrinter);
    lblprinter_ = new QLabel("Printer:", fraPrinter);
    lblport_ = new QLabel("Port", fraPrinter);
    fraOrientation_ = new QWidget(fraPrinter);
    auto* orientation = new QHBoxLayout(fraOrientation_);
    orientation->setContentsMargins(0, 0, 0, 0);
    cboOrientation_ = new QComboBox(fraOrientation_);
    // The item data are the orientation codes 1 and 2, which ShowOrientation finds with findData
    // and DisplayOrientation_Change receives.
    cboOrientation_->addItem("Portrait", 1);
    cboOrientation_->addItem("Landscape", 2);
    auto* orientationLabel = new QLabel("&Orientation:", fraOrientation_);
    orientationLabel->setBuddy(cboOrientation_);
    orientation->addWidget(orientationLabel);
    orientation->addWidget(cboOrientation_);
    // activated fires only on a user's choice, not on setCurrentIndex, so ShowOrientation showing
    // the printer's orientation never loops back into DisplayOrientation_Change.
    connect(cboOrientation_, &QComboBox::activated, this,
            [this](int index) { DisplayOrientation_Change(cboOrientation_->itemData(index).toInt()); });
    chkBlackWhite_ = new QCheckBox("Black and &White", fraPrinter);
    // Follows every toggle, including the setChecked in Form_Load.
    connect(chkBlackWhite_, &QCheckBox::toggled, this, [this](bool on) { blnPrintBlackWhite = on; });
    auto* cmdsetup = new QPushButton("Print Set&up ...", fraPrinter);
    connect(cmdsetup, &QPushButton::clicked, this, [this] { cmdsetup_Click(); });
    for (QWidget* widget : {static_cast<QWidget*>(lblprinter_), static_cast<QWidget*>(lblport_),
                            fraOrientation_, static_cast<QWidget*>(chkBlackWhite_),
                            static_cast<QWidget*>(cmdsetup)}) {
        layout->addWidget(widget);
    }
    return fraPrinter;
}

QWidget* frmprintopt::CreateDetailsFrame() {
    auto* fraDetails = new QGroupBox("Details", this);
    auto* layout = new QVBoxLayout(fraDetails);
    chkbold_ = new QCheckBox("B&old Graph", fraDetails);
    auto* copies = new QHBoxLayout;
    spnCopies_ = new QSpinBox(fraDetails);
    spnCopies_->setRange(1, kMostCopies);
    auto* copiesLabel = new QLabel("&Copies:", fraDetails);
    copiesLabel->setBuddy(spnCopies_);
    copies->addWidget(copiesLabel);
    copies->addWidget(spnCopies_);
    chkCollate_ = new QCheckBox("Co&llate", fraDetails);
    // Only the user's changes are recorded; while loading_ is set, the setChecked from Form_Load
    // is ignored.
    connect(chkCollate_, &QCheckBox::toggled, this, [this](bool on) {
        if (!loading_) blnCollate = on;
    });
    layout->addWidget(chkbold_);
    layout->addLayout(copies);
    layout->addWidget(chkCollate_);
    return fraDetails;
}

QWidget* frmprintopt::CreateMarginsFrame() {
    auto* fraAppearance = new QGroupBox("General Appearance", this);
    auto* layout = new QGridLayout(fraAppearance);
    chksize_ = new QCheckBox("&Sized Graph", fraAppearance);
    // toggled keeps state_.sized in step with the box on every change, including RefreshPreview's
    // own setChecked; clicked fires only for the user, after toggled, so chksize_Click sees the
    // new tick.
    connect(chksize_, &QCheckBox::toggled, this, [this](bool on) { state_.sized = on; });
    connect(chksize_, &QCheckBox::clicked, this, [this] { chksize_Click(); });
    layout->addWidget(chksize_, 0, 0, 1, 4);
    const std::pair<const char*, void (frmprintopt::*)()> placings[] = {
        {"&Top", &frmprintopt::cmdtop_Click},
        {"&Bottom", &frmprintopt::cmdbottom_Click},
        {"Ce&ntre", &frmprintopt::cmdcentre_Click},
        {"&Defaults", &frmprintopt::cmddefaults_Click}};
    int column = 0;
    for (const auto& [caption, click] : placings) {
        auto* button = new QPushButton(caption, fraAppearance);
        // The pointer to member is copied into the lambda because a structured binding cannot be
        // captured directly.
        connect(button, &QPushButton::clicked, this, [this, click = click] { (this->*click)(); });
        layout->addWidget(button, 1, column++);
    }
    for (std::size_t side = 0; side < kMarginSides; ++side) {
        const int row = 2 + static_cast<int>(side);
        lblmarg_[side] = new QLabel(kMarginCaptions[side], fraAppearance);
        txtmarg_[side] = new QLineEdit(fraAppearance);
        // The dialog watches each box for focus in, focus out and Return in eventFilter.
        txtmarg_[side]->installEventFilter(this);
        layout->addWidget(lblmarg_[side], row, 0);
        layout->addWidget(txtmarg_[side], row, 1, 1, 2);
        for (int arrow = 0; arrow < 2; ++arrow) {
            auto* button = new QToolButton(fraAppearance);
            // Arrow 0 is the down arrow and arrow 1 the up arrow; the click passes up as arrow ==
            // 1.
            button->setArrowType(arrow == 0 ? Qt::DownArrow : Qt::UpArrow);
            connect(button, &QToolButton::clicked, this, [this, side, arrow] { updMarg_Click(side, arrow == 1); });
            updMarg_[side][static_cast<std::size_t>(arrow)] = button;
        }
        auto* arrows = new QHBoxLayout;
        arrows->addWidget(updMarg_[side][0]);
        arrows->addWidget(updMarg_[side][1]);
        layout->addLayout(arrows, row, 3);
    }
    pic_ = new PreviewBox(state_, fraAppearance);
    layout->addWidget(pic_, 6, 0, 1, 4);
    return fraAppearance;
}

// --- Public members --------------------------------------------------------------------

Single frmprintopt::MarginsArray(Integer index) const {
    CheckSide(index);
    return state_.margins[static_cast<std::size_t>(index)];
}

// Only stores the value: the boxes and preview catch up at the next RefreshPreview.
void frmprintopt::SetMarginsArray(Integer index, Single twips) {
    CheckSide(index);
    state_.margins[static_cast<std::size_t>(index)] = twips;
}

// Comes from the printer's page geometry, so it stays zero until Form_Load has read the printer.
Single frmprintopt::GetMinMargins(Integer index) const {
    CheckSide(index);
    return state_.page.minimum[static_cast<std::size_t>(index)];
}

Single frmprintopt::GetDefMargins(Integer index) const {
    CheckSide(index);
    return state_.defaults[static_cast<std::size_t>(index)];
}

// --- Loading -----------------------------------------------------------------------------

void frmprintopt::ShowModal() {
    // On a failed load the error has been shown and reject has already run, so exec is skipped.
    if (Form_Load()) exec();
}

bool frmprintopt::Form_Load() {
    // Every opening starts again from the stored settings, so ticks changed in an earlier showing
    // are not kept; OrientCode, however, is not reset here and carries over.
    const PrintDefaults defaults = ReadPrintDefaults();
    blnPrintBold = defaults.blnPrintBold;
    blnCollate = defaults.blnCollate;
    blnPrintBlackWhite = defaults.blnPrintBlackWhite;
    blnPrintSize = defaults.blnPrintSize;
    state_.unit = defaults.unit;
    state_.defaults = defaults.margins;
    state_.margins = defaults.margins;
    chkBlackWhite_->setChecked(blnPrintBlackWhite);
    NumberOfCopies = 1;
    // loading_ mutes the collate handler, and previewGuard_ makes RefreshPreview return at once,
    // so the setChecked calls below do not run the preview rules on a half-read page; both are
    // cleared on each way out.
    loading_ = previewGuard_ = true;
    try {
        // Errors from EndDocument and SetScaleMode reach the catch and stop the load; those inside
        // SetUpFromPrinter are passed over.
        printer_.EndDocument();
        SetUpFromPrinter();
        chksize_->setChecked(blnPrintSize);
        chkbold_->setChecked(blnPrintBold);
        spnCopies_->setValue(NumberOfCopies);
        chkCollate_->setChecked(blnCollate);
        blnOkayToPrint = false;
        // Twips scale mode for the printer while the dialog is open; done puts it back to pixels
        // however the dialog closes.
        printer_.SetScaleMode(platform::scale_mode::kTwips);
    } catch (const platform::RuntimeError& error) {
        ShowMsgBox(error.Description(), platform::message_box::kExclamation);
        blnOkayToPrint = false;
        loading_ = previewGuard_ = false;
        // reject goes through done, so the scale mode is reset here too.
        reject();
        return false;
    }
    loading_ = previewGuard_ = false;
    // The first full pass: applies the preview rules, fills the margin boxes and draws the
    // preview.
    RefreshPreview();
    return true;
}

// Each step's error is passed over (the orientation's hides the control).
void frmprintopt::SetUpFromPrinter() {
    // Popped at the end; the try covers only the orientation and every later step is quiet, so the
    // restore is always reached.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool orientationRefused = false;
    try {
        // A code of 1 or 2 (from an earlier choice or Print Set-up) is pushed to the printer; any
        // other value, such as 0 on the first opening, is read from it.
        if (OrientCode == 1 || OrientCode == 2) {
            printer_.SetOrientation(OrientCode);
        } else {
            OrientCode = printer_.Orientation();
        }
    } catch (const platform::RuntimeError&) {
        orientationRefused = true;
    }
    // A printer that cannot say or turn leaves 0, which hides the orientation control.
    if (orientationRefused) OrientCode = 0;
    ShowOrientation();
    // Read after the orientation is settled, so width and height, and thus Landscape(), match it.
    Quietly([&] { state_.page = PageOf(printer_.Geometry()); });
    Quietly([&] { lblprinter_->setText(ToQt("Printer is " + printer_.DeviceName())); });
    Quietly([&] { lblport_->setText(ToQt("Port is " + printer_.Port())); });
    QApplication::restoreOverrideCursor();
}

void frmprintopt::ShowOrientation() {
    // With a code of 0, findData gives -1 and the list is left as it is.
    fraOrientation_->setVisible(OrientCode != 0);
    const int index = cboOrientation_->findData(OrientCode);
    if (index >= 0) cboOrientation_->setCurrentIndex(index);
}

// --- Margins and preview -------------------------------------------------------------------

void frmprintopt::ShowMargins() {
    // The state moves the bottom margin first, so the texts show the bottom derived from the graph
    // height while the tick is set.
    state_.ShowMargins();
    for (std::size_t side = 0; side < kMarginSides; ++side) {
        txtmarg_[side]->setText(ToQt(state_.MarginText(side)));
    }
    // RefreshPreview and ShowMargins call each other; a button goes ShowMargins, RefreshPreview,
    // ShowMargins, and that last RefreshPreview call returns at once on previewGuard_.
    RefreshPreview();
}

void frmprintopt::RefreshPreview() {
    if (previewGuard_) return;
    previewGuard_ = true;
    state_.Refresh();
    // Emits toggled, which only stores the same value, but not clicked, so chksize_Click does not
    // run again.
    chksize_->setChecked(state_.sized);
    chksize_->setEnabled(state_.sizedEnabled);
    const bool bottomEditable = state_.BottomEditable();
    // While the graph is sized the bottom is derived, so its label, box and both arrows are
    // disabled.
    disenable(lblmarg_[kBottomSide], bottomEditable);
    txtmarg_[kBottomSide]->setEnabled(bottomEditable);
    for (QToolButton* arrow : updMarg_[kBottomSide]) arrow->setEnabled(bottomEditable);
    ShowMargins();
    pic_->update();
    previewGuard_ = false;
}

void frmprintopt::cmdtop_Click() {
    state_.PlaceTop();
    ShowMargins();
}

void frmprintopt::cmdbottom_Click() {
    state_.PlaceBottom();
    ShowMargins();
}

void frmprintopt::cmdcentre_Click() {
    state_.PlaceCentre();
    ShowMargins();
}

void frmprintopt::cmddefaults_Click() {
    state_.PlaceDefaults();
    ShowMargins();
}

// The toggled handler has already stored the new tick, so Refresh applies the rules to it.
void frmprintopt::chksize_Click() { RefreshPreview(); }

void frmprintopt::txtmarg_LostFocus(std::size_t side) {
    // Focus-in took the default away from OK; it comes back when the box is left.
    cmdOK_->setDefault(true);
    state_.TypeMargin(side, platform::FromQString(txtmarg_.at(side)->text()));
    RefreshPreview();
}

// Steps the box's current text rather than the stored margin, so a typed value not yet committed
// is the one stepped: "2.5cm" up gives 2.6 cm.
void frmprintopt::updMarg_Click(std::size_t side, bool up) {
    state_.StepMargin(side, platform::FromQString(txtmarg_.at(side)->text()), up);
    RefreshPreview();
}

// --- Printer and buttons ----------------------------------------------------------------------

void frmprintopt::DisplayOrientation_Change(Integer code) {
    // Reselecting the shown item also fires activated; nothing is done then.
    if (code == OrientCode) return;
    const Integer previous = OrientCode;
    OrientCode = code;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Quietly([&] { printer_.EndDocument(); });
    try {
        printer_.SetOrientation(code);
    } catch (const platform::RuntimeError&) {
        QApplication::beep();
        OrientCode = previous;
        ShowOrientation();
    }
    // Turning swaps the page's width and height, so the page is read again before the preview
    // rules run (a landscape page unticks the sized graph).
    SetUpFromPrinter();
    RefreshPreview();
    QApplication::restoreOverrideCursor();
}

void frmprintopt::cmdsetup_Click() {
    // Print Set-up starts from OrientCode; a cancel leaves the printer, the code and the dialog
    // unchanged.
    const std::optional<Integer> chosen = ChooseProgramPrinter(OrientCode);
    if (!chosen) return;
    // SetUpFromPrinter turns the printer to OrientCode: the choice's, not the old one.
    OrientCode = *chosen;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Lets the events queued while Print Set-up was open run before the slow printer reads.
    QApplication::processEvents();
    SetUpFromPrinter();
    RefreshPreview();
    QApplication::restoreOverrideCursor();
}

void frmprintopt::cmdOK_Click() {
    // The bold and sized ticks and the copies are copied out only here, and blnOkayToPrint is set
    // true only here.
    blnPrintBold = chkbold_->isChecked();
    blnPrintSize = chksize_->isChecked();
    NumberOfCopies = static_cast<Integer>(spnCopies_->value());
    blnOkayToPrint = true;
    accept();
}

void frmprintopt::done(int result) {
    // Runs on every close (OK, Cancel, Escape, a failed load); an error from the printer is passed
    // over so the close always completes.
    Quietly([&] { printer_.SetScaleMode(platform::scale_mode::kPixels); });
    QDialog::done(result);
}

// --- Typing in the margin boxes ---------------------------------------------------------------

void frmprintopt::MoveFocusOnFromBox(std::size_t side) {
    // Return moves to the next enabled box below, skipping the bottom box while sized: from the
    // right box with the tick set, focus goes to the left box; after the last, OK takes focus and
    // becomes the default.
    for (std::size_t next = side + 1; next < kMarginSides; ++next) {
        if (txtmarg_[next]->isEnabled()) {
            txtmarg_[next]->setFocus();
            return;
        }
    }
    cmdOK_->setDefault(true);
    cmdOK_->setFocus();
}

bool frmprintopt::eventFilter(QObject* watched, QEvent* event) {
    // Events for anything but the four margin boxes go straight to QDialog.
    const auto box = std::find(txtmarg_.begin(), txtmarg_.end(), watched);
    if (box == txtmarg_.end()) return QDialog::eventFilter(watched, event);
    const auto side = static_cast<std::size_t>(box - txtmarg_.begin());
    switch (event->type()) {
        case QEvent::FocusIn:
            cmdOK_->setDefault(false);
            // Selecting is posted through a zero timer so it happens after the box's own focus
            // handling; the box as context object drops the call if the box is gone.
            QTimer::singleShot(0, *box, [edit = *box] { edit->selectAll(); });
            break;
        case QEvent::FocusOut:
            // Leaving the box commits its text; moving on with Return reaches this too, through
            // the focus change.
            txtmarg_LostFocus(side);
            break;
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                MoveFocusOnFromBox(side);
                // Consumed so the dialog never treats Return in a box as pressing the default
                // button.
                return true;
            }
            break;
        }
        default:
            break;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace dashboard::display
