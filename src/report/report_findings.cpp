// The report's sections on the questions every user has: are the draws independent and
// even (the battery), and does any way of picking help (the walk through the history).
// The sentences go by the adjusted p-value and say no more than the figures do.
#include <QJsonArray>

#include <algorithm>
#include <cmath>

#include "charts/text_format.h"
#include "report/report_charts.h"
#include "report/report_sections.h"

namespace goldfinch {

namespace {

// Builds the two report sections that judge the draws as a whole and the ways of picking, turning
// figures already computed in the HistoryReport into table rows, JSON and sentences.
// BatterySection goes once over the tests and fills all three from each one; BacktestSection does
// the same for the ways, adds a picture for each and leaves the sentences to WalkFindings. The
// helpers keep no state between calls. A way's adjusted p may be absent, so the sentence helpers
// that read it are called only for ways that are not the yardstick.
struct TestMeaning {
  const char* name;
  const char* what;        // what is counted, as the table heads it
  const char* looked_for;  // what the test looked for, as its finding says it
};
// The names are the keys that TestMeaningOf compares with BatteryTest::name, so they must match
// exactly; the order of the rows does not matter. The longest `what` has 32 characters and its
// table column is 33 wide, so a longer text would push the rest of its row to the right.
constexpr TestMeaning kTestMeanings[] = {
    {"repeats", "numbers of the draw before again", "too many or too few repeats"},
    {"odd", "odd numbers in a draw", "too many or too few odd numbers"},
    {"low", "numbers 1 to 20 in a draw", "too many or too few of 1 to 20"},
    {"sum", "the sum of a draw", "sums off their fair spread"},
    {"consecutive", "draws with neighbours (n, n+1)", "neighbours too often or too rarely"},
    {"pairs", "pairs beyond the numbers' counts", "pairs beyond the numbers' own counts"},
    {"gaps", "how long numbers stay away", "absences too long or too short"},
    {"extreme", "the number furthest from average", "one number far off its average"},
};

// Points into the static table, so the result stays valid for the whole run. Null means a test
// without a row here; both callers then show the test's bare name.
const TestMeaning* TestMeaningOf(const std::string& name) {
  for (const TestMeaning& meaning : kTestMeanings) {
    if (name == meaning.name) return &meaning;
  }
  return nullptr;
}

std::string WhatIsCounted(const std::string& name) {
  const TestMeaning* meaning = TestMeaningOf(name);
  return meaning ? meaning->what : name;
}

std::string TestFinding(const BatteryTest& test) {
  const TestMeaning* meaning = TestMeaningOf(test.name);
  std::string sentence =
      FindingSentence(test.name, meaning ? meaning->looked_for : test.name, test.adjusted_p, test.p_value);
  // Some number is always furthest from its average, so it is named only when the adjusted p is
  // flagged; otherwise chance would look like a finding.
  if (test.extreme && Flagged(test.adjusted_p)) {
    // FindingSentence ends in a full stop, which must go before the clause can follow: "...;
    // number 26 was drawn 62 times against 41.25 expected."
    sentence.pop_back();
    sentence += "; number " + std::to_string(test.extreme->number) + " was drawn " +
                std::to_string(test.extreme->count) + " times against " + FormatFixed(test.extreme->expected, 2) +
                " expected.";
  }
  return sentence;
}

// With too few simulations not even the smallest simulated p-value survives Holm's
// strictest step, and the simulated tests cannot be flagged whatever the draws.
std::string SmallestPSentence(const HistoryReport& report) {
  const int questions = QuestionCount(report);
  // questions / (simulations + 1) >= 0.05, in whole numbers so that 19 / 380 counts.
  const int enough = 20 * questions;
  // At 19 questions `enough` is 380. With 379 simulations the least adjusted p is 19 / 380 = 0.05,
  // which is not below 0.05, so the sentence appears; with 380 it is 19 / 381, about 0.0499, and
  // the empty string tells BatterySection to leave the sentence out.
  if (report.simulations + 1 > enough) return {};
  return "With " + std::to_string(report.simulations) + " simulations a simulated p-value is at least " +
         DecimalText(report.smallest_p, 4) + ", and allowing for all " + std::to_string(questions) +
         " questions even that is not below 0.05: pairs, gaps and extreme cannot be flagged. " +
         std::to_string(enough) + " simulations or more could.";
}

const char* MethodName(TestMethod method) { return method == TestMethod::ChiSquare ? "chi-square" : "simulation"; }

// The df key is there for each test, null when it has no degrees of freedom, while number, count,
// expected and bins appear only when the test carries them. Readers of the JSON must allow for a
// missing key as well as for a null.
QJsonObject TestJson(const BatteryTest& test) {
  QJsonObject object{{"name", QString::fromStdString(test.name)},
                     {"statistic", test.statistic},
                     {"df", test.df ? QJsonValue(*test.df) : QJsonValue(QJsonValue::Null)},
                     {"p_value", test.p_value},
                     {"adjusted_p", test.adjusted_p},
                     {"method", MethodName(test.method)}};
  if (test.extreme) {
    object["number"] = test.extreme->number;
    object["count"] = test.extreme->count;
    object["expected"] = test.extreme->expected;
  }
  if (!test.bins.empty()) {
    QJsonArray bins;
    for (const TestBin& bin : test.bins) {
      bins.append(QJsonObject{
          {"label", QString::fromStdString(bin.label)}, {"observed", bin.observed}, {"expected", bin.expected}});
    }
    object["bins"] = bins;
  }
  return object;
}

// The place in the hits array is the number of hits, so its first entry counts the draws without
// any. adjusted_p is null for a way that was given none, which keeps it apart from a p of 0.
QJsonObject StrategyJson(const StrategyResult& strategy) {
  QJsonArray hits;
  for (int count : strategy.hits) hits.append(count);
  return QJsonObject{
      {"name", QString::fromStdString(strategy.name)},
      {"hits", hits},
      {"mean_hits", strategy.mean_hits},
      {"three_or_more", strategy.three_or_more},
      {"expected_three_or_more", strategy.expected_three_or_more},
      {"z", strategy.z},
      {"p_value", strategy.p_value},
      {"adjusted_p", strategy.adjusted_p ? QJsonValue(*strategy.adjusted_p) : QJsonValue(QJsonValue::Null)},
      {"yardstick", strategy.yardstick}};
}

std::string HitsText(const StrategyResult& way) {
  return way.name + " got " + DecimalText(way.mean_hits, 3) + " hits a draw";
}

// Needs a way with an adjusted p, since the optional is dereferenced without a check; WalkFindings
// keeps the yardstick away from here.
std::string WayP(const StrategyResult& way) { return "(" + AdjustedAndRaw(*way.adjusted_p, way.p_value) + ")"; }

// Which way read from the draws did best, by how much over 0.9, and whether these draws
// show that to be more than chance.
std::string BestWaySentence(const HistoryReport& report, const StrategyResult& best) {
  // Equality counts as no better. This branch gives no p-value, which is why WalkFindings may
  // still add a sentence on the same way when its shortfall is flagged.
  if (best.mean_hits <= kExpectedHits) {
    return "No way of picking did better than the 0.9 hits a draw that any six numbers get in a fair draw; the "
           "best was " +
           best.name + " with " + DecimalText(best.mean_hits, 3) + ".";
  }
  const std::string sentence = "The best was " + best.name + " with " + DecimalText(best.mean_hits, 3) +
                               " hits a draw, " + DecimalText(best.mean_hits - kExpectedHits, 3) +
                               " over the 0.9 that any six numbers get in a fair draw";
  if (Flagged(*best.adjusted_p)) {
    return sentence + ": " + Verdict(*best.adjusted_p) + ", even allowing for all " +
           std::to_string(QuestionCount(report)) + " questions " + WayP(best) +
           ". In these draws it did better, though the past cannot promise that it lasts.";
  }
  return sentence + ". Allowing for all " + std::to_string(QuestionCount(report)) +
         " questions, these draws do not show that it does better than chance " + WayP(best) + ".";
}

// A way other than the best whose hits are far from 0.9, better or worse.
std::string FlaggedWaySentence(const StrategyResult& way) {
  // The walk's test is two-sided, so a flagged way may lie on either side of 0.9; the side is
  // settled here once and the distance is given without its sign.
  const bool better = way.mean_hits > kExpectedHits;
  return HitsText(way) + ", " + DecimalText(std::abs(way.mean_hits - kExpectedHits), 3) +
         (better ? " over" : " under") + " the 0.9 of any six numbers: " + Verdict(*way.adjusted_p) + " " + WayP(way) +
         ". In these draws it did " +
         (better ? "better, though the past cannot promise that it lasts." : "worse than six numbers at random would.");
}

std::vector<std::string> WalkFindings(const HistoryReport& report) {
  const std::vector<StrategyResult>& ways = report.backtest.strategies;
  const StrategyResult* best = nullptr;
  for (const StrategyResult& way : ways) {
    // The yardstick is left out of the contest. The strict comparison keeps the first of equally
    // good ways, and `best` stays null when there is no way but the yardstick.
    if (!way.yardstick && (!best || way.mean_hits > best->mean_hits)) best = &way;
  }
  std::vector<std::string> findings;
  if (best) findings.push_back(BestWaySentence(report, *best));
  for (const StrategyResult& way : ways) {
    // `best` points into the same vector, so comparing addresses finds the way itself even if
    // another has equal hits. A best way at or below 0.9 does not count as told, so a flagged
    // shortfall still gets its own sentence.
    const bool told = &way == best && way.mean_hits > kExpectedHits;  // the best sentence gave its p already
    if (!told && !way.yardstick && Flagged(*way.adjusted_p)) findings.push_back(FlaggedWaySentence(way));
  }
  for (const StrategyResult& way : ways) {
    if (way.yardstick) {
      findings.push_back(HitsText(way) +
                         ", reading no draw at all: what luck alone did on these draws, and the "
                         "yardstick of the others rather than a question of its own.");
    }
  }
  findings.push_back(DetectableGainSentence(report));
  return findings;
}

ReportPicture HitPicture(const StrategyResult& strategy, int tested_draws) {
  HitChart chart{strategy.name, strategy.hits, {}};
  // Turns each chance into a number of draws, the unit of the counted hits beside it: with 500
  // draws a chance of 0.03 becomes 15. Both arrays have seven places, for 0 to 6 hits.
  for (int k = 0; k <= kNumbersPerDraw; ++k) chart.expected[k] = tested_draws * HitProbability(k);
  // The chart is captured by value because the drawing runs later, in PicturePng, when this local
  // no longer exists.
  return {"Hits of the " + strategy.name + " way against a fair draw",
          strategy.name + ": " + DecimalText(strategy.mean_hits, 3) + " hits a draw", kHitChartWidth, kHitChartHeight,
          [chart](Canvas& canvas) { DrawHitChart(canvas, chart); }};
}

}  // namespace

ReportSection BatterySection(const HistoryReport& report) {
  ReportSection section{"ARE THE DRAWS INDEPENDENT AND EVEN?", "Are the draws independent and even?"};
  section.explanation.push_back(
      "Eight tests over all draws, each of something a fair draw makes come out a known way on average. Five "
      "are chi-square tests against exact probabilities; the pairs, gaps and extreme tests have no simple "
      "distribution and are compared with " +
      std::to_string(report.simulations) + " fair histories of as many draws, simulated from seed " +
      std::to_string(report.seed) + ".");
  // The widths add up to 80, the full text line, so widening one column means narrowing another.
  // The two blanks before a name indent the text form; the page drops them.
  ReportTable table({{"  Test", 15, true},
                     {"What is counted", 33, true},
                     {"Statistic", 10},
                     {"df", 4},
                     {"p-value", 9},
                     {"Adjusted", 9}});
  QJsonArray tests;
  for (const BatteryTest& test : report.tests) {
    table.rows.push_back({"  " + test.name, WhatIsCounted(test.name), FormatFixed(test.statistic, 2),
                          test.df ? std::to_string(*test.df) : "-", DecimalText(test.p_value, 4),
                          DecimalText(test.adjusted_p, 4)});
    section.findings.push_back(TestFinding(test));
    tests.append(TestJson(test));
  }
  section.tables.push_back(std::move(table));
  if (const std::string smallest = SmallestPSentence(report); !smallest.empty()) section.findings.push_back(smallest);
  section.json["tests"] = tests;
  section.json["smallest_p"] = report.smallest_p;
  return section;
}

ReportSection BacktestSection(const HistoryReport& report) {
  ReportSection section{"DOES ANY WAY OF PICKING HELP?", "Does any way of picking help?"};
  const BacktestReport& walk = report.backtest;
  QJsonArray strategies;
  for (const StrategyResult& strategy : walk.strategies) strategies.append(StrategyJson(strategy));
  // Written before the early return, so that scripts find the key even when nothing was tested;
  // the list of strategies is then empty. from_draw counts from zero, and the sentences below add
  // one to name the same draw for a reader.
  section.json["backtest"] = QJsonObject{{"from_draw", kBacktestFirstDraw},
                                         {"tested_draws", walk.tested_draws},
                                         {"expected_mean_hits", kExpectedHits},
                                         {"strategies", strategies}};
  if (walk.strategies.empty()) {
    section.explanation.push_back(
        "The history has " + std::to_string(report.draws) + " draws; the walk through it needs at least " +
        std::to_string(kBacktestFirstDraw + 1) +
        " (two years of draws before the first one it tests), so no way of picking is tested.");
    return section;
  }
  // The glossary of ways is fixed text, so a way added to the walk needs its words here too.
  section.explanation.push_back(
      "For each draw from the " + std::to_string(kBacktestFirstDraw + 1) + "th on (" +
      std::to_string(walk.tested_draws) +
      " draws), each way picked six numbers from the draws before it only, and its hits were counted in that draw. "
      "hot: drawn most in the 208 draws before; cold: drawn least; overdue: the highest 'OVERDUE' score; absent: "
      "the longest since last drawn; repeat: the numbers of the draw before; random: six at random, the yardstick. "
      "In a fair draw any six numbers get 0.9 hits a draw on average.");
  ReportTable table({{"  Way", 10, true},
                     {"Mean hits", 11},
                     {"3 or more", 11},
                     {"Expected", 10},
                     {"z", 7},
                     {"p-value", 9},
                     {"Adjusted", 10}});
  for (const StrategyResult& strategy : walk.strategies) {
    table.rows.push_back({"  " + strategy.name, DecimalText(strategy.mean_hits, 3),
                          std::to_string(strategy.three_or_more), FormatFixed(strategy.expected_three_or_more, 1),
                          DecimalText(strategy.z, 2), DecimalText(strategy.p_value, 4),
                          strategy.adjusted_p ? DecimalText(*strategy.adjusted_p, 4) : std::string("-")});
    section.pictures.push_back(HitPicture(strategy, walk.tested_draws));
  }
  section.tables.push_back(std::move(table));
  for (std::string& finding : WalkFindings(report)) section.findings.push_back(std::move(finding));
  return section;
}

}  // namespace goldfinch
