#pragma once
// What the programs call at start, once the QApplication exists: boxes and
// common dialogs are shown on screen from then on. In an unattended run the
// platform still answers them by itself.
namespace platform {

void InstallWidgetServices();

}  // namespace platform
