/*
 * A modal Qt dialog over frmWebPageDimensions, which holds every rule; the window shows the form's
 * fields and hands user actions to it. The constructor loads the form, builds the widgets from its
 * fields and fills the grid before connecting any signal. Each handler copies the boxes into the
 * form with ReadWidgets, calls one form method, then redraws; ShowGrid rebuilds every grid item
 * under the showing_ guard so its own cellChanged signals are ignored. SizeCellDelegate moves the
 * cell editor on Enter and Up/Down as the form decides, and OK closes the dialog only when the
 * form's Ok has stored everything.
 */
#include "dashboard/web/web_image_sizes_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "dashboard/core/recolour.h"
#include "dashboard/ui/qt_dialog_support.h"
#include "platform/drawing/qt_picture.h"
#include "platform/runtime/qt_text.h"

namespace dashboard::web {
namespace {

using platform::FromQString;
using platform::ToQString;

// Grid column 0 holds the In Use box, so grid columns 1..4 match the form's columns directly,
// while each grid row is one less than its form row.
constexpr int kInUseColumn = 0;
// In the red | green << 8 | blue << 16 packing used for `to` in RecolouredSketch, 255 alone is
// pure red, the colour of the sketches' arrows.
constexpr platform::Long kPureRed = 255;

// The reduction sketches: a screen with its reduced picture, the reduction
// shown by red arrows, down the side (vertical) or across (horizontal).
QImage ReductionSketch(bool vertical) {
    QImage image(48, 36, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    painter.drawRect(2, 2, 43, 31);
    // The grey picture is inset from top and bottom in the vertical sketch and from the sides in
    // the horizontal one, leaving the gaps the arrows span.
    painter.fillRect(vertical ? QRect(6, 10, 36, 17) : QRect(10, 6, 28, 24), QColor(160, 160, 160));
    painter.setPen(QPen(QColor(255, 0, 0), 2));
    if (vertical) {
        // The arrows fill the gaps between the frame and the picture, y 3 to 9 above it and y 27
        // to 32 below it.
        painter.drawLine(24, 3, 24, 9);
        painter.drawLine(24, 27, 24, 32);
    } else {
        painter.drawLine(3, 18, 9, 18);
        painter.drawLine(38, 18, 44, 18);
    }
    return image;
}

// A label's picture as the recolouring sees it.
class LabelPicture final : public PictureHolder {
  public:
    // Adapts a QLabel to PictureHolder; the label is not owned and must outlive the holder.
    explicit LabelPicture(QLabel* label, platform::PictureHandle picture)
        : label_(label), picture_(std::move(picture)) {}
    platform::PictureHandle Picture() const override { return picture_; }
    void SetPicture(platform::PictureHandle picture) override {
        picture_ = std::move(picture);
        // The label shows a picture only through this call.
        label_->setPixmap(QPixmap::fromImage(platform::PictureImage(picture_)));
    }

  private:
    QLabel* label_;
    platform::PictureHandle picture_;
};

QLabel* RecolouredSketch(bool vertical, const QColor& background) {
    auto* label = new QLabel;
    // The holder lives only for this call; what stays is any pixmap SetPicture has put on the
    // label.
    LabelPicture holder(label, platform::MakePicture(ReductionSketch(vertical)));
    // The window colour packed as red | green << 8 | blue << 16: (240, 240, 240) gives 15790320.
    const platform::Long to =
        background.red() | (background.green() << 8) | (background.blue() << 16);
    Recolour(holder, holder, 0, kPureRed, to);
    // Returned without a parent; the layout that receives it takes ownership.
    return label;
}

QSize& PinnedScreenSize() {
    // Starts as an empty QSize, meaning nothing is pinned.
    static QSize pinned;
    return pinned;
}

}  // namespace

QSize OfferedScreenSize() {
    // A pinned size wins over the screen; pinning an empty size goes back to the primary screen,
    // and 800x600 is used when there is no primary screen.
    if (!PinnedScreenSize().isEmpty()) return PinnedScreenSize();
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->size() : QSize(800, 600);
}

void PinOfferedScreenSize(QSize size) { PinnedScreenSize() = size; }

void ShowWebImageSizes(QWidget* parent) {
    // The form lives on this stack frame and so outlives the window, which keeps a reference to
    // it; exec blocks until the dialog closes.
    frmWebPageDimensions form;
    WebImageSizesWindow window(form, parent);
    window.exec();
}

// Parented to the window, so Qt deletes it with the window.
SizeCellDelegate::SizeCellDelegate(WebImageSizesWindow& window, frmWebPageDimensions& form)
    : QStyledItemDelegate(&window), window_(window), form_(form) {}

bool SizeCellDelegate::eventFilter(QObject* object, QEvent* event) {
    auto* editor = qobject_cast<QWidget*>(object);
    // Only key presses in an editor are handled here; every other event goes to the base filter.
    if (editor == nullptr || event->type() != QEvent::KeyPress) {
        return QStyledItemDelegate::eventFilter(object, event);
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // Up and Down with any modifier keep the editor's own behaviour.
    const bool arrow = (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) &&
                       key->modifiers() == Qt::NoModifier;
    if (!enter && !arrow) return QStyledItemDelegate::eventFilter(object, event);
    // Taken before the commit; grid row 0 is form row 1 and the column is unchanged.
    const QModelIndex index = window_.Grid()->currentIndex();
    const GridCell cell{index.row() + 1, index.column()};
    // Committing before closing lets cellChanged carry the text to CellEdited and the form;
    // returning true then consumes the key.
    emit commitData(editor);
    emit closeEditor(editor, QAbstractItemDelegate::NoHint);
    const auto next =
        enter ? form_.CellAfterEnter(cell) : form_.CellAfterArrow(cell, key->key() == Qt::Key_Up);
    // Deferred to the event loop so the next editor opens only after this one has closed and this
    // key event is finished.
    if (next) QTimer::singleShot(0, &window_, [this, next] { window_.EditCell(*next); });
    return true;
}

WebImageSizesWindow::WebImageSizesWindow(frmWebPageDimensions& form, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), form_(form) {
    setModal(true);
    setWindowTitle("Web Page Jpeg Image Dimensions");
    // Load runs before BuildControls, which initialises every widget from the form's fields;
    // Connect follows ShowGrid so filling the grid and boxes starts no handler, and KeepGridWhole
    // comes last, once every text is in place.
    const QSize screen = OfferedScreenSize();
    form_.Load(screen.width(), screen.height());
    BuildControls();
    ShowGrid();
    ShowModeParts();
    Connect();
    KeepGridWhole();
}

void WebImageSizesWindow::BuildControls() {
    auto* intro = new QLabel(
        "The charts and/or dashboards will be made as jpeg images for quick viewing. Please "
        "select the required dimensions of the jpeg images.");
    intro->setWordWrap(true);
    currentScreen_ =
        new QRadioButton("Jpeg Image Dimensions will be based on &Current Screen size");
    perScreen_ =
        new QRadioButton("Set Jpeg Image Dimensions (in pixels) for &Each Screen Dimension Below:");
    (form_.currentScreenMode ? currentScreen_ : perScreen_)->setChecked(true);
    currentDimensions_ = new QLabel(ToQString(form_.CurrentDimensionsText()));
    currentJpeg_ = new QLabel;
    // One column more than the form's four, for In Use.
    grid_ = new QTableWidget(kSizeRows, kSizeColumns + 1);
    grid_->setHorizontalHeaderLabels(
        {"In Use ", "Screen Width", "Screen Height", "Jpeg Image Width", "Jpeg Image Height"});
    // The In Use column as wide as its heading and box; the four size columns
    // share the rest equally.
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grid_->horizontalHeader()->setSectionResizeMode(kInUseColumn, QHeaderView::ResizeToContents);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setItemDelegate(new SizeCellDelegate(*this, form_));
    default_ = new QComboBox;
    // The combo's index equals the form's row number, 0 being no default, which ReadWidgets and
    // ShowGrid rely on.
    default_->addItem("(no default)");
    for (int r = 1; r <= kSizeRows; ++r) default_->addItem(QString::number(r));
    auto* defaultLabel = new QLabel("Default D&imension:");
    defaultLabel->setBuddy(default_);
    autoDetect_ = new QCheckBox(
        "Automatically &Detect Screen Size and Show Appropriate Jpeg Image using JavaScript");
    markOfTheWeb_ = new QCheckBox("When using JavaScript include the 'Mark of the Web'");
    hideResizing_ = new QCheckBox("&Hide Resizing Buttons in top-left of Jpeg Image");
    reduceFont_ = new QCheckBox("&Reduce Font Sizes based on Defualt Dimension");
    enlargeFont_ = new QCheckBox("En&large Font Sizes based on Defualt Dimension");
    autoDetect_->setChecked(form_.autoDetect);
    markOfTheWeb_->setChecked(form_.markOfTheWeb);
    hideResizing_->setChecked(form_.hideResizingButtons);
    reduceFont_->setChecked(form_.reduceFont);
    enlargeFont_->setChecked(form_.enlargeFont);
    motwInfo_ = new QPushButton("&Mark of the Web Information ...");
    ok_ = new QPushButton("OK");
    ok_->setDefault(true);
    cancel_ = new QPushButton("Cancel");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(currentDimensions_);
    layout->addWidget(currentScreen_);
    layout->addWidget(currentJpeg_);
    layout->addWidget(BuildReductionFrame());
    layout->addWidget(perScreen_);
    layout->addWidget(grid_, 1);
    auto* defaultRow = new QHBoxLayout;
    defaultRow->addWidget(defaultLabel);
    defaultRow->addWidget(default_);
    defaultRow->addStretch();
    layout->addLayout(defaultRow);
    for (QWidget* box : std::initializer_list<QWidget*>{autoDetect_, markOfTheWeb_, hideResizing_,
                                                        reduceFont_, enlargeFont_}) {
        layout->addWidget(box);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(motwInfo_);
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    layout->addLayout(buttons);
    // Only a starting size; KeepGridWhole may raise the grid's minimum beyond it.
    resize(720, 760);
}

QWidget* WebImageSizesWindow::BuildReductionFrame() {
    auto* frame = new QGroupBox;
    autoCalc_ =
        new QCheckBox("&Automatically Calculate Picture Dimensions Based on the Settings Below:");
    autoCalc_->setChecked(form_.autoCalc);
    autoCalcNote_ = new QLabel(
        "Please select the by how much the screen size will be reduced to make the "
        "Jpeg Image.");
    vert_ = new QLineEdit(ToQString(form_.vertReduction));
    horiz_ = new QLineEdit(ToQString(form_.horizReduction));
    // The sketches' red arrows are recoloured with this colour.
    const QColor background = palette().color(QPalette::Window);
    auto* vertHint = new QLabel(
        "The space used by the menu bars and toolbars at the top, along with the status bar and "
        "task bar at the bottom, is approximately 187 pixels. Each additional toolbar takes about "
        "27 pixels.");
    auto* horizHint = new QLabel(
        "The space taken by the left margin, the right margin, and the scroll bar is "
        "approximately 45 pixels.");
    vertHint->setWordWrap(true);
    horizHint->setWordWrap(true);
    auto* layout = new QGridLayout(frame);
    layout->addWidget(autoCalc_, 0, 0, 1, 4);
    layout->addWidget(autoCalcNote_, 1, 0, 1, 4);
    layout->addWidget(new QLabel("Vertical Reduction:"), 2, 0);
    layout->addWidget(vert_, 2, 1);
    layout->addWidget(RecolouredSketch(true, background), 2, 2);
    layout->addWidget(vertHint, 2, 3);
    layout->addWidget(new QLabel("Horizontal Reduction:"), 3, 0);
    layout->addWidget(horiz_, 3, 1);
    layout->addWidget(RecolouredSketch(false, background), 3, 2);
    layout->addWidget(horizHint, 3, 3);
    layout->setColumnStretch(3, 1);
    return frame;
}

// The window was laid out for a narrower font: at the desktop's font the grid
// is made at least wide enough for each size column to show the widest heading
// (the columns still share the grid equally) and tall enough for every row,
// so the window grows only where the texts need it.
void WebImageSizesWindow::KeepGridWhole() {
    // Polished first so the style and font in use apply before any size hint is read.
    ensurePolished();
    const QHeaderView* header = grid_->horizontalHeader();
    int widestHeading = 0;
    for (int c = 1; c <= kSizeColumns; ++c) {
        widestHeading = std::max(widestHeading, header->sectionSizeHint(c));
    }
    grid_->resizeColumnToContents(kInUseColumn);
    const int inUse = header->sectionSize(kInUseColumn);
    const int frame = 2 * grid_->frameWidth();
    // A frame width of 1, a 30 pixel row header, a 50 pixel In Use column and a widest heading of
    // 110 give 2 + 30 + 50 + 440 = 522.
    grid_->setMinimumWidth(frame + grid_->verticalHeader()->sizeHint().width() + inUse +
                           kSizeColumns * widestHeading);
    // The heading plus the summed height of all ten rows, so no row needs scrolling.
    grid_->setMinimumHeight(frame + header->sizeHint().height() +
                            grid_->verticalHeader()->length());
    ui::HoldWrappedTextsInMinimumHeight(*this);
}

void WebImageSizesWindow::Connect() {
    auto mode = [this] {
        // The boxes are read first so nothing typed is lost when the grid and mode parts are
        // redrawn from the form.
        ReadWidgets();
        form_.SelectMode(currentScreen_->isChecked());
        ShowGrid();
        ShowModeParts();
        ui::HoldWrappedTextsInMinimumHeight(*this);  // the other mode shows other texts
    };
    connect(currentScreen_, &QRadioButton::clicked, this, mode);
    connect(perScreen_, &QRadioButton::clicked, this, mode);
    // The grid is redrawn because the picture columns' editability and shading follow this box.
    connect(autoCalc_, &QCheckBox::clicked, this, [this](bool on) {
        ReadWidgets();
        form_.ClickAutoCalc(on);
        ShowGrid();
    });
    // Runs on every keystroke in either reduction box, recomputing the grid and the current-screen
    // text.
    auto reduction = [this] {
        ReadWidgets();
        form_.CalculateJpegDimensions();
        ShowGrid();
        ShowModeParts();
    };
    connect(vert_, &QLineEdit::textChanged, this, reduction);
    connect(horiz_, &QLineEdit::textChanged, this, reduction);
    // Unticking may clear the Mark of the Web in the form, so its box is set from the form
    // afterwards.
    connect(autoDetect_, &QCheckBox::clicked, this, [this](bool on) {
        form_.ClickAutoDetect(on);
        markOfTheWeb_->setChecked(form_.markOfTheWeb);
    });
    connect(grid_, &QTableWidget::cellChanged, this,
            [this](int row, int column) { CellEdited(row, column); });
    connect(motwInfo_, &QPushButton::clicked, this,
            [this] { form_.ShowMarkOfTheWebInformation(); });
    // On refusal the form has written nothing and the dialog stays open, with the grid redrawn
    // from the form.
    connect(ok_, &QPushButton::clicked, this, [this] {
        ReadWidgets();
        if (form_.Ok()) {
            accept();
        } else {
            ShowGrid();
        }
    });
    // Cancel writes nothing, since the form stores settings only inside Ok.
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

// The window's boxes into the rules (the grid is read as it is edited).
void WebImageSizesWindow::ReadWidgets() {
    form_.vertReduction = FromQString(vert_->text());
    form_.horizReduction = FromQString(horiz_->text());
    form_.autoCalc = autoCalc_->isChecked();
    form_.autoDetect = autoDetect_->isChecked();
    form_.markOfTheWeb = markOfTheWeb_->isChecked();
    form_.hideResizingButtons = hideResizing_->isChecked();
    form_.reduceFont = reduceFont_->isChecked();
    form_.enlargeFont = enlargeFont_->isChecked();
    form_.defaultRow = default_->currentIndex();
    for (int r = 1; r <= kSizeRows; ++r) {
        // Each grid row has an In Use item because ShowGrid creates one for every row.
        form_.rows[static_cast<std::size_t>(r)].inUse =
            grid_->item(r - 1, kInUseColumn)->checkState() == Qt::Checked;
    }
}

void WebImageSizesWindow::CellEdited(int row, int column) {
    // ShowGrid's own setItem calls emit cellChanged; this guard ignores them.
    if (showing_) return;
    // In Use ticks are not form cells; ReadWidgets picks them up before each form call.
    if (column == kInUseColumn) return;
    ReadWidgets();
    // The widgets are read first so the recalculation inside SetCell uses the current reductions
    // and boxes; ShowGrid then shows the new picture sizes.
    form_.SetCell({row + 1, column}, FromQString(grid_->item(row, column)->text()));
    ShowGrid();
}

void WebImageSizesWindow::ShowGrid() {
    // Every item is replaced on each call, so the texts, editability and shading always follow the
    // form's current state.
    showing_ = true;
    const QColor shaded = palette().color(QPalette::Button);
    for (int r = 1; r <= kSizeRows; ++r) {
        const SizeRow& row = form_.rows[static_cast<std::size_t>(r)];
        auto* inUse = new QTableWidgetItem;
        // The In Use box is checkable but neither selectable nor editable as text.
        inUse->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        inUse->setCheckState(row.inUse ? Qt::Checked : Qt::Unchecked);
        grid_->setItem(r - 1, kInUseColumn, inUse);
        for (int c = 1; c <= kSizeColumns; ++c) {
            auto* item = new QTableWidgetItem(ToQString(row.cell[static_cast<std::size_t>(c)]));
            Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
            if (form_.CellEditable({r, c})) flags |= Qt::ItemIsEditable;
            item->setFlags(flags);
            // Computed picture cells are shaded with the button colour.
            if (c >= 3 && form_.PictureColumnsCalculated()) item->setBackground(shaded);
            grid_->setItem(r - 1, c, item);
        }
    }
    default_->setCurrentIndex(form_.defaultRow);
    showing_ = false;
}

void WebImageSizesWindow::ShowModeParts() {
    const bool current = form_.currentScreenMode;
    autoCalc_->setVisible(!current);
    autoCalcNote_->setVisible(current);
    currentJpeg_->setVisible(current);
    // The text is refreshed on each call, even while the label is hidden.
    currentJpeg_->setText(ToQString(form_.CurrentJpegDimensionsText()));
}

void WebImageSizesWindow::EditCell(GridCell cell) {
    // A target the form does not allow editing, such as a picture cell while autoCalc is ticked,
    // opens no editor.
    if (!form_.CellEditable(cell)) return;
    grid_->setCurrentCell(cell.row - 1, cell.column);
    grid_->editItem(grid_->item(cell.row - 1, cell.column));
}

}  // namespace dashboard::web
