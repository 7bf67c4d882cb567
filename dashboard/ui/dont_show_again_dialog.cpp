/*
 * Shows a frmDontShowAgain box as a fixed-size modal Qt dialog. The box supplies the button
 * captions, and its layout is measured with this dialog's font against the widest button caption.
 * From that layout come the places of the picture, message, buttons and check box, plus an
 * optional time-out. Button clicks, typed keys, Escape, the time-out and the close button all
 * report to the box first. Each route except the close button ends in Finish, which tells the box
 * once whether "don't show again" was ticked; the close button reaches Finish only when CloseBox
 * allows the close.
 */
#include "dashboard/ui/dont_show_again_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <algorithm>

#include "dashboard/ui/qt_dialog_support.h"
#include "platform/runtime/qt_text.h"

namespace dashboard::ui {

using platform::Integer;

namespace {

// Any image code other than warning, information or question gets the critical picture.
QStyle::StandardPixmap PictureFor(platform::Long image) {
    switch (image) {
        case dont_show_again_image::kWarning:
            return QStyle::SP_MessageBoxWarning;
        case dont_show_again_image::kInformation:
            return QStyle::SP_MessageBoxInformation;
        case dont_show_again_image::kQuestion:
            return QStyle::SP_MessageBoxQuestion;
        default:
            return QStyle::SP_MessageBoxCritical;
    }
}

}  // namespace

DontShowAgainDialog::DontShowAgainDialog(frmDontShowAgain& box, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      box_(box) {
    setModal(true);
    // Build returns the time-out. When it fires, the box is told through TimeOut and then the
    // dialog closes as accepted. A value of zero or less starts no timer.
    const platform::Long timeOut = Build();
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] {
        box_.TimeOut();
        Finish(QDialog::Accepted);
    });
    if (timeOut > 0) timer_.start(timeOut);
}

platform::Long DontShowAgainDialog::Build() {
    MakeButtons();
    QtTextMeasurer measurer(font());
    // The buttons must already exist, because the widest caption is measured from them and
    // converted to twips for the layout.
    const DontShowAgainLayout layout = box_.Layout(measurer, ToTwips(WidestCaptionNeed()));
    setWindowTitle(platform::ToQString(box_.strCaption));
    setFixedSize(ToPixels(layout.insideWidth), ToPixels(layout.insideHeight));

    picture_ = new QLabel(this);
    Place(*picture_, layout.picture);
    picture_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture_->setVisible(layout.showPicture);
    if (layout.showPicture) {
        picture_->setPixmap(style()->standardIcon(PictureFor(box_.intImageToUse)).pixmap(32, 32));
    }
    message_ = new QLabel(ToDisplayText(layout.messageLines), this);
    message_->setTextFormat(Qt::PlainText);
    message_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Place(*message_, layout.message);

    for (std::size_t i = 0; i < layout.buttons.size(); ++i) {
        // The i-th layout rectangle is given to button i.
        Place(*buttons_[i], layout.buttons[i].rect);
    }
    checkBox_ = new QCheckBox(QStringLiteral("&Don't Show This Screen Again"), this);
    checkBox_->setVisible(layout.showCheckBox);
    Place(*checkBox_, layout.checkBox);
    // The check box and each button send their key presses here first, so HandleKey sees them
    // before the focused control does.
    checkBox_->installEventFilter(this);
    if (!buttons_.empty()) setTabOrder(buttons_.back(), checkBox_);
    // Touching the check box means the person is reading: no time-out.
    connect(checkBox_, &QCheckBox::toggled, this, [this] { timer_.stop(); });
    return layout.timeOutMilliseconds;
}

