/*
 * Renders the first page of a PDF by running pdftoppm as a hidden child, waiting for it to finish,
 * and loading the PNG it leaves beside the PDF. Failures are reported with ADD_FAILURE, which does
 * not stop the test, and come back as an empty image.
 */
#include "support/pdf_pages.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/services/process.h"

namespace test_support {

QImage RenderPdfPage(const std::filesystem::path& pdf, int pixelsPerInch) {
    // For "/out/report.pdf" the prefix is "/out/report_page"; with -singlefile pdftoppm writes
    // "/out/report_page.png" with no page-number suffix, which is the name rebuilt below.
    const std::filesystem::path prefix = pdf.parent_path() / (pdf.stem().string() + "_page");
    const platform::ProgramStart start = platform::StartChildProgram(
        "pdftoppm",
        {"-r", std::to_string(pixelsPerInch), "-aa", "no", "-aaVector", "no", "-png", "-singlefile", "-f", "1", pdf.string(),
         prefix.string()},
        platform::WindowState::kHidden);
    if (!start.Started()) {
        ADD_FAILURE() << "pdftoppm could not be started (" << start.errorDescription
                      << "): install poppler-utils (scripts/install-deps.sh)";
        return {};
    }
    const platform::ChildStatus status = platform::WaitForChild(start.processId, 120.0);
    if (!status.Succeeded()) {
        ADD_FAILURE() << "pdftoppm " << pdf << ": " << platform::DescribeChildStatus(status);
        return {};
    }
    const std::filesystem::path png = prefix.string() + ".png";
    QImage page(QString::fromStdString(png.string()));
    if (page.isNull()) ADD_FAILURE() << "pdftoppm left no readable page in " << png;
    // Converting to one fixed format lets tests compare pixels without caring which format the PNG
    // decoded to.
    return page.convertToFormat(QImage::Format_RGB32);
}

}  // namespace test_support
