// Peak memory and time of the report export's web page readers on pages
// with one huge line, as a damaged or hostile page may have: the line is an
// area tag (or a picture tag) one of whose values fills it, or a tag that
// never ends; the huge area or picture may be followed by many ordinary
// ones, which the result must take in without copying what it already holds.
// Each case reads its page once in a child process of its own,
// which resets its resident-memory high-water mark just before the read;
// the counters are the growth of that mark (peak_MB), the page's size
// (page_MB), the growth per byte of the page (per_page_byte) and the bytes
// the reader returned (result_MB). The time is the read's alone.
//
// Aims: the page is held at most once, plus what the reader returns: a peak
// of at most twice the page's size plus a small constant, and time that
// grows in step with the page. Measured figures: docs/report-export.md.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QImage>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "dashboard/web/report/web_page_reader.h"

namespace {

namespace fs = std::filesystem;

constexpr double kMegabyte = 1024.0 * 1024.0;

enum class Shape {
    kAltText,             // an area whose alt text fills the line (the result holds it)
    kLink,                // an area whose link, a path of many steps, fills the line
    kUnendingTag,         // an area tag that never ends: the page is damaged
    kPictureSource,       // a picture whose file name fills the line
    kAltTextFirst,        // an area whose plain alt text (nothing to decode, the result
                          // takes it whole) fills the line, then many ordinary areas
    kPictureSourceFirst,  // the picture, then many ordinary pictures
};

// How many ordinary areas or pictures follow the huge one.
constexpr std::size_t kFollowers = 300;

bool ReadsPictures(Shape shape) {
    return shape == Shape::kPictureSource || shape == Shape::kPictureSourceFirst;
}

fs::path Folder() { return fs::temp_directory_path() / "web_page_reader_bench"; }

// `size` bytes of `piece` over and over.
void WriteRepeated(std::ofstream& out, std::string_view piece, std::size_t size) {
    for (std::size_t written = 0; written < size; written += piece.size()) {
        out << piece.substr(0, std::min(piece.size(), size - written));
    }
}

// The long line of each shape: its opening, the piece repeated to fill it
// and its close.
struct LongLine {
    std::string_view opening;
    std::string_view piece;
    std::string_view close;
};

LongLine LongLineOf(Shape shape) {
    switch (shape) {
        case Shape::kAltText:
            return {
                "<area shape ='rect' coords ='10,20,110,70' href =\"Sites_dsh.htm\" target "
                "='_self' alt='",
                "Scrap &amp; rework of line 4 ", "' />\r\n"};
        case Shape::kAltTextFirst:
            return {
                "<area shape ='rect' coords ='10,20,110,70' href =\"Sites_dsh.htm\" target "
                "='_self' alt='",
                "Scrap and rework of line 4 ", "' />\r\n"};
        case Shape::kLink:
            return {"<area shape ='rect' coords ='10,20,110,70' href =\"", "plant%201/../line/./",
                    "Sites_dsh.htm\" target ='_self' alt='Sites' />\r\n"};
        case Shape::kUnendingTag:
            return {"<area shape ='rect' coords ='10,20,110,70' ", "href = 'x' alt = ", "\r\n"};
        case Shape::kPictureSource:
        case Shape::kPictureSourceFirst:
            return {"   <IMG alt='' src=\"", "Dash board ",
                    "cat0.jpg\"  usemap ='#imagemapcat0' >\r\n"};
    }
    return {};
}

void WriteLongLine(std::ofstream& out, Shape shape, std::size_t size) {
    const LongLine line = LongLineOf(shape);
    out << line.opening;
    WriteRepeated(out, line.piece, size);
    out << line.close;
}

// One of the ordinary areas or pictures that follow the long line; nothing
// for the shapes of one huge line alone.
std::string_view FollowerOf(Shape shape) {
    switch (shape) {
        case Shape::kAltTextFirst:
            return "<area shape ='rect' coords ='10,20,110,70' href =\"Sites_dsh.htm\" target "
                   "='_self' alt='Sites' />\r\n";
        case Shape::kPictureSourceFirst:
            return "   <IMG alt='' src=\"Dash%20board%20cat1.jpg\"  usemap ='#imagemapcat1' >\r\n"
                   "<a name='cat1' id='cat1'></a>\r\n";
        default:
            return {};
    }
}

void WriteFollowers(std::ofstream& out, Shape shape) {
    const std::string_view follower = FollowerOf(shape);
    if (!follower.empty()) WriteRepeated(out, follower, kFollowers * follower.size());
}

// The page and, beside it, the 200 x 100 picture it belongs to.
std::string WritePage(Shape shape, std::size_t size) {
    fs::create_directories(Folder());
    const fs::path jpeg = Folder() / "Dash_dsh.jpg";
    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(Qt::white);
    picture.save(QString::fromStdString(jpeg.string()), "JPEG");
    std::ofstream page(Folder() / "Dash_dsh.htm", std::ios::binary | std::ios::trunc);
    page << "<html>\r\n<body>\r\n";
    if (!ReadsPictures(shape)) page << "<map id ='imagemap' name='imagemap'>\r\n";
    WriteLongLine(page, shape, size);
    // The line after a picture is read as its anchor's, whatever it holds.
    page << "<p></p>\r\n";
    WriteFollowers(page, shape);
    page << "</map>\r\n</body>\r\n</html>\r\n";
    return jpeg.string();
}

// Every page but the damaged one gives its area or picture back.
bool GivesAResult(Shape shape) { return shape != Shape::kUnendingTag; }

std::string Read(Shape shape, const std::string& jpeg) {
    using namespace dashboard::web::report;
    if (!ReadsPictures(shape)) return ReadDialsInfoFromHTMLFile(jpeg);
    return ReadDashboardJpegsFromHTMLFile(jpeg.substr(0, jpeg.size() - 3) + "htm", false);
}

// The process's resident-memory high-water mark in bytes (VmHWM).
long HighWaterMark() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word) {
        if (word == "VmHWM:") {
            long kilobytes = 0;
            status >> kilobytes;
            return kilobytes * 1024;
        }
    }
    return -1;
}

