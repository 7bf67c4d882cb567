// The main program's "/jpeg " run as a scheduler starts it: the real program
// as a process of its own, on a copy of the example dashboards, with its own
// settings, home and temporary folders, under the offscreen platform.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/runtime/atomic_file.h"
#include "platform/services/headless.h"
#include "platform/stores/settings.h"
#include "support/fake_programs.h"
#include "support/isolated_environment.h"
#include "support/source_tree.h"

namespace {

namespace fs = std::filesystem;
using test_support::FakeProgramLog;
using test_support::FakeRun;
using test_support::ScopedEnvironmentVariable;

// A run never waits for a person, so this only guards against a hung program.
constexpr int kRunLimitMilliseconds = 300000;

// The picture margins the web settings leave beside a screen-sized picture
// when nothing is stored.
constexpr int kDefaultMarginWidth = 45;
constexpr int kDefaultMarginHeight = 187;

// The chart files the example dashboard shows, in its order (its nested
// dashboard is not a chart file).
const std::vector<std::string> kExampleCharts = {"Defects.kvf", "Scrap.kvf",    "Returns.kvf",
                                                 "OnTime.kvf",  "LeadTime.kvf", "Training.kvf",
                                                 "Absence.kvf", "Safety.kvf"};

struct ProgramRun {
    bool finished = false;
    int exitCode = -1;
    std::string standardError;
};

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// Replaces the one `from` in `text`; false when it is not there exactly once.
bool ReplaceOnce(std::string& text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    if (at == std::string::npos || text.find(from, at + 1) != std::string::npos) return false;
    text.replace(at, from.size(), to);
    return true;
}

// What a run left in the temporary folder, beside the offscreen platform's
// screen file that runs of one screen size share on purpose.
std::vector<std::string> TemporaryFilesLeft(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("spc-offscreen-", 0) != 0) names.push_back(name);
    }
    return names;
}

std::vector<fs::path> PicturesBelow(const fs::path& folder) {
    std::vector<fs::path> pictures;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == ".jpg") pictures.push_back(entry.path());
    }
    return pictures;
}

class WebPageRunTest : public test_support::IsolatedTest {
  protected:
    void SetUp() override {
        IsolatedTest::SetUp();
        const fs::path examples = test_support::ExamplesFolder();
        fs::copy(examples, ExampleFolder(), fs::copy_options::recursive);
        fs::create_directories(HomeFolder());
        fs::create_directories(RuntimeFolder());
        fs::permissions(RuntimeFolder(), fs::perms::owner_all, fs::perm_options::replace);
    }

    fs::path ExampleFolder() const { return RootFolder() / "example"; }
    fs::path HomeFolder() const { return RootFolder() / "home"; }
    fs::path RuntimeFolder() const { return RootFolder() / "runtime"; }
    fs::path Example() const { return ExampleFolder() / "Example.dsh"; }

    // Runs the program with `arguments` in `workingFolder` and waits for its end.
    // A file-size limit (bytes, 0 for none) makes every write beyond it fail,
    // as a full disk would.
    ProgramRun Run(const QStringList& arguments, const fs::path& workingFolder,
                   rlim_t fileSizeLimit = 0) const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", QString::fromStdString(HomeFolder().string()));
        environment.insert("XDG_RUNTIME_DIR", QString::fromStdString(RuntimeFolder().string()));
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        QProcess program;
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(QString::fromStdString(workingFolder.string()));
        if (fileSizeLimit != 0) {
            program.setChildProcessModifier([fileSizeLimit] {
                ::signal(SIGXFSZ, SIG_IGN);
                const rlimit limit{fileSizeLimit, fileSizeLimit};
                ::setrlimit(RLIMIT_FSIZE, &limit);
            });
        }
        program.start(QString::fromStdString(test_support::FakeProgramPath("vedivurev").string()),
                      arguments);
        ProgramRun run;
        run.finished = program.waitForFinished(kRunLimitMilliseconds);
        if (run.finished && program.exitStatus() == QProcess::NormalExit) {
            run.exitCode = program.exitCode();
        }
        run.standardError = program.readAllStandardError().toStdString();
        return run;
    }

    // The one-argument form a scheduler writes: /jpeg "<dashboard>".
    ProgramRun RunJpeg(const fs::path& dashboard, rlim_t fileSizeLimit = 0) const {
        return Run({QString::fromStdString("/jpeg \"" + dashboard.string() + "\"")},
                   dashboard.parent_path(), fileSizeLimit);
    }

    static std::string Handshake(const char* key) {
        return platform::GetSetting("Batchweave", "Completed", key, "never written");
    }
};

