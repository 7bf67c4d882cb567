// Entry point of the test programs that show widgets: a widgets application on
// Qt's offscreen platform. Tests run unattended unless a test says otherwise.
#include <QApplication>
#include <cstdlib>

#include <gtest/gtest.h>

#include "platform/dialogs/message_service.h"

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    platform::SetUnattendedRun(true);
    return RUN_ALL_TESTS();
}
