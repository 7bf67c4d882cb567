#pragma once
// The look of a Linux desktop that window tests read texts in: the Fusion
// style with DejaVu Sans (wider than the font the old forms were laid out
// for) at the given size. The application's own style and font come back
// when the look goes.
#include <QApplication>
#include <QFont>
#include <QStyle>
#include <QStyleFactory>

namespace widgets_test {

class DesktopLook {
  public:
    explicit DesktopLook(int points)
        : keptFont_(QApplication::font()), keptStyle_(QApplication::style()->name()) {
        QApplication::setStyle(QStyleFactory::create("Fusion"));
        QApplication::setFont(QFont("DejaVu Sans", points));
    }
    ~DesktopLook() {
        QApplication::setFont(keptFont_);
        QApplication::setStyle(QStyleFactory::create(keptStyle_));
    }
    DesktopLook(const DesktopLook&) = delete;
    DesktopLook& operator=(const DesktopLook&) = delete;

  private:
    QFont keptFont_;
    QString keptStyle_;
};

}  // namespace widgets_test