TEST_F(WebPageRunTest, TheExampleRunMakesItsPageSet) {
    const ProgramRun run = RunJpeg(Example());
    ASSERT_TRUE(run.finished);
    ASSERT_EQ(run.exitCode, 0) << run.standardError;

    // No web folder set: the pages lie beside the dashboard, one page sized
    // from the screen, named after the dashboard with "_dsh".
    const fs::path page = ExampleFolder() / "Example_dsh.htm";
    const fs::path picture = ExampleFolder() / "Example_dsh.jpg";
    ASSERT_TRUE(fs::exists(page));
    const QImage image(QString::fromStdString(picture.string()), "JPEG");
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.width(), platform::kDefaultHeadlessScreenWidth - kDefaultMarginWidth);
    EXPECT_EQ(image.height(), platform::kDefaultHeadlessScreenHeight - kDefaultMarginHeight);

    const std::string html = ReadBytes(page);
    EXPECT_NE(html.find("src=\"Example_dsh.jpg\"  usemap ='#imagemap' >"), std::string::npos);
    EXPECT_NE(html.find("<map id ='imagemap' name='imagemap'>"), std::string::npos);
    EXPECT_NE(html.find(" href =\"Sites_dsh.htm\" target ='_self'"), std::string::npos) << html;

    // The chart reader's working files end with the run.
    EXPECT_EQ(TemporaryFilesLeft(TemporaryFolderPath()), std::vector<std::string>{});

    // Written for the batch program while the run lasted, empty afterwards.
    EXPECT_EQ(Handshake("From"), "");
    EXPECT_EQ(Handshake("To"), "");
}

TEST_F(WebPageRunTest, TheNestedDashboardsPageIsMadeByItsOwnRun) {
    ASSERT_EQ(RunJpeg(ExampleFolder() / "Sites.dsh").exitCode, 0);
    ASSERT_EQ(RunJpeg(Example()).exitCode, 0);
    EXPECT_TRUE(fs::exists(ExampleFolder() / "Sites_dsh.htm"));
    EXPECT_TRUE(fs::exists(ExampleFolder() / "Sites_dsh.jpg"));
}

TEST_F(WebPageRunTest, TheComparatorViewMakesAPictureOfTheChart) {
    // The display type is the first number of the third line.
    std::string dashboard = ReadBytes(Example());
    const std::size_t third = dashboard.find('\n', dashboard.find('\n') + 1) + 1;
    ASSERT_EQ(dashboard.compare(third, 4, "0,0\r"), 0);
    dashboard[third] = '1';
    WriteBytes(Example(), dashboard);
    const ProgramRun run = RunJpeg(Example());
    ASSERT_TRUE(run.finished);
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    const QImage image(QString::fromStdString((ExampleFolder() / "Example_dsh.jpg").string()),
                       "JPEG");
    ASSERT_FALSE(image.isNull());
    // The light-green bands of the columns cover a good part of the picture.
    int band = 0;
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - 128) < 16 && c.green() > 235 && std::abs(c.blue() - 128) < 16) {
                ++band;
            }
        }
    }
    EXPECT_GT(band, 2000);
}

TEST_F(WebPageRunTest, AWebFolderHoldsThePagesAndIsCreated) {
    const fs::path web = RootFolder() / "site" / "dashboards";
    platform::SaveSetting("Kelvane", "Jpeg", "Folder", web.string());
    const ProgramRun run = RunJpeg(Example());
    ASSERT_TRUE(run.finished);
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    EXPECT_TRUE(fs::exists(web / "Example_dsh.htm"));
    EXPECT_TRUE(fs::exists(web / "Example_dsh.jpg"));
    EXPECT_FALSE(fs::exists(ExampleFolder() / "Example_dsh.htm"));
}

