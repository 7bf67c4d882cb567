// Feeds arbitrary bytes to the web page readers as the page beside a fixed
// 40 x 30 JPEG, and to the attribute reader as a line. A result is empty or
// keeps its four-line shape; anything else (a crash, a sanitizer report, an
// exception) is a fault.
#include <QGuiApplication>
#include <QImage>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "dashboard/web/report/web_page_reader.h"
#include "fuzz_support.h"
#include "platform/runtime/item_file.h"

namespace {

namespace fs = std::filesystem;

fs::path Folder() { return fs::temp_directory_path() / "fuzz_web_page_reader"; }

void SetUpOnce() {
    static const bool done = [] {
        fuzz_support::IsolateRun("fuzz_web_page_reader");
        static int argc = 1;
        static char name[] = "fuzz_web_page_reader";
        static char* argv[] = {name, nullptr};
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        new QGuiApplication(argc, argv);
        fs::create_directories(Folder());
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::white);
        picture.save(QString::fromStdString((Folder() / "page.jpg").string()), "JPEG");
        return true;
    }();
    (void)done;
}

std::size_t CountLines(const std::string& text) {
    std::size_t lines = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2)) ++lines;
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SetUpOnce();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    (void)dashboard::web::report::GetParameterFromHtmLine("href", bytes);
    platform::ReplaceFileAtomically((Folder() / "page.htm").string(), bytes);
    const std::string dials = dashboard::web::report::ReadDialsInfoFromHTMLFile((Folder() / "page.jpg").string());
    if (!dials.empty() && (dials.size() < 2 || dials.compare(dials.size() - 2, 2, "\r\n") != 0)) std::abort();
    const std::string pictures =
        dashboard::web::report::ReadDashboardJpegsFromHTMLFile((Folder() / "page.htm").string(), false);
    if (!pictures.empty() && (CountLines(pictures) - 1) % 4 != 0) std::abort();
    return 0;
}
