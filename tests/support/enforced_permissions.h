#pragma once
// File permissions that hold for the test whoever runs it: the superuser
// reads and searches every folder whatever its mode, so a test of a folder
// it may not search would prove nothing when run as root.
#include <functional>

namespace test_support {

// Runs `work` on a thread of its own without the capabilities that let the
// superuser pass over file permissions (reading and searching folders,
// writing files), both for the thread and for the programs it starts; the
// rest of the test process keeps them, as capabilities belong to a thread.
// For anyone else `work` simply runs. False, with nothing run, when the
// capabilities cannot be given up.
bool RunWithPermissionsEnforced(const std::function<void()>& work);

}  // namespace test_support
