/*
 * Gives each thread's outermost read scope a fresh number from one process-wide counter; nested
 * scopes only raise the depth, and closing the outermost sets the number back to 0.
 */
#include "platform/stores/store_read_scope.h"

#include <atomic>

namespace platform {

namespace {

struct ThreadScope {
    int depth = 0;
    std::uint64_t number = 0;
};

ThreadScope& ThisThread() {
    thread_local ThreadScope scope;
    return scope;
}

std::uint64_t NextScopeNumber() {
    static std::atomic<std::uint64_t> last{0};
    // The counter is raised before it is read, so the first scope gets 1 and 0 is left to mean no
    // scope.
    return ++last;
}

}  // namespace

StoreReadScope::StoreReadScope() {
    ThreadScope& scope = ThisThread();
    if (scope.depth++ == 0) scope.number = NextScopeNumber();
}

StoreReadScope::~StoreReadScope() {
    ThreadScope& scope = ThisThread();
    if (--scope.depth == 0) scope.number = 0;
}

std::uint64_t CurrentStoreReadScope() { return ThisThread().number; }

}  // namespace platform
