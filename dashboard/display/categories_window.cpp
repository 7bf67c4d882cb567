/*
 * Builds and runs the modal Pareto categories editor: a tab bar picks the category type, one
 * framed description per type is shown, and a scrolling grid holds one row of boxes per model row.
 * Edits, menu commands, Add and Remove go to the ParetoCategoriesModel. ArrangeCategoryRows then
 * trims or adds row controls to match the model's row count, refills them and relinks the tab
 * order. An event filter on each row's boxes reports focus, leaving a name and Enter to the model.
 * OK writes the document only when the model accepts, and every close saves the reference mode.
 */
#include "dashboard/display/categories_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QTabBar>
#include <QVBoxLayout>
#include <algorithm>

#include "dashboard/ui/qt_dialog_support.h"
#include "platform/runtime/qt_text.h"

namespace dashboard::display {
namespace {

using charts::CategoryType;
using charts::ClipboardPart;
using charts::DateAspect;

constexpr const char* kIntroduction =
    "Please select whether the categories are based upon the symbols, the date (in the labels), or "
    "a text to search for in the labels.";
// Indexed by CategoryType in tab order (symbols, date, search text); frame k shows description k.
constexpr const char* kTypeDescriptions[] = {
    "Please add or modify the categories as needed. For each category please select the symbol "
    "used to identify the category.",
    "Please select what aspect in the dates in the labels (at the bottom of the chart) is to be "
    "read.",
    "Please add or modify the categories as needed. For each category please enter the text to "
    "search for in the labels (at the bottom of the chart)."};
// One entry per tab in CategoryType order: the tab text with its mnemonic, a tab data string, and
// the tooltip.
constexpr std::array<std::array<const char*, 3>, 3> kTabs = {{
    {"&Symbols", "symbols",
     "The different symbols in the chart will be the basis of the categories."},
    {"&Date", "date", "The dates in the labels will be the basis for the categories."},
    {"Search &Text", "searchtext",
     "Chosen subtexts in the labels will be the basis for the categories."},
}};
// In DateAspect order; the index of each radio button is cast to DateAspect when it is clicked.
constexpr const char* kDateOptions[] = {"&Day of the Week (Mon, Tue, ...)", "&Month",
                                        "Four &Week Period of Year", "Yearly &Quarter"};
// Item k of both kCopyItems and kPasteItems acts on kClipboardParts[k].
constexpr ClipboardPart kClipboardParts[] = {ClipboardPart::kReferencesAndNames,
                                             ClipboardPart::kReferences, ClipboardPart::kNames};
constexpr const char* kCopyItems[] = {"&Copy References and Names", "Copy Only &References",
                                      "Copy Only &Names"};
constexpr const char* kPasteItems[] = {"&Paste References and Names", "Paste Only R&eferences",
                                       "Paste Only N&ames"};

// The old window's sizes in pixels (15 twips each).
constexpr int kReferenceWidth = 145;
// The smallest width of each name box.
constexpr int kNameWidth = 217;
// The rows area is at least this many rows of 27 pixels high, so 216 pixels.
constexpr int kVisibleRows = 8;
// Screens shorter than this get the window at y = 0, and taller ones get it at kTopOnTallScreen.
constexpr int kTallScreen = 550;  // 8,250 twips
constexpr int kTopOnTallScreen = 40;

QString Text(std::string_view cp1252) { return platform::ToQString(cp1252); }

}  // namespace

frmCategories::frmCategories(DashboardDocument& document, QWidget* parent)
    : QDialog(parent),
      document_(document),
      model_(std::make_unique<charts::ParetoCategoriesModel>(document.Pareto)) {
    setWindowTitle(Text(charts::kCategoriesCaption));
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(BuildMenus());
    auto* introduction = new QLabel(kIntroduction, this);
    introduction->setWordWrap(true);
    layout->addWidget(introduction);
    layout->addWidget(BuildTypeFrames());

    headings_ = new QHBoxLayout;
    lblCategoryReference = new QLabel("Category Reference", this);
    // A fixed-width spacer that FitWindowToRows sizes so the headings sit over the reference and
    // name columns.
    headingsIndent_ = new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    headings_->addSpacerItem(headingsIndent_);
    headings_->addWidget(lblCategoryReference);
    headings_->addWidget(new QLabel("Category Name", this));
    headings_->addStretch();
    layout->addLayout(headings_);

    rowsArea = new QScrollArea(this);
    rowsArea->setWidgetResizable(true);
    rowsWidget_ = new QWidget(rowsArea);
    auto* rowsColumn = new QVBoxLayout(rowsWidget_);
    rowsGrid_ = new QGridLayout;
    rowsGrid_->setVerticalSpacing(4);
    rowsColumn->addLayout(rowsGrid_);
    rowsColumn->addStretch();
    rowsArea->setWidget(rowsWidget_);
    rowsArea->setMinimumHeight(kVisibleRows * 27);
    layout->addWidget(rowsArea, 1);
    layout->addWidget(BuildButtons());

    // These run while loading_ is still true, so the tab bar's currentChanged does not call
    // SelectType back into the model.
    tbsCategoryTypes->setCurrentIndex(static_cast<int>(model_->Type()));
    optDateAspect[static_cast<std::size_t>(model_->Aspect())]->setChecked(true);
    chkExactMatch->setChecked(model_->ExactMatch());
    // Shows the current type's frame and builds the rows; loading_ is cleared only after this.
    ShowCategoryType();
    loading_ = false;
}

frmCategories::~frmCategories() = default;

QMenuBar* frmCategories::BuildMenus() {
    auto* bar = new QMenuBar(this);
    mnuEdit = bar->addMenu("&Edit");
    // Copying leaves the rows unchanged, so nothing is rearranged afterwards.
    for (std::size_t k = 0; k < 3; ++k) {
        mnuEditCopy[k] = mnuEdit->addAction(kCopyItems[k]);
        connect(mnuEditCopy[k], &QAction::triggered, this,
                [this, k] { model_->Copy(kClipboardParts[k]); });
    }
    for (std::size_t k = 0; k < 3; ++k) {
        mnuEditPaste[k] = mnuEdit->addAction(kPasteItems[k]);
        connect(mnuEditPaste[k], &QAction::triggered, this, [this, k] {
            model_->Paste(kClipboardParts[k]);
            // A paste changes the model's rows, so the row controls are rebuilt to match.
            ArrangeCategoryRows();
        });
    }
    mnuOptions = bar->addMenu("&Options");
    mnuOptionsIncrement = mnuOptions->addAction("&Increment References");
    mnuOptionsFirstCharacters = mnuOptions->addAction("References are &First Characters");
    mnuOptionsReset = mnuOptions->addAction("&Reset References ...");
    for (QAction* mode : {mnuOptionsIncrement, mnuOptionsFirstCharacters}) mode->setCheckable(true);
    // The two modes are shown as opposite checks, refreshed from the model each time the menu
    // opens rather than kept in sync.
    connect(mnuOptions, &QMenu::aboutToShow, this, [this] {
        mnuOptionsIncrement->setChecked(model_->IncrementReferences());
        mnuOptionsFirstCharacters->setChecked(!model_->IncrementReferences());
    });
    connect(mnuOptionsIncrement, &QAction::triggered, this,
            [this] { model_->SetIncrementReferences(true); });
    connect(mnuOptionsFirstCharacters, &QAction::triggered, this,
            [this] { model_->SetIncrementReferences(false); });
    connect(mnuOptionsReset, &QAction::triggered, this, [this] {
        model_->ResetReferences();
        ArrangeCategoryRows();
    });
    return bar;
}

QWidget* frmCategories::BuildTypeFrames() {
    auto* holder = new QWidget(this);
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    tbsCategoryTypes = new QTabBar(holder);
    for (std::size_t type = 0; type < kTabs.size(); ++type) {
        const int tab = tbsCategoryTypes->addTab(kTabs[type][0]);
        tbsCategoryTypes->setTabData(tab, QString(kTabs[type][1]));
        tbsCategoryTypes->setTabToolTip(tab, kTabs[type][2]);
    }
    // The tab index is the CategoryType; -1 means no current tab, and loading_ blocks the call
    // made by the constructor's setCurrentIndex.
    connect(tbsCategoryTypes, &QTabBar::currentChanged, this, [this](int tab) {
        if (loading_ || tab < 0) return;
        model_->SelectType(static_cast<CategoryType>(tab));
        ShowCategoryType();
    });
    column->addWidget(tbsCategoryTypes);
    // Frame 1 later also gets the date radio buttons, and frame 2 gets the exact-match box.
    for (std::size_t type = 0; type < fraCategoryTypes.size(); ++type) {
        auto* frame = new QFrame(holder);
        frame->setFrameShape(QFrame::StyledPanel);
        auto* frameColumn = new QVBoxLayout(frame);
        auto* description = new QLabel(kTypeDescriptions[type], frame);
        description->setWordWrap(true);
        frameColumn->addWidget(description);
        fraCategoryTypes[type] = frame;
        column->addWidget(frame);
    }
    for (std::size_t k = 0; k < optDateAspect.size(); ++k) {
        optDateAspect[k] = new QRadioButton(kDateOptions[k], fraCategoryTypes[1]);
        fraCategoryTypes[1]->layout()->addWidget(optDateAspect[k]);
        // clicked comes only from the person, never from setChecked.
        connect(optDateAspect[k], &QRadioButton::clicked, this, [this, k] {
            model_->SelectAspect(static_cast<DateAspect>(k));
            ArrangeCategoryRows();
        });
    }
    chkExactMatch =
        new QCheckBox("The Search Text must exactly &match the label", fraCategoryTypes[2]);
    fraCategoryTypes[2]->layout()->addWidget(chkExactMatch);
    // toggled also fires on setChecked, so the constructor's load passes the model's own value
    // back to SetExactMatch.
    connect(chkExactMatch, &QCheckBox::toggled, this,
            [this](bool exact) { model_->SetExactMatch(exact); });
    return holder;
}

QWidget* frmCategories::BuildButtons() {
    auto* holder = new QWidget(this);
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    cmdAdd = new QPushButton("&Add", holder);
    cmdRemove = new QPushButton("&Remove ...", holder);
    cmdCancel = new QPushButton("Cancel", holder);
    cmdOK = new QPushButton("&OK", holder);
    for (QPushButton* button : {cmdAdd, cmdRemove, cmdCancel, cmdOK}) {
        button->setAutoDefault(false);  // Enter belongs to the name boxes
        row->addWidget(button);
    }
    connect(cmdAdd, &QPushButton::clicked, this, [this] {
        // Add reports whether a row was added, and the rows are rebuilt only then.
        if (model_->Add()) ArrangeCategoryRows();
    });
    connect(cmdRemove, &QPushButton::clicked, this, [this] {
        model_->Remove();
        ArrangeCategoryRows();
    });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdOK, &QPushButton::clicked, this, [this] { OKClicked(); });
    return holder;
}

