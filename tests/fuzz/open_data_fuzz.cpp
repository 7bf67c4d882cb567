// Feeds arbitrary bytes to the dashboard file reader as the content of an
// opened file. A refused file must leave the open document exactly as it
// was; a file that reads must write back in a form that reads again and
// writes the same bytes. Anything else (a crash, a sanitizer report, an
// exception other than the numbered errors the reader reports itself) is a
// fault.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "fuzz_support.h"
#include "dashboard/core/dashboard_file.h"

namespace {

void SetUpOnce() {
    static const bool done = [] {
        fuzz_support::IsolateRun("fuzz_open_data");
        return true;
    }();
    (void)done;
}

// The open document the fuzzed file would replace: a reset one with a dial
// and unsaved changes (made once; every input starts from a copy).
const dashboard::DashboardDocument& OpenDocument() {
    static const dashboard::DashboardDocument* const open = [] {
        auto* document = new dashboard::DashboardDocument();
        document->InitVars();
        document->AddDial("/charts/kept.kvf", 1);
        document->strFilePath = "/dashboards/open.dsh";
        document->blnModified = -1;
        return document;
    }();
    return *open;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SetUpOnce();
    fuzz_support::FreshSettings("fuzz_open_data");
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    auto document = std::make_unique<dashboard::DashboardDocument>(OpenDocument());
    if (!dashboard::OpenDataBytes(*document, "/fuzz/input.dsh", bytes)) {
        if (!(*document == OpenDocument())) std::abort();  // a refused file changed it
        return 0;
    }
    dashboard::RebasedLinks none;
    const std::string written = dashboard::WriteDashboardFile(*document, "", none);
    document = std::make_unique<dashboard::DashboardDocument>(OpenDocument());
    if (!dashboard::OpenDataBytes(*document, "/fuzz/again.dsh", written)) std::abort();
    if (dashboard::WriteDashboardFile(*document, "", none) != written) std::abort();
    return 0;
}
