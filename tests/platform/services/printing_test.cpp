// The printer list and the printer surface, through the "PDF" printer and
// stand-in PDF printers: the documents are read back as PDF files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/printing/print_document.h"
#include "platform/printing/printers.h"
#include "platform/runtime/errors.h"
#include "platform/stores/settings.h"
#include "platform/stores/user_folders.h"
#include "support/isolated_environment.h"
#include "support/pdf_pages.h"
#include "support/runtime_errors.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using test_support::ErrorOf;

// Paper sizes in PDF points (1/72 inch): A4 is 210 x 297 mm, Letter 8.5 x 11 in.
constexpr double kA4WidthPoints = 210 / 25.4 * 72;   // 595.3
constexpr double kA4HeightPoints = 297 / 25.4 * 72;  // 841.9
constexpr double kLetterWidthPoints = 8.5 * 72;      // 612
constexpr double kLetterHeightPoints = 11 * 72;      // 792

// Page size in points, taken as x1 - x0 and y1 - y0 of a media box.
struct MediaBox {
    double width = 0;
    double height = 0;
};

// Reads the whole file as raw bytes; a file that cannot be opened gives an empty string.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The "/MediaBox [x0 y0 x1 y1]" entries of the page dictionaries, in order.
std::vector<MediaBox> MediaBoxes(const std::string& pdf) {
    std::vector<MediaBox> boxes;
    const std::string key = "/MediaBox [";
    // Finds every occurrence of the key, searching again one byte past the last match, and reads
    // four numbers from at most 80 bytes after it; a number that fails to parse is left at 0.
    for (auto at = pdf.find(key); at != std::string::npos; at = pdf.find(key, at + 1)) {
        std::istringstream numbers(pdf.substr(at + key.size(), 80));
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        numbers >> x0 >> y0 >> x1 >> y1;
        boxes.push_back(MediaBox{x1 - x0, y1 - y0});
    }
    return boxes;
}

using test_support::PdfPageCount;

std::vector<std::string> Names(const std::vector<PrinterInfo>& printers) {
    std::vector<std::string> names;
    for (const PrinterInfo& printer : printers) names.push_back(printer.name);
    return names;
}

// Every entry of the folder, files and folders alike, in the order the directory iterator gives.
std::vector<fs::path> FilesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path());
    return files;
}

// A printer setup with only its name and default flag set; every other field keeps the setup's own
// default.
PdfPrinterSetup StandIn(std::string name, bool isDefault = false) {
    PdfPrinterSetup setup;
    setup.name = std::move(name);
    setup.isDefault = isDefault;
    return setup;
}

// Any drawing opens the document and its first page when none is open, which the tests below rely
// on.
void DrawBox(PrinterSurface& printer) {
    printer.Line(100, 100, 1200, 900, 0x0000FF, LineShape::kFilledBox);
}

// Every test starts with the PDF paper set to A4 and ends by removing any installed provider, so
// the built-in PDF printer is alone again.
class Printing : public test_support::IsolatedTest {
  protected:
    void SetUp() override {
        IsolatedTest::SetUp();
        // Fixing A4 here keeps results from depending on the locale's paper, which PdfPaper falls
        // back to when nothing is stored.
        SetPdfPaper(PaperSize::kA4);
    }
    void TearDown() override {
        InstallPrinterProvider(nullptr);
        IsolatedTest::TearDown();
    }

    // Where the PDF printer writes when no setting names another file.
    fs::path OutputFile() const { return DocumentsFolderPath() / "Dashboard.pdf"; }
    std::string Output() const { return ReadBytes(OutputFile()); }
};

// --- The list ---------------------------------------------------------------------

TEST_F(Printing, WithoutAProviderOnlyPdfIsThereAndIsTheDefault) {
    const std::vector<PrinterInfo> printers = Printers();
    ASSERT_EQ(printers.size(), 1u);
    EXPECT_EQ(printers[0], (PrinterInfo{"PDF", true, true}));
    EXPECT_EQ(DefaultPrinterName(), "PDF");
}

