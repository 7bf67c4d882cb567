// Starts the way the programs do (PrepareApplicationStart, then the application
// object) and prints what it got: "<platform> <width>x<height> <headless>".
// A "/jpeg" argument makes it a web-page run.
#include <QGuiApplication>
#include <QScreen>
#include <cstdio>
#include <cstring>

#include "platform/services/headless.h"

int main(int argc, char** argv) {
    const bool webPageRun = argc > 1 && std::strcmp(argv[1], "/jpeg") == 0;
    const bool headless = platform::PrepareApplicationStart(argc, argv, webPageRun);
    QGuiApplication app(argc, argv);
    const QSize size = app.primaryScreen()->size();
    std::printf("%s %dx%d %d\n", qPrintable(app.platformName()), size.width(), size.height(),
                headless ? 1 : 0);
    return 0;
}
