// The date screens' calendar as the raster canvas draws it: no text of a paint or of a
// refresh covers a pixel of a line or a frame, and a refresh leaves nothing of the
// selection before it. Checked on the pixels for a selection in every month of the whole
// calendar range and after every navigation button and menu item of the three screens.
#include <QImage>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "calendar/draw_calendar.h"
#include "datescreens/date_screen_window.h"
#include "folder_screens.h"
#include "history/history_csv.h"
#include "program_instance.h"
#include "test_ids.h"

namespace goldfinch {
namespace {

// Draws every line, box, frame and picture on a RasterCanvas and leaves the texts out:
// what the screen would show if no text covered anything.
class WithoutTexts : public Canvas {
 public:
  explicit WithoutTexts(RasterCanvas& lines) : lines_(lines) {}
  void SetTextColour(Colour) override {}
  void SetTextBackground(Colour) override {}
  void TextAt(int, int, std::string_view, int) override {}
  void DrawLine(int x1, int y1, int x2, int y2, PenStyle style, int width, Colour colour) override {
    lines_.DrawLine(x1, y1, x2, y2, style, width, colour);
  }
  void DrawBox(int left, int top, int right, int bottom, int width, Colour colour) override {
    lines_.DrawBox(left, top, right, bottom, width, colour);
  }
  void DrawFrame(int left, int top, int right, int bottom, int width, Colour colour) override {
    lines_.DrawFrame(left, top, right, bottom, width, colour);
  }
  Pen SelectPen(const Pen& pen) override { return lines_.SelectPen(pen); }
  void RestorePen(const Pen& previous) override { lines_.RestorePen(previous); }
  void MoveTo(int x, int y) override { lines_.MoveTo(x, y); }
  void LineTo(int x, int y) override { lines_.LineTo(x, y); }
  void DrawPicture(int x, int y, std::string_view picture_name) override { lines_.DrawPicture(x, y, picture_name); }

 private:
  RasterCanvas& lines_;
};

const QRgb kBackground = qRgb(192, 192, 192);

QImage LinesOf(LotteryWindow& screen) {
  QImage image(kClientWidth, kClientHeight, QImage::Format_RGB32);
  image.fill(kBackground);
  RasterCanvas lines(image, image.rect());
  WithoutTexts canvas(lines);
  screen.Paint(canvas);
  return image;
}

// The first pixel where `shown` differs from `expected`, among those `counted` selects.
template <typename Counted>
std::optional<QPoint> FirstDifference(const QImage& shown, const QImage& expected, Counted counted) {
  for (int y = 0; y < expected.height(); ++y) {
    const auto* shown_row = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
    const auto* expected_row = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
    for (int x = 0; x < expected.width(); ++x) {
      if (counted(expected_row[x]) && shown_row[x] != expected_row[x]) return QPoint(x, y);
    }
  }
  return std::nullopt;
}

class CalendarGrid : public FolderWindowTest {
 protected:
  DateScreenWindow& OpenDateScreen(Command command) {
    Click(*main_, command);
    auto* screen = dynamic_cast<DateScreenWindow*>(LotteryWindow::TopWindow());
    EXPECT_NE(screen, nullptr) << "command " << command << " opened no date screen";
    return *screen;
  }

  // Every pixel of every line and frame of the screen shows on `shown`.
  static void ExpectLinesWhole(LotteryWindow& screen, const QImage& shown, const std::string& what) {
    ASSERT_EQ(shown.size(), QSize(kClientWidth, kClientHeight));
    const std::optional<QPoint> broken =
        FirstDifference(shown, LinesOf(screen), [](QRgb line) { return line != kBackground; });
    EXPECT_FALSE(broken) << what << ": a text covers the line or frame at (" << broken->x() << ", " << broken->y()
                         << ")";
  }