TEST_F(Printing, SystemPrintersFollowPdfAndTheSystemDefaultWins) {
    // " pdf " stays the built-in printer's name.
    InstallPrinterProvider(std::make_shared<PdfPrinterProvider>(std::vector<PdfPrinterSetup>{
        StandIn("Office Laser", true), StandIn(" pdf ", true), StandIn("Plotter")}));

    const std::vector<PrinterInfo> printers = Printers();
    // PDF comes first, then the system printers in the provider's order with " pdf " left out; the
    // system default then takes the default mark from PDF, so exactly one entry carries it.
    EXPECT_EQ(Names(printers), (std::vector<std::string>{"PDF", "Office Laser", "Plotter"}));
    EXPECT_EQ(DefaultPrinterName(), "Office Laser");
    EXPECT_EQ(std::count_if(printers.begin(), printers.end(),
                            [](const PrinterInfo& p) { return p.isDefault; }),
              1);
}

TEST_F(Printing, PdfIsTheDefaultWhenTheSystemNamesNone) {
    InstallPrinterProvider(
        std::make_shared<PdfPrinterProvider>(std::vector<PdfPrinterSetup>{StandIn("Plotter")}));
    // With no system default, PDF keeps the default mark.
    EXPECT_EQ(DefaultPrinterName(), "PDF");
    EXPECT_EQ(Names(Printers()), (std::vector<std::string>{"PDF", "Plotter"}));
}

TEST_F(Printing, AnUnlistedNameIsAPrinterError) {
    // An unknown name raises the printer error as soon as the surface is constructed.
    EXPECT_EQ(ErrorOf([] { PrinterSurface printer("Nowhere"); }), error_number::kPrinterError);
    // Names are taken exactly as listed.
    EXPECT_EQ(ErrorOf([] { PrinterSurface printer("pdf"); }), error_number::kPrinterError);
}

TEST_F(Printing, PdfFileComesFromTheSettingElseTheDocumentsFolder) {
    // SetPdfOutputFile stores the path under Vedivurev/Printing/PdfFile, and the next document
    // goes there instead of the documents folder.
    EXPECT_EQ(PdfOutputFile(), DocumentsFolderPath().string() + "/Dashboard.pdf");
    const std::string elsewhere = (RootFolder() / "out.pdf").string();
    SetPdfOutputFile(elsewhere);
    EXPECT_EQ(GetSetting("Vedivurev", "Printing", "PdfFile"), elsewhere);
    EXPECT_EQ(PdfOutputFile(), elsewhere);

    PrinterSurface printer("PDF");
    DrawBox(printer);
    printer.EndDoc();
    EXPECT_EQ(ReadBytes(elsewhere).substr(0, 4), "%PDF");
    // The default file is not written as well.
    EXPECT_FALSE(fs::exists(OutputFile()));
}

TEST_F(Printing, PaperComesFromTheSetting) {
    // "letter" and "A4" are the texts shown to be accepted; "B5" gives the same paper as no
    // setting at all.
    SaveSetting("Vedivurev", "Printing", "PdfPaper", "letter");
    EXPECT_EQ(PdfPaper(), PaperSize::kLetter);
    SaveSetting("Vedivurev", "Printing", "PdfPaper", "A4");
    EXPECT_EQ(PdfPaper(), PaperSize::kA4);
    // Anything else is the locale's paper, as when nothing is stored.
    DeleteSetting("Vedivurev", "Printing", "PdfPaper");
    const PaperSize localePaper = PdfPaper();
    SaveSetting("Vedivurev", "Printing", "PdfPaper", "B5");
    EXPECT_EQ(PdfPaper(), localePaper);
}

// --- Page geometry and the written pages ---------------------------------------------