class ChartingProgramRunTest : public WebPageRunTest {
  protected:
    void SetUp() override {
        WebPageRunTest::SetUp();
        log.emplace(RootFolder());
        test_support::RegisterFakeChartingProgram();
        // A version that takes all chart files in one call through a list file.
        platform::SaveSetting("Kelvane", "Installations", "AppExeName0004.0000.0000", "installed");
    }
    void TearDown() override {
        log.reset();
        WebPageRunTest::TearDown();
    }

    std::optional<FakeProgramLog> log;
};

TEST_F(ChartingProgramRunTest, ChartPagesAreRequestedInOneCallThroughAListFile) {
    const ScopedEnvironmentVariable writePages("SPC_FAKE_WRITE_PAGES", "1");
    const ProgramRun run = RunJpeg(Example());
    ASSERT_TRUE(run.finished);
    ASSERT_EQ(run.exitCode, 0) << run.standardError;

    const auto runs = log->Runs();
    ASSERT_EQ(runs.size(), 1u);
    const FakeRun& call = runs[0];
    ASSERT_EQ(call.arguments.size(), 4u);  // the switches, then the list file
    EXPECT_EQ(std::vector<std::string>(call.arguments.begin(), call.arguments.end() - 1),
              (std::vector<std::string>{"/htm", "/save", "/multiopen"}));
    ASSERT_TRUE(call.listFile);
    const std::string& list = *call.listFile;
    const std::size_t callIdEnd = list.find("\r\n");
    ASSERT_NE(callIdEnd, std::string::npos);
    std::string charts;
    for (const std::string& chart : kExampleCharts) {
        charts += (ExampleFolder() / chart).string() + "\r\n";
    }
    EXPECT_EQ(list.substr(callIdEnd + 2), charts);

    // The list file and the answer are gone once the program has answered.
    EXPECT_FALSE(fs::exists(call.arguments.back()));
    EXPECT_EQ(TemporaryFilesLeft(TemporaryFolderPath()), std::vector<std::string>{});
    const std::string callId = list.substr(0, callIdEnd);
    EXPECT_EQ(platform::GetSetting("Kelvane", "Jpeg", callId + "MultiJpegCancelOrError", "none"),
              "none");

    // The charting program's pages lie beside its files, and the dials link to them.
    EXPECT_TRUE(fs::exists(ExampleFolder() / "Defects.htm"));
    const std::string html = ReadBytes(ExampleFolder() / "Example_dsh.htm");
    EXPECT_NE(html.find(" href =\"Defects.htm\" target ='_self'"), std::string::npos);
    EXPECT_EQ(Handshake("From"), "");
    EXPECT_EQ(Handshake("To"), "");
}

TEST_F(ChartingProgramRunTest, AChartingProgramErrorFailsTheRun) {
    const ScopedEnvironmentVariable answer("SPC_FAKE_ANSWER", "Disk full");
    const ProgramRun run = RunJpeg(Example());
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.standardError.find("Kelvane experienced an error opening some files."),
              std::string::npos)
        << run.standardError;
    EXPECT_EQ(log->Runs().size(), 1u);
    EXPECT_EQ(TemporaryFilesLeft(TemporaryFolderPath()), std::vector<std::string>{});
    EXPECT_TRUE(PicturesBelow(RootFolder()).empty());
}

// --- Failures ------------------------------------------------------------------

enum class Damage {
    kMissingFile,
    kNotADashboard,
    kTruncatedFile,
    kPageNameLeavesFolder,
    kPageNameInSubfolder,
    kPageNameWithBackslash,
    kWebFolderBlocked,
    kFifoDashboard,
    kEndlessDashboard,
    kForeignName,
};

struct FailureCase {
    const char* name;
    Damage damage;
    int exitCode;
    const char* message;  // part of what the run writes to standard error
};

