/*
 * Provides handle-based registry access on top of the registry store. Each thread has its own
 * OpenKeyTable: a map from each open handle to its root and path, and a slot array that records
 * the order in which keys were opened, so that CloseRegistryKeysFrom can close everything opened
 * after a given point. OpenRegistryKey resolves its parent (a root constant or an open handle),
 * checks that the key exists in the store, allocates a handle and fills the next slot.
 * QueryRegistryValue and EnumRegistryKey resolve a handle and read the store. The two public
 * readers open a chain of levels under HKEY_LOCAL_MACHINE and rely on KeysOpenedHere to close them
 * on every exit.
 */
#include "platform/stores/registry.h"

#include <algorithm>
#include <array>
#include <exception>
#include <initializer_list>
#include <map>

#include "platform/stores/settings.h"

namespace platform {

namespace {

// A slot whose key has been closed holds this; it is never an opened handle.
constexpr Long kClosedSlot = kHkeyClassesRoot;
// Opened handles are small positive numbers, like the system's.
constexpr Long kFirstHandle = 0x100;
// Handles step by 4 from kFirstHandle, and the counter is advanced before use: the first handle
// given is 0x104, then 0x108. After 0x7FFFFF00 the counter wraps to 0x100, so 0x100 is only handed
// out after a wrap.
constexpr Long kLastHandle = 0x7FFFFF00;
constexpr Long kHandleStep = 4;

struct OpenKey {
    Long root = 0;
    std::string path;
};

struct OpenKeyTable {
    // Index 0 stays unused so that count is also the index of the last filled slot.
    std::array<Long, kMaxOpenRegistryKeys + 1> slots{};  // slots 1 to 50 are used
    Integer count = 0;
    std::map<Long, OpenKey> keys;  // what each open handle names
    Long nextHandle = kFirstHandle;
};

// One table per thread, as each thread of the libraries has its own.
OpenKeyTable& Table() {
    // Because the table is thread_local, a handle opened on one thread resolves to kInvalidHandle
    // on another.
    thread_local OpenKeyTable table;
    return table;
}

// Handles still present in `keys` are skipped, so a wrapped counter never reuses an open handle;
// at most 50 are open, so the loop ends.
Long NewHandle(OpenKeyTable& table) {
    do {
        table.nextHandle =
            table.nextHandle >= kLastHandle ? kFirstHandle : table.nextHandle + kHandleStep;
    } while (table.keys.contains(table.nextHandle));
    return table.nextHandle;
}

std::optional<OpenKey> Resolve(Long key) {
    // Root constants resolve to an empty path without a table lookup.
    if (IsRegistryRoot(key)) return OpenKey{key, {}};
    const OpenKeyTable& table = Table();
    const auto found = table.keys.find(key);
    if (found == table.keys.end()) return std::nullopt;
    return found->second;
}

// Enumerates the key's subkeys one index at a time, as the system call does.
Long EnumRegistryKey(Long key, Long index, std::string& name) {
    const std::optional<OpenKey> open = Resolve(key);
    if (!open) return registry_result::kInvalidHandle;
    const std::vector<std::string> subkeys = RegistrySubkeys(open->root, open->path);
    // Returning kNoMoreItems for an index outside the list is what ends the counting loop in
    // GetRegistrySubkeys.
    if (index < 0 || static_cast<size_t>(index) >= subkeys.size()) {
        return registry_result::kNoMoreItems;
    }
    const std::string& found = subkeys[static_cast<size_t>(index)];
    // A subkey name of 2048 characters or more gives kMoreData and leaves `name` unchanged, the
    // same limit as for values.
    if (static_cast<Long>(found.size()) >= kRegistryValueBufferSize) {
        return registry_result::kMoreData;
    }
    name = found;
    return registry_result::kSuccess;
}

// Opens each level relative to the one before, starting at `root`; stops at
// the first failure and returns its code.
Long OpenLevels(Long root, std::initializer_list<std::string_view> levels, Long& handle) {
    // On failure, `handle` holds the last level that did open (or the root). Levels opened before
    // the failure stay in the table until the caller closes them.
    handle = root;
    for (const std::string_view level : levels) {
        Long opened = 0;
        const Long result = OpenRegistryKey(handle, level, opened);
        if (result != registry_result::kSuccess) return result;
        handle = opened;
    }
    return registry_result::kSuccess;
}

// Notes the count on creation and closes every key opened after it on every
// way out.
class KeysOpenedHere {
  public:
    // Start is the first slot a later open will fill. With count 3, start is 4; three opens fill
    // slots 4 to 6, and the destructor closes them and sets count back to 3.
    KeysOpenedHere() : start_(static_cast<Integer>(RegistryOpenKeyCount() + 1)) {}
    // Also runs while an exception unwinds, so a throw from the store leaves no keys open.
    ~KeysOpenedHere() { CloseRegistryKeysFrom(start_); }
    KeysOpenedHere(const KeysOpenedHere&) = delete;
    KeysOpenedHere& operator=(const KeysOpenedHere&) = delete;