TEST_F(Printing, PageGeometryAndMediaBoxFollowPaperAndOrientation) {
    struct Case {
        PaperSize paper;
        PageOrientation orientation;
        double widthPoints;
        double heightPoints;
    };
    // Each case sets the paper before the surface opens, then turns it; landscape swaps the
    // paper's width and height in points.
    for (const Case c : {
             Case{PaperSize::kA4, PageOrientation::kPortrait, kA4WidthPoints, kA4HeightPoints},
             Case{PaperSize::kA4, PageOrientation::kLandscape, kA4HeightPoints, kA4WidthPoints},
             Case{PaperSize::kLetter, PageOrientation::kPortrait, kLetterWidthPoints,
                  kLetterHeightPoints},
             Case{PaperSize::kLetter, PageOrientation::kLandscape, kLetterHeightPoints,
                  kLetterWidthPoints},
         }) {
        SCOPED_TRACE(testing::Message() << "paper " << static_cast<int>(c.paper) << " orientation "
                                        << static_cast<int>(c.orientation));
        SetPdfPaper(c.paper);
        PrinterSurface printer("PDF");
        printer.SetOrientation(c.orientation);

        // At 600 pixels per inch a point is 600/72 pixels; no unprintable strips.
        const PageGeometry page = printer.Geometry();
        EXPECT_EQ(page.pixelsPerInchX, 600);
        EXPECT_EQ(page.pixelsPerInchY, 600);
        // A4 portrait is 595.3 points x 600 / 72, about 4961 pixels; 3 pixels of slack allow for
        // rounding.
        EXPECT_NEAR(page.pageWidth, c.widthPoints * 600 / 72, 3);
        EXPECT_NEAR(page.pageHeight, c.heightPoints * 600 / 72, 3);
        EXPECT_EQ(page.printableWidth, page.pageWidth);
        EXPECT_EQ(page.printableHeight, page.pageHeight);
        EXPECT_EQ(page.offsetLeft, 0);
        EXPECT_EQ(page.offsetTop, 0);
        EXPECT_EQ(page.UnprintableRight(), 0);
        EXPECT_EQ(page.UnprintableBottom(), 0);
        // A twip is 1/20 point, so the width in twips is the width in points times 20: about 11906
        // for A4 portrait.
        EXPECT_NEAR(page.TwipsX(page.pageWidth), c.widthPoints * 20, 30);
        EXPECT_NEAR(page.TwipsY(page.pageHeight), c.heightPoints * 20, 30);

        EXPECT_EQ(printer.PixelWidth(), page.printableWidth);
        EXPECT_EQ(printer.PixelHeight(), page.printableHeight);
        EXPECT_EQ(printer.PixelsPerInchX(), 600);
        // 1440 twips per inch over 600 pixels per inch gives 2.4 twips per pixel.
        EXPECT_FLOAT_EQ(printer.TwipsPerPixelX(), 2.4f);
        EXPECT_FLOAT_EQ(printer.TwipsPerPixelY(), 2.4f);

        DrawBox(printer);
        printer.EndDoc();
        const std::string pdf = Output();
        EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
        EXPECT_EQ(PdfPageCount(pdf), 1);
        // The written PDF has one page whose media box matches the paper in points, turned for
        // landscape.
        const std::vector<MediaBox> boxes = MediaBoxes(pdf);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_NEAR(boxes[0].width, c.widthPoints, 1);
        EXPECT_NEAR(boxes[0].height, c.heightPoints, 1);
    }
}

