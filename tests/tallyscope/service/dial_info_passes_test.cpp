// The dial read computes a chart's statistics once, with the dial's limit
// options, where it used to compute them twice (the read's pass, then the
// dial's). Every output of the dial, every message and the working chart it
// leaves must be the same, bit for bit, as the two passes gave: compared here
// over every chart file of the tests and the examples and over made charts,
// on both graphs, with each set of dial options.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <sstream>
#include <vector>

#include "platform/stores/settings.h"
#include "platform/stores/store_read_scope.h"
#include "reader_test_fixture.h"
#include "support/source_tree.h"
#include "tallyscope/chartdata/kelvane_settings.h"
#include "tallyscope/service/dial_info_steps.h"
#include "tallyscope/service/fresh_read.h"

namespace tallyscope::dial_tests {
namespace {

using platform::kFalse;
using platform::kTrue;

std::uint32_t Bits(platform::Single v) { return std::bit_cast<std::uint32_t>(v); }
std::uint64_t Bits(platform::Double v) { return std::bit_cast<std::uint64_t>(v); }

template <typename T>
std::string Cells(const std::vector<std::optional<T>>& column) {
    std::ostringstream text;
    for (const auto& cell : column) {
        if (cell) {
            text << Bits(*cell) << ' ';
        } else {
            text << "E ";
        }
    }
    return text.str();
}

// Every output of a dial, floats by their bits.
std::string Outputs(const DialInfo& d) {
    std::ostringstream text;
    text << d.intChartCType << '|' << d.strDescriptiveDialText << '|' << Bits(d.sngUCL) << '|'
         << d.strUCLText << '|' << d.blnUCLToBeChecked << '|' << Bits(d.sngLCL) << '|'
         << d.strLCLText << '|' << d.blnLCLToBeChecked << '|' << Bits(d.sngValueIndicator) << '|'
         << d.strVText << '|' << d.blnReversed << '|' << d.blnManualLimits << '|';
    for (platform::Long k = 1; k <= 12; ++k) text << d.intIndicatorSymbols(k) << ',';
    text << '|' << d.blnChartValuesSet << '|' << d.intDecimalPlaces << '|'
         << d.intLeftDownRightUpGoodBad << '|';
    for (const std::string& target : d.vTargets) text << target << ';';
    text << '|' << d.blnKVFileHasAttachment << '|' << d.strLabelForValue << '|' << d.blnError
         << '|' << d.intLoadEOFState << '|' << d.strRuvedIvevoDignificance << '|'
         << d.lngErrorNumber << '|' << d.strErrorDescription << '|';
    if (!d.vReadDataAndLabels) return text.str() + "Empty";
    const ReadDataAndLabels& v = *d.vReadDataAndLabels;
    for (const platform::Double x : v.Data) text << Bits(x) << ' ';
    for (const auto flag : v.DataIn) text << flag << ' ';
    for (const auto& label : v.Labels) text << label << ';';
    for (const auto symbol : v.Symbols) text << symbol << ' ';
    for (const auto& label : v.FullDateLabels) text << label << ';';
    text << Cells(v.UCL) << '/' << Cells(v.Centre) << '/' << Cells(v.LCL);
    return text.str();
}

struct Observed {
    std::string outputs;
    std::vector<std::string> messages;
    WorkingChart chart;
};

class DialPassesTest : public ReaderTest {
  protected:
    // One dial read the way GetDialInfoForKVFile runs it, with a reader made
    // for it alone.
    Observed Read(const DialInfoRequest& request, LimitPasses passes) {
        Messages().Clear();
        // Notices shown once are shown again, so both reads may show them.
        for (const SettingKey& told :
             {kelvane_setting::kToldAboutNewTrend, kelvane_setting::kToldAboutRoundingWhenDecPl0,
              kelvane_setting::kToldAboutWavypuChart}) {
            SaveKelvaneSetting(told, "0");
        }
        const clsReadKVFiles reader;
        DialInfo info;
        {
            const platform::StoreReadScope scope;
            if (const auto failure = RunGuarded([&] { ReadDialInfo(request, info, passes); })) {
                RunGuarded([&] { SetStartingValues(request, info); });
                info.blnError = kTrue;
                info.lngErrorNumber = failure->number;
                info.strErrorDescription = failure->description;
            }
        }
        Observed seen{Outputs(info), {}, Chart()};
        for (const auto& box : Messages().Messages()) seen.messages.push_back(box.prompt);
        return seen;
    }

