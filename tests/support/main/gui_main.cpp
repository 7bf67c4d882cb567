// Entry point of the test programs that need no widgets: a GUI application
// object on Qt's offscreen platform, so drawing, fonts, timers and event-loop
// waits work without a display. Tests run unattended: no box waits for a person.
#include <QGuiApplication>

#include <gtest/gtest.h>

#include "platform/dialogs/message_service.h"
#include "support/main/test_process.h"

int main(int argc, char** argv) {
    test_support::PrepareTestProcess();
    ::testing::InitGoogleTest(&argc, argv);
    QGuiApplication app(argc, argv);
    platform::SetUnattendedRun(true);
    return RUN_ALL_TESTS();
}
