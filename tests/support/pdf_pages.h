#pragma once
// Counting the pages of a PDF file the printers wrote, and looking at them as
// pixels.
#include <QImage>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace test_support {

// Page objects: "/Type /Page" but not "/Type /Pages".
inline int PdfPageCount(const std::string& pdf) {
    const std::string key = "/Type /Page";
    int count = 0;
    for (auto at = pdf.find(key); at != std::string::npos; at = pdf.find(key, at + 1)) {
        if (at + key.size() >= pdf.size() || pdf[at + key.size()] != 's') ++count;
    }
    return count;
}

inline int PdfFilePageCount(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return PdfPageCount(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
}

// The first page of the PDF file at `pixelsPerInch`, as poppler's pdftoppm
// (package poppler-utils, installed by scripts/install-deps.sh) renders it
// without smoothing, so that lines and letters have crisp edges.
// A missing pdftoppm, or one that fails, fails the test with the reason and
// gives a null image.
QImage RenderPdfPage(const std::filesystem::path& pdf, int pixelsPerInch);

}  // namespace test_support
