// Entry point of the test programs that show widgets: a widgets application on
// Qt's offscreen platform. Tests run unattended unless a test says otherwise.
#include <QApplication>

#include <gtest/gtest.h>

#include "platform/dialogs/message_service.h"
#include "support/main/test_process.h"

int main(int argc, char** argv) {
    test_support::PrepareTestProcess();
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    platform::SetUnattendedRun(true);
    return RUN_ALL_TESTS();
}
