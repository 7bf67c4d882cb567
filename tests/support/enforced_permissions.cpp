#include "support/enforced_permissions.h"

#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <thread>

namespace test_support {
namespace {

constexpr int kOverrides[] = {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH};

// Gives up the overrides on the calling thread: from the effective set, so
// its own calls meet the permissions, and, for the superuser, from the
// bounding set, as its programs otherwise start with every capability that
// set holds.
bool GiveUpOverrides() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
    if (::syscall(SYS_capget, &header, data) != 0) return false;
    for (const int capability : kOverrides) {
        data[CAP_TO_INDEX(capability)].effective &= ~CAP_TO_MASK(capability);
        if (::geteuid() == 0 && ::prctl(PR_CAPBSET_DROP, capability, 0, 0, 0) != 0) return false;
    }
    return ::syscall(SYS_capset, &header, data) == 0;
}

}  // namespace

bool RunWithPermissionsEnforced(const std::function<void()>& work) {
    bool ran = false;
    std::thread worker([&] {
        if (!GiveUpOverrides()) return;
        work();
        ran = true;
    });
    worker.join();
    return ran;
}

}  // namespace test_support