TEST_F(Printing, UnprintableStripsTurnWithThePaper) {
    PdfPrinterSetup laser = StandIn("Office Laser");
    laser.outputFile = (RootFolder() / "laser.pdf").string();
    laser.dotsPerInch = 300;
    // Strips in millimetres, in the order left, top, right, bottom, as the portrait checks below
    // read them.
    laser.unprintable = PageMargins{4.2, 3.0, 5.0, 6.0};
    InstallPrinterProvider(
        std::make_shared<PdfPrinterProvider>(std::vector<PdfPrinterSetup>{laser}));
    PrinterSurface printer("Office Laser");
    // The strips go to whole points (1/72 inch), then to pixels.
    const auto pixels = [](double millimetres) {
        // 4.2 mm is 11.9 points, rounded to 12, then 12 x 300 / 72 = 50 pixels.
        return std::round(millimetres / 25.4 * 72) * 300 / 72;
    };

    const PageGeometry portrait = printer.Geometry();
    EXPECT_NEAR(portrait.offsetLeft, pixels(4.2), 1);
    EXPECT_NEAR(portrait.offsetTop, pixels(3.0), 1);
    EXPECT_NEAR(portrait.UnprintableRight(), pixels(5.0), 1);
    EXPECT_NEAR(portrait.UnprintableBottom(), pixels(6.0), 1);
    // The printable width is A4's 210 mm less both side strips: 210 - 4.2 - 5.0 = 200.8 mm.
    EXPECT_NEAR(portrait.printableWidth, pixels(210 - 4.2 - 5.0), 2);
    EXPECT_EQ(printer.PixelWidth(), portrait.printableWidth);
    // 1440 twips per inch over 300 dpi gives 4.8 twips per pixel.
    EXPECT_FLOAT_EQ(printer.TwipsPerPixelX(), 4.8f);

    // The drawing runs up the paper: the bottom strip is on the left.
    printer.SetOrientation(PageOrientation::kLandscape);
    const PageGeometry landscape = printer.Geometry();
    EXPECT_EQ(landscape.pageWidth, portrait.pageHeight);
    EXPECT_EQ(landscape.pageHeight, portrait.pageWidth);
    // After the turn the left takes the bottom strip (6.0), the top the left (4.2), the right the
    // top (3.0) and the bottom the right (5.0).
    EXPECT_NEAR(landscape.offsetLeft, pixels(6.0), 1);
    EXPECT_NEAR(landscape.offsetTop, pixels(4.2), 1);
    EXPECT_NEAR(landscape.UnprintableRight(), pixels(3.0), 1);
    EXPECT_NEAR(landscape.UnprintableBottom(), pixels(5.0), 1);
    EXPECT_EQ(printer.PixelHeight(), landscape.printableHeight);

    DrawBox(printer);
    printer.EndDoc();
    const std::vector<MediaBox> boxes = MediaBoxes(ReadBytes(laser.outputFile));
    ASSERT_EQ(boxes.size(), 1u);
    // The page goes to the provider's own output file, not Dashboard.pdf, and its media box is
    // landscape: its width is A4's height.
    EXPECT_NEAR(boxes[0].width, kA4HeightPoints, 1);
}

TEST_F(Printing, NewPageAddsPagesAndCountsThem) {
    PrinterSurface printer("PDF");
    EXPECT_EQ(printer.Page(), 1);
    DrawBox(printer);
    // NewPage puts CurrentX back to 0, so the 500 set on page 1 does not reach page 2.
    printer.SetCurrentX(500);
    printer.NewPage();
    EXPECT_EQ(printer.Page(), 2);
    EXPECT_EQ(printer.CurrentX(), 0);
    DrawBox(printer);
    printer.NewPage();
    EXPECT_EQ(printer.Page(), 3);
    DrawBox(printer);
    printer.EndDoc();
    // EndDoc writes the file, closes the document and puts the page number back to 1.
    EXPECT_EQ(printer.Page(), 1);
    EXPECT_FALSE(printer.DocumentOpen());

    const std::string pdf = Output();
    EXPECT_EQ(PdfPageCount(pdf), 3);
    EXPECT_EQ(MediaBoxes(pdf).size(), 3u);
}

TEST_F(Printing, NewPageBeforeAnyDrawingLeavesTheFirstPageBlank) {
    PrinterSurface printer("PDF");
    // NewPage alone opens the document, so the first page is left blank and the drawing lands on
    // page 2.
    printer.NewPage();
    EXPECT_TRUE(printer.DocumentOpen());
    DrawBox(printer);
    printer.EndDoc();
    EXPECT_EQ(PdfPageCount(Output()), 2);
}

