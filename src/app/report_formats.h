// The three forms of `goldfinch report`: aligned text for a terminal, JSON for scripts,
// and one self-contained HTML page with a bar chart of each period's counts.
#pragma once

#include <QByteArray>

#include <string>

#include "analyses/report_stats.h"

namespace goldfinch {

// What a p-value says about the draw, without claiming more than a test can:
// "no evidence against a fair draw (p = 0.41)".
std::string FairnessSentence(double p_value);

std::string ReportText(const HistoryReport& report, int history_count);
QByteArray ReportJson(const HistoryReport& report);
std::string ReportHtml(const HistoryReport& report, int history_count);

// The counts of one period as a forty-number bar chart, drawn with the screens' canvas
// and encoded as PNG.
QByteArray PeriodChartPng(const PeriodReport& period);

}  // namespace goldfinch
