/*
 * Builds the two start-up dialogs. The splash is modal and frameless: it shows the product name, a
 * fixed version line, the build version text and an acknowledgement, and it accepts itself after
 * kSplashMilliseconds or on any mouse press or key. The tip window shows the current tip from
 * frmTip and passes on what the person does: Next asks for the following tip and shows it, the
 * check box passes its new state on, and OK calls Ok before closing.
 */
#include "dashboard/editor/start_windows.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "dashboard/core/version_info.h"
#include "platform/runtime/qt_text.h"

namespace dashboard::editor {
namespace {

constexpr char kAcknowledgement[] =
    "Dials drawn and charts read with the program's own Gaugery and Tallyscope libraries.";

// Reads the tip text from frmTip each time it is called.
QString TipText(const frmTip& tip) { return platform::ToQString(tip.TipText()); }

}  // namespace

SplashWindow::SplashWindow(QWidget* parent)
    : QDialog(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* product = new QLabel(version::kProductName);
    QFont big = product->font();
    big.setPointSize(24);
    big.setBold(true);
    product->setFont(big);
    auto* mainVersion = new QLabel("Version 2.0");
    mainVersion->setFont(QFont("Times New Roman", 14));
    auto* acknowledgement = new QLabel(kAcknowledgement);
    acknowledgement->setWordWrap(true);
    for (QLabel* label :
         {product, mainVersion, new QLabel(platform::ToQString(version::BuildVersionText())),
          acknowledgement}) {
        layout->addWidget(label);
    }
    // The window is fixed at the size its labels need, but never smaller than 420 by 220 pixels.
    setFixedSize(sizeHint().expandedTo(QSize(420, 220)));
    // The timer is tied to this dialog, so it is dropped if the dialog is destroyed first.
    QTimer::singleShot(kSplashMilliseconds, this, &QDialog::accept);
}

void SplashWindow::mousePressEvent(QMouseEvent*) { accept(); }

void SplashWindow::keyPressEvent(QKeyEvent*) { accept(); }

// tip_ is held by reference, so the frmTip must outlive the window.
TipWindow::TipWindow(frmTip& tip, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), tip_(tip) {
    setModal(true);
    setWindowTitle("Tip of the Day");
    setWindowIcon(QIcon());
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel("Did you know...");
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    // Plain text format, so the tip appears exactly as written.
    tipText_ = new QLabel(TipText(tip_));
    tipText_->setWordWrap(true);
    tipText_->setTextFormat(Qt::PlainText);
    tipText_->setMinimumSize(360, 120);
    tipText_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    showAtStartup_ = new QCheckBox("&Show Tips at Startup");
    showAtStartup_->setChecked(tip_.ShowAtStartup());
    next_ = new QPushButton("&Next Tip");
    ok_ = new QPushButton("OK");
    ok_->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(showAtStartup_);
    buttons->addStretch();
    buttons->addWidget(next_);
    buttons->addWidget(ok_);
    layout->addWidget(heading);
    layout->addWidget(tipText_, 1);
    layout->addLayout(buttons);
    connect(next_, &QPushButton::clicked, this, [this] {
        tip_.ShowNextTip();
        tipText_->setText(TipText(tip_));
    });
    // clicked passes the box's new state straight to frmTip.
    connect(showAtStartup_, &QCheckBox::clicked, this,
            [this](bool on) { tip_.SetShowAtStartup(on); });
    connect(ok_, &QPushButton::clicked, this, [this] {
        // Ok runs only on this button. Closing through the title bar rejects the dialog without
        // calling it.
        tip_.Ok();
        accept();
    });
}

}  // namespace dashboard::editor