  // The window shows what one whole paint of the present selection shows, its lines whole.
  static void ExpectShowsOnlyThePresentSelection(LotteryWindow& screen, const std::string& what) {
    Settle();
    const QImage& shown = screen.BackingImage();
    ExpectLinesWhole(screen, shown, what);
    const std::optional<QPoint> left_over = FirstDifference(shown, FreshPicture(screen), [](QRgb) { return true; });
    EXPECT_FALSE(left_over) << what << ": the pixel at (" << left_over->x() << ", " << left_over->y()
                            << ") still shows an earlier selection";
  }
};

TEST_F(CalendarGrid, EveryMonthOfTheCalendarRangeKeepsItsLinesAndFrames) {
  Program().history.LoadHistory(BlockFromDraws(std::vector<Draw>(kMaxHistoryCount, Draw{1, 2, 3, 4, 5, 6})));
  DateScreenWindow& graph = OpenDateScreen(kOpenGraphDate);
  int months = 0;
  int last_month = 0;
  for (int draw = 0; draw < kMaxHistoryCount; ++draw) {
    const DrawDate date = DrawDateOf(draw).value();
    if (date.month == last_month) continue;
    last_month = date.month;
    ++months;
    Program().selected_draw = draw;
    ExpectLinesWhole(graph, FreshPicture(graph), DateText(date));
    if (HasFailure()) return;
  }
  EXPECT_GT(months, 12 * 94) << "not every month from 1985 to 2080 was drawn";
}

struct Navigation {
  Command open;     // the main button of the date screen
  int start;        // selected_draw, or on the Entry screen entry_row
  Command command;  // a button id, or a Go Back or Go Forward item
  int presses;
};

// Steps that cross month boundaries both ways, from days with two digits to blank cells
// and back, and run into both ends of the range.
constexpr Navigation kNavigations[] = {
    {kOpenGraphDate, 0, kEightAhead, 122},   // through the whole history
    {kOpenChartDate, 954, kEightBack, 122},  // through the whole history
    {kOpenChartDate, 954, kOneBack, 30},       {kOpenGraphDate, 0, kOneAhead, 30},
    {kOpenGraphDate, 500, kFirst, 1},          {kOpenGraphDate, 3, kLast, 1},
    {kOpenChartDate, 954, GoBackItem(1), 10},   // Go Back 100 Draws
    {kOpenChartDate, 954, GoBackItem(2), 5},    // 200
    {kOpenGraphDate, 954, GoBackItem(3), 2},    // 500
    {kOpenGraphDate, 954, GoBackItem(4), 1},    // 1000
    {kOpenGraphDate, 0, GoForwardItem(1), 10},  // Go Forward 100 Draws
    {kOpenChartDate, 0, GoForwardItem(2), 5},   // 200
    {kOpenChartDate, 17, GoForwardItem(3), 2},  // 500
    {kOpenGraphDate, 17, GoForwardItem(4), 1},  // 1000
    {kOpenEntryDate, 208, kOneAhead, 2},        // onto the row for a new draw
    {kOpenEntryDate, 209, kEightBack, 27},     {kOpenEntryDate, 1, kEightAhead, 27},
    {kOpenEntryDate, 209, kOneBack, 12},       {kOpenEntryDate, 1, kLast, 1},
};

TEST_F(CalendarGrid, EveryNavigationRedrawsTheCalendarWholeAndWithoutLeftovers) {
  for (const Navigation& step : kNavigations) {
    DateScreenWindow& screen = OpenDateScreen(step.open);
    if (step.open == kOpenEntryDate) {
      Program().entry_row = step.start;
      Program().selected_draw = Program().entry_history_count - 209 + step.start;
    } else {
      Program().selected_draw = step.start;
    }
    screen.RepaintWhole();
    screen.ClientArea()->repaint();
    ExpectShowsOnlyThePresentSelection(screen, "the first paint");
    for (int press = 1; press <= step.presses; ++press) {
      if (screen.Button(step.command) != nullptr) {
        Click(screen, step.command);
      } else {
        Dispatch(screen, step.command);
      }
      ExpectShowsOnlyThePresentSelection(screen, "screen " + std::to_string(screen::NumberOf(Program().screen_state)) +
                                                     ", from " + std::to_string(step.start) + ", " +
                                                     std::to_string(press) + " x command " +
                                                     std::to_string(command::NumberOf(step.command)));
      if (HasFailure()) return;
    }
    Click(screen, kExit);
  }
}

}  // namespace
}  // namespace goldfinch
