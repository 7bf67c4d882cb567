#include "platform/services/headless.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "platform/dialogs/message_service.h"
#include "platform/runtime/atomic_file.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/qt_text.h"
#include "platform/stores/settings.h"
#include "platform/stores/user_folders.h"

namespace platform {
namespace {

constexpr Long kLargestScreenSide = 16384;

std::atomic<bool>& HeadlessFlag() {
    static std::atomic<bool> headless{false};
    return headless;
}

bool EnvironmentHasValue(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// Qt lets a "-platform" option win over the environment; then it is the
// user's explicit choice and stays.
bool HasPlatformOption(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) {
            return true;
        }
    }
    return false;
}

Long ScreenSide(std::string_view key, Long defaultValue) {
    const Long side =
        GetSettingLong(kHeadlessSettingsApp, kHeadlessSettingsSection, key, defaultValue);
    return side > 0 && side <= kLargestScreenSide ? side : defaultValue;
}

// The folder for the offscreen platform's configuration file. Qt separates
// platform options with ':', so a folder holding one cannot be named there.
QString ConfigurationFolder() {
    try {
        const QString folder = ToQString(TemporaryFolder());
        if (!folder.isEmpty() && !folder.contains(u':')) return folder;
    } catch (const RuntimeError&) {
        // A temporary folder whose name we cannot use: fall back below.
    }
    return QStringLiteral("/tmp");
}

// The offscreen platform reads its one screen from a JSON file. The file is
// named by the size, so runs asking for the same size share it.
std::optional<QString> WriteScreenConfiguration(Long width, Long height) {
    const QString path =
        ConfigurationFolder() + QStringLiteral("/spc-offscreen-%1x%2.json").arg(width).arg(height);
    const QByteArray json = QStringLiteral(
                                "{\"screens\": [{\"name\": \"offscreen\", \"x\": 0, \"y\": 0, "
                                "\"width\": %1, \"height\": %2, \"logicalDpi\": 96, "
                                "\"logicalBaseDpi\": 96, \"dpr\": 1}]}\n")
                                .arg(width)
                                .arg(height)
                                .toUtf8();
    // A cut file would stop every offscreen start that shares it.
    const std::string failure = WriteFileReplacing(QFile::encodeName(path).toStdString(),
                                                   std::string_view(json.constData(), json.size()));
    if (!failure.empty()) return std::nullopt;
    return path;
}

void SelectOffscreenPlatform() {
    const Long width = ScreenSide(kHeadlessScreenWidthKey, kDefaultHeadlessScreenWidth);
    const Long height = ScreenSide(kHeadlessScreenHeightKey, kDefaultHeadlessScreenHeight);
    QByteArray platform("offscreen");
    if (const std::optional<QString> file = WriteScreenConfiguration(width, height)) {
        platform += ":configfile=" + file->toUtf8();
    }
    setenv("QT_QPA_PLATFORM", platform.constData(), 1);
}

}  // namespace

bool PrepareApplicationStart(int argc, char** argv, bool webPageRun) {
    const bool noDisplay =
        !EnvironmentHasValue("DISPLAY") && !EnvironmentHasValue("WAYLAND_DISPLAY");
    const bool headless = webPageRun || noDisplay;
    HeadlessFlag().store(headless);
    if (!headless) return false;
    if (!HasPlatformOption(argc, argv)) SelectOffscreenPlatform();
    SetUnattendedRun(true);
    return true;
}

bool HasNoDisplay() {
    const char* chosen = std::getenv("QT_QPA_PLATFORM");
    const std::string platformName = chosen != nullptr ? chosen : "";
    for (const char* windowless : {"offscreen", "minimal"}) {
        const std::size_t length = std::strlen(windowless);
        if (platformName.compare(0, length, windowless) == 0 &&
            (platformName.size() == length || platformName[length] == ':')) {
            return true;
        }
    }
    return !EnvironmentHasValue("DISPLAY") && !EnvironmentHasValue("WAYLAND_DISPLAY");
}

bool IsHeadlessRun() { return HeadlessFlag().load(); }

}  // namespace platform
