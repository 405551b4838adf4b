// The ops lines the recording canvas writes for each drawing call, and the quoting of texts.
#include "canvas/recording_canvas.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace goldfinch {
namespace {

// Each row is a short drawing script with the ops it must leave. It runs on a canvas of its own,
// so no pen, text colour or position carries over from another row, and a row that calls LineTo
// without selecting a pen also checks the starting one: solid, 1 wide, Black.
struct RecordingCase {
  // Becomes the last part of the test's name, so it has to be unique among the rows and hold only
  // letters, digits and underscores, or gtest rejects the suite.
  const char* what;
  std::function<void(Canvas&)> draw;
  // The complete ops, compared exactly: an extra line, another order or a missing final newline
  // fails the case.
  const char* expected;
};

class RecordingCanvasCases : public ::testing::TestWithParam<RecordingCase> {};

TEST_P(RecordingCanvasCases, WritesTheOpsLines) {
  std::string ops;
  RecordingCanvas canvas(ops);
  GetParam().draw(canvas);
  // The string is read while the canvas still exists, so the lines must be in it once the calls
  // return and cannot wait for the destructor.
  EXPECT_EQ(ops, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Calls, RecordingCanvasCases,
    ::testing::Values(RecordingCase{"text_in_the_colour_in_force",
                                    [](Canvas& c) {
                                      // Leaves no line of its own, and the text lines below do not
                                      // mention the background either.
                                      c.SetTextBackground(Colour::LightGray);
                                      c.SetTextColour(Colour::Yellow);
                                      c.TextAt(59, 363, " ", 1);
                                      // Each text line carries the colour set at the time of its
                                      // call, so this change leaves the Yellow line as it was.
                                      c.SetTextColour(Colour::Navy);
                                      c.TextAt(10, 20, "Tested Number:", 14);
                                    },
                                    "text 59 363 Yellow \" \"\ntext 10 20 Navy \"Tested Number:\"\n"},
                      RecordingCase{"text_count_shorter_than_the_text_keeps_blanks",
                                    [](Canvas& c) {
                                      c.SetTextColour(Colour::Red);
                                      // The count keeps the first 4 characters, two blanks and
                                      // "Ex"; leading blanks are neither trimmed nor skipped in
                                      // counting.
                                      c.TextAt(1, 2, "  Exit  ", 4);
                                    },
                                    "text 1 2 Red \"  Ex\"\n"},
                      RecordingCase{"text_count_longer_than_the_text_or_negative",
                                    [](Canvas& c) {
                                      c.SetTextColour(Colour::Blue);
                                      // A count of 9 stops at the two characters there are.
                                      c.TextAt(0, 0, "ab", 9);
                                      // A negative count gives an empty text, but the line is
                                      // still written.
                                      c.TextAt(0, 0, "ab", -1);
                                    },
                                    "text 0 0 Blue \"ab\"\ntext 0 0 Blue \"\"\n"},
                      RecordingCase{"text_escapes_quotes_and_backslashes",
                                    [](Canvas& c) {
                                      c.SetTextColour(Colour::Maroon);
                                      // The count is of characters before escaping: these 11
                                      // become 14 between the outer quotes, as two quotes and one
                                      // backslash each gain a backslash.
                                      c.TextAt(3, 4, "'HOT' \"x\" \\", 11);
                                    },
                                    "text 3 4 Maroon \"'HOT' \\\"x\\\" \\\\\"\n"},
                      RecordingCase{"line_box_frame_picture",
                                    [](Canvas& c) {
                                      c.DrawBox(1, 1, 637, 439, 3, Colour::Red);
                                      c.DrawLine(38, 357, 630, 357, PenStyle::Solid, 3, Colour::Green);
                                      c.DrawLine(63, 350, 63, 40, PenStyle::Dot, 1, Colour::Magenta);
                                      c.DrawFrame(2, 3, 40, 50, 4, Colour::Violet);
                                      // Unlike a text, the picture's name is written without
                                      // quotes.
                                      c.DrawPicture(205, 45, "BITMAP_1");
                                    },
                                    "box 1 1 637 439 3 Red\n"
                                    "line 38 357 630 357 solid 3 Green\n"
                                    "line 63 350 63 40 dot 1 Magenta\n"
                                    "frame 2 3 40 50 4 Violet\n"
                                    "picture 205 45 BITMAP_1\n"},
                      RecordingCase{"move_writes_nothing_and_lines_follow_the_current_position",
                                    [](Canvas& c) {
                                      c.MoveTo(10, 20);
                                      c.LineTo(30, 40);
                                      // Starts at 30 40, because LineTo leaves the current
                                      // position at its end.
                                      c.LineTo(50, 20);
                                    },
                                    "line 10 20 30 40 solid 1 Black\nline 30 40 50 20 solid 1 Black\n"},
                      RecordingCase{"line_to_uses_the_selected_pen_until_restored",
                                    [](Canvas& c) {
                                      const Pen previous = c.SelectPen(Pen{PenStyle::Solid, 4, Colour::Blue});
                                      c.MoveTo(1, 2);
                                      c.LineTo(3, 4);
                                      // Brings back only the pen; the position stays at 3 4, where
                                      // the next line starts.
                                      c.RestorePen(previous);
                                      c.LineTo(5, 6);
                                    },
                                    "line 1 2 3 4 solid 4 Blue\nline 3 4 5 6 solid 1 Black\n"},
                      RecordingCase{"draw_line_keeps_the_pen_and_moves_to_its_end",
                                    [](Canvas& c) {
                                      c.SelectPen(Pen{PenStyle::Solid, 4, Colour::Purple});
                                      // The pen given here serves this one line. The selected
                                      // Purple pen draws the next, which starts at 7 8 although no
                                      // MoveTo was called.
                                      c.DrawLine(0, 0, 7, 8, PenStyle::Dot, 1, Colour::Gray);
                                      c.LineTo(9, 9);
                                    },
                                    "line 0 0 7 8 dot 1 Gray\nline 7 8 9 9 solid 4 Purple\n"},
                      RecordingCase{"draw_frame_ends_at_its_top_left",
                                    [](Canvas& c) {
                                      // The position afterwards is 5 6, the first corner given,
                                      // not 7 8, and the frame's Red and width 3 do not pass to
                                      // the selected pen.
                                      c.DrawFrame(5, 6, 7, 8, 3, Colour::Red);
                                      c.LineTo(0, 0);
                                    },
                                    "frame 5 6 7 8 3 Red\nline 5 6 0 0 solid 1 Black\n"}),
    [](const ::testing::TestParamInfo<RecordingCase>& info) { return std::string(info.param.what); });

TEST(RecordingCanvas, SelectPenReturnsThePenItReplaces) {
  std::string ops;
  RecordingCanvas canvas(ops);
  const Pen first{PenStyle::Dot, 1, Colour::Lime};
  const Pen second{PenStyle::Solid, 4, Colour::Aqua};
  const Pen initial = canvas.SelectPen(first);
  const Pen returned = canvas.SelectPen(second);
  EXPECT_EQ(initial.style, PenStyle::Solid);
  EXPECT_EQ(initial.width, 1);
  EXPECT_EQ(initial.colour, Colour::Black);
  EXPECT_EQ(returned.style, first.style);
  EXPECT_EQ(returned.width, first.width);
  EXPECT_EQ(returned.colour, first.colour);
  // Changing pens is state only; a pen shows up in the ops through the lines drawn with it.
  EXPECT_TRUE(ops.empty());
}

TEST(QuoteOpsText, QuotesAndEscapes) {
  // Single quotes pass unchanged. The last row, a backslash then a quote, needs each input
  // character escaped once: escaping quotes first and doubling backslashes afterwards would put
  // four backslashes before the quote instead of three.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", "\"\""},
      {"Frequency Analyzer", "\"Frequency Analyzer\""},
      {"'OVERDUE' Chart", "\"'OVERDUE' Chart\""},
      {"say \"hi\"", "\"say \\\"hi\\\"\""},
      {"a\\b", "\"a\\\\b\""},
      {"\\\"", "\"\\\\\\\"\""},
  };
  for (const auto& [text, quoted] : cases) EXPECT_EQ(QuoteOpsText(text), quoted) << text;
}

}  // namespace
}  // namespace goldfinch