const FailureCase kFailures[] = {
    {"MissingFile", Damage::kMissingFile, 2, "could not be opened"},
    {"NotADashboard", Damage::kNotADashboard, 2, "could not be opened"},
    {"TruncatedFile", Damage::kTruncatedFile, 2, "could not be opened"},
    {"PageNameLeavesFolder", Damage::kPageNameLeavesFolder, 1, "must be a plain file name"},
    {"PageNameInSubfolder", Damage::kPageNameInSubfolder, 1, "must be a plain file name"},
    {"PageNameWithBackslash", Damage::kPageNameWithBackslash, 1, "must be a plain file name"},
    {"WebFolderBlocked", Damage::kWebFolderBlocked, 1, "Error creating path:"},
    // Neither blocks the run nor takes its memory: refused as unreadable.
    {"FifoDashboard", Damage::kFifoDashboard, 2, "could not be opened"},
    {"EndlessDashboard", Damage::kEndlessDashboard, 2, "could not be opened"},
    // Refused at the command line, named as the user wrote it.
    {"ForeignName", Damage::kForeignName, 2, "\xE5\x93\x81\xE8\xB3\xAA.dsh\": file names outside"},
};

void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

class WebPageRunFailureTest : public WebPageRunTest,
                              public ::testing::WithParamInterface<FailureCase> {
  protected:
    // Gives the nested dashboard its own web page name, as its file keeps it.
    void SetPageName(const std::string& name) {
        const fs::path file = ExampleFolder() / "Sites.dsh";
        std::string text = ReadBytes(file);
        ASSERT_TRUE(ReplaceOnce(text, "showincentre  forcenonsigsignificance",
                                "showincentre  webpagefilename  forcenonsigsignificance"));
        ASSERT_TRUE(ReplaceOnce(text, " showincentre \r\n0\r\n",
                                " showincentre \r\n0\r\n webpagefilename \r\n" + name + "\r\n"));
        WriteBytes(file, text);
    }

    // Breaks what the run needs and returns the dashboard to run.
    fs::path Break(Damage damage) {
        switch (damage) {
            case Damage::kMissingFile:
                return ExampleFolder() / "Missing.dsh";
            case Damage::kNotADashboard:
                WriteBytes(ExampleFolder() / "Damaged.dsh", "\x89PNG\r\n\x1a\n not a dashboard");
                return ExampleFolder() / "Damaged.dsh";
            case Damage::kTruncatedFile: {
                const std::string text = ReadBytes(Example());
                WriteBytes(ExampleFolder() / "Damaged.dsh",
                           text.substr(0, text.find("{ENDOFDIAL}") / 2));
                return ExampleFolder() / "Damaged.dsh";
            }
            case Damage::kPageNameLeavesFolder:
                SetPageName("../Escaped.htm");
                return ExampleFolder() / "Sites.dsh";
            case Damage::kPageNameInSubfolder:
                fs::create_directories(ExampleFolder() / "pages");
                SetPageName("pages/Escaped.htm");
                return ExampleFolder() / "Sites.dsh";
            case Damage::kPageNameWithBackslash:
                SetPageName("pages\\Escaped.htm");
                return ExampleFolder() / "Sites.dsh";
            case Damage::kWebFolderBlocked:
                WriteBytes(RootFolder() / "blocker",
                           "a file where the web folder's parent should be");
                platform::SaveSetting("Kelvane", "Jpeg", "Folder",
                                      (RootFolder() / "blocker" / "web").string());
                return Example();
            case Damage::kFifoDashboard:
                ::mkfifo((ExampleFolder() / "Pipe.dsh").c_str(), 0600);
                return ExampleFolder() / "Pipe.dsh";
            case Damage::kEndlessDashboard:
                fs::create_symlink("/dev/zero", ExampleFolder() / "Zero.dsh");
                return ExampleFolder() / "Zero.dsh";
            case Damage::kForeignName:
                fs::copy_file(Example(), ExampleFolder() / "\xE5\x93\x81\xE8\xB3\xAA.dsh");
                return ExampleFolder() / "\xE5\x93\x81\xE8\xB3\xAA.dsh";
        }
        return {};
    }
};

