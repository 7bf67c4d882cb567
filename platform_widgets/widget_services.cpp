/*
 * Installs the on-screen message service with the default time-out, then the Qt common dialogs,
 * then the system printers.
 */
#include "platform_widgets/widget_services.h"

#include <memory>

#include "platform_widgets/qt_common_dialogs.h"
#include "platform_widgets/qt_message_service.h"
#include "platform_widgets/system_printers.h"

namespace platform {

void InstallWidgetServices() {
    InstallMessageService(std::make_shared<QtMessageService>());
    InstallCommonDialogService(std::make_shared<QtCommonDialogService>());
    InstallSystemPrinters();
}

}  // namespace platform
