// The corpus of chart files: every save version, every chart type and every
// optional section, each file read whole with the values its item tables
// give.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "chart_file_test_support.h"
#include "platform/runtime/item_file.h"
#include "tallyscope/chartdata/chart_file_format.h"

namespace tallyscope::chart_tests {
namespace {

struct CorpusCase {
    const char* file;
    Integer type;  // CType after the read
    Integer lastObservation;
    Integer lastPoint;
    Integer loadState;
};

const CorpusCase kCorpus[] = {
    {"v103_individuals.kvf", chart_type::kIndividuals, 4, 4, 0},
    {"v105_count.kvf", chart_type::kCount, 6, 6, 0},
    {"v106t_proportion.kvf", chart_type::kProportion, 5, 5, 0},
    {"v107_subgroup.kvf", chart_type::kSubgroup, 11, 3, 0},
    {"v107_lineartrend_type.kvf", chart_type::kIndividuals, 3, 3, 0},
    {"v108_run.kvf", chart_type::kRun, 2, 2, 0},
    {"v108_individuals.kvf", chart_type::kIndividuals, 5, 5, 3},
    {"v108_count_capability.kvf", chart_type::kCount, 3, 3, 0},
    {"v108_np.kvf", 5, 4, 4, 0},
    {"v108_subgroup.kvf", chart_type::kSubgroup, 35, 2, 0},
    {"v108_rate.kvf", chart_type::kRate, 4, 4, 0},
    {"v108_lineartrend.kvf", chart_type::kIndividuals, 5, 5, 0},
    {"v108_cusum.kvf", chart_type::kCusum, 5, 5, 0},
    {"v108_pareto.kvf", chart_type::kRun, 3, 3, 0},
};

class CorpusTest : public ChartFileTest, public ::testing::WithParamInterface<CorpusCase> {};

TEST_P(CorpusTest, ReadsWholeWithItsCountsAndType) {
    const CorpusCase& expected = GetParam();
    const Integer state = ReadCorpus(expected.file);
    EXPECT_EQ(C().lngChartError, 0);
    EXPECT_EQ(state, expected.loadState);
    EXPECT_EQ(C().CType, expected.type);
    EXPECT_EQ(C().TNVal, expected.lastObservation);
    EXPECT_EQ(C().GVMax, expected.lastPoint);
    EXPECT_EQ(C().strKelvaneFileName, ChartDataFile(expected.file));
    EXPECT_EQ(C().blnKelvaneFileNameSetByUser, kTrue);
    EXPECT_EQ(C().blnDataChanged, kFalse);
}

INSTANTIATE_TEST_SUITE_P(Corpus, CorpusTest, ::testing::ValuesIn(kCorpus), [](const auto& info) {
    std::string name = info.param.file;
    return name.substr(0, name.find('.'));
});

// Every version, chart type and section appears somewhere in the corpus.
TEST(CorpusCoverage, HoldsEveryVersionTypeAndSection) {
    std::set<std::string> headers;
    std::set<std::string> keywords;
    std::set<Integer> types;
    for (const auto& entry : std::filesystem::directory_iterator(ChartDataFolder())) {
        if (!entry.is_regular_file()) continue;
        platform::ItemReader in(FileBytes(entry.path()));
        const std::string header = in.ReadText();
        headers.insert(header);
        const std::string keywordLine =
            header == kSaveHeaders[4].text ? in.ReadLine() : std::string();
        for (const ChartSection& section : ChartSections()) {
            if (NamesSection(keywordLine, section.keyword))
                keywords.insert(std::string(section.keyword));
        }
        types.insert(in.ReadInteger());
    }
    EXPECT_EQ(headers.size(), kSaveHeaders.size());
    EXPECT_EQ(keywords.size(), kChartSectionCount);
    // The old linear-trend type stands in a file; the CuSum and the linear
    // trend are also made by their sections.
    for (Integer type : {5, 0, -1, -2, -3, -4, -5, -6}) EXPECT_TRUE(types.count(type)) << type;
}

}  // namespace
}  // namespace tallyscope::chart_tests
