#pragma once
// What both test entry points set up before the application object exists:
// Qt's offscreen platform, and a private runtime folder when the machine
// gives none (no login session, as on a build machine), so that Qt does not
// warn about it in every test program's output, the build's test listing
// included. The folder is the build's own (SPC_TEST_RUNTIME_FOLDER), mode 700
// as Qt requires.
#include <sys/stat.h>

#include <cstdlib>

namespace test_support {

inline void PrepareTestProcess() {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime == nullptr || *runtime == '\0') {
        mkdir(SPC_TEST_RUNTIME_FOLDER, 0700);
        setenv("XDG_RUNTIME_DIR", SPC_TEST_RUNTIME_FOLDER, 1);
    }
}

}  // namespace test_support
