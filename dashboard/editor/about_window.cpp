/*
 * Builds the modal About dialog. The program icon is drawn first, and frmAbout's Load is told
 * whether it exists before returning the caption, title, version and description. The icon goes on
 * the left across three rows, the texts in the middle column and the two buttons on the right. OK
 * closes the dialog as accepted, while System Info hands control back to frmAbout.
 */
#include "dashboard/editor/about_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "platform/runtime/qt_text.h"

namespace dashboard::editor {

// The picture is painted on a transparent 32 x 32 ground: a white face, a red arc at 0–45 degrees
// and a green one at 135–180, then a needle toward the upper right. Qt measures angles in
// sixteenths of a degree, hence the factor 16.
QPixmap ProgramIconPicture() {
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 2));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(2, 2, 28, 28));
    painter.setPen(QPen(Qt::red, 3));
    painter.drawArc(QRectF(6, 6, 20, 20), 0, 45 * 16);
    painter.setPen(QPen(QColor(0, 160, 0), 3));
    painter.drawArc(QRectF(6, 6, 20, 20), 135 * 16, 45 * 16);
    painter.setPen(QPen(Qt::black, 2));
    painter.drawLine(QPointF(16, 16), QPointF(23, 9));
    return picture;
}

AboutWindow::AboutWindow(frmAbout& about, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), about_(about) {
    setModal(true);
    const QPixmap icon = ProgramIconPicture();
    const AboutTexts texts = about_.Load(!icon.isNull());
    setWindowTitle(platform::ToQString(texts.caption));
    setWindowIcon(QIcon(icon));
    auto* picture = new QLabel;
    picture->setPixmap(icon);
    title_ = new QLabel(platform::ToQString(texts.title));
    QFont big = title_->font();
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    title_->setFont(big);
    version_ = new QLabel(platform::ToQString(texts.version));
    description_ = new QLabel(platform::ToQString(texts.description));
    description_->setWordWrap(true);
    // Plain text keeps the description from being read as rich text, whatever characters it
    // contains.
    description_->setTextFormat(Qt::PlainText);
    ok_ = new QPushButton("OK");
    ok_->setDefault(true);
    sysInfo_ = new QPushButton("&System Info...");
    auto* layout = new QGridLayout(this);
    layout->addWidget(picture, 0, 0, 3, 1, Qt::AlignTop);
    layout->addWidget(title_, 0, 1);
    layout->addWidget(version_, 1, 1);
    layout->addWidget(description_, 2, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(ok_);
    buttons->addWidget(sysInfo_);
    buttons->addStretch();
    layout->addLayout(buttons, 0, 2, 3, 1);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(sysInfo_, &QPushButton::clicked, this, [this] { about_.StartSysInfo(); });
}

}  // namespace dashboard::editor
