// The ops text writer behind RecordingCanvas: one line per drawing operation, in the
// order drawn, in the field layout of the `goldfinch render` ops format.
#include "canvas/recording_canvas.h"

#include <algorithm>

namespace goldfinch {
namespace {

// Turns drawing calls into text appended to a string that the caller owns. Calls that set colours,
// pen or position write nothing themselves; they change state that later calls read. Both ways of
// drawing a line end in AppendLine, and each field brings its own leading blank, so an operation
// starts with its bare name and ends with the newline.
void AppendField(std::string& out, int value) {
  out += ' ';
  out += std::to_string(value);
}

void AppendField(std::string& out, std::string_view value) {
  out += ' ';
  out += value;
}

}  // namespace

std::string QuoteOpsText(std::string_view text) {
  std::string quoted;
  quoted.reserve(text.size() + 2);
  quoted += '"';
  for (const char c : text) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  quoted += '"';
  return quoted;
}

std::string_view NameOf(PenStyle style) { return style == PenStyle::Dot ? "dot" : "solid"; }

// Keeps a reference to the string, which must therefore outlive the canvas.
RecordingCanvas::RecordingCanvas(std::string& ops) : ops_(ops) {}

void RecordingCanvas::SetTextColour(Colour colour) { text_colour_ = colour; }

// The background is LightGray in every use, so the ops text leaves it out; it is kept
// only so the canvas state matches the raster canvas.
void RecordingCanvas::SetTextBackground(Colour colour) { text_background_ = colour; }

void RecordingCanvas::TextAt(int x, int y, std::string_view text, int count) {
  // A negative count becomes 0 before the cast, since -1 as an unsigned size would let the whole
  // text through. A count of 5 for "ab" writes just "ab".
  const auto drawn = static_cast<std::size_t>(std::max(count, 0));
  ops_ += "text";
  AppendField(ops_, x);
  AppendField(ops_, y);
  AppendField(ops_, NameOf(text_colour_));
  AppendField(ops_, QuoteOpsText(text.substr(0, std::min(drawn, text.size()))));
  ops_ += '\n';
}

void RecordingCanvas::DrawLine(int x1, int y1, int x2, int y2, PenStyle style, int width, Colour colour) {
  AppendLine(x1, y1, x2, y2, Pen{style, width, colour});
  // The line has its own pen, so pen_ stays as selected, but a following LineTo starts from this
  // end point.
  MoveTo(x2, y2);
}

void RecordingCanvas::DrawBox(int left, int top, int right, int bottom, int width, Colour colour) {
  ops_ += "box";
  for (const int value : {left, top, right, bottom, width}) AppendField(ops_, value);
  AppendField(ops_, NameOf(colour));
  ops_ += '\n';
}

void RecordingCanvas::DrawFrame(int left, int top, int right, int bottom, int width, Colour colour) {
  ops_ += "frame";
  for (const int value : {left, top, right, bottom, width}) AppendField(ops_, value);
  AppendField(ops_, NameOf(colour));
  ops_ += '\n';
  // A frame moves the current position to its left top corner, whereas DrawBox leaves it alone.
  MoveTo(left, top);
}

Pen RecordingCanvas::SelectPen(const Pen& pen) {
  const Pen previous = pen_;
  pen_ = pen;
  return previous;
}

void RecordingCanvas::RestorePen(const Pen& previous) { pen_ = previous; }

void RecordingCanvas::MoveTo(int x, int y) {
  current_x_ = x;
  current_y_ = y;
}

void RecordingCanvas::LineTo(int x, int y) {
  // Written before the move, because the old position is the start: from (0, 0), LineTo(5, 0) and
  // LineTo(5, 9) give 0 0 5 0, then 5 0 5 9.
  AppendLine(current_x_, current_y_, x, y, pen_);
  MoveTo(x, y);
}

void RecordingCanvas::DrawPicture(int x, int y, std::string_view picture_name) {
  ops_ += "picture";
  AppendField(ops_, x);
  AppendField(ops_, y);
  AppendField(ops_, picture_name);
  ops_ += '\n';
}

void RecordingCanvas::AppendLine(int x1, int y1, int x2, int y2, const Pen& pen) {
  ops_ += "line";
  for (const int value : {x1, y1, x2, y2}) AppendField(ops_, value);
  AppendField(ops_, NameOf(pen.style));
  AppendField(ops_, pen.width);
  AppendField(ops_, NameOf(pen.colour));
  ops_ += '\n';
}

}  // namespace goldfinch
