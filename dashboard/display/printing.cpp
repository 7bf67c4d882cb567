#include "dashboard/display/printing.h"

#include "dashboard/core/msg_input_boxes.h"
#include "gaugery/model/dashboard.h"
#include "platform/dialogs/message_service.h"
#include "platform/printing/print_document.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/number_text.h"

namespace dashboard::display {

std::string PrintDrawingInfo(const PrintMargins& margins, const PrintMargins& minimumMargins,
                             platform::Double twipsPerPixelX, platform::Double twipsPerPixelY) {
    std::string info = "DrawPicture;v1;0;0;0;";
    for (std::size_t i = 0; i < margins.size(); ++i) {
        // Top and bottom run down the page, right and left across it.
        const platform::Double perPixel = (i % 2 == 0) ? twipsPerPixelY : twipsPerPixelX;
        info += platform::CStr((margins[i] - minimumMargins[i]) / perPixel) + ";";
    }
    return info + "1;";
}

platform::Integer RunPrintCopies(const PrintRun& run) {
    platform::Integer done = 0;
    for (platform::Integer i = 1; i <= run.intNumberOfCopies; ++i) {
        run.ShowPageAndLetEventsRun("Page " + platform::CStr(platform::Long{i}) + "/" +
                                    platform::CStr(platform::Long{run.intNumberOfCopies}));
        if (run.Cancelled()) break;
        try {
            run.PrintOneCopy();
        } catch (const platform::RuntimeError& error) {
            ShowMsgBox("Error Printing (frmCancelPrint): " + platform::CStr(error.Number()) + "\r\n" +
                           error.Description(),
                       platform::message_box::kExclamation);
            break;
        }
        ++done;
    }
    return done;
}

void PrintDialsCopy(gaugery::clsDashboard& model,
                    const std::function<void(platform::PrinterSurface&)>& drawExtras) {
    try {
        model.PrintOut(false);
        if (const auto printer = model.GetPrinterObjectUsed()) {
            drawExtras(*printer);
            printer->EndDoc();
        }
    } catch (const platform::RuntimeError&) {
        if (const auto printer = model.GetPrinterObjectUsed()) printer->KillDoc();
        throw;
    }
}

}  // namespace dashboard::display
