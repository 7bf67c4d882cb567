/*
 * Gives each test a fresh root folder that holds config, settings, temporary and documents
 * folders. SetUp points both the environment variables, which child programs read, and the
 * platform overrides, which this process reads, at those folders. TearDown undoes the overrides,
 * puts each variable back as it was and deletes the root. SetVariable records a variable's earlier
 * value, or its absence, before overwriting it, which is what lets TearDown restore it.
 */
#include "support/isolated_environment.h"

#include <QTemporaryDir>
#include <cstdlib>

#include "platform/stores/registry_store.h"
#include "platform/stores/settings.h"
#include "platform/stores/user_folders.h"

namespace test_support {

void IsolatedTest::SetUp() {
    QTemporaryDir directory;
    // A fatal failure here returns from SetUp with root_ still empty; the emptiness check in
    // TearDown then skips the removal.
    ASSERT_TRUE(directory.isValid()) << directory.errorString().toStdString();
    // Without this, QTemporaryDir would delete the folder when `directory` goes out of scope at
    // the end of SetUp; TearDown removes it instead.
    directory.setAutoRemove(false);
    root_ = std::filesystem::path(directory.path().toStdString());
    for (const auto& folder :
         {ConfigHome(), SettingsFolderPath(), TemporaryFolderPath(), DocumentsFolderPath()}) {
        std::filesystem::create_directories(folder);
    }

    SetVariable("XDG_CONFIG_HOME", ConfigHome());
    SetVariable(platform::kRegistryFileVariable, RegistryFilePath());
    SetVariable("TMPDIR", TemporaryFolderPath());
    SetVariable(platform::kDocumentsFolderVariable, DocumentsFolderPath());
    platform::SetSettingsFolder(SettingsFolderPath());
    platform::SetRegistryStoreFile(RegistryFilePath());
    platform::SetTemporaryFolder(TemporaryFolderPath());
    platform::SetDocumentsFolder(DocumentsFolderPath());
}

void IsolatedTest::TearDown() {
    platform::ResetSettingsFolder();
    platform::ResetRegistryStoreFile();
    platform::ResetTemporaryFolder();
    platform::ResetDocumentsFolder();
    // Walking backwards means that if a name were saved twice, the value saved first (the real
    // original) is written last and wins.
    for (auto it = savedVariables_.rbegin(); it != savedVariables_.rend(); ++it) {
        if (it->second) {
            setenv(it->first.c_str(), it->second->c_str(), 1);
        } else {
            unsetenv(it->first.c_str());
        }
    }
    savedVariables_.clear();
    if (!root_.empty()) {
        // The error_code overload keeps a failed removal from throwing out of TearDown.
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
}

std::filesystem::path IsolatedTest::SettingsFolderPath() const {
    return ConfigHome() / "SpcDashboard";
}

void IsolatedTest::SetVariable(const char* name, const std::filesystem::path& value) {
    const char* previous = std::getenv(name);
    savedVariables_.emplace_back(
        name, previous != nullptr ? std::optional<std::string>(previous) : std::nullopt);
    setenv(name, value.c_str(), 1);
}

}  // namespace test_support