struct Measured {
    double seconds = 0;
    long peakGrowth = 0;  // bytes
    long resultSize = 0;  // bytes
};

// In the child: the mark reset to what is resident now, then the read.
Measured MeasureRead(Shape shape, const std::string& jpeg) {
    Measured measured;
    std::ofstream("/proc/self/clear_refs") << "5";
    const long before = HighWaterMark();
    const auto start = std::chrono::steady_clock::now();
    const std::string result = Read(shape, jpeg);
    measured.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    measured.peakGrowth = HighWaterMark() - before;
    measured.resultSize = static_cast<long>(result.size());
    return measured;
}

// The read in a child process, its figures sent back through a pipe; false
// when the child failed.
bool MeasureInChild(Shape shape, const std::string& jpeg, Measured& measured) {
    int channel[2];
    if (pipe(channel) != 0) return false;
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        const Measured m = MeasureRead(shape, jpeg);
        const bool sent = write(channel[1], &m, sizeof m) == static_cast<ssize_t>(sizeof m);
        _exit(sent ? 0 : 1);
    }
    close(channel[1]);
    const bool received = child > 0 && read(channel[0], &measured, sizeof measured) ==
                                           static_cast<ssize_t>(sizeof measured);
    close(channel[0]);
    int status = 0;
    const bool ended = child > 0 && waitpid(child, &status, 0) == child;
    return received && ended && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_ReadPageWithOneHugeLine(benchmark::State& state, Shape shape) {
    const auto size = static_cast<std::size_t>(state.range(0)) * 1024 * 1024;
    const std::string jpeg = WritePage(shape, size);
    const double pageSize = static_cast<double>(fs::file_size(Folder() / "Dash_dsh.htm"));
    for (auto _ : state) {
        Measured measured;
        if (!MeasureInChild(shape, jpeg, measured) ||
            GivesAResult(shape) != (measured.resultSize > 0)) {
            state.SkipWithError("the read failed, or its result is not what the page holds");
            break;
        }
        state.SetIterationTime(measured.seconds);
        state.counters["peak_MB"] = static_cast<double>(measured.peakGrowth) / kMegabyte;
        state.counters["page_MB"] = pageSize / kMegabyte;
        state.counters["per_page_byte"] = static_cast<double>(measured.peakGrowth) / pageSize;
        state.counters["result_MB"] = static_cast<double>(measured.resultSize) / kMegabyte;
    }
    fs::remove_all(Folder());
}

const bool kRegistered = [] {
    const struct {
        const char* name;
        Shape shape;
    } cases[] = {
        {"AltText", Shape::kAltText},
        {"Link", Shape::kLink},
        {"UnendingTag", Shape::kUnendingTag},
        {"PictureSource", Shape::kPictureSource},
        {"AltTextFirst", Shape::kAltTextFirst},
        {"PictureSourceFirst", Shape::kPictureSourceFirst},
    };
    for (const auto& c : cases) {
        benchmark::RegisterBenchmark((std::string("BM_ReadPageWithOneHugeLine/") + c.name).c_str(),
                                     BM_ReadPageWithOneHugeLine, c.shape)
            ->Arg(1)
            ->Arg(20)
            ->Arg(100)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
