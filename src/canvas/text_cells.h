// Where a text of the raster canvas goes: the cells it fills with the text background and
// where its characters start, following the widths the screens' padding blanks take.
#pragma once

#include <QFont>
#include <QPaintDevice>
#include <QRect>

#include <cstddef>
#include <string_view>

class QFontMetricsF;

namespace goldfinch {

// The widths that padding blanks take, and the height of the cells, in a font.
struct FontWidths {
  qreal digit = 0;
  qreal space = 0;
  qreal height = 0;
};

FontWidths FontWidthsOf(const QFontMetricsF& metrics);

// A drawn text split at its padding blanks: the characters from the first to the last
// that is not a blank, and how many blanks stand before and after them.
struct BlankSplit {
  std::size_t leading = 0;
  std::string_view middle;
  std::size_t trailing = 0;
};

// The first `count` characters of `text` (fewer if the text is shorter), split.
BlankSplit SplitAtBlanks(std::string_view text, int count);

// Where TextAt puts the characters it draws and the cells it fills behind them.
struct TextCells {
  QRect rect;      // the cells filled with the text background; empty when nothing is drawn
  qreal glyphs_x;  // where the first character that is not a blank starts
};

// The cells of a split text at (x, y), given `middle_advance`, the width of split.middle
// as laid out in the font. How wide the padding blanks are is told in the source.
TextCells LayOutCells(const FontWidths& font, int x, int y, const BlankSplit& split, qreal middle_advance);

// The client pixels that TextAt fills behind the first `count` characters of `text` at
// (x, y), in `font` as laid out on `device`; empty when no character is drawn. Lets a
// layout be checked for texts that cover one another without drawing them.
QRect TextCellRect(const QFont& font, const QPaintDevice* device, int x, int y, std::string_view text, int count);

}  // namespace goldfinch
