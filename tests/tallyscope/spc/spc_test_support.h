#pragma once
// What the SPC engine tests share: a fixture with a fresh working chart in an
// isolated environment, builders that fill the working chart directly (the
// chart's type, counts, values and flags, splits, and for p, u, subgroup and
// CuSum charts the plotted values the reader would have computed), and the
// one relative-tolerance compare.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>
#include <vector>

#include "platform/dialogs/message_service.h"
#include "support/isolated_environment.h"
#include "tallyscope/chartdata/chart_state.h"
#include "tallyscope/chartdata/working_chart.h"
#include "tallyscope/spc/value_stat.h"

namespace tallyscope::spc_tests {

// |actual - expected| <= tolerance x |expected|; for an expected 0,
// |actual| <= tolerance. Expected values are double-precision results of an
// independent computation, the engine's are Singles rounded at every store,
// so the default allows a few units in the last place of a Single.
inline ::testing::AssertionResult NearRelative(double actual, double expected,
                                               double tolerance = 1e-5) {
    const double allowed = expected == 0 ? tolerance : tolerance * std::fabs(expected);
    if (std::isfinite(actual) && std::fabs(actual - expected) <= allowed) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "actual " << actual << ", expected " << expected
                                         << " (relative tolerance " << tolerance << ")";
}

// One observation: a value the statistics use (flag -1), a value present but
// left out (flag 1), or no value (flag 0).
struct Obs {
    Obs(double v) : value(v) {}  // NOLINT: plain numbers read as usable values
    Obs(double v, Integer f) : value(v), flag(f) {}
    double value = 0;
    Integer flag = kTrue;
};
inline Obs Gap() { return {0, 0}; }
inline Obs LeftOut(double v) { return {v, 1}; }

class SpcTest : public test_support::IsolatedTest {
  protected:
    void SetUp() override {
        IsolatedTest::SetUp();
        ChartData() = ChartDataState{};
        platform::InstallMessageService(messages_);
    }
    void TearDown() override {
        platform::InstallMessageService(nullptr);
        ChartData() = ChartDataState{};
        IsolatedTest::TearDown();
    }

    WorkingChart& C() { return Chart(); }
    platform::RecordingMessageService& Messages() { return *messages_; }

    // A chart of the type with `points` points (subgroups for a subgroup
    // chart, which sets NSam and TNVal itself) in one split, arrays sized,
    // nothing hidden, no options.
    WorkingChart& NewChart(Integer ctype, Long points, Long observations = -1) {
        WorkingChart& c = C();
        c.CType = ctype;
        c.TNVal = static_cast<Integer>((observations < 0 ? points : observations) - 1);
        c.NSam = ctype == chart_type::kSubgroup ? static_cast<Integer>(points - 1) : 0;
        SizePointArrays(c);
        SetSplitStarts({});
        return c;
    }

    // Splits starting at point 0 and at each given point; the last ends at
    // the last plotted point.
    void SetSplitStarts(std::initializer_list<Long> laterStarts) {
        WorkingChart& c = C();
        const Long end = (c.CType == chart_type::kSubgroup ? c.NSam : c.TNVal) + 1;
        c.Split(0) = 0;
        Long s = 0;
        for (Long start : laterStarts) c.Split(++s) = static_cast<Integer>(start);
        c.Split(++s) = static_cast<Integer>(end);
        c.SplitP = static_cast<Integer>(s);
    }

    void SetObservations(const std::vector<Obs>& obs) {
        WorkingChart& c = C();
        for (std::size_t i = 0; i < obs.size(); ++i) {
            c.XData(static_cast<Long>(i)) = static_cast<Single>(obs[i].value);
            c.XDataI(static_cast<Long>(i)) = obs[i].flag;
        }
        SetDataRange(obs);
    }

    // Run, individuals, count, defectives and old linear-trend charts.
    WorkingChart& ValuesChart(Integer ctype, const std::vector<Obs>& obs) {
        WorkingChart& c = NewChart(ctype, static_cast<Long>(obs.size()));
        SetObservations(obs);
        return c;
    }

    // p chart: sample sizes in XData, counts in RData, plotted proportions.
    WorkingChart& ProportionChart(const std::vector<double>& sizes,
                                  const std::vector<double>& counts) {
        WorkingChart& c = NewChart(chart_type::kProportion, static_cast<Long>(sizes.size()));
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            const Long p = static_cast<Long>(i);
            SetPlotted(p, sizes[i], counts[i]);
            if (sizes[i] != 0) c.GV(p) = static_cast<Single>(counts[i] / sizes[i]);
        }
        return c;
    }

    // u chart: counts in XData, units in RData, plotted rates.
    WorkingChart& RateChart(const std::vector<double>& counts, const std::vector<double>& units) {
        WorkingChart& c = NewChart(chart_type::kRate, static_cast<Long>(counts.size()));
        for (std::size_t i = 0; i < counts.size(); ++i) {
            const Long p = static_cast<Long>(i);
            SetPlotted(p, counts[i], units[i]);
            c.GV(p) = static_cast<Single>(units[i] == 0 ? 1e10 : counts[i] / units[i]);
        }
        return c;
    }