// --- Rows -------------------------------------------------------------------

void frmCategories::AddRowControls() {
    // Rows are numbered from 1, and the new row goes at grid row row - 1, after all the existing
    // rows.
    const int row = RowCount() + 1;
    RowControls controls;
    controls.lblNumber = new QLabel(QString::number(row), rowsWidget_);
    controls.lblNumber->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    controls.cmbReference = new QComboBox(rowsWidget_);
    // Each item shows a symbol's text and keeps its code as item data; SetSymbol receives the list
    // index, not the code.
    for (int position = 0; position < charts::kSymbolListSize; ++position) {
        controls.cmbReference->addItem(Text(charts::SymbolListText(position)),
                                       static_cast<int>(charts::SymbolListCode(position)));
    }
    controls.cmbReference->setFixedWidth(referenceWidth_);
    controls.txtReferenceForNonSymbols = new QLineEdit(rowsWidget_);
    controls.txtReferenceForNonSymbols->setFixedWidth(referenceWidth_);
    controls.txtName = new QLineEdit(rowsWidget_);
    controls.txtName->setMinimumWidth(kNameWidth);
    rowsGrid_->addWidget(controls.lblNumber, row - 1, 0);
    // Both reference editors share column 1; ShowRowContents shows one and hides the other by
    // category type.
    rowsGrid_->addWidget(controls.cmbReference, row - 1, 1);
    rowsGrid_->addWidget(controls.txtReferenceForNonSymbols, row - 1, 1);
    rowsGrid_->addWidget(controls.txtName, row - 1, 2);
    // Shown at once (not when the layout gets round to it), so a new row's
    // name box can take the focus straight away.
    controls.lblNumber->show();
    controls.txtName->show();
    // row is captured by value, which holds because ArrangeCategoryRows removes rows only from the
    // end.
    connect(controls.cmbReference, &QComboBox::currentIndexChanged, this,
            [this, row](int index) { model_->SetSymbol(row, index); });
    connect(controls.txtReferenceForNonSymbols, &QLineEdit::textEdited, this,
            [this, row](const QString& text) {
                model_->SetReference(row, platform::FromQString(text));
            });
    connect(controls.txtName, &QLineEdit::textEdited, this, [this, row](const QString& text) {
        model_->SetName(row, platform::FromQString(text));
    });
    // The filter lets eventFilter see focus and key presses on each editable box of the row.
    for (QWidget* box : {static_cast<QWidget*>(controls.cmbReference),
                         static_cast<QWidget*>(controls.txtReferenceForNonSymbols),
                         static_cast<QWidget*>(controls.txtName)}) {
        box->installEventFilter(this);
    }
    rows_.push_back(controls);
}

