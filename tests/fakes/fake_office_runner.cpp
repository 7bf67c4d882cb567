// Stand-in for the office application that runs the report macro: records how
// it was started and the bytes of the report information file (its last
// argument), then after SPC_FAKE_DELAY_MS writes the report file (the third
// argument from the end) when SPC_FAKE_WRITE_REPORT=1, and exits with
// SPC_FAKE_EXIT_CODE.
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/fakes/fake_run.h"

namespace {

constexpr const char* kProgram = "fake_office_runner";

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    std::vector<std::string> extraLines;
    if (!arguments.empty()) extraLines.push_back("info\t" + fakes::EscapeLogField(ReadBytes(arguments.back())));
    fakes::AppendRunRecord(kProgram, arguments, extraLines);
    fakes::DelayAsAsked();
    const char* writeReport = std::getenv("SPC_FAKE_WRITE_REPORT");
    if (writeReport != nullptr && std::string(writeReport) == "1" && arguments.size() >= 3) {
        std::ofstream(arguments[arguments.size() - 3], std::ios::binary) << "report made by the stand-in\n";
    }
    return fakes::ExitCodeAsAsked();
}
