#pragma once
// What the chart file reader's suites share: the corpus of chart files under
// tests/data/charts, a fixture that reads a file the way the reader's callers
// do (error cleared, record 0 freed, working chart reset), and small builders
// of chart file text.
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "chart_test_fixture.h"
#include "tallyscope/chartdata/chart_file_reader.h"
#include "tallyscope/chartdata/chart_reset.h"
#include "tallyscope/spc/subgroup_constants.h"
#include "support/source_tree.h"

namespace tallyscope::chart_tests {

inline std::filesystem::path ChartDataFolder() {
    return test_support::SourceTree() / "tests" / "data" / "charts";
}

inline std::string ChartDataFile(std::string_view name) {
    return (ChartDataFolder() / name).string();
}

inline std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Lines joined with CR LF, the last one ended too.
inline std::string Lines(std::initializer_list<std::string_view> lines) {
    std::string text;
    for (std::string_view line : lines) text.append(line).append("\r\n");
    return text;
}

inline std::string Header(std::string_view version) {
    return "\"Kelvane program, save version " + std::string(version) + "\"\r\n";
}

// A version 1.08 individuals chart of three points (12 counted, 14 and 13
// present but not counted, so the reader computes no limits that would
// change what it read) with one split, followed by the given sections.
inline std::string SmallChart108(std::string_view keywordLine, std::string_view sections = {}) {
    return Header("1.08") + std::string(keywordLine) + "\r\n" +
           Lines({"-1,0,20,0,0", "2,0", "0", "12,-1", "14,1", "13,1", "a", "b", "c", "Title",
                  "Axis", "Sample", "1", "3,0"}) +
           std::string(sections);
}

// A version 1.08 individuals chart of n points (the first counted), its
// splits (one by default), then the sections.
inline std::string ChartOfPoints(int n, const std::string& keywordLine, const std::string& sections,
                                 const std::string& splits = {}) {
    std::string text = Header("1.08") + keywordLine + "\r\n" + "-1,0,20,0,0\r\n" +
                       std::to_string(n - 1) + ",0\r\n0\r\n";
    for (int k = 0; k < n; ++k) text += k == 0 ? "1,-1\r\n" : "1,1\r\n";
    for (int k = 0; k < n; ++k) text += "p\r\n";
    text += Lines({"T", "V", "H"});
    text += splits.empty() ? "1\r\n" + std::to_string(n) + ",0\r\n" : splits;
    return text + sections;
}

class ChartFileTest : public ChartTest {
  protected:
    void SetUp() override {
        ChartTest::SetUp();
        InitialiseSubgroupConstants();
        ResetWorkingChart();
    }

    // Reads as the reader's callers do; the load state, or -99 when the read
    // left it unset.
    Integer ReadFile(const std::string& path) {
        Prepare();
        Integer state = -99;
        ReadChartFile(path, state);
        return state;
    }
    Integer ReadCorpus(std::string_view name) { return ReadFile(ChartDataFile(name)); }
    Integer ReadText(const std::string& bytes, const std::string& name = "/charts/test.kvf") {
        Prepare();
        Integer state = -99;
        ReadChartFileBytes(name, bytes, state);
        return state;
    }

    WorkingChart& C() { return Chart(); }

    std::vector<std::string> MessageTexts() {
        std::vector<std::string> texts;
        for (const auto& message : Messages().Messages()) texts.push_back(message.prompt);
        return texts;
    }

  private:
    void Prepare() {
        Chart().lngChartError = 0;
        ChartRecord(0).TNVal = 0;
        ResetWorkingChart();
    }
};

}  // namespace tallyscope::chart_tests
