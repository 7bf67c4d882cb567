// Makes the help document from its text source at build time, through the
// platform's "PDF" printer, so the guide is printed the way the program
// prints everything else.
//
//     make_help_pdf <source.txt> <output.pdf>
//
// The source is plain text: "# " starts the title, "## " a heading, "- " a
// list item; an empty line ends a paragraph, and the lines of one paragraph
// are joined. The caller gives the program a settings folder of its own (the
// printer's output file is a setting).
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/drawing/font.h"
#include "platform/printing/print_document.h"
#include "platform/printing/printers.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/out_of_memory.h"

namespace {

using platform::Single;

constexpr Single kMargin = 1440;  // one inch, in twips

enum class BlockKind { kTitle, kHeading, kItem, kParagraph };

struct Block {
    BlockKind kind;
    std::string text;
};

std::vector<Block> ReadBlocks(std::ifstream& in) {
    std::vector<Block> blocks;
    std::string line;
    bool open = false;  // a paragraph that the next line continues
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) {
            open = false;
        } else if (line.rfind("## ", 0) == 0) {
            blocks.push_back({BlockKind::kHeading, line.substr(3)});
            open = false;
        } else if (line.rfind("# ", 0) == 0) {
            blocks.push_back({BlockKind::kTitle, line.substr(2)});
            open = false;
        } else if (line.rfind("- ", 0) == 0) {
            blocks.push_back({BlockKind::kItem, line.substr(2)});
            open = true;
        } else if (open) {
            blocks.back().text += " " + line;
        } else {
            blocks.push_back({BlockKind::kParagraph, line});
            open = true;
        }
    }
    return blocks;
}

class Writer {
  public:
    explicit Writer(platform::PrinterSurface& page) : page_(page) {
        page_.SetScaleMode(platform::scale_mode::kTwips);
        bottom_ = page_.ScaleHeight() - kMargin;
        page_.SetCurrentY(kMargin);
    }

    void Write(const Block& block) {
        SetFont(block.kind);
        const Single indent = block.kind == BlockKind::kItem ? 360 : 0;
        if (block.kind == BlockKind::kHeading) Space(200);
        const std::vector<std::string> lines = Wrap(block.text, Width() - indent);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const Single height = page_.TextHeight("Xg");
            if (page_.CurrentY() + height > bottom_) NextPage();
            if (block.kind == BlockKind::kItem && i == 0) {
                page_.SetCurrentX(kMargin + 120);
                page_.Print("-", platform::PrintEnd::kKeepLine);
            }
            page_.SetCurrentX(kMargin + indent);
            page_.Print(lines[i]);
        }
        Space(block.kind == BlockKind::kItem ? 40 : 160);
    }

  private:
    Single Width() { return page_.ScaleWidth() - 2 * kMargin; }

    void Space(Single twips) { page_.SetCurrentY(page_.CurrentY() + twips); }

    void NextPage() {
        page_.NewPage();
        page_.SetCurrentY(kMargin);
    }

    void SetFont(BlockKind kind) {
        platform::FontHandle& font = page_.Font();
        font.SetName("Arial");
        font.SetBold(kind == BlockKind::kTitle || kind == BlockKind::kHeading);
        font.SetSize(kind == BlockKind::kTitle ? 18 : kind == BlockKind::kHeading ? 13 : 11);
    }

    // Greedy breaking at blanks; a word wider than the line stands alone.
    std::vector<std::string> Wrap(const std::string& text, Single width) {
        std::vector<std::string> lines;
        std::string line;
        std::size_t start = 0;
        while (start <= text.size()) {
            std::size_t end = text.find(' ', start);
            if (end == std::string::npos) end = text.size();
            const std::string word = text.substr(start, end - start);
            const std::string longer = line.empty() ? word : line + " " + word;
            if (!line.empty() && page_.TextWidth(longer) > width) {
                lines.push_back(line);
                line = word;
            } else {
                line = longer;
            }
            start = end + 1;
        }
        lines.push_back(line);
        return lines;
    }

    platform::PrinterSurface& page_;
    Single bottom_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_help_pdf <source.txt> <output.pdf>\n");
        return 2;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "make_help_pdf: cannot read %s\n", argv[1]);
        return 1;
    }
    return platform::ReportingRuntimeErrors(
        [&] {
            platform::SetPdfOutputFile(argv[2]);
            platform::PrinterSurface page(platform::kPdfPrinterName);
            Writer writer(page);
            for (const Block& block : ReadBlocks(in)) writer.Write(block);
            page.EndDoc();
            return 0;
        },
        [](const platform::RuntimeError& error) {
            std::fprintf(stderr, "make_help_pdf: %s\n", error.what());
            return 1;
        });
}
