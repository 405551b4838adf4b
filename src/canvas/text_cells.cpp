// The cells that a text of the raster canvas fills and where its characters start, from
// the widths of the font: the rules for the blanks that pad numbers and texts.
#include "canvas/text_cells.h"

#include <QFontMetricsF>
#include <QString>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace goldfinch {
namespace {

// True when the text's first character is a letter: blanks in front of it centre or indent
// words rather than right-align a number.
bool StartsWithWord(std::string_view text) {
  return !text.empty() && std::isalpha(static_cast<unsigned char>(text.front()));
}

// True when the text's characters are a whole number.
bool IsWholeNumber(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// Of a text of blanks only, how many blanks take a digit's width; the others take the
// word space.
constexpr std::size_t kDigitWideClearingBlanks = 2;

}  // namespace

BlankSplit SplitAtBlanks(std::string_view text, int count) {
  const auto drawn = std::min(static_cast<std::size_t>(std::max(count, 0)), text.size());
  const std::string_view chars = text.substr(0, drawn);
  const std::size_t first = chars.find_first_not_of(' ');
  if (first == std::string_view::npos) return {chars.size(), std::string_view{}, 0};
  const std::size_t trailing = chars.size() - 1 - chars.find_last_not_of(' ');
  return {first, chars.substr(first, chars.size() - first - trailing), trailing};
}

// The screens pad numbers and replacement texts with
// blanks so that right-aligned numbers line up and a new text covers the old one. In this
// proportional font a word space is half a digit wide, so each padding blank gets the
// width its purpose needs, and no more, so that a text stays inside the cell it was laid
// out for:
// - blanks in front of a number take a digit's width, so that the digits line up;
// - blanks in front of words keep the word space, as blanks between words do, so that a
//   centred line of words keeps to the room it was laid out for;
// - blanks after a whole number that has blanks in front of it keep the word space: the
//   number is right-aligned in its field, so every text of the field ends its digits at
//   the same place and those blanks stand only where blanks stood before;
// - other blanks at the end take a digit's width, so that a shorter text covers a longer
//   one;
// - a text of blanks only clears a field: its first two blanks take a digit's width, the
//   rest the word space. n blanks so cover a number of up to 1 + n / 2 digits, and a day
//   cell's five blanks cover its day without reaching the grid beside it.
TextCells LayOutCells(const FontWidths& font, int x, int y, const BlankSplit& split, qreal middle_advance) {
  const std::size_t leading = split.leading;
  if (leading + split.middle.size() + split.trailing == 0) return {QRect{}, static_cast<qreal>(x)};
  // Widths in fractions of a pixel, as the glyphs are laid out, so that a padded text
  // covers exactly what the longer one drew; the cells end at the next whole pixel.
  qreal width = 0;
  qreal glyphs_x = x;
  if (split.middle.empty()) {
    const std::size_t digit_wide = std::min(leading, kDigitWideClearingBlanks);
    width = static_cast<qreal>(digit_wide) * font.digit + static_cast<qreal>(leading - digit_wide) * font.space;
  } else {
    const qreal leading_width = StartsWithWord(split.middle) ? font.space : font.digit;
    const bool right_aligned_number = leading > 0 && IsWholeNumber(split.middle);
    const qreal trailing_width = right_aligned_number ? font.space : font.digit;
    glyphs_x = x + static_cast<qreal>(leading) * leading_width;
    width = static_cast<qreal>(leading) * leading_width + static_cast<qreal>(split.trailing) * trailing_width +
            middle_advance;
  }
  const int cells_width = static_cast<int>(std::ceil(width));
  const int cells_height = static_cast<int>(std::ceil(font.height));
  return {QRect(x, y, cells_width, cells_height), glyphs_x};
}

FontWidths FontWidthsOf(const QFontMetricsF& metrics) {
  return {metrics.horizontalAdvance(QLatin1Char('0')), metrics.horizontalAdvance(QLatin1Char(' ')), metrics.height()};
}

QRect TextCellRect(const QFont& font, const QPaintDevice* device, int x, int y, std::string_view text, int count) {
  const QFontMetricsF metrics(font, device);
  const BlankSplit split = SplitAtBlanks(text, count);
  const qreal middle_advance =
      metrics.horizontalAdvance(QString::fromUtf8(split.middle.data(), static_cast<qsizetype>(split.middle.size())));
  return LayOutCells(FontWidthsOf(metrics), x, y, split, middle_advance).rect;
}

}  // namespace goldfinch
