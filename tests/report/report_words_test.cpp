// What the report says in words, on histories made for the purpose: a number favoured
// is named by the extreme test and no sentence calls its history fair; every way of
// picking far from chance gets its sentence, worse as well as better; the random way is
// the yardstick, never the best; the smallest simulated p-value is told when it cannot
// pass Holm's method; the hot and cold lists show their ties; flagged periods are said
// to share their draws.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "fixtures.h"
#include "history/history_store.h"
#include "report/report_backtest.h"
#include "report/report_formats.h"
#include "report/report_stats.h"

namespace goldfinch {
namespace {

// The report of `draws` (at least 208), as `goldfinch report` computes it.
HistoryReport ReportOf(const std::vector<Draw>& draws, int simulations, std::uint64_t seed = kDefaultReportSeed) {
  RecentDrawRows rows{};
  std::copy(draws.end() - kRingSize, draws.end(), rows.begin());
  return ComputeHistoryReport(draws, rows, {simulations, seed, 0, {}});
}

// The text with its lines joined, so that a sentence can be found across a wrap.
std::string FlatText(const HistoryReport& report, int draws) {
  std::string flat;
  for (char c : ReportText(report, draws)) {
    if (c == '\n') {
      flat += ' ';
    } else if (c != ' ' || flat.empty() || flat.back() != ' ') {
      flat += c;
    }
  }
  return flat;
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// `favoured` in each draw with chance (6/40)(1 + bias), the rest fair over the others.
std::vector<Draw> FavouredHistory(int count, int favoured, double bias, unsigned seed) {
  std::mt19937 random(seed);
  std::bernoulli_distribution holds(6.0 / 40 * (1 + bias));
  std::vector<Draw> draws;
  for (int i = 0; i < count; ++i) {
    std::vector<int> others;
    for (int n = 1; n <= 40; ++n) {
      if (n != favoured) others.push_back(n);
    }
    std::shuffle(others.begin(), others.end(), random);
    if (holds(random)) others[0] = favoured;
    Draw draw{};
    std::copy_n(others.begin(), 6, draw.begin());
    draws.push_back(draw);
  }
  return draws;
}

TEST(ReportWords, AFavouredNumberIsNamedAndNoSentenceCallsTheDrawFair) {
  const struct {
    int draws;
    int favoured;
    double bias;
  } cases[] = {{955, 7, 0.7}, {2000, 22, 0.45}, {3000, 40, 0.35}};
  for (const auto& c : cases) {
    const HistoryReport report = ReportOf(FavouredHistory(c.draws, c.favoured, c.bias, c.favoured), 1000);
    const BatteryTest& extreme = report.tests.back();
    ASSERT_EQ(extreme.name, "extreme");
    EXPECT_EQ(extreme.extreme->number, c.favoured) << c.draws;
    EXPECT_LT(extreme.adjusted_p, 0.05) << c.draws;
    const std::string text = FlatText(report, c.draws);
    EXPECT_TRUE(Has(text, "extreme (one number far off its average): ")) << text;
    EXPECT_TRUE(Has(text, "; number " + std::to_string(c.favoured) + " was drawn " +
                              std::to_string(extreme.extreme->count) + " times against "))
        << text;
    for (const char* claim : {"no evidence", "would not have helped", "though not rare"}) {
      EXPECT_FALSE(Has(text, claim)) << claim << " in " << text;
    }
  }
}

// From the 209th draw on, each draw keeps away from what `way` picks, so that the way
// does far worse than chance.
std::vector<Draw> HistoryThatAvoids(PickingWay way) {
  std::vector<Draw> draws = RandomHistory(208, 8);
  std::mt19937 random(9);
  FairDraws unused(1, 1);
  for (int t = 208; t < 500; ++t) {
    const std::array<int, kNumbersPerDraw> picked = PickFor(way, draws, t, unused);
    std::vector<int> others;
    for (int n = 1; n <= 40; ++n) {
      if (std::find(picked.begin(), picked.end(), n) == picked.end()) others.push_back(n);
    }
    std::shuffle(others.begin(), others.end(), random);
    Draw draw{};
    std::copy_n(others.begin(), 6, draw.begin());
    draws.push_back(draw);
  }
  return draws;
}

TEST(ReportWords, AWayFarWorseThanChanceGetsItsSentence) {
  const struct {
    PickingWay way;
    const char* name;
  } cases[] = {{PickingWay::Hot, "hot"}, {PickingWay::Repeat, "repeat"}};
  for (const auto& c : cases) {
    const HistoryReport report = ReportOf(HistoryThatAvoids(c.way), 100);
    const std::string text = FlatText(report, 500);
    EXPECT_TRUE(Has(text, std::string(c.name) + " got 0.000 hits a draw, 0.900 under the 0.9 of any six numbers: "
                                                "very unlikely under a fair draw (adjusted p < 0.0001"))
        << text;
    EXPECT_TRUE(Has(text, "In these draws it did worse than six numbers at random would.")) << c.name;
  }
}

TEST(ReportWords, TheRandomWayIsTheYardstickAndNeverTheBest) {
  HistoryStore store;
  store.LoadHistory(BuiltInHistory());
  // Seed 3 gives random the most hits of all six ways on the built-in history.
  for (std::uint64_t seed : {3u, 1u, 2u, 27u, 20260914u}) {
    const HistoryReport report = ComputeHistoryReport(store.AllDraws(), store.RecentDraws(), {100, seed, 0, {}});
    const std::string text = FlatText(report, 955);
    EXPECT_FALSE(Has(text, "best was random")) << seed;
    EXPECT_TRUE(Has(text, "random got ")) << seed;
    EXPECT_TRUE(Has(text, "what luck alone did on these draws")) << seed;
    const QJsonObject json = QJsonDocument::fromJson(ReportJson(report, 955)).object();
    for (const QJsonValue way : json["backtest"]["strategies"].toArray()) {
      const bool random = way["name"].toString() == "random";
      EXPECT_EQ(way["yardstick"].toBool(), random) << seed;
      EXPECT_EQ(way["adjusted_p"].isNull(), random) << seed;
    }
    EXPECT_EQ(QuestionCount(report), 19);
    if (seed == 3) {
      const auto& ways = report.backtest.strategies;
      EXPECT_EQ(std::max_element(ways.begin(), ways.end(),
                                 [](const auto& a, const auto& b) { return a.mean_hits < b.mean_hits; })
                    ->name,
                "random");
    }
  }
}

TEST(ReportWords, TheSmallestSimulatedPIsToldWhenItCannotPassHolmsMethod) {
  const struct {
    int draws;
    int simulations;
    const char* sentence;  // empty: none
  } cases[] = {
      {300, 100,
       "With 100 simulations a simulated p-value is at least 0.0099, and allowing for all 19 questions "
       "even that is not below 0.05: pairs, gaps and extreme cannot be flagged. 380 simulations or more could."},
      {300, 379, "With 379 simulations a simulated p-value is at least 0.0026, and allowing for all 19 questions"},
      {300, 380, ""},
      {208, 279, "With 279 simulations a simulated p-value is at least 0.0036, and allowing for all 14 questions"},
      {208, 280, ""},
  };
  for (const auto& c : cases) {
    const HistoryReport report = ReportOf(RandomHistory(c.draws, 4), c.simulations);
    const std::string text = FlatText(report, c.draws);
    if (*c.sentence) {
      EXPECT_TRUE(Has(text, c.sentence)) << c.simulations << ": " << text;
    } else {
      EXPECT_FALSE(Has(text, "a simulated p-value is at least")) << c.simulations;
    }
    const QJsonObject json = QJsonDocument::fromJson(ReportJson(report, c.draws)).object();
    EXPECT_DOUBLE_EQ(json["smallest_p"].toDouble(), 1.0 / (c.simulations + 1));
  }
}

TEST(ReportWords, HotAndColdShowTheFirstFiveAndHowManyMoreAreTied) {
  HistoryStore store;
  store.LoadHistory(BuiltInHistory());
  const HistoryReport report = ComputeHistoryReport(store.AllDraws(), store.RecentDraws(), {100, 1, 0, {}});
  const std::string text = ReportText(report, 955);
  int tied_lists = 0;
  for (const PeriodReport& period : report.periods) {
    for (const std::vector<int>* numbers : {&period.hot, &period.cold}) {
      std::string shown = "  " + std::string(period.name);
      shown.resize(16, ' ');
      for (int k = 0; k < 5; ++k) {
        const std::string number = std::to_string((*numbers)[k]);
        shown += std::string(3 - number.size(), ' ') + number;
      }
      if (numbers->size() > 5) {
        shown += " +" + std::to_string(numbers->size() - 5) + " tied";
        ++tied_lists;
      }
      EXPECT_TRUE(Has(text, shown + " ")) << shown;
      const int fifth = period.counts[(*numbers)[4]];
      for (std::size_t k = 5; k < numbers->size(); ++k) EXPECT_EQ(period.counts[(*numbers)[k]], fifth) << shown;
    }
  }
  EXPECT_GT(tied_lists, 0);  // the built-in history has ties to show
}

TEST(ReportWords, FlaggedPeriodsAreSaidToShareTheirLatestDraws) {
  const struct {
    int latest_with_five;  // the latest draws that all hold number 5
    const char* sentence;
  } cases[] = {{0, ""}, {52, "The periods lie inside one another and share their latest draws: these "}};
  for (const auto& c : cases) {
    std::vector<Draw> draws = RandomHistory(400, 6);
    for (int i = 400 - c.latest_with_five; i < 400; ++i) {
      if (std::find(draws[i].begin(), draws[i].end(), 5) == draws[i].end()) draws[i][0] = 5;
    }
    const std::string text = FlatText(ReportOf(draws, 100), 400);
    if (*c.sentence) {
      EXPECT_TRUE(Has(text, c.sentence)) << text;
    } else {
      EXPECT_FALSE(Has(text, "share their latest draws"));
    }
  }
}

}  // namespace
}  // namespace goldfinch