// Refills one row from the model. The combo's signals are blocked so the index set here does not
// echo back as SetSymbol. The line edits are set only when their text differs, so a box being
// typed into keeps its cursor; setText never raises textEdited anyway.
void frmCategories::ShowRowContents(int row) {
    const charts::CategoryRow& contents = model_->Row(row);
    const RowControls& controls = Row(row);
    const QSignalBlocker symbolBlocker(controls.cmbReference);
    controls.cmbReference->setCurrentIndex(contents.symbol);
    const QString reference = Text(contents.reference);
    if (controls.txtReferenceForNonSymbols->text() != reference)
        controls.txtReferenceForNonSymbols->setText(reference);
    const QString name = Text(contents.name);
    if (controls.txtName->text() != name) controls.txtName->setText(name);
    const bool symbols = model_->Type() == CategoryType::kSymbols;
    controls.cmbReference->setVisible(symbols);
    controls.txtReferenceForNonSymbols->setVisible(!symbols);
}

// For example, with 7 rows shown and 5 in the model, rows 7 and 6 are deleted and rows 1 to 5
// refilled. The tab order then runs through each row's combo, reference edit and name before
// moving to the next row.
void frmCategories::ArrangeCategoryRows() {
    while (RowCount() > model_->RowCount()) {
        const RowControls& last = rows_.back();
        for (QWidget* control :
             {static_cast<QWidget*>(last.lblNumber), static_cast<QWidget*>(last.cmbReference),
              static_cast<QWidget*>(last.txtReferenceForNonSymbols),
              static_cast<QWidget*>(last.txtName)}) {
            // The filter is removed first so eventFilter stops seeing the widget as it is deleted.
            control->removeEventFilter(this);
            delete control;
        }
        rows_.pop_back();
    }
    while (RowCount() < model_->RowCount()) AddRowControls();
    QWidget* previous = nullptr;
    for (int row = 1; row <= RowCount(); ++row) {
        ShowRowContents(row);
        const RowControls& controls = Row(row);
        for (QWidget* box : {static_cast<QWidget*>(controls.cmbReference),
                             static_cast<QWidget*>(controls.txtReferenceForNonSymbols),
                             static_cast<QWidget*>(controls.txtName)}) {
            if (previous != nullptr) setTabOrder(previous, box);
            previous = box;
        }
    }
    FitWindowToRows();
}