  private:
    Integer start_;
};

}  // namespace

Long OpenRegistryKey(Long key, std::string_view subKey, Long& handle) {
    OpenKeyTable& table = Table();
    // Zeroed before any check, so every failure leaves 0 in `handle`.
    handle = 0;
    // The limit is checked first: with 50 keys open, even an invalid `key` gives -1.
    if (table.count >= kMaxOpenRegistryKeys) return registry_result::kNotAttempted;
    const std::optional<OpenKey> parent = Resolve(key);
    if (!parent) return registry_result::kInvalidHandle;
    std::string path = JoinRegistryPath(parent->path, subKey);
    if (!RegistryKeyExists(parent->root, path)) return registry_result::kFileNotFound;
    handle = NewHandle(table);
    table.keys[handle] = OpenKey{parent->root, std::move(path)};
    ++table.count;
    // count is incremented first, so the first key opened goes into slot 1.
    table.slots[static_cast<size_t>(table.count)] = handle;
    return registry_result::kSuccess;
}

Long QueryRegistryValue(Long key, std::string_view valueName, std::string& data) {
    const std::optional<OpenKey> open = Resolve(key);
    if (!open) return registry_result::kInvalidHandle;
    const std::optional<std::string> value = ReadRegistryValue(open->root, open->path, valueName);
    if (!value) return registry_result::kFileNotFound;
    // The value and its terminating NUL must fit the buffer.
    if (value->size() + 1 > static_cast<size_t>(kRegistryValueBufferSize)) {
        return registry_result::kMoreData;
    }
    // When there is no NUL, find returns npos and the whole value is kept.
    data = value->substr(0, value->find('\0'));
    return registry_result::kSuccess;
}

void CloseRegistryKeysFrom(Integer slot) {
    OpenKeyTable& table = Table();
    // A slot below 1 is raised to 1, and the upper bound keeps the loop inside the slot array.
    const Integer first = std::max<Integer>(slot, 1);
    const Integer last = std::min<Integer>(table.count, kMaxOpenRegistryKeys);
    for (Integer index = first; index <= last; ++index) {
        Long& handle = table.slots[static_cast<size_t>(index)];
        // Slots that are already closed are skipped; kClosedSlot is a root value and is never a
        // key in `keys`.
        if (handle == kClosedSlot) continue;
        table.keys.erase(handle);
        handle = kClosedSlot;
    }
    // Called with 4 while count is 6, this closes slots 4 to 6 and leaves count at 3.
    table.count = static_cast<Integer>(first - 1);
}

Integer RegistryOpenKeyCount() { return Table().count; }

std::string GetMachineOrUserSetting(std::string_view app, std::string_view section,
                                    std::string_view key, std::string_view defaultValue) {
    // Declared before the try, so its destructor closes the opened levels whether the function
    // returns or throws.
    const KeysOpenedHere keys;
    std::string value(defaultValue);
    bool machineWide = false;
    // Any std::exception from the store while reading falls back to the per-user setting.
    try {
        Long handle = 0;
        // The && short-circuits, so the value is queried only when all four levels opened. An
        // empty stored value still counts as machine-wide.
        machineWide = OpenLevels(kHkeyLocalMachine, {kSoftwareKey, kMakerKey, app, section},
                                 handle) == registry_result::kSuccess &&
                      QueryRegistryValue(handle, key, value) == registry_result::kSuccess;
    } catch (const std::exception&) {
        machineWide = false;
    }
    return machineWide ? value : GetSetting(app, section, key, defaultValue);
}

std::optional<std::vector<std::string>> GetRegistrySubkeys(std::string_view keyPath) {
    const KeysOpenedHere keys;
    try {
        Long handle = 0;
        if (OpenLevels(kHkeyLocalMachine, {kSoftwareKey, kMakerKey, keyPath}, handle) !=
            registry_result::kSuccess) {
            return std::nullopt;
        }
        std::string name;
        Long count = 0;
        while (EnumRegistryKey(handle, count, name) == registry_result::kSuccess) ++count;
        // A key with no subkeys gives nullopt rather than an empty vector.
        if (count == 0) return std::nullopt;
        std::vector<std::string> names(static_cast<size_t>(count));
        for (Long index = 0; index < count; ++index) {
            // Each call reads the store again; the results are not checked because the first pass
            // already succeeded for these indexes.
            EnumRegistryKey(handle, index, names[static_cast<size_t>(index)]);
        }
        return names;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace platform
