// Writing the report. The text form keeps to 80 columns; the JSON form is built with Qt's
// JSON classes so that numbers keep their full precision; the HTML page embeds its
// charts as PNG data so that it needs no other file.
#include "app/report_formats.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>
#include <string_view>

#include "analyses/bar_geometry.h"
#include "analyses/count_axis.h"
#include "analyses/number_bar_chart.h"
#include "analyses/text_format.h"
#include "calendar/draw_calendar.h"
#include "canvas/raster_canvas.h"
#include "app/command_output.h"

namespace goldfinch {

namespace {

// Turns a finished HistoryReport into text, JSON or HTML and works out no statistics of its own,
// only the layout of the charts. The text and the page share their wording through
// FairnessSentence and the date helper, while the JSON takes its values straight from the report.
// The page calls PeriodChartPng for each period and puts the result inside itself, so building it
// needs a Qt that can draw text, which the caller sets up first. The functions share no state and
// can be called in any order.
std::string Formatted(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// The smaller the value, the more decimals it gets, so that a small p does not print as zero:
// 0.0042 gives "p = 0.004", where two decimals would show 0.00. Below 0.0001 only the bound is
// given. That form holds a less-than sign, so a page has to escape it.
std::string PValueText(double p) {
  if (p < 0.0001) return "p < 0.0001";
  if (p < 0.001) return "p = " + Formatted("%.4f", p);
  if (p < 0.01) return "p = " + Formatted("%.3f", p);
  return "p = " + Formatted("%.2f", p);
}

// Text already at or over the width comes back whole: a long name pushes the columns after it to
// the right but is never cut.
std::string PadRight(std::string text, std::size_t width) {
  if (text.size() < width) text.resize(width, ' ');
  return text;
}

// Draws are indexed from 0, so the last is history_count - 1. If either end has no date the result
// is empty, not half a range.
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
  // Only the first and last numbers are looked up, so the list must be ordered by count for these
  // two to be its range. When they are equal one count is printed, as in "(3)".
  const int first = counts[numbers.front()];
  const int last = counts[numbers.back()];
  text += "  (" + std::to_string(first);
  if (last != first) text += "-" + std::to_string(last);
  return text + ")";
}

// "26, 11, 31, 5, 7 (162-158)": the same for a page, where blanks do not align.
std::string RankedHtml(const std::array<int, kReportRankLength>& numbers, const ByNumber<int>& counts) {
  std::string text;
  for (int n : numbers) text += (text.empty() ? "" : ", ") + std::to_string(n);
  const int first = counts[numbers.front()];
  const int last = counts[numbers.back()];
  text += " (" + std::to_string(first);
  // The dash is an entity, so this result is already markup: passed through HtmlEscaped it would
  // show as literal text.
  if (last != first) text += "&ndash;" + std::to_string(last);
  return text + ")";
}

// Works in a single pass, so the ampersand of one replacement is not escaped again. Double quotes
// are covered because names also go into attributes; single quotes are not, so such attributes
// must be written with double quotes.
std::string HtmlEscaped(std::string_view text) {
  std::string escaped;
  for (char c : text) {
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

QJsonArray JsonNumbers(auto first, auto last) {
  QJsonArray array;
  for (auto it = first; it != last; ++it) array.append(*it);
  return array;
}

}  // namespace

std::string FairnessSentence(double p_value) {
  const std::string p = PValueText(p_value);
  // The strictest limit comes first, so 0.0042 passes it and stops at "unlikely". Limits are
  // exclusive: exactly 0.05 is no evidence. The unrounded value decides, so 0.0496 is called
  // unusual although it prints as "p = 0.05".
  if (p_value < 0.001) return "very unlikely under a fair draw (" + p + ")";
  if (p_value < 0.01) return "unlikely under a fair draw (" + p + ")";
  if (p_value < 0.05) return "unusual for a fair draw, though not rare (" + p + ")";
  return "no evidence against a fair draw (" + p + ")";
}

// history_count serves only to date the heading; the number of draws comes from the report. Both
// must belong to the same history, or the dates will not fit the figures.
std::string ReportText(const HistoryReport& report, int history_count) {
  std::string out;
  out += "GOLDFINCH DRAW REPORT\n";
  out += std::to_string(report.draws) + " draws, " + FirstAndLastDates(history_count) + ".\n\n";

  out += "IS THE DRAW FAIR?\n";
  out += "In a fair draw every number is drawn equally often on average. For each period\n"
         "the test asks how likely counts at least this uneven would be if the draw were\n"
         "fair (chi-square, 39 degrees of freedom, corrected for six numbers a draw).\n\n";
  out += "  Period          Draws  Expected  Chi-square  p-value\n";
  for (const PeriodReport& period : report.periods) {
    // The widths are set by hand here and in the heading line, so a change to one needs a change
    // to the other. A p-value under 0.00005 shows as 0.0000 in this column; the sentences below
    // give it as a bound.
    out += "  " + PadRight(std::string(period.name), 14) + RightAligned(period.draws, 6) +
           PadLeft(FormatFixed(period.expected, 2), 10) + PadLeft(FormatFixed(period.chi_square, 2), 12) +
           PadLeft(Formatted("%.4f", period.p_value), 9) + "\n";
  }
  out += "\n";
  for (const PeriodReport& period : report.periods) {
    out += "  " + std::string(period.name) + ": " + FairnessSentence(period.p_value) + ".\n";
  }
  out += "  A small p-value in one of six periods can happen by chance alone.\n\n";

  out += "HOT AND COLD: the five numbers drawn most and least often (their counts)\n";
  out += "  Period          Most drawn                   Least drawn\n";
  for (const PeriodReport& period : report.periods) {
    // Five numbers of three columns, two blanks and "(162-158)" take 26 characters, and counts of
    // four digits take 28, so the list still fits its 29.
    out += "  " + PadRight(std::string(period.name), 14) + PadRight(RankedText(period.hot, period.counts), 29) +
           RankedText(period.cold, period.counts) + "\n";
  }
  out += "\n";

  out += "COUNTS OF EACH NUMBER\n";
  // The full period names would not fit six columns in 80; the header shortens them.
  constexpr std::string_view kCountColumns[] = {"2 Years", "1 Year", "6 Months", "3 Months", "6 Weeks", "All Draws"};
  out += "  No.";
  // These headings are tied to report.periods by position alone: adding or reordering periods
  // means changing them too. Five characters and six columns of ten make a row of 65.
  for (std::string_view column : kCountColumns) out += PadLeft(std::string(column), 10);
  out += "\n";
  // Counts are indexed by the number itself, so the loop starts at 1 and slot 0 is not shown.
  for (int n = 1; n <= kHighestNumber; ++n) {
    out += "  " + RightAligned(n, 3);
    for (const PeriodReport& period : report.periods) out += RightAligned(period.counts[n], 10);
    out += "\n";
  }
  out += "\n";

  out += "PAIRS DRAWN TOGETHER MOST OFTEN (all draws)\n";
  for (const PairCount& pair : report.pairs) {
    out += "  " + RightAligned(pair.low, 2) + " and " + RightAligned(pair.high, 2) + ": " +
           RightAligned(pair.count, 5) + " draws\n";
  }
  out += "  A given pair stands together in " + FormatFixed(report.pair_expected, 2) +
         " draws on average in a fair draw.\n\n";

  out += "GAPS (all draws): draws since last drawn, and the longest run without it\n";
  out += "  No.  Since  Longest      No.  Since  Longest\n";
  // The second half of the list stands beside the first: with forty entries, the first row holds
  // entries 0 and 20. The length must be even, since an odd one would leave the last entry out.
  const std::size_t half = report.gaps.size() / 2;
  for (std::size_t i = 0; i < half; ++i) {
    const NumberGap& left = report.gaps[i];
    const NumberGap& right = report.gaps[i + half];
    out += "  " + RightAligned(left.number, 3) + RightAligned(left.current, 7) + RightAligned(left.longest, 9) +
           "      " + RightAligned(right.number, 3) + RightAligned(right.current, 7) +
           RightAligned(right.longest, 9) + "\n";
  }
  return out;
}

QByteArray ReportJson(const HistoryReport& report) {
  QJsonArray periods;
  for (const PeriodReport& period : report.periods) {
    QJsonObject object;
    // The length goes along with the pointer, so the name needs no terminating null.
    object["name"] = QString::fromUtf8(period.name.data(), static_cast<int>(period.name.size()));
    object["draws"] = period.draws;
    // Slot 0 is skipped, which shifts the array by one: element 0 in the JSON is the count of
    // number 1.
    object["counts"] = JsonNumbers(period.counts.begin() + 1, period.counts.end());
    object["expected"] = period.expected;
    object["chi_square"] = period.chi_square;
    object["p_value"] = period.p_value;
    object["hot"] = JsonNumbers(period.hot.begin(), period.hot.end());
    object["cold"] = JsonNumbers(period.cold.begin(), period.cold.end());
    periods.append(object);
  }
  QJsonArray pairs;
  for (const PairCount& pair : report.pairs) {
    pairs.append(QJsonObject{{"numbers", QJsonArray{pair.low, pair.high}}, {"count", pair.count}});
  }
  QJsonArray gaps;
  for (const NumberGap& gap : report.gaps) {
    gaps.append(QJsonObject{{"number", gap.number}, {"current", gap.current}, {"longest", gap.longest}});
  }
  // QJsonObject keeps its keys sorted, so the output begins with "draws" and "gaps" whatever the
  // order of these assignments.
  QJsonObject root;
  root["draws"] = report.draws;
  root["periods"] = periods;
  root["pairs"] = pairs;
  root["pair_expected"] = report.pair_expected;
  root["gaps"] = gaps;
  return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

QByteArray PeriodChartPng(const PeriodReport& period) {
  QImage image(640, 440, QImage::Format_RGB32);
  // A new QImage holds undefined pixels, so it must be filled before anything is drawn.
  image.fill(QColorOf(Colour::LightGray));
  {
    // The canvas lives only in this block, so it is gone before the image is encoded below.
    RasterCanvas canvas(image, image.rect());
    DrawBarChartFrame(canvas);
    // Starting at 1 keeps the axis from having an empty range when no number was drawn in the
    // period.
    int highest = 1;
    for (int n = 1; n <= kHighestNumber; ++n) highest = std::max(highest, period.counts[n]);
    // The axis starts at 0, so that the highest count fills kCountSpanHeight.
    const double scale = PixelScale(kCountSpanHeight, highest, 0.0);
    // Labels at a round step that keeps them apart.
    int step = 1;
    // Takes the first step whose labels are far enough apart. If a count were 2 pixels high and
    // labels needed 12, steps 1, 2 and 5 would give 2, 4 and 10 pixels, and 10 would be chosen
    // with 20. If none is enough, the last one stays.
    for (int candidate : {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000}) {
      step = candidate;
      if (candidate * scale >= kAxisLabelSpacing) break;
    }
    canvas.SetTextColour(Colour::Navy);
    for (int value = 0; value <= highest; value += step) {
      // Ticks use the same CountHeight and scale as the bars, so a bar ends level with the tick of
      // its count. Heights are subtracted because y grows downwards.
      const int y = kBarBaseY - CountHeight(value, 0, scale);
      canvas.TextAt(3, y - kAxisLabelRise, RightAligned(value, 4), 4);
      canvas.DrawLine(35, y, 39, y, PenStyle::Solid, 1, Colour::Purple);
    }
    // The average a fair draw gives, across the chart.
    const int expected_y = kBarBaseY - static_cast<int>(period.expected * scale);
    // The average can be a fraction, so it is scaled directly and cut to a whole pixel: 157.5 at 2
    // pixels a count lies 315 above the base. The line is drawn before the bars, so they are
    // painted over it.
    canvas.DrawLine(41, expected_y, 630, expected_y, PenStyle::Dot, 1, Colour::Blue);
    ByNumber<int> tops{};
    // The braces set every entry to false, and no guide is switched on later.
    ByNumber<bool> guides{};
    for (int n = 1; n <= kHighestNumber; ++n) {
      tops[n] = BarTopY(CountHeight(period.counts[n], 0, scale));
    }
    DrawNumberBars(canvas, tops, guides, Colour::Purple, 41, 0);
    canvas.SetTextColour(Colour::Maroon);
    const std::string title = std::string(period.name) + " (" + std::to_string(period.draws) + " draws)";
    canvas.TextAt(50, 5, title, static_cast<int>(title.size()));
    canvas.SetTextColour(Colour::Blue);
    const std::string legend = "dotted: the average of a fair draw, " + FormatFixed(period.expected, 2);
    canvas.TextAt(50, 400, legend, static_cast<int>(legend.size()));
  }
  return PngBytes(image);
}

std::string ReportHtml(const HistoryReport& report, int history_count) {
  std::string html;
  html += "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
          "<title>Goldfinch draw report</title>\n<style>\n"
          "body { font-family: sans-serif; max-width: 60em; margin: 2em auto; color: #222; }\n"
          "table { border-collapse: collapse; margin: 0.5em 0 1.5em; }\n"
          "th, td { padding: 0.2em 0.8em; border-bottom: 1px solid #ccc; text-align: right; }\n"
          "th:first-child, td:first-child, td.list, th.list { text-align: left; }\n"
          "img { width: 640px; max-width: 100%; border: 1px solid #999; }\n"
          "figure { margin: 1em 0 2em; break-inside: avoid; }\n"
          "</style>\n</head>\n<body>\n";
  html += "<h1>Goldfinch draw report</h1>\n<p>" + std::to_string(report.draws) + " draws, " +
          HtmlEscaped(FirstAndLastDates(history_count)) + ".</p>\n";

  html += "<h2>Is the draw fair?</h2>\n<p>In a fair draw every number is drawn equally often on "
          "average. For each period the test asks how likely counts at least this uneven would be "
          "if the draw were fair (chi-square, 39 degrees of freedom, corrected for six numbers a "
          "draw). A small p-value in one of six periods can happen by chance alone.</p>\n";
  html += "<table>\n<tr><th>Period</th><th>Draws</th><th>Expected</th><th>Chi-square</th>"
          "<th>p-value</th><th style=\"text-align:left\">Verdict</th></tr>\n";
  for (const PeriodReport& period : report.periods) {
    // The verdict has to be escaped, as its p-value may contain a less-than sign; the formatted
    // figures hold nothing that needs it.
    html += "<tr><td>" + HtmlEscaped(period.name) + "</td><td>" + std::to_string(period.draws) +
            "</td><td>" + FormatFixed(period.expected, 2) + "</td><td>" + FormatFixed(period.chi_square, 2) +
            "</td><td>" + Formatted("%.4f", period.p_value) + "</td><td style=\"text-align:left\">" +
            HtmlEscaped(FairnessSentence(period.p_value)) + "</td></tr>\n";
  }
  html += "</table>\n";

  html += "<h2>Hot and cold</h2>\n<table>\n<tr><th>Period</th><th class=\"list\">Most drawn (counts)</th>"
          "<th class=\"list\">Least drawn (counts)</th></tr>\n";
  for (const PeriodReport& period : report.periods) {
    // RankedHtml returns markup, so it goes in as it is. The "list" class sets these cells left
    // against the right alignment of the others.
    html += "<tr><td>" + HtmlEscaped(period.name) + "</td><td class=\"list\">" +
            RankedHtml(period.hot, period.counts) + "</td><td class=\"list\">" + RankedHtml(period.cold, period.counts) +
            "</td></tr>\n";
  }
  html += "</table>\n";

  html += "<h2>Counts of each number</h2>\n";
  for (const PeriodReport& period : report.periods) {
    // Base64 uses no quotes or angle brackets, so the image data can stand in the attribute
    // unescaped. Each period's chart is drawn and encoded here, in the order of the tables above.
    html += "<figure><img alt=\"Counts of each number, " + HtmlEscaped(period.name) +
            "\" src=\"data:image/png;base64," + PeriodChartPng(period).toBase64().toStdString() +
            "\"><figcaption>" + HtmlEscaped(period.name) + ": " + HtmlEscaped(FairnessSentence(period.p_value)) +
            ".</figcaption></figure>\n";
  }

  html += "<h2>Pairs drawn together most often</h2>\n<table>\n<tr><th>Pair</th><th>Draws</th></tr>\n";
  for (const PairCount& pair : report.pairs) {
    html += "<tr><td>" + std::to_string(pair.low) + " and " + std::to_string(pair.high) + "</td><td>" +
            std::to_string(pair.count) + "</td></tr>\n";
  }
  html += "</table>\n<p>A given pair stands together in " + FormatFixed(report.pair_expected, 2) +
          " draws on average in a fair draw.</p>\n";

  html += "<h2>Gaps</h2>\n<table>\n<tr><th>Number</th><th>Draws since last drawn</th>"
          "<th>Longest run without it</th></tr>\n";
  // One row for each entry, so unlike the text form this does not depend on the list having an
  // even length.
  for (const NumberGap& gap : report.gaps) {
    html += "<tr><td>" + std::to_string(gap.number) + "</td><td>" + std::to_string(gap.current) +
            "</td><td>" + std::to_string(gap.longest) + "</td></tr>\n";
  }
  html += "</table>\n</body>\n</html>\n";
  return html;
}

}  // namespace goldfinch