// Buttons 1 to n with their captions, first in the tab order.
void DontShowAgainDialog::MakeButtons() {
    const std::vector<std::string> captions = box_.ButtonCaptions();
    for (std::size_t i = 0; i < captions.size(); ++i) {
        auto* button = new QPushButton(platform::ToQString(captions[i]), this);
        // With auto-default off, a focused button does not become the default. Only the box's
        // chosen button is the default.
        button->setAutoDefault(false);
        // Button numbers start at 1, matching intDefaultButton and PressButton.
        const auto number = static_cast<Integer>(i + 1);
        // Marked before its caption is measured: a default button's frame
        // can take more room.
        button->setDefault(number == box_.intDefaultButton);
        connect(button, &QPushButton::clicked, this, [this, number] { Press(number); });
        button->installEventFilter(this);
        if (!buttons_.empty()) setTabOrder(buttons_.back(), button);
        buttons_.push_back(button);
    }
}

// The largest width needed by any button caption, in pixels. It is 0 when there are no buttons.
int DontShowAgainDialog::WidestCaptionNeed() const {
    int widest = 0;
    for (const QPushButton* button : buttons_) {
        widest = std::max(widest, ShownTextNeed(*button).width());
    }
    return widest;
}

void DontShowAgainDialog::Press(Integer number) {
    // The timer is stopped first so a time-out cannot also close the box.
    timer_.stop();
    box_.PressButton(number);
    Finish(QDialog::Accepted);
}

void DontShowAgainDialog::Finish(int result) {
    // Guards against a second run, for example a press followed by the close event that done() may
    // trigger.
    if (finished_) return;
    finished_ = true;
    timer_.stop();
    // The tick counts only when the check box is visible.
    box_.Closed(checkBox_->isVisible() && checkBox_->isChecked());
    done(result);
}

bool DontShowAgainDialog::event(QEvent* event) {
    // Each time the window is activated, focus moves to the default button, but only if its number
    // is between 1 and the button count.
    if (event->type() == QEvent::WindowActivate) {
        const Integer number = box_.intDefaultButton;
        if (number >= 1 && static_cast<std::size_t>(number) <= buttons_.size()) {
            buttons_[static_cast<std::size_t>(number - 1)]->setFocus();
        }
    }
    if (event->type() == QEvent::KeyPress && HandleKey(static_cast<QKeyEvent&>(*event))) {
        return true;
    }
    return QDialog::event(event);
}

// The box sees every key before its controls do.
bool DontShowAgainDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && HandleKey(static_cast<QKeyEvent&>(*event))) {
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Escape is always consumed, and it clicks the cancel button when that number is valid. Any other
// key counts only if it is a single printable byte. For example, if ButtonForKey returns 2 with
// three buttons, buttons_[1] is clicked, which goes through Press(2). Unmatched keys pass on.
bool DontShowAgainDialog::HandleKey(QKeyEvent& key) {
    if (key.key() == Qt::Key_Escape) {
        const Integer cancel = box_.intCancelButtonForOthers;
        if (cancel >= 1 && static_cast<std::size_t>(cancel) <= buttons_.size()) {
            buttons_[static_cast<std::size_t>(cancel - 1)]->click();
        }
        return true;  // without a cancel button Escape does nothing
    }
    const std::string typed = platform::FromQString(key.text());
    if (typed.size() != 1 || static_cast<unsigned char>(typed[0]) < 32) return false;
    const Integer number = box_.ButtonForKey(typed[0]);
    if (number < 1 || static_cast<std::size_t>(number) > buttons_.size()) return false;
    buttons_[static_cast<std::size_t>(number - 1)]->click();
    return true;
}

void DontShowAgainDialog::closeEvent(QCloseEvent* event) {
    // Once Finish has run, the close goes ahead without asking the box again.
    if (finished_) {
        event->accept();
        return;
    }
    // The box can refuse the close, and the dialog then stays open. An allowed close ends the
    // dialog as rejected.
    if (!box_.CloseBox()) {
        event->ignore();
        return;
    }
    event->accept();
    Finish(QDialog::Rejected);
}

}  // namespace dashboard::ui
