#include "dashboard/web/kelvane_caller_window.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <QProgressBar>
#include <QPushButton>

#include "dashboard/ui/qt_dialog_support.h"

namespace dashboard::web {
namespace {

// The designed layout, in pixels.
constexpr int kWidth = 420;
constexpr QRect kInfoRect(8, 8, 404, 18);
constexpr QRect kCurrentRect(8, 30, 404, 52);
constexpr QRect kProgressTextRect(8, 92, 300, 20);
constexpr QRect kCancelRect(316, 86, 96, 28);
constexpr QRect kProgressBarRect(0, 124, kWidth, 18);
// With no progress bar the inside ends this far below where it stood.
constexpr int kBelowProgressBar = 8;

QLabel* MakeLabel(QWidget* parent, const char* name, const QRect& rect, bool wrap) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    // File names are shown as they are, never read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(wrap);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(rect);
    return label;
}

QRect ToQRect(const PixelRect& rect) { return {rect.left, rect.top, rect.width, rect.height}; }

}  // namespace

KelvaneCallerWindow::KelvaneCallerWindow(QWidget* parent) : QDialog(parent) { Build(); }

void KelvaneCallerWindow::Build() {
    setWindowTitle(QStringLiteral("Calling Kelvane ..."));
    info_ = MakeLabel(this, "lblInfo", kInfoRect, false);
    current_ = MakeLabel(this, "lblCurrent", kCurrentRect, true);
    progressText_ = MakeLabel(this, "lblProgress", kProgressTextRect, false);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancel_->setObjectName(QStringLiteral("CancelButton"));
    cancel_->setGeometry(kCancelRect);
    cancel_->setAutoFillBackground(true);
    cancel_->installEventFilter(this);
    connect(cancel_, &QPushButton::clicked, this, [this] { PressCancel(); });
    progressBar_ = new QProgressBar(this);
    progressBar_->setObjectName(QStringLiteral("ProgressBar1"));
    progressBar_->setTextVisible(false);
    progressBar_->setGeometry(kProgressBarRect);
    setFixedSize(kWidth, kProgressBarRect.bottom() + 1);
}

void KelvaneCallerWindow::SetInfo(const std::string& text) {
    info_->setText(ui::ToDisplayText(text));
}

void KelvaneCallerWindow::SetCurrent(const std::string& text) {
    current_->setText(ui::ToDisplayText(text));
}

void KelvaneCallerWindow::SetProgressText(const std::string& text) {
    progressText_->setText(ui::ToDisplayText(text));
}

void KelvaneCallerWindow::SetProgressRange(int minimum, int maximum) {
    progressBar_->setRange(minimum, maximum);
}

void KelvaneCallerWindow::SetProgressValue(int value) { progressBar_->setValue(value); }

void KelvaneCallerWindow::SetCancelCaption(const std::string& text) {
    cancel_->setText(ui::ToDisplayText(text));
}

void KelvaneCallerWindow::SetCancelColour(platform::Long colour) {
    QPalette palette = QApplication::palette(cancel_);
    if (colour != platform::system_colour::kButtonFace) {
        const QColor background(platform::RedOf(colour), platform::GreenOf(colour),
                                platform::BlueOf(colour));
        palette.setColor(QPalette::Button, background);
        palette.setColor(QPalette::Window, background);
    }
    cancel_->setPalette(palette);
}

void KelvaneCallerWindow::UseMultiOpenLayout() {
    progressBar_->hide();
    setFixedSize(width(), kProgressBarRect.top() + kBelowProgressBar);
}

void KelvaneCallerWindow::ShowOverButton(const OverButtonPlacement& placement) {
    // Without a caption the window has no title bar: it stands in for the
    // caller's button, the Cancel button exactly over it.
    setWindowTitle(QString());
    // Changing the flags of a shown window hides it: only the first time.
    if (!windowFlags().testFlag(Qt::FramelessWindowHint)) {
        setWindowFlag(Qt::FramelessWindowHint, true);
    }
    for (QLabel* label : {info_, current_, progressText_}) label->hide();
    progressBar_->hide();
    cancel_->setGeometry(ToQRect(placement.cancelButton));
    const QRect window = ToQRect(placement.window);
    setFixedSize(window.size());
    setGeometry(window);
}

void KelvaneCallerWindow::Repaint() { repaint(); }

void KelvaneCallerWindow::Open(std::function<void()> cancel) {
    onCancel_ = std::move(cancel);
    // Shown, not executed: the work itself runs now and closes the window,
    // so nothing here waits for a person.
    setWindowModality(Qt::ApplicationModal);
    show();
    // The offscreen platform has no stacking order and would only complain.
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) raise();
    repaint();
}

void KelvaneCallerWindow::Close() {
    onCancel_ = nullptr;
    done(QDialog::Accepted);
}

bool KelvaneCallerWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == cancel_ && event->type() == QEvent::MouseButtonPress) PressCancel();
    return QDialog::eventFilter(watched, event);
}

void KelvaneCallerWindow::reject() { PressCancel(); }

void KelvaneCallerWindow::PressCancel() {
    if (onCancel_) onCancel_();
}

std::unique_ptr<KelvaneCallerView> MakeKelvaneCallerWindow() {
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
        return std::make_unique<KelvaneCallerView>();
    }
    // No parent: it lives only for the call, and application-modal needs none.
    return std::make_unique<KelvaneCallerWindow>();
}

}  // namespace dashboard::web
