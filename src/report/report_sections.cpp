// The report's sections on the counts of the numbers: the title, the fairness of each
// period's counts, hot and cold numbers, the counts themselves with a chart per period,
// the pairs drawn together most often and the gaps; then, in their own file, the battery
// and the walk through the history.
#include "report/report_sections.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "calendar/draw_calendar.h"
#include "charts/text_format.h"
#include "report/report_charts.h"

namespace goldfinch {

namespace {

// Describes the whole report once as a list of ReportSection values, from which the text, JSON and
// page forms are written, and holds the wording of p-values that the sections share.
// ReportSections calls one builder after another; each reads the finished HistoryReport and fills
// its own section without changing the report. Sentences are built from the bottom up: PValueText
// gives the figure, AdjustedAndRaw pairs two of them, Verdict puts the adjusted one into words,
// and FindingSentence joins the parts. Flagged and Verdict share the 0.05 limit and have to move
// together.
QJsonArray JsonNumbers(auto first, auto last) {
  QJsonArray array;
  for (auto it = first; it != last; ++it) array.append(*it);
  return array;
}

// A string_view need not end in a zero byte, so the length is passed along.
QString JsonText(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Draws are indexed from zero, so the last of history_count draws is at history_count - 1.
std::string FirstAndLastDates(int history_count) {
  const std::optional<DrawDate> first = DrawDateOf(0);
  const std::optional<DrawDate> last = DrawDateOf(history_count - 1);
  if (!first || !last) return {};
  return "from " + DateText(*first) + " to " + DateText(*last);
}

// " 26 11 31  5  7 +2 tied": the first five numbers of a ranked list, and how many more
// are tied with the fifth.
std::string RankedNumbersText(const std::vector<int>& numbers) {
  std::string text;
  for (std::size_t i = 0; i < numbers.size() && i < kReportRankLength; ++i) text += RightAligned(numbers[i], 3);
  if (numbers.size() > kReportRankLength) text += " +" + std::to_string(numbers.size() - kReportRankLength) + " tied";
  return text;
}

// "162-158": the counts of the first and the fifth of a ranked list, one count when equal.
std::string RankedCountsText(const std::vector<int>& numbers, const ByNumber<int>& counts) {
  if (numbers.empty()) return {};
  const int first = counts[numbers.front()];
  // The index is 4 for a full list; a list of three would use index 2, its own last. The empty
  // list is turned away first, since front() and the subtraction both need an entry.
  const int fifth = counts[numbers[std::min<std::size_t>(numbers.size(), kReportRankLength) - 1]];
  return fifth == first ? std::to_string(first) : std::to_string(first) + "-" + std::to_string(fifth);
}

ReportSection TitleSection(const HistoryReport& report, int history_count) {
  ReportSection section{"GOLDFINCH DRAW REPORT", "Goldfinch draw report"};
  section.explanation.push_back(std::to_string(report.draws) + " draws, " + FirstAndLastDates(history_count) + ".");
  section.json["draws"] = report.draws;
  section.json["simulations"] = report.simulations;
  section.json["seed"] = static_cast<qint64>(report.seed);
  return section;
}

// The periods lie inside one another; several flagged ones are largely one finding.
std::string SharedDrawsSentence(const HistoryReport& report) {
  const auto flagged = std::count_if(report.periods.begin(), report.periods.end(),
                                     [](const PeriodReport& period) { return Flagged(period.adjusted_p); });
  if (flagged < 2) return {};
  return "The periods lie inside one another and share their latest draws: these " + std::to_string(flagged) +
         " flagged periods are largely one finding, not " + std::to_string(flagged) + " that confirm each other.";
}

// A missing effect becomes null rather than 0, as 0 would say that even the smallest effect could
// be seen.
QJsonObject DetectableJson(const Detectable& detectable) {
  auto optional = [](const std::optional<double>& value) {
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
  };
  return QJsonObject{{"power", detectable.power},
                     {"level", detectable.level},
                     {"number_bias", optional(detectable.number_bias)},
                     {"extra_hits", optional(detectable.extra_hits)}};
}

ReportSection FairnessSection(const HistoryReport& report) {
  ReportSection section{"IS THE DRAW FAIR?", "Is the draw fair?"};
  section.explanation.push_back(
      "In a fair draw every number is drawn equally often on average. For each period the test asks how likely "
      "counts at least this uneven would be if the draw were fair (chi-square, 39 degrees of freedom, corrected "
      "for six numbers a draw).");
  ReportTable table(
      {{"  Period", 16, true}, {"Draws", 6}, {"Expected", 10}, {"Chi-square", 12}, {"p-value", 9}, {"Adjusted", 10}});
  QJsonArray periods;
  for (const PeriodReport& period : report.periods) {
    table.rows.push_back({"  " + std::string(period.name), std::to_string(period.draws),
                          FormatFixed(period.expected, 2), FormatFixed(period.chi_square, 2),
                          DecimalText(period.p_value, 4), DecimalText(period.adjusted_p, 4)});
    section.findings.push_back(
        FindingSentence(std::string(period.name), "uneven counts", period.adjusted_p, period.p_value));
    // `counts` is read from index 1, since index 0 belongs to no number; in the JSON array the
    // number n is therefore at place n - 1. hot and cold hold the numbers themselves.
    periods.append(QJsonObject{{"name", JsonText(period.name)},
                               {"draws", period.draws},
                               {"counts", JsonNumbers(period.counts.begin() + 1, period.counts.end())},
                               {"expected", period.expected},
                               {"chi_square", period.chi_square},
                               {"p_value", period.p_value},
                               {"adjusted_p", period.adjusted_p},
                               {"hot", JsonNumbers(period.hot.begin(), period.hot.end())},
                               {"cold", JsonNumbers(period.cold.begin(), period.cold.end())}});
  }
  section.tables.push_back(std::move(table));
  // Must follow the loop: "these flagged periods" refers to the findings just above it.
  if (const std::string shared = SharedDrawsSentence(report); !shared.empty()) section.findings.push_back(shared);
  // The six here is fixed text, while the questions are counted; a change in the periods has to
  // reach this sentence and the headings in CountsSection.
  section.findings.push_back(
      "A small p-value in one of six periods can happen by chance alone; the adjusted p "
      "allows for all " +
      std::to_string(QuestionCount(report)) + " questions of this report.");
  section.findings.push_back(DetectableBiasSentence(report));
  section.json["periods"] = periods;
  section.json["detectable"] = DetectableJson(report.detectable);
  return section;
}

// One table for the most drawn numbers and one for the least, so that ties and counts
// of four figures fit 80 columns.
ReportTable RankTable(const HistoryReport& report, const std::string& heading, bool hot) {
  // Five numbers take 15 characters and the longest tail, " +35 tied", takes nine, so at most 24
  // of the 25 columns are filled.
  ReportTable table({{"  Period", 16, true}, {heading, 25, true}, {"Counts", 11}});
  for (const PeriodReport& period : report.periods) {
    const std::vector<int>& numbers = hot ? period.hot : period.cold;
    table.rows.push_back(
        {"  " + std::string(period.name), RankedNumbersText(numbers), RankedCountsText(numbers, period.counts)});
  }
  return table;
}

ReportSection HotAndColdSection(const HistoryReport& report) {
  ReportSection section{"HOT AND COLD", "Hot and cold"};
  section.explanation.push_back(
      "The five numbers drawn most and least often in each period, and their counts; "
      "\"+2 tied\" says that two more have the fifth's count.");
  section.tables.push_back(RankTable(report, "Most drawn", true));
  section.tables.push_back(RankTable(report, "Least drawn", false));
  return section;
}

ReportSection CountsSection(const HistoryReport& report) {
  ReportSection section{"COUNTS OF EACH NUMBER", "Counts of each number"};
  // The full period names would not fit six columns in 80; the headings shorten them.
  ReportTable table({{"  No.", 5},
                     {"2 Years", 10},
                     {"1 Year", 10},
                     {"6 Months", 10},
                     {"3 Months", 10},
                     {"6 Weeks", 10},
                     {"All Draws", 10}});
  for (int n = 1; n <= kHighestNumber; ++n) {
    std::vector<std::string> row{std::to_string(n)};
    // The columns are matched by place alone: report.periods must come in the order of the
    // headings, from two years down to six weeks and then all draws.
    for (const PeriodReport& period : report.periods) row.push_back(std::to_string(period.counts[n]));
    table.rows.push_back(std::move(row));
  }
  section.tables.push_back(std::move(table));
  for (const PeriodReport& period : report.periods) {
    // The lambda below keeps its own copy of the chart, as it runs only when PicturePng draws,
    // after this loop variable has gone.
    const CountChart chart{std::string(period.name) + " (" + std::to_string(period.draws) + " draws)", period.counts,
                           period.expected};
    section.pictures.push_back({"Counts of each number, " + std::string(period.name),
                                std::string(period.name) + ": " + Verdict(period.adjusted_p) + " (" +
                                    AdjustedAndRaw(period.adjusted_p, period.p_value) + ").",
                                kCountChartWidth, kCountChartHeight,
                                [chart](Canvas& canvas) { DrawCountChart(canvas, chart); }});
  }
  return section;
}

// Whether the pairs test found anything beyond what the numbers' own counts predict: a
// pair of two often drawn numbers tops this list without any pull between them.
std::string PairsFinding(const HistoryReport& report) {
  // The test is found by its name, which has to stay the same in the battery, here and in
  // kTestMeanings.
  const auto test =
      std::find_if(report.tests.begin(), report.tests.end(), [](const BatteryTest& t) { return t.name == "pairs"; });
  if (test == report.tests.end()) return {};
  const std::string p = " (" + AdjustedAndRaw(test->adjusted_p, test->p_value) + ").";
  if (Flagged(test->adjusted_p)) {
    return "The pairs test found pairs drawn together more or less often than the numbers' own counts predict: " +
           Verdict(test->adjusted_p) + p;
  }
  return "The pairs test found nothing beyond what the numbers' own counts predict" + p +
         " A pair here may owe its count to how often each of its numbers is drawn.";
}

ReportSection PairsSection(const HistoryReport& report) {
  ReportSection section{"PAIRS DRAWN TOGETHER MOST OFTEN (all draws)", "Pairs drawn together most often"};
  ReportTable table({{"  Pair", 12, true}, {"Draws", 7}});
  QJsonArray pairs;
  for (const PairCount& pair : report.pairs) {
    table.rows.push_back(
        {"  " + RightAligned(pair.low, 2) + " and " + RightAligned(pair.high, 2), std::to_string(pair.count)});
    pairs.append(QJsonObject{{"numbers", QJsonArray{pair.low, pair.high}}, {"count", pair.count}});
  }
  section.tables.push_back(std::move(table));
  // Each draw of six holds 15 of the 780 pairs of forty numbers, so over 208 draws a given pair is
  // expected 208 * 15 / 780 = 4 times.
  section.findings.push_back("A given pair stands together in " + FormatFixed(report.pair_expected, 2) +
                             " draws on average in a fair draw.");
  section.findings.push_back(PairsFinding(report));
  section.json["pairs"] = pairs;
  section.json["pair_expected"] = report.pair_expected;
  return section;
}

ReportSection GapsSection(const HistoryReport& report) {
  ReportSection section{"GAPS (all draws)", "Gaps"};
  section.explanation.push_back("For each number, the draws since it was last drawn and its longest run without it.");
  // Two folds set the forty numbers in 20 lines; each block is 21 wide, so with the six blanks
  // between them a line takes 48 columns.
  ReportTable table({{"  No.", 5}, {"Since", 7}, {"Longest", 9}}, 2);
  QJsonArray gaps;
  for (const NumberGap& gap : report.gaps) {
    table.rows.push_back({std::to_string(gap.number), std::to_string(gap.current), std::to_string(gap.longest)});
    gaps.append(QJsonObject{{"number", gap.number}, {"current", gap.current}, {"longest", gap.longest}});
  }
  section.tables.push_back(std::move(table));
  section.json["gaps"] = gaps;
  return section;
}

}  // namespace

std::string DecimalText(double value, int decimals) {
  char text[64];
  // snprintf writes no more than the buffer holds, the closing zero byte included, so a text
  // longer than 63 characters is cut and not written past the end.
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

// Small values get more decimals so that they do not shrink to zero: 0.00034 gives "p = 0.0003",
// 0.0043 gives "p = 0.004" and 0.043 gives "p = 0.04". The text is for reading; Flagged and
// Verdict compare the unrounded value.
std::string PValueText(double p) {
  if (p < 0.0001) return "p < 0.0001";
  if (p < 0.001) return "p = " + DecimalText(p, 4);
  if (p < 0.01) return "p = " + DecimalText(p, 3);
  return "p = " + DecimalText(p, 2);
}

std::string AdjustedAndRaw(double adjusted_p, double p_value) {
  std::string raw = PValueText(p_value).substr(2);  // "= 0.70" or "< 0.0001"
  // The equals sign goes but a less-than sign stays, since without it the bound would read as the
  // value: "raw 0.70" but "raw < 0.0001".
  if (raw.starts_with("= ")) raw.erase(0, 2);
  return "adjusted " + PValueText(adjusted_p) + "; raw " + raw;
}

// Strict, so exactly 0.05 is not flagged; SmallestPSentence counts on this when it works out how
// many simulations suffice.
bool Flagged(double adjusted_p) { return adjusted_p < 0.05; }

std::string Verdict(double adjusted_p) {
  // The strictest limit comes first, since the first match wins: 0.004 passes over 0.001 and stops
  // at 0.01 with "unlikely". From 0.05 up the wording says that nothing was shown, not that the
  // draw is fair.
  if (adjusted_p < 0.001) return "very unlikely under a fair draw";
  if (adjusted_p < 0.01) return "unlikely under a fair draw";
  if (adjusted_p < 0.05) return "unusual for a fair draw";
  return "these draws do not show it";
}

// The sentence must end in a full stop: TestFinding takes off the last character to add its
// clause.
std::string FindingSentence(const std::string& subject, const std::string& looked_for, double adjusted_p,
                            double p_value) {
  return subject + " (" + looked_for + "): " + Verdict(adjusted_p) + " (" + AdjustedAndRaw(adjusted_p, p_value) + ").";
}

// "50%": a bias rounded to the nearest five per cent, at least five.
std::string RoundedPercent(double bias) {
  // A twentieth is five per cent: 0.52 * 20 = 10.4 rounds to 10, which gives 50%. A bias of 0.01
  // rounds to 0, and the lower bound lifts it to 1 so that the sentence does not say 0%.
  const long five_percents = std::max(1L, std::lround(bias * 20));
  return std::to_string(five_percents * 5) + "%";
}

std::string DetectableBiasSentence(const HistoryReport& report) {
  const std::string draws = "With " + std::to_string(report.draws) + " draws, ";
  // This case needs its own wording, and the return keeps the empty optional from being
  // dereferenced below.
  if (!report.detectable.number_bias) {
    return draws +
           "not even a number drawn in every draw would show up four times in five: these draws are too few "
           "to show one number drawn too often.";
  }
  return draws + "only a number drawn about " + RoundedPercent(*report.detectable.number_bias) +
         " more often than the others would show up four times in five; a smaller bias would most likely go unseen.";
}

std::string DetectableGainSentence(const HistoryReport& report) {
  // Without a walk there is no gain to name, and the empty optional must not be read below.
  if (!report.detectable.extra_hits) return {};
  return "With " + std::to_string(report.backtest.tested_draws) +
         " draws tested, only a way of picking that got about " + DecimalText(*report.detectable.extra_hits, 2) +
         " hits a draw more than 0.9 would show up four times in five; a smaller gain would most likely go unseen.";
}

std::vector<ReportSection> ReportSections(const HistoryReport& report, int history_count) {
  std::vector<ReportSection> sections;
  // The title comes first because ReportHtml gives the first section the page's only h1; the rest
  // of the order is what a reader of the text or the page sees.
  sections.push_back(TitleSection(report, history_count));
  sections.push_back(FairnessSection(report));
  sections.push_back(BatterySection(report));
  sections.push_back(BacktestSection(report));
  sections.push_back(HotAndColdSection(report));
  sections.push_back(CountsSection(report));
  sections.push_back(PairsSection(report));
  sections.push_back(GapsSection(report));
  return sections;
}

}  // namespace goldfinch
