#pragma once
// The stand-in outside programs of tests/fakes for tests: where they are,
// registering them where the programs look for them, and reading back what
// they recorded. The stand-ins are built beside the test executables.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace test_support {

// A stand-in beside this test executable ("fake_kelvane", ...).
std::filesystem::path FakeProgramPath(std::string_view name);

// The ".kvf" association, identifier "Kelvane_SPC_identify", opening chart
// files with fake_kelvane.
void RegisterFakeChartingProgram();
// The recorded updater location: fake_updater.
void RegisterFakeUpdater();
// The runner of the report macro, for Word and PowerPoint: fake_office_runner.
void RegisterFakeOfficeRunner();
// All three.
void RegisterFakePrograms();
// The ".dsh" association, identifier "Dashboard_Dsh_Identify", opening
// dashboards with fake_vedivurev (Batchweave's main program).
void RegisterFakeMainProgram();

// One run of a stand-in, as it recorded it (tests/fakes/fake_run.h).
struct FakeRun {
    std::string program;      // "fake_kelvane", ...
    std::string windowState;  // the SPC_WINDOW_STATE it got, "" when none
    // Its arguments in Windows-1252 (received as UTF-8; a character
    // Windows-1252 lacks becomes '?').
    std::vector<std::string> arguments;
    std::optional<std::string> listFile;  // the multi-open list file's bytes
    // fake_vedivurev: the handshake "From" it found at its start.
    std::optional<std::string> handshakeFrom;
    // fake_office_runner: the bytes of the report information file it got.
    std::optional<std::string> informationFile;
};

// Points SPC_FAKE_LOG at a fresh log file for the stand-ins this test starts
// (in `folder`) and restores the variable afterwards.
class FakeProgramLog {
  public:
    explicit FakeProgramLog(const std::filesystem::path& folder);
    ~FakeProgramLog();
    FakeProgramLog(const FakeProgramLog&) = delete;
    FakeProgramLog& operator=(const FakeProgramLog&) = delete;

    const std::filesystem::path& File() const { return file_; }
    // The runs recorded so far, in order; none when no stand-in has run.
    std::vector<FakeRun> Runs() const;

  private:
    std::filesystem::path file_;
    std::optional<std::string> previous_;
};

// Parses a stand-in log's text.
std::vector<FakeRun> ParseFakeLog(std::string_view text);

// Sets an environment variable for the programs a test starts and restores
// its previous value (or its absence) afterwards; nullopt unsets it.
class ScopedEnvironmentVariable {
  public:
    ScopedEnvironmentVariable(const char* name, const std::optional<std::string>& value);
    ~ScopedEnvironmentVariable();
    ScopedEnvironmentVariable(const ScopedEnvironmentVariable&) = delete;
    ScopedEnvironmentVariable& operator=(const ScopedEnvironmentVariable&) = delete;

  private:
    std::string name_;
    std::optional<std::string> previous_;
};

}  // namespace test_support
