// Feeds arbitrary bytes to the settings store as the content of a settings
// file another program wrote: every read must come back (a value or the
// default), a write on top must read back, and the file the store writes must
// read back to what it wrote. Anything else (a crash, a hang, a sanitizer
// report, an exception other than the store's numbered errors) is a fault.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "fuzz_support.h"
#include "platform/runtime/errors.h"
#include "platform/stores/settings.h"
#include "platform/stores/store_document.h"

namespace {

constexpr char kApp[] = "Vedivurev";

void RequireWrittenFormReadsBack(std::string_view bytes) {
    const std::string written = platform::SerializeStoreDocument(platform::ParseStoreDocument(bytes));
    const std::string again =
        platform::SerializeStoreDocument(platform::ParseStoreDocument(written));
    if (again != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz_support::FreshSettings("fuzz_settings_store");
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::ofstream(platform::SettingsFile(kApp), std::ios::binary) << bytes;
    RequireWrittenFormReadsBack(bytes);
    (void)platform::GetSetting(kApp, "StartUp", "Template", "default");
    (void)platform::GetAllSettings(kApp, "StartUp");
    try {
        platform::SaveSetting(kApp, "Fuzz", "Key", "value");
    } catch (const platform::RuntimeError&) {
        return 0;  // refused (the store's own message); nothing else to check
    }
    if (platform::GetSetting(kApp, "Fuzz", "Key", "none") != "value") std::abort();
    return 0;
}
