// Writing the report. The text form keeps to 80 columns; the JSON form is built with Qt's
// JSON classes so that numbers keep their full precision; the HTML page embeds its
// pictures as PNG data so that it needs no other file.
#include "report/report_formats.h"

#include <QImage>
#include <QJsonDocument>

#include <string_view>
#include <vector>

#include "canvas/png_bytes.h"
#include "canvas/raster_canvas.h"
#include "charts/text_format.h"

namespace goldfinch {

namespace {

// Turns the same list of sections into text, JSON or a page, and draws the pictures that the page
// embeds. Each writer calls ReportSections for itself and takes its share: ReportText the titles,
// paragraphs, tables and findings, ReportJson the JSON members, ReportHtml the page titles, the
// same body and the pictures, each run through PicturePng. The text helpers measure std::string
// sizes, so a character outside ASCII would count as more than one column. Text and page use the
// same table rows, whose leading blanks are layout for the one and dropped by the other.
constexpr std::size_t kTextColumns = 80;
constexpr std::string_view kFindingIndent = "  ";
constexpr std::string_view kContinuationIndent = "    ";

// The words of `text`, a figure kept with what names it: "p = 0.70" is one word.
std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  bool glue_next = false;
  for (std::size_t start = 0; start <= text.size();) {
    std::size_t end = text.find(' ', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string word(text.substr(start, end - start));
    const bool relation = word == "=" || word == "<";
    // For "p = 0.70" the "=" is joined to "p", and glue_next then joins "0.70", so no line break
    // can fall inside the figure.
    if ((relation || glue_next) && !words.empty()) {
      words.back() += " " + word;
    } else {
      words.push_back(word);
    }
    glue_next = relation;
    start = end + 1;
  }
  return words;
}

// `text` broken at blanks into lines of at most 80 characters.
std::string Wrapped(std::string_view text, std::string_view first_indent, std::string_view indent) {
  std::string out;
  std::string line(first_indent);
  bool line_started = false;
  for (const std::string& word : Words(text)) {
    // The added 1 is the blank before the word: a line of 75 and a word of 4 make 80 and stay
    // together, while a word of 5 moves on. A word too long for a line is set uncut, as
    // line_started is false when a line begins.
    if (line_started && line.size() + 1 + word.size() > kTextColumns) {
      out += line + "\n";
      line = std::string(indent);
      line_started = false;
    }
    if (line_started) line += ' ';
    line += word;
    line_started = true;
  }
  return out + line + "\n";
}

std::string TextCell(const std::string& text, const ReportColumn& column) {
  const std::size_t width = static_cast<std::size_t>(column.width);
  // A text that fills or exceeds its column is left whole: the row grows rather than lose digits.
  if (text.size() >= width) return text;
  const std::string blanks(width - text.size(), ' ');
  return column.left_aligned ? text + blanks : blanks + text;
}

std::string TextRow(const ReportTable& table, const std::vector<std::string>& cells) {
  std::string line;
  for (std::size_t c = 0; c < table.columns.size(); ++c) {
    line += TextCell(c < cells.size() ? cells[c] : "", table.columns[c]);
  }
  return line;
}

// The rows, set side by side in `text_folds` blocks with six blanks between them.
std::string TextTable(const ReportTable& table) {
  const std::size_t folds = static_cast<std::size_t>(std::max(table.text_folds, 1));
  // Rounded up, so the last block may be shorter: 40 rows in two folds give 20 lines, 41 give 21
  // with 20 rows in the second block.
  const std::size_t height = (table.rows.size() + folds - 1) / folds;
  std::vector<std::string> headings;
  for (const ReportColumn& column : table.columns) headings.push_back(column.heading);
  std::string out;
  for (std::size_t line = 0; line < height + 1; ++line) {
    std::string text;
    for (std::size_t fold = 0; fold < folds; ++fold) {
      const std::size_t row = fold * height + line - 1;
      if (line > 0 && row >= table.rows.size()) break;
      if (fold > 0) text += "      ";
      text += TextRow(table, line == 0 ? headings : table.rows[row]);
    }
    // On a line of blanks alone find_last_not_of gives npos, and npos + 1 is 0, so an empty line
    // is left.
    out += text.substr(0, text.find_last_not_of(' ') + 1) + "\n";
  }
  return out;
}

// Works in one pass over the characters, so the ampersands it writes are not escaped again. The
// single quote stays as it is: attributes filled with this text must stand in double quotes, as
// the alt text does.
std::string HtmlEscaped(std::string_view text) {
  std::string escaped;
  for (char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

// A cell for the page: the blanks that align the text form mean nothing there.
std::string HtmlCell(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? "" : HtmlEscaped(text.substr(first));
}

std::string HtmlTable(const ReportTable& table) {
  std::string html = "<table>\n<tr>";
  for (const ReportColumn& column : table.columns) {
    html += std::string(column.left_aligned ? "<th class=\"left\">" : "<th>") + HtmlCell(column.heading) + "</th>";
  }
  html += "</tr>\n";
  for (const std::vector<std::string>& row : table.rows) {
    html += "<tr>";
    for (std::size_t c = 0; c < table.columns.size() && c < row.size(); ++c) {
      html += std::string(table.columns[c].left_aligned ? "<td class=\"left\">" : "<td>") + HtmlCell(row[c]) + "</td>";
    }
    html += "</tr>\n";
  }
  return html + "</table>\n";
}

std::string HtmlSection(const ReportSection& section, bool first) {
  const char* heading = first ? "h1" : "h2";
  std::string html = std::string("<") + heading + ">" + HtmlEscaped(section.page_title) + "</" + heading + ">\n";
  for (const std::string& paragraph : section.explanation) html += "<p>" + HtmlEscaped(paragraph) + "</p>\n";
  for (const ReportTable& table : section.tables) html += HtmlTable(table);
  for (const std::string& finding : section.findings) html += "<p>" + HtmlEscaped(finding) + "</p>\n";
  for (const ReportPicture& picture : section.pictures) {
    html += "<figure><img alt=\"" + HtmlEscaped(picture.alt) + "\" width=\"" + std::to_string(picture.width) +
            "\" src=\"data:image/png;base64," + PicturePng(picture).toBase64().toStdString() + "\"><figcaption>" +
            HtmlEscaped(picture.caption) + "</figcaption></figure>\n";
  }
  return html;
}

// Leaves the body open for ReportHtml to close after the last section. The `left` class is the one
// HtmlTable gives to left-aligned cells, so the two must change together.
constexpr std::string_view kPageHead =
    "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
    "<title>Goldfinch draw report</title>\n<style>\n"
    "body { font-family: sans-serif; max-width: 60em; margin: 2em auto; color: #222; }\n"
    "table { border-collapse: collapse; margin: 0.5em 0 1.5em; }\n"
    "th, td { padding: 0.2em 0.8em; border-bottom: 1px solid #ccc; text-align: right; }\n"
    "th.left, td.left { text-align: left; }\n"
    "img { max-width: 100%; border: 1px solid #999; }\n"
    "figure { display: inline-block; margin: 1em 1em 2em 0; break-inside: avoid; }\n"
    "</style>\n</head>\n<body>\n";

}  // namespace

std::string ReportText(const HistoryReport& report, int history_count) {
  std::string out;
  for (const ReportSection& section : ReportSections(report, history_count)) {
    if (!out.empty()) out += "\n";
    out += section.title + "\n";
    for (const std::string& paragraph : section.explanation) out += Wrapped(paragraph, "", "");
    for (const ReportTable& table : section.tables) out += "\n" + TextTable(table);
    if (!section.findings.empty()) out += "\n";
    for (const std::string& finding : section.findings) out += Wrapped(finding, kFindingIndent, kContinuationIndent);
  }
  return out;
}

QByteArray ReportJson(const HistoryReport& report, int history_count) {
  QJsonObject root;
  for (const ReportSection& section : ReportSections(report, history_count)) {
    // The sections share one root object, so a key used by two of them would keep the later value.
    // QJsonObject sorts its keys, so the order of the sections does not show in the JSON.
    for (auto it = section.json.begin(); it != section.json.end(); ++it) root[it.key()] = it.value();
  }
  return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

std::string ReportHtml(const HistoryReport& report, int history_count) {
  std::string html(kPageHead);
  bool first = true;
  for (const ReportSection& section : ReportSections(report, history_count)) {
    html += HtmlSection(section, first);
    first = false;
  }
  return html + "</body>\n</html>\n";
}

QByteArray PicturePng(const ReportPicture& picture) {
  QImage image(picture.width, picture.height, QImage::Format_RGB32);
  // A new QImage holds undefined pixels, so the background is filled before anything is drawn.
  image.fill(QColorOf(Colour::LightGray));
  {
    // The block ends the canvas's life before the image is encoded.
    RasterCanvas canvas(image, image.rect());
    picture.draw(canvas);
  }
  return PngBytes(image);
}

}  // namespace goldfinch
