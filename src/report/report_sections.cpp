// The report's sections on the counts of the numbers: the title, the fairness of each
// period's counts, hot and cold numbers, the counts themselves with a chart per period,
// the pairs drawn together most often and the gaps; then, in their own file, the battery
// and the walk through the history.
#include "report/report_sections.h"

#include <QJsonArray>

#include <cstdio>

#include "report/report_charts.h"
#include "analyses/text_format.h"
#include "calendar/draw_calendar.h"

namespace goldfinch {

namespace {

QJsonArray JsonNumbers(auto first, auto last) {
  QJsonArray array;
  for (auto it = first; it != last; ++it) array.append(*it);
  return array;
}

QString JsonText(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

std::string FirstAndLastDates(int history_count) {
  const std::optional<DrawDate> first = DrawDateOf(0);
  const std::optional<DrawDate> last = DrawDateOf(history_count - 1);
  if (!first || !last) return {};
  return "from " + DateText(*first) + " to " + DateText(*last);
}

// "26 11 31  5  7  (162-158)": a ranked list of numbers, then the range of their counts.
std::string RankedText(const std::array<int, kReportRankLength>& numbers, const ByNumber<int>& counts) {
  std::string text;
  for (int n : numbers) text += RightAligned(n, 3);
  const int first = counts[numbers.front()];
  const int last = counts[numbers.back()];
  text += "  (" + std::to_string(first);
  if (last != first) text += "-" + std::to_string(last);
  return text + ")";
}

ReportSection TitleSection(const HistoryReport& report, int history_count) {
  ReportSection section{"GOLDFINCH DRAW REPORT", "Goldfinch draw report"};
  section.explanation.push_back(std::to_string(report.draws) + " draws, " + FirstAndLastDates(history_count) + ".");
  section.json["draws"] = report.draws;
  section.json["simulations"] = report.simulations;
  section.json["seed"] = static_cast<qint64>(report.seed);
  return section;
}

ReportSection FairnessSection(const HistoryReport& report) {
  ReportSection section{"IS THE DRAW FAIR?", "Is the draw fair?"};
  section.explanation.push_back(
      "In a fair draw every number is drawn equally often on average. For each period the test asks how likely "
      "counts at least this uneven would be if the draw were fair (chi-square, 39 degrees of freedom, corrected "
      "for six numbers a draw).");
  ReportTable table({{"  Period", 16, true}, {"Draws", 6}, {"Expected", 10}, {"Chi-square", 12}, {"p-value", 9},
                     {"Adjusted", 10}});
  QJsonArray periods;
  for (const PeriodReport& period : report.periods) {
    table.rows.push_back({"  " + std::string(period.name), std::to_string(period.draws), FormatFixed(period.expected, 2),
                          FormatFixed(period.chi_square, 2), DecimalText(period.p_value, 4),
                          DecimalText(period.adjusted_p, 4)});
    section.findings.push_back(std::string(period.name) + ": " + FairnessSentence(period.adjusted_p, period.p_value) + ".");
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
  section.findings.push_back("A small p-value in one of six periods can happen by chance alone; the adjusted p "
                             "allows for all " + std::to_string(QuestionCount(report)) + " questions of this report.");
  section.json["periods"] = periods;
  return section;
}

ReportSection HotAndColdSection(const HistoryReport& report) {
  ReportSection section{"HOT AND COLD", "Hot and cold"};
  section.explanation.push_back("The five numbers drawn most and least often in each period, and their counts.");
  ReportTable table({{"  Period", 16, true}, {"Most drawn", 29, true}, {"Least drawn", 29, true}});
  for (const PeriodReport& period : report.periods) {
    table.rows.push_back({"  " + std::string(period.name), RankedText(period.hot, period.counts),
                          RankedText(period.cold, period.counts)});
  }
  section.tables.push_back(std::move(table));
  return section;
}

ReportSection CountsSection(const HistoryReport& report) {
  ReportSection section{"COUNTS OF EACH NUMBER", "Counts of each number"};
  // The full period names would not fit six columns in 80; the headings shorten them.
  ReportTable table({{"  No.", 5}, {"2 Years", 10}, {"1 Year", 10}, {"6 Months", 10}, {"3 Months", 10},
                     {"6 Weeks", 10}, {"All Draws", 10}});
  for (int n = 1; n <= kHighestNumber; ++n) {
    std::vector<std::string> row{std::to_string(n)};
    for (const PeriodReport& period : report.periods) row.push_back(std::to_string(period.counts[n]));
    table.rows.push_back(std::move(row));
  }
  section.tables.push_back(std::move(table));
  for (const PeriodReport& period : report.periods) {
    const CountChart chart{std::string(period.name) + " (" + std::to_string(period.draws) + " draws)", period.counts,
                           period.expected};
    section.pictures.push_back({"Counts of each number, " + std::string(period.name),
                                std::string(period.name) + ": " + FairnessSentence(period.adjusted_p, period.p_value) + ".",
                                kCountChartWidth, kCountChartHeight,
                                [chart](Canvas& canvas) { DrawCountChart(canvas, chart); }});
  }
  return section;
}

ReportSection PairsSection(const HistoryReport& report) {
  ReportSection section{"PAIRS DRAWN TOGETHER MOST OFTEN (all draws)", "Pairs drawn together most often"};
  ReportTable table({{"  Pair", 12, true}, {"Draws", 7}});
  QJsonArray pairs;
  for (const PairCount& pair : report.pairs) {
    table.rows.push_back({"  " + RightAligned(pair.low, 2) + " and " + RightAligned(pair.high, 2),
                          std::to_string(pair.count)});
    pairs.append(QJsonObject{{"numbers", QJsonArray{pair.low, pair.high}}, {"count", pair.count}});
  }
  section.tables.push_back(std::move(table));
  section.findings.push_back("A given pair stands together in " + FormatFixed(report.pair_expected, 2) +
                             " draws on average in a fair draw.");
  section.json["pairs"] = pairs;
  section.json["pair_expected"] = report.pair_expected;
  return section;
}

ReportSection GapsSection(const HistoryReport& report) {
  ReportSection section{"GAPS (all draws)", "Gaps"};
  section.explanation.push_back("For each number, the draws since it was last drawn and its longest run without it.");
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
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

std::string PValueText(double p) {
  if (p < 0.0001) return "p < 0.0001";
  if (p < 0.001) return "p = " + DecimalText(p, 4);
  if (p < 0.01) return "p = " + DecimalText(p, 3);
  return "p = " + DecimalText(p, 2);
}

std::string AdjustedAndRaw(double adjusted_p, double p_value) {
  std::string raw = PValueText(p_value).substr(2);  // "= 0.70" or "< 0.0001"
  if (raw.starts_with("= ")) raw.erase(0, 2);
  return "adjusted " + PValueText(adjusted_p) + "; raw " + raw;
}

std::string FairnessSentence(double adjusted_p, double p_value) {
  const std::string p = AdjustedAndRaw(adjusted_p, p_value);
  if (adjusted_p < 0.001) return "very unlikely under a fair draw (" + p + ")";
  if (adjusted_p < 0.01) return "unlikely under a fair draw (" + p + ")";
  if (adjusted_p < 0.05) return "unusual for a fair draw, though not rare (" + p + ")";
  return "no evidence against a fair draw (" + p + ")";
}

int QuestionCount(const HistoryReport& report) {
  return static_cast<int>(report.periods.size() + report.tests.size() + report.backtest.strategies.size());
}

std::vector<ReportSection> ReportSections(const HistoryReport& report, int history_count) {
  std::vector<ReportSection> sections;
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
