// A "/jpeg /update" run over a dashboard whose chart has a CSV file attached:
// the real program as a process of its own, with the data-wizard stand-in
// (tests/fakes/data_wizard_addon.cpp) registered in the test's registry store
// or not, under the offscreen platform.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <chrono>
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
        const fs::path fixture =
            test_support::SourceTree() / "tests" / "data" / "external";
        fs::create_directories(Folder());
        for (const char* name : {"Speed.dsh", "Speed.kvf", "Speed.csv"}) {
            fs::copy_file(fixture / name, Folder() / name);
        }
        // The display asks for a refresh only of a chart file older than its
        // own start, both in whole seconds.
        fs::last_write_time(Folder() / "Speed.kvf",
                            fs::file_time_type::clock::now() - std::chrono::minutes(1));
        fs::create_directories(RootFolder() / "home");
        fs::create_directories(RootFolder() / "runtime");
        fs::permissions(RootFolder() / "runtime", fs::perms::owner_all,
                        fs::perm_options::replace);
    }

    fs::path Folder() const { return RootFolder() / "dashboards"; }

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

TEST_F(ExternalDataRunTest, AnAppendedRecordChangesThePicture) {
    RegisterDataWizard();
    const QImage before = RunAndReadPicture();
    ASSERT_FALSE(before.isNull());
    AppendRecord("99");
    const QImage after = RunAndReadPicture();
    ASSERT_FALSE(after.isNull());
    EXPECT_NE(before, after);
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
