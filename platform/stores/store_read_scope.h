#pragma once
// A read scope of the store files (settings, registry) on one thread. Inside
// it, each store file is checked against the disk once: its first read looks
// at the file, later reads of it in the same scope answer from memory. A
// library call that reads many keys opens one, so it costs one look at each
// file instead of one per key, and another process's write is still seen by
// the next call. Writes go to the disk as always and are seen at once by the
// reads that follow them, in the scope or not.
//
// Scopes nest; the outermost one decides. Outside any scope every read checks
// the file.
#include <cstdint>

namespace platform {

class StoreReadScope {
  public:
    StoreReadScope();
    ~StoreReadScope();
    StoreReadScope(const StoreReadScope&) = delete;
    StoreReadScope& operator=(const StoreReadScope&) = delete;
};

// The calling thread's outermost open scope, a number no other scope of the
// process has had; 0 outside any scope.
std::uint64_t CurrentStoreReadScope();

// What the calling thread remembers for the length of its current scope
// (`Tag` tells the users apart); a new scope starts it empty. Only for use
// inside a scope.
template <typename Tag, typename Memo>
Memo& ScopeMemo() {
    struct Kept {
        std::uint64_t scope = 0;
        Memo memo;
    };
    thread_local Kept kept;
    const std::uint64_t scope = CurrentStoreReadScope();
    if (kept.scope != scope) {
        kept.scope = scope;
        kept.memo = Memo{};
    }
    return kept.memo;
}

}  // namespace platform
