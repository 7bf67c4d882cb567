#pragma once
// Base fixture of every test that touches the user's environment: settings,
// the registry store, the temporary and the documents folder all point into a
// fresh folder of their own, also for programs the test starts (through
// XDG_CONFIG_HOME, SPC_REGISTRY_FILE, TMPDIR and SPC_DOCUMENTS_FOLDER), and
// are restored afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace test_support {

class IsolatedTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The test's own folder and the places inside it.
    const std::filesystem::path& RootFolder() const { return root_; }
    std::filesystem::path ConfigHome() const { return root_ / "config"; }
    std::filesystem::path SettingsFolderPath() const;  // ConfigHome()/SpcDashboard
    std::filesystem::path RegistryFilePath() const { return root_ / "registry.store"; }
    std::filesystem::path TemporaryFolderPath() const { return root_ / "tmp"; }
    std::filesystem::path DocumentsFolderPath() const { return root_ / "Documents"; }

  private:
    void SetVariable(const char* name, const std::filesystem::path& value);

    std::filesystem::path root_;
    std::vector<std::pair<std::string, std::optional<std::string>>> savedVariables_;
};

}  // namespace test_support
