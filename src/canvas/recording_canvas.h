// A Canvas that draws nothing and writes each drawing operation as one line of the ops
// text instead, so a screen's Paint can be checked and compared without a display.
#pragma once

#include <string>
#include <string_view>

#include "canvas/canvas.h"

namespace goldfinch {

// The text in double quotes with `"` and `\` escaped by a backslash, as ops lines write
// every text: QuoteOpsText("a\"b") is "\"a\\\"b\"".
std::string QuoteOpsText(std::string_view text);

// The ops name of a pen style: "solid" or "dot".
std::string_view NameOf(PenStyle style);

class RecordingCanvas : public Canvas {
 public:
  // Appends one line, ended by '\n', to `ops` for each drawing operation.
  explicit RecordingCanvas(std::string& ops);

  void SetTextColour(Colour colour) override;
  void SetTextBackground(Colour colour) override;
  void TextAt(int x, int y, std::string_view text, int count) override;

  void DrawLine(int x1, int y1, int x2, int y2, PenStyle style, int width, Colour colour) override;
  void DrawBox(int left, int top, int right, int bottom, int width, Colour colour) override;
  void DrawFrame(int left, int top, int right, int bottom, int width, Colour colour) override;

  Pen SelectPen(const Pen& pen) override;
  void RestorePen(const Pen& previous) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;

  void DrawPicture(int x, int y, std::string_view picture_name) override;

 private:
  void AppendLine(int x1, int y1, int x2, int y2, const Pen& pen);

  std::string& ops_;
  Colour text_colour_ = Colour::Black;
  Colour text_background_ = Colour::LightGray;
  Pen pen_;
  int current_x_ = 0;
  int current_y_ = 0;
};

}  // namespace goldfinch
