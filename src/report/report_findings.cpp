// The report's sections on the questions every user has: are the draws independent and
// even (the battery), and does any way of picking help (the walk through the history).
// The sentences go by the adjusted p-value and say no more than the figures do.
#include <QJsonArray>

#include <algorithm>

#include "report/report_charts.h"
#include "analyses/text_format.h"
#include "report/report_sections.h"

namespace goldfinch {

namespace {

struct TestMeaning {
  const char* name;
  const char* what;
};
// What each test of the battery looks at, as a sentence names it.
constexpr TestMeaning kTestMeanings[] = {
    {"repeats", "numbers of the draw before again"},
    {"odd", "odd numbers in a draw"},
    {"low", "numbers 1 to 20 in a draw"},
    {"sum", "the sum of a draw"},
    {"consecutive", "draws with neighbours (n, n+1)"},
    {"pairs", "how evenly the 780 pairs come"},
    {"gaps", "how long numbers stay away"},
};

std::string TestMeaningOf(const std::string& name) {
  for (const TestMeaning& meaning : kTestMeanings) {
    if (name == meaning.name) return meaning.what;
  }
  return name;
}

const char* MethodName(TestMethod method) { return method == TestMethod::ChiSquare ? "chi-square" : "simulation"; }

QJsonObject TestJson(const BatteryTest& test) {
  QJsonObject object{{"name", QString::fromStdString(test.name)},
                     {"statistic", test.statistic},
                     {"df", test.df ? QJsonValue(*test.df) : QJsonValue(QJsonValue::Null)},
                     {"p_value", test.p_value},
                     {"adjusted_p", test.adjusted_p},
                     {"method", MethodName(test.method)}};
  if (!test.bins.empty()) {
    QJsonArray bins;
    for (const TestBin& bin : test.bins) {
      bins.append(QJsonObject{{"label", QString::fromStdString(bin.label)}, {"observed", bin.observed},
                              {"expected", bin.expected}});
    }
    object["bins"] = bins;
  }
  return object;
}

QJsonObject StrategyJson(const StrategyResult& strategy) {
  QJsonArray hits;
  for (int count : strategy.hits) hits.append(count);
  return QJsonObject{{"name", QString::fromStdString(strategy.name)},
                     {"hits", hits},
                     {"mean_hits", strategy.mean_hits},
                     {"three_or_more", strategy.three_or_more},
                     {"expected_three_or_more", strategy.expected_three_or_more},
                     {"z", strategy.z},
                     {"p_value", strategy.p_value},
                     {"adjusted_p", strategy.adjusted_p}};
}

// Which way did best, by how much over 0.9, and whether that is more than chance.
std::string BestWaySentence(const HistoryReport& report) {
  const std::vector<StrategyResult>& ways = report.backtest.strategies;
  const StrategyResult& best = *std::max_element(ways.begin(), ways.end(), [](const auto& a, const auto& b) {
    return a.mean_hits < b.mean_hits;
  });
  const std::string p = "(" + AdjustedAndRaw(best.adjusted_p, best.p_value) + ")";
  const std::string questions = std::to_string(QuestionCount(report));
  if (best.mean_hits <= kExpectedHits) {
    return "No way of picking did better than the 0.9 hits a draw that any six numbers get in a fair draw; the "
           "best was " + best.name + " with " + DecimalText(best.mean_hits, 3) + ".";
  }
  std::string sentence = "The best was " + best.name + " with " + DecimalText(best.mean_hits, 3) +
                         " hits a draw, " + DecimalText(best.mean_hits - kExpectedHits, 3) +
                         " over the 0.9 that any six numbers get in a fair draw. ";
  if (best.adjusted_p < 0.05) {
    return sentence + "That is more than chance gives, even allowing for all " + questions + " questions " + p +
           ": in these draws it did better, though the past cannot promise that it lasts.";
  }
  return sentence + "Allowing for all " + questions + " questions, that is no more than chance gives " + p +
         ": picking this way would not have helped.";
}

ReportPicture HitPicture(const StrategyResult& strategy, int tested_draws) {
  HitChart chart{strategy.name, strategy.hits, {}};
  for (int k = 0; k <= kNumbersPerDraw; ++k) chart.expected[k] = tested_draws * HitProbability(k);
  return {"Hits of the " + strategy.name + " way against a fair draw",
          strategy.name + ": " + DecimalText(strategy.mean_hits, 3) + " hits a draw", kHitChartWidth, kHitChartHeight,
          [chart](Canvas& canvas) { DrawHitChart(canvas, chart); }};
}

}  // namespace

ReportSection BatterySection(const HistoryReport& report) {
  ReportSection section{"ARE THE DRAWS INDEPENDENT AND EVEN?", "Are the draws independent and even?"};
  section.explanation.push_back(
      "Seven tests over all draws, each of something a fair draw makes come out a known way on average. Five "
      "are chi-square tests against exact probabilities; the pairs and gaps tests have no simple distribution "
      "and are compared with " +
      std::to_string(report.simulations) + " fair histories of as many draws, simulated from seed " +
      std::to_string(report.seed) + ".");
  ReportTable table({{"  Test", 15, true}, {"What is counted", 33, true}, {"Statistic", 10}, {"df", 4},
                     {"p-value", 9}, {"Adjusted", 9}});
  QJsonArray tests;
  for (const BatteryTest& test : report.tests) {
    table.rows.push_back({"  " + test.name, TestMeaningOf(test.name), FormatFixed(test.statistic, 2),
                          test.df ? std::to_string(*test.df) : "-", DecimalText(test.p_value, 4),
                          DecimalText(test.adjusted_p, 4)});
    section.findings.push_back(test.name + ": " + FairnessSentence(test.adjusted_p, test.p_value) + ".");
    tests.append(TestJson(test));
  }
  section.tables.push_back(std::move(table));
  section.json["tests"] = tests;
  return section;
}

ReportSection BacktestSection(const HistoryReport& report) {
  ReportSection section{"DOES ANY WAY OF PICKING HELP?", "Does any way of picking help?"};
  const BacktestReport& walk = report.backtest;
  QJsonArray strategies;
  for (const StrategyResult& strategy : walk.strategies) strategies.append(StrategyJson(strategy));
  section.json["backtest"] = QJsonObject{{"from_draw", kBacktestFirstDraw},
                                         {"tested_draws", walk.tested_draws},
                                         {"expected_mean_hits", kExpectedHits},
                                         {"strategies", strategies}};
  if (walk.strategies.empty()) {
    section.explanation.push_back("The history has " + std::to_string(report.draws) +
                                  " draws; the walk through it needs at least " +
                                  std::to_string(kBacktestFirstDraw + 1) +
                                  " (two years of draws before the first one it tests), so no way of picking is tested.");
    return section;
  }
  section.explanation.push_back(
      "For each draw from the " + std::to_string(kBacktestFirstDraw + 1) + "th on (" + std::to_string(walk.tested_draws) +
      " draws), each way picked six numbers from the draws before it only, and its hits were counted in that draw. "
      "hot: drawn most in the 208 draws before; cold: drawn least; overdue: the highest 'OVERDUE' score; absent: "
      "the longest since last drawn; repeat: the numbers of the draw before; random: six at random. In a fair "
      "draw any six numbers get 0.9 hits a draw on average.");
  ReportTable table({{"  Way", 10, true}, {"Mean hits", 11}, {"3 or more", 11}, {"Expected", 10}, {"z", 7},
                     {"p-value", 9}, {"Adjusted", 10}});
  for (const StrategyResult& strategy : walk.strategies) {
    table.rows.push_back({"  " + strategy.name, DecimalText(strategy.mean_hits, 3), std::to_string(strategy.three_or_more),
                          FormatFixed(strategy.expected_three_or_more, 1), DecimalText(strategy.z, 2),
                          DecimalText(strategy.p_value, 4), DecimalText(strategy.adjusted_p, 4)});
    section.pictures.push_back(HitPicture(strategy, walk.tested_draws));
  }
  section.tables.push_back(std::move(table));
  section.findings.push_back(BestWaySentence(report));
  return section;
}

}  // namespace goldfinch
