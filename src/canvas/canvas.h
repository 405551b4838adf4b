// The drawing interface handed to every Paint and refresh: lines, boxes, frames, opaque
// texts and one picture, at client pixels, so that screens never touch the window system.
#pragma once

#include <string_view>

#include "canvas/colour.h"

namespace goldfinch {

enum class PenStyle { Solid, Dot };

struct Pen {
  PenStyle style = PenStyle::Solid;
  int width = 1;
  Colour colour = Colour::Black;
};

class Canvas {
 public:
  virtual ~Canvas() = default;

  virtual void SetTextColour(Colour colour) = 0;
  virtual void SetTextBackground(Colour colour) = 0;
  // Draws the first `count` characters of `text` (fewer if the text is shorter), the
  // top-left corner of the first character cell at (x, y), each cell filled with the
  // text background first.
  virtual void TextAt(int x, int y, std::string_view text, int count) = 0;

  // One straight line with a pen of its own; the canvas pen is the same before and after.
  // A width-1 line covers the pixels from (x1, y1) up to but not including (x2, y2).
  // Drawn as a move and a line, it leaves (x2, y2) as the current position.
  virtual void DrawLine(int x1, int y1, int x2, int y2, PenStyle style, int width, Colour colour) = 0;
  // LightGray fill and a solid outline; covers x left..right-1 and y top..bottom-1.
  virtual void DrawBox(int left, int top, int right, int bottom, int width, Colour colour) = 0;
  // A solid outline that includes the right and bottom coordinates; not filled. Drawn
  // as a move to (left, top) and four lines back to it, which stays the current position.
  virtual void DrawFrame(int left, int top, int right, int bottom, int width, Colour colour) = 0;

  // Makes `pen` current and returns the one it replaced, for RestorePen.
  virtual Pen SelectPen(const Pen& pen) = 0;
  virtual void RestorePen(const Pen& previous) = 0;
  virtual void MoveTo(int x, int y) = 0;
  // A line with the current pen from the current position; (x, y) becomes current.
  virtual void LineTo(int x, int y) = 0;

  // Copies the named picture resource ("BITMAP_1") at its own size, top-left at (x, y);
  // a name without a picture draws nothing.
  virtual void DrawPicture(int x, int y, std::string_view picture_name) = 0;
};

// Draws the whole of a text: TextAt with the text's own length as the count.
inline void TextAt(Canvas& canvas, int x, int y, std::string_view text) {
  canvas.TextAt(x, y, text, static_cast<int>(text.size()));
}

}  // namespace goldfinch