TEST_F(Printing, TurningThePageInADocumentTurnsTheNextPage) {
    PrinterSurface printer("PDF");
    DrawBox(printer);
    // The turn applies from the next page: the first media box keeps A4's portrait width and the
    // second has A4's height as its width.
    printer.SetOrientation(PageOrientation::kLandscape);
    printer.NewPage();
    DrawBox(printer);
    printer.EndDoc();

    const std::vector<MediaBox> boxes = MediaBoxes(Output());
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_NEAR(boxes[0].width, kA4WidthPoints, 1);
    EXPECT_NEAR(boxes[1].width, kA4HeightPoints, 1);
}

TEST_F(Printing, AnotherDocumentFollowsTheEndOfOne) {
    PrinterSurface printer("PDF");
    DrawBox(printer);
    printer.NewPage();
    // The NewPage before EndDoc leaves a blank second page, giving 2 pages.
    printer.EndDoc();
    ASSERT_EQ(PdfPageCount(Output()), 2);
    // The next drawing starts a new document that replaces the file with one page.
    DrawBox(printer);
    printer.EndDoc();
    EXPECT_EQ(PdfPageCount(Output()), 1);
}

// --- Nothing printed, abandoned documents ------------------------------------------

TEST_F(Printing, ChoosingTurningAndMeasuringPrintNothing) {
    // None of these calls draws, so no document opens, EndDoc and KillDoc have nothing to write,
    // and the documents folder stays empty.
    PrinterSurface printer("PDF");
    printer.SetOrientation(PageOrientation::kLandscape);
    printer.SetCopies(3);
    (void)printer.Geometry();
    (void)printer.TextWidth("Dial");
    printer.SetBackColor(0x00FF00);  // a page is not erased by its back colour
    EXPECT_FALSE(printer.DocumentOpen());
    printer.EndDoc();
    printer.KillDoc();
    EXPECT_TRUE(FilesIn(DocumentsFolderPath()).empty());
}

TEST_F(Printing, KillDocLeavesNoPartialFile) {
    PrinterSurface printer("PDF");
    DrawBox(printer);
    printer.NewPage();
    DrawBox(printer);
    ASSERT_TRUE(printer.DocumentOpen());
    // KillDoc drops both drawn pages without writing a file and puts the page number back to 1.
    printer.KillDoc();
    EXPECT_FALSE(printer.DocumentOpen());
    EXPECT_EQ(printer.Page(), 1);
    EXPECT_TRUE(FilesIn(DocumentsFolderPath()).empty());
}

TEST_F(Printing, KillDocKeepsThePreviousDocument) {
    {
        PrinterSurface printer("PDF");
        DrawBox(printer);
        printer.EndDoc();
    }
    // The one-page file written above must survive the killed document untouched, with no other
    // file beside it.
    const std::string previous = Output();
    ASSERT_EQ(PdfPageCount(previous), 1);

    PrinterSurface printer("PDF");
    DrawBox(printer);
    printer.NewPage();
    printer.KillDoc();
    EXPECT_EQ(Output(), previous);
    EXPECT_EQ(FilesIn(DocumentsFolderPath()), std::vector<fs::path>{OutputFile()});
}

// Destroying the surface with a document open abandons it as KillDoc does: no file is written.
TEST_F(Printing, APrinterGoneWithAnOpenDocumentAbandonsIt) {
    {
        PrinterSurface printer("PDF");
        DrawBox(printer);
    }
    EXPECT_TRUE(FilesIn(DocumentsFolderPath()).empty());
}

