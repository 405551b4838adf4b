// The battery and the walk through the history in `goldfinch report --format json`,
// against a computation made here in the plainest way from the same draws for every
// figure that is not simulated; the adjusted p-values against Holm's rule applied here
// to every p-value of the report; and the histories too short for the walk.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <boost/math/distributions/chi_squared.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <random>
#include <vector>

#include "fixtures.h"
#include "goldfinch_process.h"
#include "history/history_csv.h"

namespace goldfinch {
namespace {

// A linear search is enough for six numbers, and any int may be asked for: 41, which no draw
// holds, simply gives false.
bool Holds(const Draw& draw, int n) { return std::find(draw.begin(), draw.end(), n) != draw.end(); }

double Choose(int n, int k) {
  double value = 1;
  // Multiplying before dividing keeps every step a whole number, since the value after step i is
  // Choose(n, i + 1): Choose(4, 2) goes 1, 4, 6. When k exceeds n, a factor of zero makes the
  // result 0.
  for (int i = 0; i < k; ++i) value = value * (n - i) / (i + 1);
  return value;
}

// The chance that six numbers drawn from 40 hold exactly k of `marked` given ones: k come from the
// marked, 6 - k from the rest. Hypergeometric(3, 6) is 20 * 5984 / 3838380, about 0.031.
double Hypergeometric(int k, int marked) { return Choose(marked, k) * Choose(40 - marked, 6 - k) / Choose(40, 6); }

// Every set of six numbers, counted by sum.
std::vector<double> SetsBySum() {
  // Indexed by the sum itself. Real sums run from 21 to 225, so the slots outside stay 0 and add
  // nothing to the expected counts.
  std::vector<double> sets(241, 0);
  for (int a = 1; a <= 35; ++a)
    for (int b = a + 1; b <= 36; ++b)
      for (int c = b + 1; c <= 37; ++c)
        for (int d = c + 1; d <= 38; ++d)
          for (int e = d + 1; e <= 39; ++e)
            for (int f = e + 1; f <= 40; ++f) ++sets[a + b + c + d + e + f];
  return sets;
}

struct PlainTest {
  std::vector<double> observed;
  std::vector<double> expected;
};

// The five exactly known tests, bin by bin.
std::map<std::string, PlainTest> PlainTests(const std::vector<Draw>& draws) {
  const double count = static_cast<double>(draws.size());
  std::map<std::string, PlainTest> tests;
  // References into a std::map survive later insertions, so this one stays valid while the other
  // tests are added.
  PlainTest& repeats = tests["repeats"];
  repeats.observed.assign(4, 0);
  // The first draw has no predecessor, so there are count - 1 comparisons, and the expected
  // figures below are scaled by that and not by count.
  for (std::size_t i = 1; i < draws.size(); ++i) {
    int shared = 0;
    for (int n : draws[i]) shared += Holds(draws[i - 1], n);
    // Three or more shared numbers go into the last bin, which is why its expected count adds the
    // chances of 3, 4, 5 and 6.
    ++repeats.observed[std::min(shared, 3)];
  }
  for (int k = 0; k < 3; ++k) repeats.expected.push_back((count - 1) * Hypergeometric(k, 6));
  repeats.expected.push_back(
      (count - 1) * (Hypergeometric(3, 6) + Hypergeometric(4, 6) + Hypergeometric(5, 6) + Hypergeometric(6, 6)));

  const int half_bins[] = {0, 0, 1, 2, 3, 4, 4};  // 0-1, 2, 3, 4, 5-6
  for (const char* name : {"odd", "low"}) {
    PlainTest& test = tests[name];
    test.observed.assign(5, 0);
    test.expected.assign(5, 0);
    for (const Draw& draw : draws) {
      int in_half = 0;
      for (int n : draw) in_half += std::string(name) == "odd" ? n % 2 == 1 : n <= 20;
      ++test.observed[half_bins[in_half]];
    }
    // Both halves hold 20 of the 40 numbers, so odd and low share these expectations. The sum must
    // accumulate because bins are shared: m = 0 and m = 1 both land in bin 0, m = 5 and m = 6 both
    // in bin 4.
    for (int m = 0; m <= 6; ++m) test.expected[half_bins[m]] += count * Hypergeometric(m, 20);
  }

  // Each top belongs to its own band, because lower_bound finds the first top not below the sum:
  // 92 gives band 0, 93 gives band 1. The last top, 240, keeps every s of the loop below inside
  // the eight bins.
  const int band_tops[] = {92, 102, 112, 122, 132, 142, 152, 240};
  auto band = [&](int sum) {
    return static_cast<int>(std::lower_bound(std::begin(band_tops), std::end(band_tops), sum) - std::begin(band_tops));
  };
  PlainTest& sum = tests["sum"];
  sum.observed.assign(8, 0);
  sum.expected.assign(8, 0);
  for (const Draw& draw : draws) ++sum.observed[band(std::accumulate(draw.begin(), draw.end(), 0))];
  const std::vector<double> sets = SetsBySum();
  for (int s = 0; s <= 240; ++s) sum.expected[band(s)] += count * sets[s] / Choose(40, 6);

  PlainTest& consecutive = tests["consecutive"];
  consecutive.observed.assign(2, 0);
  for (const Draw& draw : draws) {
    bool neighbours = false;
    for (int n : draw) neighbours = neighbours || Holds(draw, n + 1);
    ++consecutive.observed[neighbours ? 0 : 1];
  }
  // Taking 0, 1, ... 5 from the ascending members of a set without neighbours leaves six different
  // numbers out of 35, and this can be undone, so there are Choose(35, 6) such sets, about 42% of
  // all. Bin 0 is with neighbours, bin 1 without.
  consecutive.expected = {count * (1 - Choose(35, 6) / Choose(40, 6)), count * Choose(35, 6) / Choose(40, 6)};
  return tests;
}

// The six numbers with the highest `score`, ties to the lower number, ascending.
std::vector<int> Best(const std::vector<double>& score) {
  std::vector<int> numbers(40);
  std::iota(numbers.begin(), numbers.end(), 1);
  // Breaking ties by number leaves no two entries equal, so which six are kept never depends on
  // how std::sort treats equals. Slot 0 of `score` is unused.
  std::sort(numbers.begin(), numbers.end(),
            [&](int a, int b) { return score[a] != score[b] ? score[a] > score[b] : a < b; });
  numbers.resize(6);
  return numbers;
}

// What one way of choosing would pick for draws[t], using earlier draws only. It needs t >= 208,
// or the window would start before the history. The ways differ only in the score they hand to
// Best, except "repeat", which returns the previous draw itself.
std::vector<int> PlainPick(const std::string& way, const std::vector<Draw>& draws, int t) {
  std::vector<double> count(41, 0);
  for (int i = t - 208; i < t; ++i)
    for (int n : draws[i]) ++count[n];
  std::vector<double> score(41, 0);
  for (int n = 1; n <= 40; ++n) {
    if (way == "hot") score[n] = count[n];
    // Negated because Best takes the highest scores: 20 appearances score -20 and rank ahead of
    // 30, which score -30.
    if (way == "cold") score[n] = -count[n];
    if (way == "absent") {
      // A number not seen before t scores t, more than any seen number can reach, the longest real
      // wait being t - 1. The search covers the whole history before t, not just the last 208
      // draws.
      int since = t;
      for (int i = t - 1; i >= 0; --i) {
        if (Holds(draws[i], n)) {
          since = t - 1 - i;
          break;
        }
      }
      score[n] = since;
    }
    if (way == "overdue") {
      // Rows 1..104, 105..156, 157..182, 183..196, 197..208 of the 208 draws before t.
      const int firsts[] = {1, 105, 157, 183, 197, 209};
      // Each appearance costs its row's weight, and recent rows cost more. A number seen once in
      // row 1 scores -3 and ranks ahead of one seen once in row 200, at -260.
      const int weights[] = {3, 12, 36, 96, 260};
      for (int k = 0; k < 5; ++k) {
        // Row 1 is draws[t - 208] and row 208 is draws[t - 1]. The closing 209 in `firsts` is the
        // exclusive end of the last group.
        for (int row = firsts[k]; row < firsts[k + 1]; ++row) score[n] -= weights[k] * Holds(draws[t - 209 + row], n);
      }
    }
  }
  if (way == "repeat") return std::vector<int>(draws[t - 1].begin(), draws[t - 1].end());
  return Best(score);
}

class ReportFigures : public ::testing::Test {
 protected:
  // Writes the draws as a history file, runs the report on it and parses the output. Truncate
  // matters because a test may call this more than once on the same path. The checks are EXPECT,
  // as ASSERT cannot be used in a function that returns a value; output that is not JSON comes
  // back as an empty object.
  QJsonObject JsonReport(const std::vector<Draw>& draws, const QStringList& more = {}) {
    const QString path = data_.filePath("history.csv");
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QByteArray::fromStdString(HistoryCsvText(draws)));
    // Closing flushes the text to disk before the other process reads it.
    file.close();
    const Outcome run = RunGoldfinch(QStringList{"report", "--format", "json", "--history", path} + more, data_.path());
    EXPECT_EQ(run.exit_code, 0) << run.err.toStdString();
    return QJsonDocument::fromJson(run.out).object();
  }