    void ExpectSameDials(const std::string& path) {
        for (const DialInfoRequest& request : Requests(path)) {
            SCOPED_TRACE(path + " graph " + std::to_string(request.GType) + " options " +
                         std::to_string(request.blnForceToKeepUCLAtFixedMaximumIfAppropriate) +
                         std::to_string(request.blnForceToKeepLCLAtFixedMinimumIfAppropriate) +
                         std::to_string(request.blnCentreLineIncludedAsTarget));
            const Observed before = Read(request, LimitPasses::kReadAndDial);
            const Observed after = Read(request, LimitPasses::kOne);
            EXPECT_EQ(after.outputs, before.outputs);
            EXPECT_EQ(after.messages, before.messages);
            EXPECT_TRUE(after.chart == before.chart);
            ++compared_;
        }
    }

    static std::vector<DialInfoRequest> Requests(const std::string& path) {
        std::vector<DialInfoRequest> requests;
        for (platform::Integer graph = 0; graph <= 1; ++graph) {
            for (int options = 0; options < 4; ++options) {
                DialInfoRequest r;
                r.strFileName = path;
                r.GType = graph;
                r.intNumberOfSymbols = options % 2 == 0 ? 8 : 12;
                r.blnForceToKeepUCLAtFixedMaximumIfAppropriate = options & 1 ? kTrue : kFalse;
                r.blnForceToKeepLCLAtFixedMinimumIfAppropriate = options & 2 ? kTrue : kFalse;
                r.blnCentreLineIncludedAsTarget = options == 3 ? kTrue : kFalse;
                r.blnSymbolsMustBeConsecutiveAboveOrBelow = options == 2 ? kTrue : kFalse;
                requests.push_back(r);
            }
        }
        return requests;
    }

    void ExpectSameDialsInFolder(const std::filesystem::path& folder) {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().extension() == ".kvf") ExpectSameDials(entry.path().string());
        }
    }

    int compared_ = 0;
};

TEST_F(DialPassesTest, ChartFilesOfTheTestsAndExamplesGiveTheSameDials) {
    const std::filesystem::path source = test_support::SourceTree();
    for (const char* folder : {"tests/data/charts", "tests/data/external", "examples",
                               "tests/fuzz/seeds/chart_reader"}) {
        ExpectSameDialsInFolder(source / folder);
    }
    EXPECT_GT(compared_, 200);
}

TEST_F(DialPassesTest, TheRunRuleSettingOffGivesTheSameSymbols) {
    platform::SaveSetting("VeruDIVA", "Defaults", "SingleEmptyTrianglesNotSignificant", "0");
    ExpectSameDialsInFolder(test_support::SourceTree() / "tests/data/charts");
}

// Charts made to meet what the options change: limits held at 0, splits
// carrying limits, tolerances, reference lines, a last point without value,
// charts without enough points for limits, a chart type without dials.
TEST_F(DialPassesTest, MadeChartsGiveTheSameDials) {
    std::vector<ChartSpec> specs(10);
    for (int k = 0; k < 40; ++k) specs[0].values.push_back(k % 3 == 0 ? 0.0 : (k % 5) * 0.5);
    specs[0].chartType = -2;  // counts near 0: the lower limit held at 0
    for (int k = 0; k < 60; ++k) specs[1].values.push_back(20 + (k * 37 % 17) / 10.0 + k / 20);
    specs[1].splitStarts = {20, 40};
    specs[1].tolerances = {{true, true, 23, 19, 255, 65280, -1}};
    specs[1].referenceLines = {{0, "Target", {{true, 21, 21, 255, -1}}},
                               {1, "Slope", {{true, 1, 2, 128, -1}}}};
    specs[2] = specs[1];
    specs[2].targetWithin = true;
    specs[2].scaleReversed = true;
    specs[2].values.back() = std::nullopt;
    specs[3].values = {5, 6};  // two points: limits of one split
    specs[4].values = {5};     // one point: no limits
    specs[5].chartType = -6;   // a chart type the dial does not know
    specs[5].values = {1, 2, 3, 4};
    specs[6].chartType = 5;  // np chart: limits held at 0 and at the sample size
    for (int k = 0; k < 30; ++k) specs[6].values.push_back(k % 4 == 0 ? 5 : k % 2);
    specs[7].chartType = -7;  // CuSum
    for (int k = 0; k < 30; ++k) specs[7].values.push_back(k % 7 - 3);
    // Gaps: the moving-range graph may have no plotted point at all.
    specs[8].values = {5, std::nullopt, 6, std::nullopt};
    specs[9].chartType = -2;
    specs[9].values = {std::nullopt, 0, std::nullopt, 0, std::nullopt};
    for (std::size_t k = 0; k < specs.size(); ++k) {
        ExpectSameDials(WriteChart("made" + std::to_string(k) + ".kvf", specs[k]));
    }
}

}  // namespace
}  // namespace tallyscope::dial_tests