// The reference column is as wide as designed, or as its heading needs at
// the window's font: the heading and the boxes below it stay one column.
void frmCategories::FitReferenceColumn() {
    // A heading that needs 160 pixels widens the column from 145 to 160; a shorter heading leaves
    // it at 145.
    referenceWidth_ = std::max(kReferenceWidth, ui::ShownTextNeed(*lblCategoryReference).width());
    lblCategoryReference->setFixedWidth(referenceWidth_);
    for (const RowControls& controls : rows_) {
        controls.cmbReference->setFixedWidth(referenceWidth_);
        controls.txtReferenceForNonSymbols->setFixedWidth(referenceWidth_);
    }
}

// Where the reference boxes begin in the rows' widget: after its margin, the
// number column (as wide as its widest number; the name boxes take any room
// to spare) and the gap between columns.
int frmCategories::ReferenceColumnLeft() const {
    int numbers = 0;
    for (const RowControls& controls : rows_)
        numbers = std::max(numbers, controls.lblNumber->sizeHint().width());
    // For example, a margin of 9, a widest number of 14 and spacing of 6 put the references 29
    // pixels in.
    return rowsWidget_->layout()->contentsMargins().left() + numbers +
           rowsGrid_->horizontalSpacing();
}

// The headings over their columns, the rows clear of the scroll bar when it
// comes, and the window at least as high as its texts need: Qt holds a
// window to its layout's smallest size without the lines a wrapped text
// takes, which let the rows' area and the buttons run over one another.
void frmCategories::FitWindowToRows() {
    // The viewport sits inside the scroll area's frame, so the indent adds one frame edge and the
    // width adds both.
    const int viewportLeft = rowsArea->frameWidth();
    headingsIndent_->changeSize(viewportLeft + ReferenceColumnLeft(), 0, QSizePolicy::Fixed,
                                QSizePolicy::Minimum);
    headings_->invalidate();
    // Reserving room for a vertical scroll bar keeps it from covering the name boxes when it
    // appears.
    rowsArea->setMinimumWidth(rowsWidget_->minimumSizeHint().width() + 2 * viewportLeft +
                              rowsArea->verticalScrollBar()->sizeHint().width());
    ui::HoldWrappedTextsInMinimumHeight(*this);
}

