// One description of the report, section by section, that each of its three forms walks:
// the text for a terminal, the page and the JSON. A section says what it shows (a title,
// what it explains, tables, plain findings, pictures) and which JSON keys it fills; the
// writers decide only how each of those looks.
#pragma once

#include <QJsonObject>

#include <functional>
#include <string>
#include <vector>

#include "canvas/canvas.h"
#include "report/report_stats.h"

namespace goldfinch {

struct ReportColumn {
  std::string heading;
  int width = 0;  // characters in the text form, blanks in front included
  bool left_aligned = false;
};

struct ReportTable {
  explicit ReportTable(std::vector<ReportColumn> table_columns, int folds = 1)
      : columns(std::move(table_columns)), text_folds(folds) {}

  std::vector<ReportColumn> columns;
  std::vector<std::vector<std::string>> rows;
  int text_folds;  // the text form sets the rows side by side in this many blocks
};

struct ReportPicture {
  std::string alt;  // what the picture shows, for the page's readers without it
  std::string caption;
  int width = 0;
  int height = 0;
  std::function<void(Canvas&)> draw;
};

struct ReportSection {
  ReportSection(std::string text_title, std::string page_heading)
      : title(std::move(text_title)), page_title(std::move(page_heading)) {}

  std::string title;                     // as the text form heads it: "IS THE DRAW FAIR?"
  std::string page_title;                // as the page heads it: "Is the draw fair?"
  std::vector<std::string> explanation;  // paragraphs before the tables
  std::vector<ReportTable> tables;
  std::vector<std::string> findings;    // plain sentences after the tables
  std::vector<ReportPicture> pictures;  // the page shows them; the text leaves them out
  QJsonObject json;                     // the keys this section puts in the JSON form
};

// An adjusted p-value with the raw one beside it: "adjusted p = 1.00; raw 0.41".
std::string AdjustedAndRaw(double adjusted_p, double p_value);
// Whether a finding counts as shown: its adjusted p-value is below 0.05.
bool Flagged(double adjusted_p);
// What an adjusted p-value says, on one scale: "very unlikely under a fair draw" (below
// 0.001), "unlikely under a fair draw" (0.01), "unusual for a fair draw" (0.05), and
// above that only "these draws do not show it", never that there is nothing to show.
std::string Verdict(double adjusted_p);
// One finding: what was tested, what the test looked for, what it says and its p-values:
// "repeats (too many or too few repeats): these draws do not show it (adjusted p = 1.00;
// raw 0.44)."
std::string FindingSentence(const std::string& subject, const std::string& looked_for, double adjusted_p,
                            double p_value);

// "p = 0.041", "p < 0.0001": a p-value as a sentence quotes it.
std::string PValueText(double p);
// `value` with `decimals` digits after the point.
std::string DecimalText(double value, int decimals);

// What the All Draws count test could have seen, and what the walk could have seen, in
// one plain sentence each.
std::string DetectableBiasSentence(const HistoryReport& report);
std::string DetectableGainSentence(const HistoryReport& report);

// The sections in order; the first holds the title and the span of the history.
std::vector<ReportSection> ReportSections(const HistoryReport& report, int history_count);

// The sections of the battery and of the walk through the history.
ReportSection BatterySection(const HistoryReport& report);
ReportSection BacktestSection(const HistoryReport& report);

}  // namespace goldfinch