  QTemporaryDir data_;
};

TEST_F(ReportFigures, ExactTestsEqualAPlainComputation) {
  const std::vector<Draw> draws = RandomHistory(700, 31);
  const QJsonObject report = JsonReport(draws, {"--simulations", "100"});
  const std::map<std::string, PlainTest> plain = PlainTests(draws);
  const QJsonArray tests = report["tests"].toArray();
  ASSERT_EQ(tests.size(), 8);
  for (const QJsonValue& value : tests) {
    const QJsonObject test = value.toObject();
    const std::string name = test["name"].toString().toStdString();
    SCOPED_TRACE(name);
    // These three have no exact distribution to compare with here, so only the shape of their
    // entries is checked.
    if (name == "pairs" || name == "gaps" || name == "extreme") {
      EXPECT_TRUE(test["df"].isNull());
      EXPECT_EQ(test["method"].toString(), "simulation");
      EXPECT_EQ(test.contains("bins"), name == "gaps");
      continue;
    }
    ASSERT_TRUE(plain.count(name));
    const PlainTest& expected = plain.at(name);
    const QJsonArray bins = test["bins"].toArray();
    // Must stop the test on a mismatch, because the loop below indexes both lists with the same b.
    ASSERT_EQ(bins.size(), static_cast<qsizetype>(expected.observed.size()));
    double statistic = 0;
    for (qsizetype b = 0; b < bins.size(); ++b) {
      EXPECT_EQ(bins[b].toObject()["observed"].toDouble(), expected.observed[b]) << b;
      EXPECT_NEAR(bins[b].toObject()["expected"].toDouble(), expected.expected[b], 1e-9) << b;
      statistic += std::pow(expected.observed[b] - expected.expected[b], 2) / expected.expected[b];
    }
    EXPECT_NEAR(test["statistic"].toDouble(), statistic, 1e-9);
    // Nothing is estimated from the draws, so only the fixed total costs a degree of freedom: 3
    // for repeats, 7 for sum, 1 for consecutive.
    EXPECT_EQ(test["df"].toInt(), bins.size() - 1);
    EXPECT_EQ(test["method"].toString(), "chi-square");
    // The complement gives the upper tail directly, without the precision lost in 1 - cdf when p
    // is small.
    const double p = boost::math::cdf(boost::math::complement(boost::math::chi_squared(bins.size() - 1), statistic));
    EXPECT_NEAR(test["p_value"].toDouble(), p, 1e-9);
  }
  EXPECT_EQ(report["simulations"].toInt(), 100);
  // With no simulated history as extreme as the real one, p is (0 + 1) / (100 + 1), never 0.
  EXPECT_DOUBLE_EQ(report["smallest_p"].toDouble(), 1.0 / 101);
}

// The statistics of the pairs and extreme tests, which are simulated for their p-values
// only: pairs against what the numbers' own counts predict, and the number furthest
// from 6 D / 40 (the lower of equal ones).
TEST_F(ReportFigures, PairsAndExtremeStatisticsEqualAPlainComputation) {
  for (const std::vector<Draw>& draws : {RandomHistory(700, 35), RandomHistory(250, 36)}) {
    const QJsonObject report = JsonReport(draws, {"--simulations", "100"});
    const double count = static_cast<double>(draws.size());
    std::vector<double> counts(41, 0);
    std::map<std::pair<int, int>, double> together;
    for (const Draw& draw : draws) {
      for (int a : draw) {
        ++counts[a];
        for (int b : draw) {
          // Draws need not be sorted; the condition counts each pair once, under its lower number
          // first.
          if (a < b) ++together[{a, b}];
        }
      }
    }
    double products = 0;
    for (int k = 1; k <= 40; ++k) {
      for (int l = k + 1; l <= 40; ++l) products += counts[k] * counts[l];
    }
    double pairs = 0;
    for (int i = 1; i <= 40; ++i) {
      for (int j = i + 1; j <= 40; ++j) {
        // A draw holds 15 pairs, so 15 * count pairs are shared out in proportion to the product
        // of the two numbers' counts. Dividing by `products` makes the expectations add up to that
        // total.
        const double expected = 15 * count * counts[i] * counts[j] / products;
        // A number that was never drawn makes the expectation 0; skipping it avoids a division by
        // zero.
        if (expected > 0) pairs += std::pow(together[{i, j}] - expected, 2) / expected;
      }
    }
    int furthest = 1;
    for (int n = 2; n <= 40; ++n) {
      // The margin keeps rounding from deciding a tie. With 700 draws 105 appearances are
      // expected, so counts of 95 and 115 are equally far off and the lower number stays.
      if (std::abs(counts[n] - count * 6 / 40) > std::abs(counts[furthest] - count * 6 / 40) + 1e-9) furthest = n;
    }
    const QJsonArray tests = report["tests"].toArray();
    EXPECT_EQ(tests[5]["name"].toString(), "pairs");
    EXPECT_NEAR(tests[5]["statistic"].toDouble(), pairs, 1e-9 * pairs);
    const QJsonValue extreme = tests[7];
    EXPECT_EQ(extreme["name"].toString(), "extreme");
    EXPECT_EQ(extreme["number"].toInt(), furthest);
    EXPECT_EQ(extreme["count"].toInt(), counts[furthest]);
    EXPECT_DOUBLE_EQ(extreme["expected"].toDouble(), count * 6 / 40);
    EXPECT_NEAR(extreme["statistic"].toDouble(), std::abs(counts[furthest] - count * 6 / 40), 1e-12);
  }
}

TEST_F(ReportFigures, WalkEqualsAPlainComputation) {
  const std::vector<Draw> draws = RandomHistory(500, 32);
  const QJsonObject report = JsonReport(draws, {"--simulations", "100"});
  const QJsonObject walk = report["backtest"].toObject();
  EXPECT_EQ(walk["from_draw"].toInt(), 208);
  // The first 208 draws serve only as past for the picks, leaving 500 - 208 to test. The mean
  // below is 6 * 6 / 40 hits per draw.
  EXPECT_EQ(walk["tested_draws"].toInt(), 292);
  EXPECT_DOUBLE_EQ(walk["expected_mean_hits"].toDouble(), 0.9);
  const QJsonArray strategies = walk["strategies"].toArray();
  ASSERT_EQ(strategies.size(), 6);
  const double three_or_more_chance =
      Hypergeometric(3, 6) + Hypergeometric(4, 6) + Hypergeometric(5, 6) + Hypergeometric(6, 6);
  for (const QJsonValue& value : strategies) {
    const QJsonObject strategy = value.toObject();
    const std::string name = strategy["name"].toString().toStdString();
    SCOPED_TRACE(name);
    EXPECT_NEAR(strategy["expected_three_or_more"].toDouble(), 292 * three_or_more_chance, 1e-9);
    if (name == "random") continue;  // drawn from the report's own generator
    std::vector<int> hits(7, 0);
    for (int t = 208; t < 500; ++t) {
      int hit = 0;
      for (int n : PlainPick(name, draws, t)) hit += Holds(draws[t], n);
      ++hits[hit];
    }
    const QJsonArray shown = strategy["hits"].toArray();
    ASSERT_EQ(shown.size(), 7);
    int total = 0;
    for (int k = 0; k <= 6; ++k) {
      EXPECT_EQ(shown[k].toInt(), hits[k]) << k << " hits";
      total += k * hits[k];
    }
    EXPECT_DOUBLE_EQ(strategy["mean_hits"].toDouble(), total / 292.0);
    EXPECT_EQ(strategy["three_or_more"].toInt(), hits[3] + hits[4] + hits[5] + hits[6]);
    // The variance of one draw's hits is 6 * 0.15 * 0.85 * 34 / 39, about 0.667, where 34 / 39
    // corrects for drawing without replacement. The product is already a double when it reaches
    // 34, so no integer division occurs.
    const double z = (total - 0.9 * 292) / std::sqrt(292 * 6 * 0.15 * 0.85 * 34 / 39);
    EXPECT_NEAR(strategy["z"].toDouble(), z, 1e-9);
    // The two-sided tail of the normal distribution: too few hits count as much as too many, and a
    // z of 1.96 gives about 0.05.
    EXPECT_NEAR(strategy["p_value"].toDouble(), std::erfc(std::abs(z) / std::sqrt(2.0)), 1e-9);
  }
}

// Holm's rule, as plainly as it is stated, on every p-value of the report but the random
// way's, which is the yardstick and has none adjusted; and the level of its strictest
// step, at which the detectable figures are read.
void ExpectHolm(const QJsonObject& report, std::size_t questions) {
  std::vector<std::pair<double, double>> p;  // raw, adjusted
  for (const char* list : {"periods", "tests"}) {
    for (const QJsonValue& value : report[list].toArray())
      p.push_back({value["p_value"].toDouble(), value["adjusted_p"].toDouble()});
  }
  for (const QJsonValue& value : report["backtest"]["strategies"].toArray()) {
    const bool random = value["name"].toString() == "random";
    EXPECT_EQ(value["yardstick"].toBool(), random);
    EXPECT_EQ(value["adjusted_p"].isNull(), random);
    if (!random) p.push_back({value["p_value"].toDouble(), value["adjusted_p"].toDouble()});
  }
  // The count is the number of hypotheses Holm's rule corrects for: 14 from the periods and tests,
  // plus 5 ways of choosing when the walk has draws to test.
  ASSERT_EQ(p.size(), questions);
  const QJsonObject detectable = report["detectable"].toObject();
  EXPECT_DOUBLE_EQ(detectable["power"].toDouble(), 0.8);
  EXPECT_DOUBLE_EQ(detectable["level"].toDouble(), 0.05 / static_cast<double>(questions));
  const int tested = report["backtest"]["tested_draws"].toInt();
  // With no tested draws the formula below would divide by zero, so the report must give null.
  if (tested == 0) {
    EXPECT_TRUE(detectable["extra_hits"].isNull());
  } else {
    // z of 1 - level / 2 (level 0.05/19) is 3.007787, z of 0.8 is 0.841621.
    ASSERT_EQ(questions, 19u);
    // The two z values times the standard error of the mean hits: for 192 tested draws about 3.849
    // * 0.817 / 13.86, or 0.227 extra hits per draw. The tolerance leaves room for the rounded z
    // values.
    EXPECT_NEAR(detectable["extra_hits"].toDouble(),
                (3.007787 + 0.841621) * std::sqrt(6 * 0.15 * 0.85 * 34 / 39 / tested), 1e-5);
  }
  std::sort(p.begin(), p.end());
  const double m = static_cast<double>(p.size());
  for (std::size_t i = 0; i < p.size(); ++i) {
    double adjusted = 0;
    // The running maximum keeps adjusted values from falling as raw ones rise. Raw values 0.01,
    // 0.03, 0.04 become 0.03, 0.06, 0.06, the last raised from 0.04. Equal raw values get equal
    // results, so their order in the sort is harmless.
    for (std::size_t j = 0; j <= i; ++j) adjusted = std::max(adjusted, std::min(1.0, (m - j) * p[j].first));
    EXPECT_NEAR(p[i].second, adjusted, 1e-12) << i;
  }
}

TEST_F(ReportFigures, EveryPValueIsAdjustedByHolmsRule) {
  ExpectHolm(JsonReport(RandomHistory(400, 33), {"--simulations", "100"}), 19);
}

// The edge of the walk: a draw is tested only with 208 before it, so 208 draws leave none and 209
// leave exactly one.
TEST_F(ReportFigures, HistoriesOfExactly208And209Draws) {
  const QJsonObject short_report = JsonReport(RandomHistory(208, 34), {"--simulations", "100"});
  EXPECT_EQ(short_report["backtest"]["tested_draws"].toInt(), 0);
  EXPECT_TRUE(short_report["backtest"]["strategies"].toArray().isEmpty());
  ExpectHolm(short_report, 14);

  const QJsonObject report = JsonReport(RandomHistory(209, 34), {"--simulations", "100"});
  EXPECT_EQ(report["backtest"]["tested_draws"].toInt(), 1);
  for (const QJsonValue& strategy : report["backtest"]["strategies"].toArray()) {
    int draws = 0;
    // Each way's hits are a histogram over draws, so its entries must add up to the single tested
    // draw, for the random way too.
    for (const QJsonValue& count : strategy["hits"].toArray()) draws += count.toInt();
    EXPECT_EQ(draws, 1) << strategy["name"].toString().toStdString();
  }
  ExpectHolm(report, 19);
}

}  // namespace
}  // namespace goldfinch