void frmCategories::ShowCategoryType() {
    // The type indexes the frames, so only the current type's frame is visible.
    const auto type = static_cast<std::size_t>(model_->Type());
    for (std::size_t frame = 0; frame < fraCategoryTypes.size(); ++frame)
        fraCategoryTypes[frame]->setVisible(frame == type);
    lblCategoryReference->setText(Text(model_->ReferenceHeading()));
    FitReferenceColumn();
    const bool editable = model_->RowsEditable();
    // Paste, Add and Remove are offered only when the model says the rows are editable; copying
    // stays available.
    for (QAction* paste : mnuEditPaste) paste->setEnabled(editable);
    cmdAdd->setEnabled(editable);
    cmdRemove->setEnabled(editable);
    mnuOptions->menuAction()->setVisible(model_->OptionsShown());
    // This also switches every row between the symbol combo and the text reference.
    ArrangeCategoryRows();
}

// Returns the 1-based row that owns one of a row's editable boxes, or 0 for any other object.
int frmCategories::RowOfWidget(QObject* widget) const {
    for (int row = 1; row <= RowCount(); ++row) {
        const RowControls& controls = Row(row);
        if (widget == controls.cmbReference || widget == controls.txtReferenceForNonSymbols ||
            widget == controls.txtName) {
            return row;
        }
    }
    return 0;
}

