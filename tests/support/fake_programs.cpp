/*
 * Points the system's associations for chart files and dashboards, the updater and the office
 * runners at fake programs beside the test executable. It also reads back the log those programs
 * write. Log lines are tab-separated and backslash-escaped: a "run" line opens a record, and the
 * "list", "from" and "info" lines after it attach to the latest run. FakeProgramLog and
 * ScopedEnvironmentVariable set an environment variable for their lifetime and restore the earlier
 * value, or unset it, when they go, so child programs started meanwhile inherit it.
 */
#include "tests/support/fake_programs.h"

#include <QCoreApplication>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/runtime/text.h"
#include "platform/services/outside_programs.h"
#include "platform/stores/registry_store.h"

namespace test_support {
namespace {

std::optional<std::string> CurrentValue(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}

void SetOrUnset(const char* name, const std::optional<std::string>& value) {
    if (value) {
        setenv(name, value->c_str(), 1);
    } else {
        unsetenv(name);
    }
}

// Turns \t, \r and \n into tab, carriage return and line feed. Any other escaped character stands
// for itself, so a doubled backslash gives one. A lone trailing backslash is kept as it is.
std::string Unescape(std::string_view field) {
    std::string text;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] != '\\' || i + 1 == field.size()) {
            text += field[i];
            continue;
        }
        switch (field[++i]) {
            case 't':
                text += '\t';
                break;
            case 'r':
                text += '\r';
                break;
            case 'n':
                text += '\n';
                break;
            default:
                text += field[i];
        }
    }
    return text;
}

// Splits before unescaping, so an escaped tab inside a field never splits it. n tabs give n+1
// fields, empty ones included, so even an empty line yields fields[0].
std::vector<std::string> SplitFields(std::string_view line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t tab = line.find('\t'); tab != std::string_view::npos;
         tab = line.find('\t', start)) {
        fields.push_back(Unescape(line.substr(start, tab - start)));
        start = tab + 1;
    }
    fields.push_back(Unescape(line.substr(start)));
    return fields;
}

// Uses the platform's text form of the path and falls back to the native string when that gives
// none.
std::string PathText(const std::filesystem::path& path) {
    return platform::FromFsPath(path).value_or(path.string());
}

}  // namespace

std::filesystem::path FakeProgramPath(std::string_view name) {
    // Fake programs are looked for in the folder of the running test executable, not on the search
    // path.
    const std::filesystem::path folder(QCoreApplication::applicationDirPath().toStdString());
    return folder / std::string(name);
}

void RegisterFakeChartingProgram() {
    platform::RegisterFileAssociation(
        ".kvf", "Kelvane_SPC_identify",
        platform::OpenCommandFor(PathText(FakeProgramPath("fake_kelvane"))));
}

void RegisterFakeUpdater() { platform::RegisterUpdater(PathText(FakeProgramPath("fake_updater"))); }

void RegisterFakeOfficeRunner() {
    const std::string command =
        platform::OpenCommandFor(PathText(FakeProgramPath("fake_office_runner")));
    platform::RegisterOfficeRunner(platform::kWordApplication, command);
    platform::RegisterOfficeRunner(platform::kPowerPointApplication, command);
}

void RegisterFakeMainProgram() {
    platform::RegisterFileAssociation(
        ".dsh", "Dashboard_Dsh_Identify",
        platform::OpenCommandFor(PathText(FakeProgramPath("fake_vedivurev"))));
}

void RegisterFakePrograms() {
    RegisterFakeChartingProgram();
    RegisterFakeUpdater();
    RegisterFakeOfficeRunner();
}

std::vector<FakeRun> ParseFakeLog(std::string_view text) {
    std::vector<FakeRun> runs;
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
        const std::vector<std::string> fields = SplitFields(line);
        // A run line carries at least the tag and two fields, with every later field an argument
        // converted by Utf8ToCp1252. Malformed lines, and list, from or info lines before any run,
        // are skipped.
        if (fields[0] == "run" && fields.size() >= 3) {
            FakeRun run{fields[1], fields[2], {}, std::nullopt, std::nullopt, std::nullopt};
            for (std::size_t i = 3; i < fields.size(); ++i) {
                run.arguments.push_back(platform::Utf8ToCp1252(fields[i]));
            }
            runs.push_back(std::move(run));
        } else if (fields[0] == "list" && fields.size() == 2 && !runs.empty()) {
            runs.back().listFile = fields[1];
        } else if (fields[0] == "from" && fields.size() == 2 && !runs.empty()) {
            runs.back().handshakeFrom = fields[1];
        } else if (fields[0] == "info" && fields.size() == 2 && !runs.empty()) {
            runs.back().informationFile = fields[1];
        }
    }
    return runs;
}

FakeProgramLog::FakeProgramLog(const std::filesystem::path& folder)
    : file_(folder / "fake_programs.log"), previous_(CurrentValue("SPC_FAKE_LOG")) {
    std::filesystem::remove(file_);
    setenv("SPC_FAKE_LOG", file_.c_str(), 1);
}

FakeProgramLog::~FakeProgramLog() { SetOrUnset("SPC_FAKE_LOG", previous_); }

// Re-reads the whole log on each call, so it shows every run logged so far. A missing file gives
// empty text and no runs.
std::vector<FakeRun> FakeProgramLog::Runs() const {
    std::ifstream in(file_, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return ParseFakeLog(text.str());
}

ScopedEnvironmentVariable::ScopedEnvironmentVariable(const char* name,
                                                     const std::optional<std::string>& value)
    : name_(name), previous_(CurrentValue(name)) {
    SetOrUnset(name, value);
}

ScopedEnvironmentVariable::~ScopedEnvironmentVariable() { SetOrUnset(name_.c_str(), previous_); }

}  // namespace test_support