    // CuSum chart: the cumulative sums of the usable values about the target.
    WorkingChart& CusumChart(const std::vector<Obs>& obs, double target) {
        WorkingChart& c = ValuesChart(chart_type::kCusum, obs);
        c.CusumTarget = static_cast<Single>(target);
        double sum = 0;
        for (std::size_t i = 0; i < obs.size(); ++i) {
            if (obs[i].flag == 0) continue;
            const double gv = obs[i].value - target + sum;
            c.GV(static_cast<Long>(i)) = static_cast<Single>(gv);
            if (obs[i].flag == kTrue) sum = gv;
        }
        return c;
    }

    // Subgroup chart of equal subgroups: the measurements, and per subgroup
    // its flag, mean, spread (range, or standard deviation with blnSd) over
    // the present values, and GR over the usable ones.
    WorkingChart& SubgroupChart(const std::vector<std::vector<Obs>>& groups, bool blnSd = false) {
        const Long k = static_cast<Long>(groups.front().size());
        const Long n = static_cast<Long>(groups.size());
        WorkingChart& c = NewChart(chart_type::kSubgroup, n, n * k);
        c.SubGpSd = platform::ToFlag(blnSd);
        std::vector<Obs> all;
        for (const auto& g : groups) all.insert(all.end(), g.begin(), g.end());
        SetObservations(all);
        for (Long s = 0; s < n; ++s) SetSubgroup(s, groups[static_cast<std::size_t>(s)], blnSd);
        return c;
    }

    void RunPass() {
        CheckedArray<Integer> top(0, 1);
        CheckedArray<Integer> bottom(0, 1);
        ValueStat(top, bottom);
    }

    // The line values and flags of (graph, point).
    Single Ucl(Long g, Long p) { return C().PointStatsUcl(g, p); }
    Single Lcl(Long g, Long p) { return C().PointStatsLcl(g, p); }
    Single Centre(Long g, Long p) { return C().PointStatsCentre(g, p); }
    bool UclShown(Long g, Long p) { return IsTrue(C().PointStatsblnUclVisible(g, p)); }
    bool LclShown(Long g, Long p) { return IsTrue(C().PointStatsblnLclVisible(g, p)); }
    bool CentreShown(Long g, Long p) { return IsTrue(C().PointStatsblnCentreVisible(g, p)); }

  private:
    void SetPlotted(Long p, double x, double r) {
        WorkingChart& c = C();
        c.XData(p) = static_cast<Single>(x);
        c.XDataI(p) = kTrue;
        c.RData(p) = static_cast<Single>(r);
        c.PGVI(p) = kTrue;
    }

    // The automatic range of graph 0, as the rescale before a pass leaves it.
    void SetDataRange(const std::vector<Obs>& obs) {
        WorkingChart& c = C();
        bool first = true;
        for (const Obs& o : obs) {
            if (o.flag == 0) continue;
            const Single v = static_cast<Single>(o.value);
            if (first || v > c.AMaxx(0)) c.AMaxx(0) = v;
            if (first || v < c.AMinx(0)) c.AMinx(0) = v;
            first = false;
        }
    }

    void SetSubgroup(Long s, const std::vector<Obs>& g, bool blnSd) {
        WorkingChart& c = C();
        std::vector<double> present;
        std::vector<double> usable;
        for (const Obs& o : g) {
            if (o.flag != 0) present.push_back(o.value);
            if (o.flag < 0) usable.push_back(o.value);
        }
        const std::size_t minimum = blnSd ? 2 : 1;
        c.RDataI(s) = usable.size() == g.size() ? kTrue : (present.size() >= minimum ? 1 : 0);
        if (c.RDataI(s) == 0) return;
        c.RData(2 * s) = static_cast<Single>(Mean(present));
        c.RData(2 * s + 1) = static_cast<Single>(Spread(present, blnSd));
        c.GR(s) = static_cast<Single>(blnSd && usable.size() < 2 ? 0 : Spread(usable, blnSd));
    }

    static double Mean(const std::vector<double>& v) {
        double sum = 0;
        for (double x : v) sum += x;
        return sum / static_cast<double>(v.size());
    }
    static double Spread(const std::vector<double>& v, bool sd) {
        if (v.empty()) return 0;
        double lo = v.front(), hi = v.front(), squares = 0;
        const double m = Mean(v);
        for (double x : v) {
            lo = std::min(lo, x);
            hi = std::max(hi, x);
            squares += (x - m) * (x - m);
        }
        return sd ? std::sqrt(squares / static_cast<double>(v.size() - 1)) : hi - lo;
    }

    std::shared_ptr<platform::RecordingMessageService> messages_ =
        std::make_shared<platform::RecordingMessageService>();
};

}  // namespace tallyscope::spc_tests
