// Stand-in for the charting program Kelvane. It records how it was started
// (and the multi-open list file), then after SPC_FAKE_DELAY_MS:
// - with "/htm" and SPC_FAKE_WRITE_PAGES=1 writes one small chart page per
//   chart file: the chart's path without its four-character extension, plus
//   ".htm", in the Kelvane "Jpeg" folder `FolderAsSetByDashboard` when that is
//   set, else beside the chart file, and its picture (".jpg", placeholder
//   bytes, not an image);
// - with "/multiopen", "/save" and SPC_FAKE_WRITE_PAGES=1 also writes each
//   chart's MicroChart pictures beside it (<stem>_Thm_Col_Dbl.jpg and
//   <stem>_Thm_BlW_Dbl.jpg, placeholder bytes);
// - with "/multiopen" answers the handshake: Kelvane "Jpeg", key <call id> +
//   "MultiJpegCancelOrError" = SPC_FAKE_ANSWER (default "ok"); nothing when
//   SPC_FAKE_NO_ANSWER=1 (a Kelvane that ended without answering);
// - with "/checkversion" and SPC_FAKE_VERSION (e.g. "0004.0000.0000") records
//   that version as installed: Kelvane "Installations", key "AppExeName" +
//   version;
// and exits with SPC_FAKE_EXIT_CODE.
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/runtime/text.h"
#include "platform/stores/settings.h"
#include "tests/fakes/fake_run.h"

namespace {

constexpr char kProgram[] = "fake_kelvane";

struct Request {
    bool html = false;
    bool multiOpen = false;
    bool multiOpenInfo = false;
    bool checkVersion = false;
    bool save = false;
    std::string file;  // the chart file, or the list file with /multiopen
};

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

Request ReadRequest(const std::vector<std::string>& arguments) {
    Request request;
    for (const std::string& argument : arguments) {
        const std::string lower = platform::LCase(argument);
        if (lower == "/htm") {
            request.html = true;
        } else if (lower == "/multiopen") {
            request.multiOpen = true;
        } else if (lower == "/multiopeninfo") {
            request.multiOpenInfo = true;
        } else if (lower == "/checkversion") {
            request.checkVersion = true;
        } else if (lower == "/save") {
            request.save = true;
        } else if (lower != "/onlymicrocharts" && lower != "/m") {
            request.file = platform::Utf8ToCp1252(argument);
        }
    }
    return request;
}

std::string ReadBytes(const std::string& cp1252Path) {
    std::ifstream in(platform::ToFsPath(cp1252Path), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The list file's lines: an optional information line, the call id, then one
// chart file per line (followed by a TAB and its information with /multiopeninfo).
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

void WriteChartPage(const std::string& chartFile) {
    std::string folder = platform::GetSetting("Kelvane", "Jpeg", "FolderAsSetByDashboard");
    std::string stem = chartFile.size() > 4 ? chartFile.substr(0, chartFile.size() - 4) : chartFile;
    if (!folder.empty()) {
        while (!folder.empty() && (folder.back() == '/' || folder.back() == '\\'))
            folder.pop_back();
        stem = folder + "/" + stem.substr(stem.find_last_of("/\\") + 1);
    }
    std::ofstream page(platform::ToFsPath(stem + ".htm"), std::ios::binary);
    page << "<html><head><title>Chart page</title></head><body><p>" << chartFile
         << "</p></body></html>\r\n";
    std::ofstream(platform::ToFsPath(stem + ".jpg"), std::ios::binary) << "chart picture\n";
}

void WriteMicroChartPictures(const std::string& chartFile) {
    const std::string stem = chartFile.size() > 4 ? chartFile.substr(0, chartFile.size() - 4) : chartFile;
    for (const char* colour : {"_Col", "_BlW"}) {
        std::ofstream(platform::ToFsPath(stem + "_Thm" + colour + "_Dbl.jpg"), std::ios::binary) << "MicroChart\n";
    }
}

void DoMultiOpen(const Request& request, const std::vector<std::string>& lines, bool writePages) {
    const std::size_t callIdLine = request.multiOpenInfo ? 1 : 0;
    if (lines.size() <= callIdLine) return;
    if (writePages && (request.html || request.save)) {
        for (std::size_t i = callIdLine + 1; i < lines.size(); ++i) {
            const std::string file = lines[i].substr(0, lines[i].find('\t'));
            if (file.empty()) continue;
            if (request.html) WriteChartPage(file);
            if (request.save) WriteMicroChartPictures(file);
        }
    }
    if (Environment("SPC_FAKE_NO_ANSWER") == "1") return;
    const char* answer = std::getenv("SPC_FAKE_ANSWER");
    platform::SaveSetting("Kelvane", "Jpeg", lines[callIdLine] + "MultiJpegCancelOrError",
                          answer != nullptr ? answer : "ok");
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const Request request = ReadRequest(arguments);
    const std::string list = request.multiOpen ? ReadBytes(request.file) : std::string();
    std::vector<std::string> extraLines;
    if (request.multiOpen) extraLines.push_back("list\t" + fakes::EscapeLogField(list));
    fakes::AppendRunRecord(kProgram, arguments, extraLines);
    fakes::DelayAsAsked();

    const bool writePages = Environment("SPC_FAKE_WRITE_PAGES") == "1";
    if (request.multiOpen) {
        DoMultiOpen(request, SplitLines(list), writePages);
    } else if (request.html && writePages && !request.file.empty()) {
        WriteChartPage(request.file);
    }
    const std::string version = Environment("SPC_FAKE_VERSION");
    if (request.checkVersion && !version.empty()) {
        platform::SaveSetting("Kelvane", "Installations", "AppExeName" + version,
                              platform::Utf8ToCp1252(argv[0]));
    }
    return fakes::ExitCodeAsAsked();
}
