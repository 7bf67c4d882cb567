#pragma once
// The print system's printers (CUPS, through Qt Print Support), offered to the
// Qt-free layers as their printer provider: listed after the built-in "PDF"
// printer, and drawn on through a QPrinter whose painter starts at the top
// left corner of the printable area, with the printer's unprintable strips as
// the page margins.
#include <memory>
#include <string_view>
#include <vector>

#include "platform/printing/printers.h"

namespace platform {

class SystemPrinterProvider final : public PrinterProvider {
  public:
    std::vector<PrinterInfo> ListPrinters() override;
    std::unique_ptr<PrintTarget> OpenPrinter(std::string_view name) override;
};

// Installs SystemPrinterProvider (InstallWidgetServices does).
void InstallSystemPrinters();

}  // namespace platform
