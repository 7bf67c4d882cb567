/*
 * Builds the progress dialog and shows frmDashboardHTML's progress in it through the BatchRunView
 * overrides, each of which sets one widget. The run does not start in the constructor: the first
 * showEvent queues it, and when Run returns the dialog ends itself with Accepted. Cancel reaches
 * the run by a mouse press on the button, by its click, and by reject; none of these closes the
 * window, so only the end of the run does.
 */
#include "batchweave/run_window.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "dashboard/ui/qt_dialog_support.h"

namespace batchweave {
namespace {

using dashboard::ui::ToDisplayText;

// Makes a top-aligned label at least `lines` lines high, which wraps only when more than one line
// is asked for, so a long name in a two-line label wraps.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int lines) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    // File names are shown as they are ("&" too), never read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(lines > 1);
    label->setMinimumHeight(label->fontMetrics().lineSpacing() * lines);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

}  // namespace

BatchRunWindow::BatchRunWindow(frmDashboardHTML& run, QWidget* parent)
    : QDialog(parent), run_(run) {
    Build();
}

void BatchRunWindow::Build() {
    setWindowTitle(QString::fromLatin1(kRunCaption.data(), kRunCaption.size()));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MakeLabel(
        this, "Label1", QStringLiteral("Making HTML files for the following Vedivurev file:"), 1));
    current_ = MakeLabel(this, "lblCurrent", QString(), 2);
    layout->addWidget(current_);
    layout->addWidget(MakeLabel(this, "Label2", QStringLiteral("To:"), 1));
    to_ = MakeLabel(this, "lblTo", QString(), 2);
    layout->addWidget(to_);
    failures_ = new QListWidget(this);
    failures_->setObjectName(QStringLiteral("lstNotMade"));
    // About four lines high plus a few pixels of frame; further failures scroll.
    failures_->setMaximumHeight(failures_->fontMetrics().lineSpacing() * 4 + 6);
    failures_->hide();  // shown once a dashboard is not made
    layout->addWidget(failures_);
    auto* row = new QHBoxLayout;
    progressText_ = MakeLabel(this, "lblProgress", QString(), 1);
    row->addWidget(progressText_, 1);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancel_->setObjectName(QStringLiteral("CancelButton"));
    // A press on Cancel reaches the run through the filter, and the click that follows calls
    // Cancel again, so one full click cancels twice.
    cancel_->installEventFilter(this);
    connect(cancel_, &QPushButton::clicked, this, [this] { run_.Cancel(); });
    row->addWidget(cancel_);
    layout->addLayout(row);
    progressBar_ = new QProgressBar(this);
    progressBar_->setObjectName(QStringLiteral("ProgressBar1"));
    progressBar_->setTextVisible(false);
    layout->addWidget(progressBar_);
    resize(530, 203);  // 7950 x 3045 twips
}

void BatchRunWindow::SetCaption(const std::string& text) { setWindowTitle(ToDisplayText(text)); }
void BatchRunWindow::SetCurrent(const std::string& text) { current_->setText(ToDisplayText(text)); }
void BatchRunWindow::SetTo(const std::string& text) { to_->setText(ToDisplayText(text)); }
void BatchRunWindow::SetProgressText(const std::string& text) {
    progressText_->setText(ToDisplayText(text));
}
void BatchRunWindow::SetProgressRange(int minimum, int maximum) {
    progressBar_->setRange(minimum, maximum);
}
void BatchRunWindow::SetProgressValue(int value) { progressBar_->setValue(value); }
void BatchRunWindow::SetCancelCaption(const std::string& text) {
    cancel_->setText(ToDisplayText(text));
}

void BatchRunWindow::AddFailure(const std::string& text) {
    failures_->addItem(ToDisplayText(text));
    failures_->show();
}

void BatchRunWindow::MoveToTopLeft() { move(0, 0); }
void BatchRunWindow::Repaint() { repaint(); }

void BatchRunWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // started_ limits the run to the first show; showing the window again does not start a second
    // run.
    if (started_) return;
    started_ = true;
    // After the show has been handled: the run then lives in this window's
    // event loop and closes the window when it is over.
    QTimer::singleShot(0, this, [this] {
        run_.Run(*this);
        done(QDialog::Accepted);
    });
}

bool BatchRunWindow::eventFilter(QObject* watched, QEvent* event) {
    // A press counts before the click completes, as the old button did.
    if (watched == cancel_ && event->type() == QEvent::MouseButtonPress) run_.Cancel();
    return QDialog::eventFilter(watched, event);
}

// Only asks the run to cancel: the dialog stays open until Run returns and done closes it.
void BatchRunWindow::reject() { run_.Cancel(); }

}  // namespace batchweave
