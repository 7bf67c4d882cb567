// A "/jpeg /update" run over a dashboard whose chart has a CSV file attached:
// the real program as a process of its own, with the data-wizard stand-in
// (tests/fakes/data_wizard_addon.cpp) registered in the test's registry store
// or not, under the offscreen platform. The dial shows the chart's last
// value, its label and the limits as numbers.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/components/component_factory.h"
#include "support/fake_programs.h"
#include "support/isolated_environment.h"
#include "support/source_tree.h"

namespace {

namespace fs = std::filesystem;

// A run never waits for a person, so this only guards against a hung program.
constexpr int kRunLimitMilliseconds = 300000;

class ExternalDataRunTest : public test_support::IsolatedTest {
  protected:
    void SetUp() override {
        IsolatedTest::SetUp();
        fs::create_directories(Folder());
        for (const char* name : {"Speed.dsh", "Speed.csv"}) {
            fs::copy_file(Fixture() / name, Folder() / name);
        }
        PlaceChart("Speed.kvf");
        fs::create_directories(RootFolder() / "home");
        fs::create_directories(RootFolder() / "runtime");
        fs::permissions(RootFolder() / "runtime", fs::perms::owner_all,
                        fs::perm_options::replace);
    }

    fs::path Folder() const { return RootFolder() / "dashboards"; }
    static fs::path Fixture() { return test_support::SourceTree() / "tests" / "data" / "external"; }

    // The fixture chart `name` as the dashboard's chart file, Speed.kvf.
    void PlaceChart(const char* name) const {
        fs::copy_file(Fixture() / name, Folder() / "Speed.kvf",
                      fs::copy_options::overwrite_existing);
        // The display asks for a refresh only of a chart file older than its
        // own start, both in whole seconds.
        fs::last_write_time(Folder() / "Speed.kvf",
                            fs::file_time_type::clock::now() - std::chrono::minutes(1));
    }

    static void RegisterDataWizard() {
        platform::RegisterAddOnClass(
            "RiveVozOR.clsData",
            (test_support::FakeProgramPath("vedivurev").parent_path() / "spc_data_wizard_addon.so")
                .string());
    }

    void AppendRecord(const std::string& value) const {
        std::ofstream(Folder() / "Speed.csv", std::ios::binary | std::ios::app) << value << "\r\n";
    }

    // Runs "/jpeg /update <dashboard>" and returns the picture it made.
    QImage RunAndReadPicture() const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", QString::fromStdString((RootFolder() / "home").string()));
        environment.insert("XDG_RUNTIME_DIR",
                           QString::fromStdString((RootFolder() / "runtime").string()));
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        QProcess program;
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(QString::fromStdString(Folder().string()));
        const std::string line = "/jpeg /update \"" + (Folder() / "Speed.dsh").string() + "\"";
        program.start(QString::fromStdString(test_support::FakeProgramPath("vedivurev").string()),
                      {QString::fromStdString(line)});
        EXPECT_TRUE(program.waitForFinished(kRunLimitMilliseconds));
        EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
        const fs::path picture = Folder() / "Speed_dsh.jpg";
        QImage image(QString::fromStdString(picture.string()), "JPEG");
        fs::remove(picture);
        return image;
    }
};

// Pictures of two runs of the same program on the same machine: every pixel
// within 3 per channel. No share of differing pixels is allowed, as a wrong
// label or symbol changes only a few dozen pixels of the page. On failure
// both pictures and a difference image (white where they differ) are kept in
// "failed_pictures" in the working folder.
void ExpectSamePicture(const QImage& actual, const QImage& expected, const std::string& name) {
    ASSERT_EQ(actual.size(), expected.size()) << name;
    QImage difference(actual.size(), QImage::Format_RGB32);
    difference.fill(Qt::black);
    qsizetype differing = 0;
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            const QRgb a = actual.pixel(x, y);
            const QRgb e = expected.pixel(x, y);
            if (std::abs(qRed(a) - qRed(e)) > 3 || std::abs(qGreen(a) - qGreen(e)) > 3 ||
                std::abs(qBlue(a) - qBlue(e)) > 3) {
                ++differing;
                difference.setPixel(x, y, qRgb(255, 255, 255));
            }
        }
    }
    EXPECT_EQ(differing, 0) << name;
    if (differing == 0) return;
    const fs::path folder = fs::current_path() / "failed_pictures";
    fs::create_directories(folder);
    for (const auto& [image, suffix] :
         {std::pair{&actual, "actual"}, {&expected, "expected"}, {&difference, "difference"}}) {
        const fs::path path = folder / (name + "_" + suffix + ".png");
        image->save(QString::fromStdString(path.string()), "PNG");
    }
    ADD_FAILURE() << name << ": pictures kept in " << folder;
}

// A seventh record (99) appended to the data file changes the picture into
// the picture of the chart file that holds it (the record typed in as point
// 6 with the label its definition makes there, the import's place moved on):
// the same value, limits and label. The held chart brings no new record.
TEST_F(ExternalDataRunTest, AnAppendedRecordGivesThePictureOfTheChartHoldingIt) {
    RegisterDataWizard();
    const QImage before = RunAndReadPicture();
    ASSERT_FALSE(before.isNull());
    AppendRecord("99");
    const QImage imported = RunAndReadPicture();
    ASSERT_FALSE(imported.isNull());
    EXPECT_NE(before, imported);
    PlaceChart("Speed_after_import.kvf");
    const QImage held = RunAndReadPicture();
    ASSERT_FALSE(held.isNull());
    ExpectSamePicture(imported, held, "external_data_import");
}

TEST_F(ExternalDataRunTest, WithoutADataWizardThePictureStays) {
    const QImage before = RunAndReadPicture();
    ASSERT_FALSE(before.isNull());
    AppendRecord("99");
    const QImage after = RunAndReadPicture();
    ASSERT_FALSE(after.isNull());
    EXPECT_EQ(before, after);
}

}  // namespace