TEST_P(WebPageRunFailureTest, EndsWithAStatusAndAMessageAndNoPicture) {
    const FailureCase& c = GetParam();
    const fs::path dashboard = Break(c.damage);
    const ProgramRun run = RunJpeg(dashboard);
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.standardError;
    EXPECT_NE(run.standardError.find(c.message), std::string::npos) << run.standardError;
    const bool refusedBeforeTheRun = c.damage == Damage::kForeignName;
    if (run.exitCode == 2 && !refusedBeforeTheRun) {
        // A batch log tells which dashboard failed.
        EXPECT_NE(run.standardError.find(dashboard.string() + " could not be opened"),
                  std::string::npos)
            << run.standardError;
    }
    EXPECT_TRUE(PicturesBelow(RootFolder()).empty());
    EXPECT_EQ(TemporaryFilesLeft(TemporaryFolderPath()), std::vector<std::string>{});
    EXPECT_FALSE(fs::exists(RootFolder() / "Escaped.htm"));
    EXPECT_FALSE(fs::exists(ExampleFolder() / "pages" / "Escaped.htm"));
    // Empty on every way out, also when the dashboard could not be opened; a
    // name refused before the run starts never touches the handshake.
    const std::string untouched = refusedBeforeTheRun ? "never written" : "";
    EXPECT_EQ(Handshake("From"), untouched);
    EXPECT_EQ(Handshake("To"), untouched);
}

INSTANTIATE_TEST_SUITE_P(Table, WebPageRunFailureTest, ::testing::ValuesIn(kFailures),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Starts without a display ------------------------------------------------------

// Anything but a "/jpeg " run that names a dashboard says what it needs and
// ends, instead of waiting for ever behind a hidden window.
TEST_F(WebPageRunTest, WithoutADisplayOtherStartsEndWithTheirUsage) {
    const QStringList starts[] = {{}, {"Example.dsh"}, {"/jpeg"}, {"/update Example.dsh"}};
    for (const QStringList& arguments : starts) {
        const ProgramRun run = Run(arguments, ExampleFolder());
        ASSERT_TRUE(run.finished) << arguments.join(' ').toStdString();
        EXPECT_EQ(run.exitCode, 2) << arguments.join(' ').toStdString();
        EXPECT_NE(run.standardError.find("vedivurev /jpeg"), std::string::npos)
            << run.standardError;
    }
    EXPECT_TRUE(PicturesBelow(RootFolder()).empty());
}

// Chart files that are a FIFO or an endless device are charts not found: the
// run neither hangs nor runs out of memory, and makes its pages.
TEST_F(WebPageRunTest, ChartFilesThatAreNotPlainFilesDoNotStopTheRun) {
    fs::remove(ExampleFolder() / "Defects.kvf");
    ASSERT_EQ(::mkfifo((ExampleFolder() / "Defects.kvf").c_str(), 0600), 0);
    fs::remove(ExampleFolder() / "Scrap.kvf");
    fs::create_symlink("/dev/zero", ExampleFolder() / "Scrap.kvf");
    const ProgramRun run = RunJpeg(Example());
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0) << run.standardError;
    EXPECT_TRUE(fs::exists(ExampleFolder() / "Example_dsh.htm"));
}

// Counts the times `text` occurs in `within`.
std::size_t Occurrences(const std::string& within, const std::string& text) {
    std::size_t count = 0;
    for (std::size_t at = within.find(text); at != std::string::npos; at = within.find(text, at + 1)) {
        ++count;
    }
    return count;
}

// A damaged chart file is read and reported once per run: the update-on-open
// check that reads it whole does not leave it to be read and reported again
// for its dial. The dial shows its read error and the pages are made.
TEST_F(WebPageRunTest, ADamagedChartFileIsReportedOncePerRun) {
    const fs::path chart = ExampleFolder() / "Defects.kvf";
    WriteBytes(chart, ReadBytes(chart).substr(0, 200));
    // Old enough for the check: charts rest before they are looked at.
    fs::last_write_time(chart, fs::file_time_type::clock::now() - std::chrono::hours(24));
    const ProgramRun run = RunJpeg(Example());
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0) << run.standardError;
    EXPECT_EQ(Occurrences(run.standardError, chart.string() + ":"), 1u) << run.standardError;
    EXPECT_EQ(Occurrences(run.standardError, "There was an error reading this file"), 1u)
        << run.standardError;
    EXPECT_TRUE(fs::exists(ExampleFolder() / "Example_dsh.htm"));
}

// A full disk in the middle of a run: the failure is reported with status 1
// and a message, and what the last run made (page and picture), the
// dashboard and the settings stay byte for byte.
struct WriteFailureCase {
    const char* name;
    rlim_t fileSizeLimit;
    bool pictureNamed;  // the message names the picture that could not be made
};

