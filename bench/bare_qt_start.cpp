// The floor of a whole "/jpeg " run: an offscreen Qt program that starts,
// measures its first text (which loads the fonts) and ends.
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QFontMetrics metrics(QFont("Arial", 10));
    return metrics.horizontalAdvance("Example Dashboard") > 0 ? 0 : 1;
}
