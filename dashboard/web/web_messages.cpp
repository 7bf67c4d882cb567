/*
 * Builds the message for a dashboard outside the web folder, shows an OK-only error box that
 * closes on its own timer, and writes notes for unattended runs to standard error after passing
 * them through Cp1252ToUtf8.
 */
#include "dashboard/web/web_messages.h"

#include <iostream>

#include "dashboard/core/dont_show_again.h"
#include "platform/runtime/text.h"

namespace dashboard::web {

std::string OutsideWebFolderMessage(std::string_view absoluteFolder) {
    std::string text = "Only files in \r\n\r\n";
    text.append(absoluteFolder);
    text.append("\r\n\r\nor a sub-folder will have web pages created for them. Please see the submenu ");
    text.append("'Keep Relative Folder Structure for web files based on Absolute Path' ");
    text.append("of the Web Builder menu for more information.");
    return text;
}

void ShowTimedErrorBox(std::string_view message, std::string_view caption) {
    frmDontShowAgain box;
    box.lngTimerInMilliseconds_Max65535 = 65535;
    box.blnTimerUsesDefaultTRUE_CancelFALSE = false;
    box.ShowMessageBoxUsingDefaults(message, dont_show_again_image::kWarning,
                                    dont_show_again_buttons::kOk, caption, "", 1);
}

void LogNote(std::string_view note) {
    // Each note ends with a newline, so one note is one log line.
    std::cerr << platform::Cp1252ToUtf8(note) << '\n';
}

}  // namespace dashboard::web