void PrintTo(const WriteFailureCase& c, std::ostream* out) { *out << c.name; }

class WriteFailureTest : public WebPageRunTest,
                         public ::testing::WithParamInterface<WriteFailureCase> {};

TEST_P(WriteFailureTest, KeepsTheOldFilesAndFailsTheRun) {
    const WriteFailureCase& c = GetParam();
    ASSERT_EQ(RunJpeg(Example()).exitCode, 0);
    const fs::path page = ExampleFolder() / "Example_dsh.htm";
    const fs::path picture = ExampleFolder() / "Example_dsh.jpg";
    // Earlier outputs that a new run would never write: any rewrite shows.
    WriteBytes(page, ReadBytes(page) + "<!-- the earlier page -->\r\n");
    QImage earlier(40, 30, QImage::Format_RGB32);
    earlier.fill(Qt::red);
    ASSERT_TRUE(earlier.save(QString::fromStdString(picture.string()), "JPEG"));
    const fs::path settings = SettingsFolderPath() / "Batchweave.ini";
    const std::string pageBefore = ReadBytes(page);
    const std::string pictureBefore = ReadBytes(picture);
    const std::string dashboardBefore = ReadBytes(Example());
    const std::string settingsBefore = ReadBytes(settings);
    ASSERT_GT(c.fileSizeLimit, 0u);
    const ProgramRun run = RunJpeg(Example(), c.fileSizeLimit);
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 1) << run.standardError;
    EXPECT_NE(run.standardError.find("rror"), std::string::npos) << run.standardError;
    if (c.pictureNamed) {
        const std::size_t said = run.standardError.find("The picture could not be made:");
        ASSERT_NE(said, std::string::npos) << run.standardError;
        EXPECT_NE(run.standardError.find(picture.string(), said), std::string::npos)
            << run.standardError;
        EXPECT_NE(run.standardError.find("File too large", said), std::string::npos)
            << run.standardError;
    }
    EXPECT_EQ(ReadBytes(page), pageBefore);
    EXPECT_EQ(ReadBytes(picture), pictureBefore);
    EXPECT_EQ(ReadBytes(Example()), dashboardBefore);
    EXPECT_EQ(ReadBytes(settings), settingsBefore);
    // No half-written picture or page is left beside them.
    std::vector<std::string> temporaries;
    for (const auto& entry : fs::directory_iterator(ExampleFolder())) {
        const std::string name = entry.path().filename().string();
        if (platform::IsMarkedTemporaryName(name)) temporaries.push_back(name);
    }
    EXPECT_EQ(temporaries, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Table, WriteFailureTest,
                         ::testing::Values(
                             // Nothing can be written, not even the settings.
                             WriteFailureCase{"NoRoomAtAll", 64, false},
                             // Room for the settings and the page, not for the picture.
                             WriteFailureCase{"NoRoomForThePicture", 32 * 1024, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Command-line forms ------------------------------------------------------------

struct FormCase {
    const char* name;
    QStringList arguments;
};

void PrintTo(const FormCase& c, std::ostream* out) { *out << c.name; }

class CommandLineFormTest : public WebPageRunTest,
                            public ::testing::WithParamInterface<FormCase> {};

TEST_P(CommandLineFormTest, ARelativeNameRunFromTheDashboardsFolder) {
    const ProgramRun run = Run(GetParam().arguments, ExampleFolder());
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0) << run.standardError;
    EXPECT_TRUE(fs::exists(ExampleFolder() / "Example_dsh.htm"));
    EXPECT_TRUE(fs::exists(ExampleFolder() / "Example_dsh.jpg"));
}

INSTANTIATE_TEST_SUITE_P(Forms, CommandLineFormTest,
                         ::testing::Values(FormCase{"SeparateArguments", {"/jpeg", "Example.dsh"}},
                                           FormCase{"OneArgument", {"/jpeg Example.dsh"}},
                                           FormCase{"OneArgumentQuoted", {"/jpeg \"Example.dsh\""}},
                                           FormCase{"UpperCaseSwitch", {"/JPEG", "Example.dsh"}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
