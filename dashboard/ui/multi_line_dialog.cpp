/*
 * Shows frmMultiLine as a resizable modal window whose controls frmMultiLine::LayOut places again
 * on every resize. The session supplies the title, text, check box and position. The check box
 * writes its value back to the session as it changes, and window activation is recorded there too.
 * The text box font starts as Arial 8.25, or as the box's own font when the font button is shown,
 * and the font dialog changes it only in this window. Only OK passes the font, the text with CR LF
 * breaks, and the text box width back to the box.
 */
#include "dashboard/ui/multi_line_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include "dashboard/ui/qt_dialog_support.h"
#include "platform/dialogs/common_dialogs.h"
#include "platform/drawing/colour.h"
#include "platform/drawing/qt_font.h"
#include "platform/runtime/qt_text.h"

namespace dashboard::ui {

using platform::Long;

namespace {

// The smallest and largest point sizes the font dialog offers.
constexpr platform::Single kSmallestFont = 5;
constexpr platform::Single kLargestFont = 16;

QColor ToQColor(Long colour) {
    return QColor(platform::RedOf(colour), platform::GreenOf(colour), platform::BlueOf(colour));
}

// Check box values: 0 clear, 1 ticked, 2 grey.
Qt::CheckState ToCheckState(Long value) {
    switch (value) {
        case 1:
            return Qt::Checked;
        case 2:
            return Qt::PartiallyChecked;
        default:
            return Qt::Unchecked;
    }
}

// The reverse of ToCheckState; any other state reads as 0.
Long FromCheckState(Qt::CheckState state) {
    switch (state) {
        case Qt::Checked:
            return 1;
        case Qt::PartiallyChecked:
            return 2;
        default:
            return 0;
    }
}

QPushButton* MakeButton(const char* caption, QWidget* parent) {
    auto* button = new QPushButton(QString::fromLatin1(caption), parent);
    button->setAutoDefault(false);  // Enter types a line break
    return button;
}

}  // namespace

MultiLineDialog::MultiLineDialog(frmMultiLine& box, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMaximizeButtonHint),
      box_(box) {
    // Build creates every widget before resize and ApplyLayout place them.
    setModal(true);
    Build();
    resize(ToPixels(frmMultiLine::kDesignedInsideWidth),
           ToPixels(frmMultiLine::kDesignedInsideHeight));
    // A hidden window gets its resize event only when it is shown, so the first layout is applied
    // here directly.
    ApplyLayout();
    // The window is as high as its controls need.
    QtTextMeasurer measurer(font());
    // Keeps the width and lays out again to find where OK ends; the window's height becomes OK's
    // bottom plus the dialog margin.
    const MultiLineLayout layout = box_.LayOut(ToTwips(width()), ToTwips(height()), measurer);
    resize(width(), ToPixels(layout.ok.Bottom() + kDialogMargin));
    // Placed last, because centring uses the window's final size.
    PlaceOnScreen();
}

void MultiLineDialog::Build() {
    const MultiLineSession& session = box_.Session();
    setWindowTitle(platform::ToQString(session.title));
    label_ = new QLabel(this);
    label_->setTextFormat(Qt::PlainText);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text_ = new QPlainTextEdit(ToDisplayText(session.text), this);
    text_->installEventFilter(this);
    // The default text font, kept when no font button is shown; otherwise the box's stored font
    // and colour replace it.
    textFont_.name = "Arial";
    textFont_.size = 8.25F;
    if (box_.mblnShowFontButton) {
        textFont_ = box_.TextFont();
        textColour_ = box_.TextFontColour;
    }
    // Applied even for the default, so the text box's QFont and palette match textFont_ and
    // textColour_ from the start.
    SetTextBoxFont(textFont_, textColour_);

    checkBox_ = new QCheckBox(platform::ToQString(session.checkBoxCaption), this);
    // Only a stored value of 2 makes the box three-state, so that the grey value can be shown;
    // otherwise clicks switch only between clear and ticked.
    checkBox_->setTristate(session.checkBoxValue == 2);
    checkBox_->setCheckState(ToCheckState(session.checkBoxValue));
    checkBox_->setToolTip(platform::ToQString(session.checkBoxToolTip));
    // The value reaches the session at each change, not at OK.
    connect(checkBox_, &QCheckBox::stateChanged, this, [this](int state) {
        box_.Session().checkBoxValue = FromCheckState(static_cast<Qt::CheckState>(state));
    });

    ok_ = MakeButton("&OK", this);
    cancel_ = MakeButton("Cancel", this);
    fontButton_ = MakeButton("&Font ...", this);
    connect(ok_, &QPushButton::clicked, this, [this] { Ok(); });
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(fontButton_, &QPushButton::clicked, this, [this] { ChooseFont(); });
}

void MultiLineDialog::ApplyLayout() {
    QtTextMeasurer measurer(font());
    // Computed from the window's current size in twips; the prompt's lines come from the layout,
    // so they follow the window's width.
    const MultiLineLayout layout = box_.LayOut(ToTwips(width()), ToTwips(height()), measurer);
    label_->setText(ToDisplayText(layout.labelLines));
    Place(*label_, layout.label);
    Place(*text_, layout.textBox);
    Place(*checkBox_, layout.checkBox);
    checkBox_->setVisible(layout.showCheckBox);
    Place(*ok_, layout.ok);
    Place(*cancel_, layout.cancel);
    Place(*fontButton_, layout.font);
    fontButton_->setVisible(layout.showFontButton);
}

// A negative position centres the window on the screen in that direction.
void MultiLineDialog::PlaceOnScreen() {
    const MultiLineSession& session = box_.Session();
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no primary screen, a fixed 1920 by 1080 area at the origin is used.
    const QRect area = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1920, 1080);
    const int x = session.x < 0 ? area.left() + (area.width() - frameGeometry().width()) / 2
                                : ToPixels(session.x);
    const int y = session.y < 0 ? area.top() + (area.height() - frameGeometry().height()) / 2
                                : ToPixels(session.y);
    move(x, y);
}

void MultiLineDialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    ApplyLayout();
}

bool MultiLineDialog::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) box_.Session().activated = true;
    return QDialog::event(event);
}

// In non-breaking-space mode Ctrl+Shift+Space types the middle dot.
bool MultiLineDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == text_ && event->type() == QEvent::KeyPress &&
        box_.Session().nonBreakingSpaceMode) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        const Qt::KeyboardModifiers needed = Qt::ControlModifier | Qt::ShiftModifier;
        // Ctrl and Shift must both be held; other modifiers held as well do not stop it.
        if (key.key() == Qt::Key_Space && (key.modifiers() & needed) == needed) {
            text_->insertPlainText(platform::ToQString(std::string(1, kNonBreakingSpaceDisplay)));
            // Returning true keeps the text box from also typing an ordinary space.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void MultiLineDialog::SetTextBoxFont(const platform::FontAttributes& font, Long colour) {
    textFont_ = font;
    textColour_ = colour;
    // InstalledFaceName picks the face actually drawn, while textFont_ keeps the name as given.
    QFont qfont(platform::InstalledFaceName(font.name));
    qfont.setPointSizeF(font.size);
    // A weight above 550 draws bold; any lower weight draws normal.
    qfont.setBold(font.weight > 550);
    qfont.setItalic(font.italic);
    qfont.setUnderline(font.underline);
    qfont.setStrikeOut(font.strikethrough);
    text_->setFont(qfont);
    QPalette palette = text_->palette();
    palette.setColor(QPalette::Text, ToQColor(colour));
    text_->setPalette(palette);
}

void MultiLineDialog::ChooseFont() {
    platform::FontRequest request;
    // Bold goes to the dialog as a flag, so after a choice the stored weight is only ever kBold or
    // kNormal.
    request.initial = {textFont_.name,   textFont_.size,      textFont_.weight > 550,
                       textFont_.italic, textFont_.underline, textFont_.strikethrough,
                       textColour_};
    request.minimumSize = kSmallestFont;
    request.maximumSize = kLargestFont;
    const std::optional<platform::FontChoice> choice = platform::AskFont(request);
    if (!choice) return;  // cancelled: the text box keeps its font
    QCoreApplication::processEvents();
    // Starts from the current font, so any fields the font dialog does not return keep their
    // values.
    platform::FontAttributes font = textFont_;
    font.name = choice->name;
    font.size = choice->size;
    font.weight = choice->bold ? platform::font_weight::kBold : platform::font_weight::kNormal;
    font.italic = choice->italic;
    font.underline = choice->underline;
    font.strikethrough = choice->strikethrough;
    SetTextBoxFont(font, choice->colour);
}

void MultiLineDialog::Ok() {
    // The font is stored before Ok takes the text, whose line breaks become CR LF, and the text
    // box width in twips; the window closes only after both.
    box_.SetTextFont(textFont_, textColour_);
    box_.Ok(FromDisplayText(text_->toPlainText()), ToTwips(text_->width()));
    accept();
}

}  // namespace dashboard::ui