void frmCategories::EnterInName(int row) {
    // The model picks the row whose name gets focus next. The controls are rebuilt before
    // Row(*next) is looked up, so a row the model just added exists. With no next row the focus
    // stays where it is.
    const std::optional<int> next = model_->EnterInName(row);
    ArrangeCategoryRows();
    if (!next) return;
    QLineEdit* name = Row(*next).txtName;
    name->setFocus();
    rowsArea->ensureWidgetVisible(name);
}

bool frmCategories::eventFilter(QObject* watched, QEvent* event) {
    const int row = RowOfWidget(watched);
    // Rows the model has just dropped wait for ArrangeCategoryRows to go.
    if (row == 0 || row > model_->RowCount()) return QDialog::eventFilter(watched, event);
    const bool isName = watched == Row(row).txtName;
    switch (event->type()) {
        case QEvent::FocusIn:
            model_->SetLastFocusedRow(row);
            // Selecting the whole name lets typing replace it.
            if (isName) Row(row).txtName->selectAll();
            rowsArea->ensureWidgetVisible(static_cast<QWidget*>(watched));
            break;
        case QEvent::FocusOut:
            if (isName) {
                // The model may change the name it was left with, so the row is refilled from what
                // the model kept.
                model_->NameLeft(row);
                ShowRowContents(row);
            }
            break;
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (isName && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
                EnterInName(row);
                return true;  // the key is swallowed
            }
            break;
        }
        default:
            break;
    }
    return QDialog::eventFilter(watched, event);
}

void frmCategories::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Focus starts in the first name box, but only when there is at least one row.
    if (RowCount() > 0) Row(1).txtName->setFocus();
}

void frmCategories::OKClicked() {
    // When the model refuses, the window stays open and blnCancel stays true.
    if (!model_->OK(document_)) return;
    blnCancel = false;
    accept();
}

void frmCategories::done(int result) {
    // Every way of closing keeps the default-symbol mode for the next opening.
    model_->SaveIncrementReferences();
    QDialog::done(result);
}

bool ShowCategoriesWindow(QWidget& opener, DashboardDocument& document) {
    frmCategories window(document, &opener);
    window.ensurePolished();  // the style's sizes, before the window is measured
    window.adjustSize();
    const QRect openerPlace = opener.frameGeometry();
    const QScreen* screen =
        opener.screen() != nullptr ? opener.screen() : QGuiApplication::primaryScreen();
    // For example, a screen 480 pixels high puts the window at y = 0, and a 1080-pixel screen puts
    // it at y = 40.
    const int top =
        screen != nullptr && screen->geometry().height() < kTallScreen ? 0 : kTopOnTallScreen;
    // The rows scroll, so the window never needs to reach past the screen.
    if (screen != nullptr) {
        // frameHeight is the title bar and borders outside the client area, and room is the client
        // height left between top and the screen's usable bottom. A taller window is shrunk, but
        // never below its minimum height.
        const int frameHeight = window.frameGeometry().height() - window.height();
        const int room = screen->availableGeometry().bottom() - top - frameHeight;
        if (window.height() > room) {
            window.resize(window.width(), std::max(window.minimumHeight(), room));
        }
    }
    // Centred across the opener, frames included (the window's own frame is
    // not known before it is shown; it is the opener's kind).
    const int frameWidth = openerPlace.width() - opener.width();
    // For example, an opener frame 800 wide with 16 pixels of frame and a window 400 wide gives
    // left + (800 - 400 - 16) / 2 = left + 192.
    window.move(openerPlace.left() + (openerPlace.width() - window.width() - frameWidth) / 2, top);
    window.exec();
    // This is false only after OKClicked's model check passed and accept ran.
    return window.blnCancel;
}

}  // namespace dashboard::display