TEST_F(Printing, AFileThatCannotBeWrittenRaises75AndOpensNoDocument) {
    // The folder "missing" does not exist, so the first drawing, which opens the document, raises
    // 75 and leaves no document open.
    SetPdfOutputFile((RootFolder() / "missing" / "out.pdf").string());
    PrinterSurface printer("PDF");
    EXPECT_EQ(ErrorOf([&] { DrawBox(printer); }), error_number::kPathFileAccessError);
    EXPECT_FALSE(printer.DocumentOpen());

    // The next drawing tries again, with the setting as it then stands.
    SetPdfOutputFile(OutputFile().string());
    DrawBox(printer);
    printer.EndDoc();
    EXPECT_EQ(PdfPageCount(Output()), 1);
}

// StartDoc opens the document without adding a page; a second StartDoc changes nothing, and the
// drawing still goes on page 1.
TEST_F(Printing, StartDocBeginsTheDocumentOnceWithoutAPageOfItsOwn) {
    PrinterSurface printer("PDF");
    printer.StartDoc();
    EXPECT_TRUE(printer.DocumentOpen());
    printer.StartDoc();
    DrawBox(printer);
    EXPECT_EQ(printer.Page(), 1);
    printer.EndDoc();
    EXPECT_EQ(PdfPageCount(Output()), 1);
}

TEST_F(Printing, StartDocSaysAtOnceThatTheFileCannotBeWritten) {
    SetPdfOutputFile((RootFolder() / "missing" / "out.pdf").string());
    PrinterSurface printer("PDF");
    EXPECT_EQ(ErrorOf([&] { printer.StartDoc(); }), error_number::kPathFileAccessError);
    EXPECT_FALSE(printer.DocumentOpen());
    // The failed StartDoc does not create the missing folder either.
    EXPECT_FALSE(fs::exists(RootFolder() / "missing"));
}

TEST_F(Printing, CopiesAndOrientationRefuseOtherValues) {
    PrinterSurface printer("PDF");
    // 0 and 10000 are refused and leave Copies at its starting 1; orientation value 3 is refused
    // and leaves portrait.
    EXPECT_EQ(ErrorOf([&] { printer.SetCopies(0); }), error_number::kInvalidPropertyValue);
    EXPECT_EQ(ErrorOf([&] { printer.SetCopies(10000); }), error_number::kInvalidPropertyValue);
    EXPECT_EQ(printer.Copies(), 1);
    printer.SetCopies(2);
    EXPECT_EQ(printer.Copies(), 2);
    EXPECT_EQ(ErrorOf([&] { printer.SetOrientation(static_cast<PageOrientation>(3)); }),
              error_number::kInvalidPropertyValue);
    EXPECT_EQ(printer.Orientation(), PageOrientation::kPortrait);
}

// --- What is drawn reaches the file ----------------------------------------------------

TEST_F(Printing, DrawingMakesThePageLarger) {
    // Each call builds a document whose first page is blank; drawing a filled box and a circle on
    // the second page must make the file larger than leaving it empty.
    const auto documentSize = [&](bool drawOnSecondPage) {
        PrinterSurface printer("PDF");
        printer.NewPage();
        if (drawOnSecondPage) {
            printer.SetFillStyle(fill_style::kSolid);
            printer.SetFillColor(0x00FF00);
            printer.Line(200, 200, 3000, 2000, 0x0000FF, LineShape::kBox);
            printer.Circle(2000, 3000, 800);
        }
        printer.EndDoc();
        return Output().size();
    };
    const std::size_t empty = documentSize(false);
    EXPECT_GT(documentSize(true), empty);
}

TEST_F(Printing, TextComesOutWithItsFont) {
    // Empty text skips printing, so the PDF should hold no font descriptor; printing "Dial 7" at
    // size 24 must embed one.
    const auto print = [&](std::string_view text) {
        PrinterSurface printer("PDF");
        printer.NewPage();
        if (!text.empty()) {
            printer.Font().SetSize(24);
            printer.Print(text);
        }
        printer.EndDoc();
        return Output();
    };
    EXPECT_EQ(print("").find("/FontDescriptor"), std::string::npos);
    EXPECT_NE(print("Dial 7").find("/FontDescriptor"), std::string::npos);
}

}  // namespace
}  // namespace platform
