// Optional sections " service " to " omissions ": old reference lines 1 and
// 2, splits with manual limits, the second graph, old capability limits,
// subgroup spread, partitions, graph texts, the lock, Pareto categories and
// label omissions.
#include "platform/runtime/errors.h"
#include "platform/runtime/numbers.h"
#include "tallyscope/chartdata/chart_file_format.h"
#include "tallyscope/chartdata/date_labels.h"
#include "tallyscope/chartdata/point_arrays.h"

namespace tallyscope {

namespace {

// Old reference lines 1 and 2; the flag between their on-flags and graph
// numbers is the zero line's.
void ReadServiceLines(ChartFileContext& x) {
    OldStyleData& old = x.old;
    old.Line(1).value = x.in.ReadSingle();
    old.Line(2).value = x.in.ReadSingle();
    old.Line(1).on = x.in.ReadInteger();
    old.Line(2).on = x.in.ReadInteger();
    x.chart.ZeroLine = x.in.ReadFlag();
    old.Line(1).graph = x.in.ReadInteger();
    old.Line(2).graph = x.in.ReadInteger();
}
void NoServiceLines(ChartFileContext& x) { x.chart.ZeroLine = kTrue; }

void ReadSplitInfo(ChartFileContext& x) {
    WorkingChart& c = x.chart;
    c.SplitP = x.in.ReadInteger();
    for (Long k = 1; k <= c.SplitP; ++k) {
        c.Split(k) = x.in.ReadInteger();
        c.SplitRun(k - 1) = x.in.ReadInteger();
        c.SplitNone(k - 1) = x.in.ReadInteger();
        c.LTGrad(k) = x.in.ReadSingle();
    }
    c.ManualLim = x.in.ReadInteger();
    for (Long g = 0; g <= 1; ++g) {
        c.ManualUcl(g) = x.in.ReadSingle();
        c.ManualMx(g) = x.in.ReadSingle();
        c.ManualLcl(g) = x.in.ReadSingle();
    }
}
void NoSplitInfo(ChartFileContext& x) {
    WorkingChart& c = x.chart;
    for (Long k = 0; k <= Long{c.SplitP} - 1; ++k) c.SplitNone(k) = 0;
    c.ManualLim = 0;
}

void ReadMovingRangeGraph(ChartFileContext& x) {
    WorkingChart& c = x.chart;
    c.Llim(1) = x.in.ReadSingle();
    c.Ulim(1) = x.in.ReadSingle();
    c.Title(1) = x.in.ReadLine();
    c.VAxis(1) = x.in.ReadLine();
}
void NoMovingRangeGraph(ChartFileContext& x) {
    WorkingChart& c = x.chart;
    if (c.CType != chart_type::kIndividuals) return;
    c.Llim(1) = 0;
    c.Ulim(1) = 10;
    c.Title(1).clear();
    c.VAxis(1).clear();
}

void ReadCapability(ChartFileContext& x) {
    x.old.capabilityUpper = x.in.ReadSingle();
    x.old.capabilityLower = x.in.ReadSingle();
    x.old.capabilityPresent = true;
}

void ReadSubgroupSd(ChartFileContext& x) { x.chart.SubGpSd = kTrue; }
void NoSubgroupSd(ChartFileContext& x) { x.chart.SubGpSd = kFalse; }

void ReadPartitions(ChartFileContext& x) {
    WorkingChart& c = x.chart;
    c.intPartitions = x.in.ReadInteger();
    c.blnPartition2 = x.in.ReadInteger();
    c.blnPartition3 = x.in.ReadInteger();
}
void NoPartitions(ChartFileContext& x) {
    WorkingChart& c = x.chart;
    c.intPartitions = 1;
    c.blnPartition2 = kTrue;
    c.blnPartition3 = kTrue;
}

void ReadGraphTexts(ChartFileContext& x) {
    WorkingChart& c = x.chart;
    c.NumGraphText = x.in.ReadInteger();
    for (Long k = 1; k <= c.NumGraphText; ++k) {
        c.GraphTextStr(k) = x.in.ReadLine();
        c.GTextX(k) = x.in.ReadSingle();
        c.GTextY(k) = x.in.ReadSingle();
        c.ToLineX(k) = x.in.ReadSingle();
        c.ToLineY(k) = x.in.ReadSingle();
        c.GTextGType(k) = x.in.ReadInteger();
    }
}
void NoGraphTexts(ChartFileContext& x) { x.chart.NumGraphText = 0; }

void ReadLocked(ChartFileContext& x) { x.chart.blnLocked = kTrue; }
void NoLocked(ChartFileContext& x) { x.chart.blnLocked = kFalse; }

// The category values stand behind the points; their point flags are
// optional. A file that names the section without categories keeps no
// category flags (the chart has no room for them), but its items are passed.
void ReadParetoFlags(ChartFileContext& x) {
    WorkingChart& c = x.chart;
    const bool present = x.in.ReadInteger() != 0;
    c.intParetoOption = x.in.ReadInteger();
    const bool keep = c.ParetoNumber > 0;
    for (Long k = 0; k <= c.TNVal; ++k) {
        const Integer flag = present ? x.in.ReadInteger() : Integer{0};
        if (keep) c.XDataI(kParetoBlockStart + k) = flag;
    }
    c.HideX = present ? x.in.ReadInteger() : Integer{0};
}

void ReadPareto(ChartFileContext& x) {
    WorkingChart& c = x.chart;
    c.ParetoNumber = x.in.ReadInteger();
    CheckParetoCounts(c);
    ResizePointArrays();
    const Long categories = c.ParetoNumber;
    for (Long j = 1; j <= categories; ++j) {
        c.ParetoNames(j) = x.in.ReadLine();
        c.ParetoAbbr(j) = x.in.ReadLine();
    }
    for (Long k = 0; k <= c.TNVal; ++k) {
        for (Long j = 1; j <= categories; ++j) {
            c.XData(kParetoBlockStart + k * categories + j - 1) = x.in.ReadSingle();
        }
    }
    ReadParetoFlags(x);
}
void NoPareto(ChartFileContext& x) {
    x.chart.ParetoNumber = 0;
    ResizePointArrays();
}

// Each row (a, b) is one omitted label step n = a + 512 b, kept as two
// characters: n / 256 and n mod 256. The row with b = 0 ends the list.
std::string ReadOmissionRows(ChartFileContext& x) {
    std::string text;
    for (;;) {
        const Long a = x.in.ReadInteger();
        const Long b = x.in.ReadInteger();
        const Long n = a + 512 * b;
        if (n > 32767) platform::RaiseError(platform::error_number::kOverflow);
        if (n < 0) platform::RaiseError(platform::error_number::kInvalidProcedureCall);
        if (text.size() < static_cast<std::size_t>(kOmissionsLength)) {
            text += static_cast<char>(n / 256);
            text += static_cast<char>(n % 256);
        }
        if (b == 0) return text;
    }
}

// The omissions begin after a line that says so. The list ends after the
// rows read: the rest of the text holds no entry.
void ReadOmissions(ChartFileContext& x) {
    while (x.in.ReadLine() != "omissions") {
    }
    x.chart.Omissions =
        OmissionsText(ReadOmissionRows(x), static_cast<std::size_t>(kOmissionsLength));
}
void NoOmissions(ChartFileContext& x) {
    std::string text(static_cast<std::size_t>(kOmissionsLength), ' ');
    text[0] = text[1] = '\0';
    x.chart.Omissions = std::move(text);
}

constexpr ChartSection kSections[] = {
    {" service ", ReadServiceLines, NoServiceLines},
    {" splitinfo ", ReadSplitInfo, NoSplitInfo},
    {" movrange ", ReadMovingRangeGraph, NoMovingRangeGraph},
    {" capability ", ReadCapability, nullptr},
    {" sgpstandev ", ReadSubgroupSd, NoSubgroupSd},
    {" partitions ", ReadPartitions, NoPartitions},
    {" graphtext ", ReadGraphTexts, NoGraphTexts},
    {" locked ", ReadLocked, NoLocked},
    {" pareto ", ReadPareto, NoPareto},
    {" omissions ", ReadOmissions, NoOmissions},
};

}  // namespace

std::span<const ChartSection> LimitSections() { return kSections; }

}  // namespace tallyscope
