// The three date selection screens: the selection rules with their clamps at both ends
// (also at the history's capacity), the calendar texts, the calendar drawn for the draws
// the screens open on (the whole drawings are saved files), the real buttons and menus
// redrawing at once, the sub-screen button, and `goldfinch render` of the three screens.
#include <QAction>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendar/draw_calendar.h"
#include "datescreens/date_screen_window.h"
#include "datescreens/date_selection.h"
#include "folder_screens.h"
#include "goldfinch_process.h"
#include "history/history_block.h"
#include "history/history_csv.h"
#include "ops_expectations.h"
#include "program_instance.h"
#include "shell/screen_table.h"
#include "test_ids.h"

namespace goldfinch {
namespace {

using Kind = DateScreenKind;

// A history of `count` draws, each of them 1..6.
std::vector<Draw> PlainDraws(int count) { return std::vector<Draw>(count, Draw{1, 2, 3, 4, 5, 6}); }

// The index of the draw on that date, or -1 when no draw fell on it.
int DrawOn(int year, int month, int day) {
  // Searches the whole calendar rather than the loaded history, so it also finds dates past the
  // newest draw. The bound is inclusive: kMaxDrawIndex is itself a valid index, and value() throws
  // if an index in that range had no date.
  for (int i = 0; i <= kMaxDrawIndex; ++i) {
    const DrawDate date = DrawDateOf(i).value();
    if (date.year == year && date.month == month && date.day == day) return i;
  }
  return -1;
}

// ---- The selection rules ----

DateSelection ChartAt(int draw, int limit = 955) { return {draw, limit, 0, 0}; }
// A row is a position counted from the end of the history: row 208 of 955 draws is index 955 - 209
// + 208 = 954, the newest draw, and row 209 is index 955, the place for a draw not yet entered.
// The draw is derived from the row here so that no test starts from a pair that disagrees.
DateSelection EntryAt(int row, int history_count = 955) { return {history_count - 209 + row, 0, row, history_count}; }

// The selection limit is a count, not the last index: 955 goes with a highest draw of 954. The
// Chart starts on that newest draw, the Graph on draw 0, and the Entry screen on row 208, which is
// again draw 954.
TEST(DateSelectionRules, EachKindStartsWhereItsScreenOpens) {
  const DateSelection chart = InitialDateSelection(Kind::Chart, 955);
  EXPECT_EQ(chart.selected_draw, 954);
  EXPECT_EQ(chart.selection_limit, 955);
  const DateSelection graph = InitialDateSelection(Kind::Graph, 955);
  EXPECT_EQ(graph.selected_draw, 0);
  EXPECT_EQ(graph.selection_limit, 955);
  const DateSelection entry = InitialDateSelection(Kind::Entry, 955);
  EXPECT_EQ(entry.entry_row, 208);
  EXPECT_EQ(entry.entry_history_count, 955);
  EXPECT_EQ(entry.selected_draw, 954);
}

// Each clamp is tried one step short of the edge, exactly on it and past it. Eight ahead, for
// instance, takes 945 to 953, 946 to 954, and 947 to 954 instead of 955.
TEST(DateSelectionRules, ChartAndGraphStepAndClampAtBothEnds) {
  const struct {
    int from;
    Command command;
    int to;
  } cases[] = {
      {954, kOneAhead, 954},
      {953, kOneAhead, 954},
      {0, kOneBack, 0},
      {1, kOneBack, 0},
      {7, kEightBack, 0},
      {8, kEightBack, 0},
      {9, kEightBack, 1},
      {946, kEightAhead, 954},
      {947, kEightAhead, 954},
      {945, kEightAhead, 953},
      {954, kEightAhead, 954},
      {500, kFirst, 0},
      {5, kLast, 954},
      {954, GoBackItem(1), 854},
      {99, GoBackItem(1), 0},
      {100, GoBackItem(1), 0},
      {199, GoBackItem(2), 0},
      {600, GoBackItem(3), 100},
      {899, GoBackItem(4), 0},
      {954, GoForwardItem(1), 954},
      {854, GoForwardItem(1), 954},
      {853, GoForwardItem(1), 953},
      {754, GoForwardItem(2), 954},
      {0, GoForwardItem(3), 500},
      {455, GoForwardItem(3), 954},
      {0, GoForwardItem(4), 954},
      {954, GoForwardItem(4), 954},
  };
  // Both kinds run through the same table because their stepping rules are the same; only the draw
  // they open on differs.
  for (Kind kind : {Kind::Chart, Kind::Graph}) {
    for (const auto& test : cases) {
      EXPECT_EQ(MoveDateSelection(kind, ChartAt(test.from), test.command).selected_draw, test.to)
          << "from " << test.from << " by " << test.command;
    }
  }
  // Go Forward 1000 in a longer history moves the whole step.
  EXPECT_EQ(MoveDateSelection(Kind::Graph, ChartAt(0, 2000), GoForwardItem(4)).selected_draw, 1000);
  // 999 + 1000 lands exactly on the last draw of 2000, while 1000 + 1000 on the next line would be
  // one too far and is held at 1999.
  EXPECT_EQ(MoveDateSelection(Kind::Graph, ChartAt(999, 2000), GoForwardItem(4)).selected_draw, 1999);
  EXPECT_EQ(MoveDateSelection(Kind::Graph, ChartAt(1000, 2000), GoForwardItem(4)).selected_draw, 1999);
}

// Rows run from 1 to 209 here. Last Entered Draw goes to row 208, not 209, because row 209 holds
// no entered draw; from 209 it therefore moves backwards.
TEST(DateSelectionRules, EntryMovesRowAndDrawTogether) {
  const struct {
    int from_row;
    Command command;
    int to_row;
  } cases[] = {
      {208, kOneAhead, 209},
      {209, kOneAhead, 209},
      {209, kLast, 208},
      {5, kLast, 208},
      {1, kOneBack, 1},
      {2, kOneBack, 1},
      {8, kEightBack, 1},
      {9, kEightBack, 1},
      {10, kEightBack, 2},
      {202, kEightAhead, 209},
      {201, kEightAhead, 209},
      {200, kEightAhead, 208},
      {209, kEightAhead, 209},
      // The Entry screen offers neither First Entered Draw nor the Go menus.
      {100, kFirst, 100},
      {100, GoBackItem(1), 100},
      {100, GoForwardItem(4), 100},
  };
  for (const auto& test : cases) {
    const DateSelection moved = MoveDateSelection(Kind::Entry, EntryAt(test.from_row), test.command);
    EXPECT_EQ(moved.entry_row, test.to_row) << "from row " << test.from_row << " by " << test.command;
    // The draw must follow the clamped row, not the requested step. If the two were clamped
    // separately, row and draw could drift apart at the ends.
    EXPECT_EQ(moved.selected_draw, 955 - 209 + test.to_row) << "from row " << test.from_row;
    EXPECT_EQ(moved.entry_history_count, 955);
  }
  // Eight back from row 8 would be row 0, so it stops at row 1, which is draw 955 - 209 + 1 = 747.
  EXPECT_EQ(MoveDateSelection(Kind::Entry, EntryAt(8), kEightBack).selected_draw, 747);
  EXPECT_EQ(MoveDateSelection(Kind::Entry, EntryAt(208), kOneAhead).selected_draw, 955);
}

// One draw short of capacity there is still a row 209 to fill. At capacity the highest row drops
// to 208, so the forward clamps sit one row lower than in the table above: eight ahead from 201
// gives 208, not 209.
TEST(DateSelectionRules, AtCapacityTheEntryScreenHasNoRowForANewDraw) {
  EXPECT_EQ(HighestEntryRow(kMaxHistoryCount - 1), 209);
  EXPECT_EQ(HighestEntryRow(kMaxHistoryCount), 208);
  const struct {
    int from_row;
    Command command;
    int to_row;
  } cases[] = {
      {208, kOneAhead, 208},   {207, kOneAhead, 208},   {201, kEightAhead, 208},
      {200, kEightAhead, 208}, {199, kEightAhead, 207}, {208, kOneBack, 207},
  };
  for (const auto& test : cases) {
    const DateSelection moved = MoveDateSelection(Kind::Entry, EntryAt(test.from_row, kMaxHistoryCount), test.command);
    EXPECT_EQ(moved.entry_row, test.to_row) << "from row " << test.from_row << " by " << test.command;
    EXPECT_EQ(moved.selected_draw, kMaxHistoryCount - 209 + test.to_row);
    // Row 209 of a full history would be index kMaxHistoryCount, one past kMaxDrawIndex, and so
    // would have no date to show.
    EXPECT_LE(moved.selected_draw, kMaxDrawIndex) << "every selectable draw has a date";
  }
}

// Rows are counted from the end of the history, so when it grows by one, the same draw moves down
// one row. Draw 955 is row 209 of 955 draws and row 208 of 956. The draw stays put and the row
// changes.
TEST(DateSelectionRules, EntryFollowsAHistoryThatHasGrown) {
  // The draw just appended from row 209 is row 208 of the grown history.
  const DateSelection appended = FollowEntryHistory(EntryAt(209, 955), 956);
  EXPECT_EQ(appended.entry_row, 208);
  EXPECT_EQ(appended.entry_history_count, 956);
  EXPECT_EQ(appended.selected_draw, 955);
  // Then 1 Draw Ahead reaches the next row for a new draw.
  const DateSelection ahead = MoveDateSelection(Kind::Entry, appended, kOneAhead);
  EXPECT_EQ(ahead.entry_row, 209);
  EXPECT_EQ(ahead.selected_draw, 956);
  // An unchanged history leaves the selection as it was.
  const DateSelection same = FollowEntryHistory(EntryAt(37), 955);
  EXPECT_EQ(same.entry_row, 37);
  EXPECT_EQ(same.selected_draw, 955 - 209 + 37);
  // Reaching the capacity: the draw appended is row 208, and there is no row beyond.
  const DateSelection full = FollowEntryHistory(EntryAt(209, kMaxHistoryCount - 1), kMaxHistoryCount);
  EXPECT_EQ(full.entry_row, 208);
  EXPECT_EQ(full.selected_draw, kMaxDrawIndex);
  // One ahead from the newest draw of a full history has nowhere to go, unlike the step to row 209
  // after the append to 956 above.
  EXPECT_EQ(MoveDateSelection(Kind::Entry, full, kOneAhead).entry_row, 208);
}

// ---- What the calendar shows ----

int CountSelected(const DateScreenView& view) {
  // Counts over the whole grid, blank cells included, so that a test can show that exactly one day
  // is framed and not merely that the expected one is.
  int selected = 0;
  for (const auto& week : view.cells) {
    for (const CalendarCell& cell : week) selected += cell.selected ? 1 : 0;
  }
  return selected;
}

// The date and the grid come from the draw index, the six number texts from the draw passed in
// beside it.
TEST(DateScreenView, NewestShippedDrawFramesTheTwentySixthOfFebruary1997) {
  const DateScreenView view = DateScreenViewOf(954, Draw{6, 12, 20, 21, 25, 33});
  // The date is 27 characters long, and 12 blanks on both sides make 51. An odd length cannot be
  // centred in exactly 50.
  EXPECT_EQ(view.date_line, std::string(12, ' ') + "Wednesday February 26, 1997" + std::string(12, ' '));
  EXPECT_EQ(view.month_title, "        February  1997        ");
  // February 1, 1997 was a Saturday: week 1 holds only the 1st, the 26th is a Wednesday.
  EXPECT_EQ(view.cells[0][6].text, "  1 ");
  // Cells are indexed by week and then by weekday from Sunday, both from 0, so [0][0] is the
  // Sunday before the 1st. It holds blanks instead of an empty text.
  EXPECT_EQ(view.cells[0][0].text, "     ");
  EXPECT_EQ(view.cells[4][3].text, " 26 ");
  EXPECT_TRUE(view.cells[4][3].selected);
  EXPECT_EQ(CountSelected(view), 1);
  EXPECT_EQ(view.number_texts[0], "  6 ");
  EXPECT_EQ(view.number_texts[5], " 33 ");
}

// Index 955 is one past the shipped history, yet it has a date, because dates are worked out from
// the index and need no entered draw.
TEST(DateScreenView, RowForANewDrawShowsZerosAndTheDateAfterTheNewest) {
  const DateScreenView view = DateScreenViewOf(955, Draw{});
  EXPECT_NE(view.date_line.find("Saturday March  1, 1997"), std::string::npos);
  for (const std::string& text : view.number_texts) EXPECT_EQ(text, "  0 ");
  EXPECT_TRUE(view.cells[0][6].selected);  // March 1, 1997: a Saturday
}

TEST(DateScreenView, AugustNinetyEightNeedsTheSixthWeek) {
  const int august29 = DrawOn(1998, 8, 29);
  // DrawOn gives -1 when no draw fell on the date, and that must not go on to the view as an
  // index.
  ASSERT_GE(august29, 0);
  const DateScreenView view = DateScreenViewOf(august29, Draw{});
  // August 1, 1998 was a Saturday and fills week 1 alone. Weeks 2 to 5 then take the 2nd to the
  // 29th, which leaves the 30th and 31st for a sixth row.
  EXPECT_EQ(view.cells[5][0].text, " 30 ");
  EXPECT_EQ(view.cells[5][1].text, " 31 ");
  EXPECT_EQ(view.cells[5][2].text, "     ");
  EXPECT_TRUE(view.cells[4][6].selected);  // Saturday the 29th, week 5
  EXPECT_EQ(CountSelected(view), 1);
}

TEST(DateScreenView, TheLongestDateStillFillsFiftyCharacters) {
  // Every date line is centred in at least 50 characters, so it covers any earlier one.
  for (int i = 0; i <= kMaxDrawIndex; i += 7) {
    const std::size_t length = DateScreenViewOf(i, Draw{}).date_line.size();
    // Dates with an even number of characters come out at 50 and odd ones at 51, so both lengths
    // are right.
    EXPECT_TRUE(length == 50 || length == 51) << i;
  }
}

// ---- The windows ----

class DateScreens : public FolderWindowTest {
 protected:
  // The screen opened by a click on the main button, after its first whole paint.
  DateScreenWindow& OpenDateScreen(Command command) {
    Click(*main_, command);
    auto* screen = dynamic_cast<DateScreenWindow*>(LotteryWindow::TopWindow());
    EXPECT_NE(screen, nullptr) << "command " << command << " opened no date screen";
    // repaint() paints before it returns, so the window already holds a full picture when the test
    // starts to click or compare.
    screen->ClientArea()->repaint();
    return *screen;
  }

  // Load before opening a screen: the opening selection and its limit are taken from the history's
  // count at that moment.
  static void LoadDraws(const std::vector<Draw>& draws) { Program().history.LoadHistory(BlockFromDraws(draws)); }

  // The window shows, with nothing left of earlier selections, what a whole paint of the
  // present selection shows.
  static void ExpectShowsThePresentSelection(LotteryWindow& screen, const std::string& what) {
    // Pending events are handled first, so that a redraw still queued by the last click counts as
    // shown. The window's own picture is taken before the fresh one is painted, because the
    // comparison needs what the click left behind.
    Settle();
    const QImage shown = screen.BackingImage();
    const QImage fresh = FreshPicture(screen);
    // Both pictures are read at the same coordinates below, so different sizes end the check here.
    ASSERT_EQ(shown.size(), fresh.size());
    // The loop walks device pixels; dividing by the ratio reports the position in the window
    // coordinates that the drawing lines use.
    const qreal ratio = shown.devicePixelRatio();
    int differing = 0;
    QPoint first;
    for (int y = 0; y < shown.height(); ++y) {
      for (int x = 0; x < shown.width(); ++x) {
        // The counter goes up only for pixels that differ, and its old value is 0 only at the
        // first of them, so `first` is set once.
        if (shown.pixel(x, y) != fresh.pixel(x, y) && differing++ == 0) first = QPoint(x, y);
      }
    }
    EXPECT_EQ(differing, 0) << what << ": " << differing << " pixels show an earlier selection, the first at ("
                            << first.x() / ratio << ", " << first.y() / ratio << ")";
  }

  // The popup title is compared without its '&' shortcut mark, but the item text must match
  // exactly, leading blanks included, as in "  100 Draws". The result is null when nothing
  // matches, so callers check it before triggering.
  static QAction* MenuItem(LotteryWindow& screen, const QString& popup, const QString& text) {
    for (QMenu* menu : screen.findChildren<QMenu*>()) {
      if (QString(menu->title()).remove('&') != popup) continue;
      for (QAction* action : menu->actions()) {
        if (action->text() == text) return action;
      }
    }
    return nullptr;
  }
};

TEST_F(DateScreens, ChartOpensOnTheNewestDrawAndGraphOnTheFirst) {
  DateScreenWindow& chart = OpenDateScreen(kOpenChartDate);
  EXPECT_EQ(screen::NumberOf(Program().screen_state), 5);
  EXPECT_EQ(Program().selected_draw, 954);
  EXPECT_EQ(Program().selection_limit, 955);
  const std::string chart_ops = PaintOps(chart);
  EXPECT_TRUE(HasLine(chart_ops, "text 82 24 Black \"        February  1997        \""));
  // Columns are 40 apart from x 28 and weeks 36 apart from y 96. Wednesday in week 5 is therefore
  // text at 28 + 3 * 40 = 148 and 96 + 4 * 36 = 240, and its frame starts 3 to the left and 5
  // above, at 145, 235.
  EXPECT_TRUE(HasLine(chart_ops, "frame 145 235 174 260 3 Red"));  // Wednesday the 26th, week 5
  EXPECT_TRUE(HasLine(chart_ops, "text 148 240 Black \" 26 \""));
  const auto is_day_frame = [](const std::string& l) {
    // The large frame around the window has the same width and colour as the frame of a day, so it
    // is left out by its exact line.
    return StartsWith(l, "frame") && l.ends_with("3 Red") && l != "frame 1 1 636 438 3 Red";
  };
  EXPECT_EQ(CountLines(chart_ops, is_day_frame), 1);
  // The next screen is opened by a click on the main window, so this one has to be closed first.
  Click(chart, kExit);

  DateScreenWindow& graph = OpenDateScreen(kOpenGraphDate);
  EXPECT_EQ(screen::NumberOf(Program().screen_state), 8);
  EXPECT_EQ(Program().selected_draw, 0);
  const std::string graph_ops = PaintOps(graph);
  // September 1, 1985 was a Sunday, the first column; the 14th is week 2, Saturday.
  EXPECT_TRUE(HasLine(graph_ops, "text 28 96 Black \"  1 \""));
  EXPECT_TRUE(HasLine(graph_ops, "frame 265 127 294 152 3 Red"));
  // The six numbers stand 48 apart from x 342, so the sixth is at 342 + 5 * 48 = 582. These two
  // lines check the first and last number of draw 0.
  EXPECT_TRUE(HasLine(graph_ops, "text 342 168 Blue \"  4 \""));
  EXPECT_TRUE(HasLine(graph_ops, "text 582 168 Blue \" 24 \""));
}

TEST_F(DateScreens, EntryScreenRowsOfTheShippedHistory) {
  DateScreenWindow& entry = OpenDateScreen(kOpenEntryDate);
  EXPECT_EQ(screen::NumberOf(Program().screen_state), 7);
  EXPECT_EQ(Program().entry_row, 208);
  EXPECT_EQ(Program().selected_draw, 954);
  // x 534 is 342 + 4 * 48, the fifth number of the newest draw.
  EXPECT_TRUE(HasLine(PaintOps(entry), "text 534 168 Blue \" 25 \""));

  Click(entry, kOneAhead);
  EXPECT_EQ(Program().entry_row, 209);
  EXPECT_EQ(Program().selected_draw, 955);
  const std::string new_row = PaintOps(entry);
  EXPECT_NE(new_row.find("Saturday March  1, 1997"), std::string::npos);
  // Matching only the end of the line leaves x open, so the count covers the six number positions
  // at once.
  EXPECT_EQ(CountLines(new_row, [](const std::string& l) { return l.ends_with("168 Blue \"  0 \""); }), 6);
  Click(entry, kOneAhead);
  EXPECT_EQ(Program().entry_row, 209);

  Click(entry, kLast);
  EXPECT_EQ(Program().entry_row, 208);
  EXPECT_EQ(Program().selected_draw, 954);

  // 25 clicks bring row 208 down to 208 - 200 = 8. The 26th would reach row 0 and is held at row
  // 1, so the clamp is tested through the real button too.
  for (int i = 0; i < 26; ++i) Click(entry, kEightBack);
  EXPECT_EQ(Program().entry_row, 1);
  EXPECT_EQ(Program().selected_draw, 747);
  const std::string first_row = PaintOps(entry);
  EXPECT_NE(first_row.find("Saturday March  4, 1995"), std::string::npos);
  EXPECT_TRUE(HasLine(first_row, "text 342 168 Blue \" 10 \""));
  ExpectShowsThePresentSelection(entry, "row 1");
}

TEST_F(DateScreens, ButtonsRedrawTheCalendarAtOnceAcrossMonthBoundaries) {
  DateScreenWindow& chart = OpenDateScreen(kOpenChartDate);
  // February 26, 1997, back eight draws into January, a day at a time into February,
  // to both ends and back.
  const Command commands[] = {kEightBack, kOneAhead, kOneAhead, kOneAhead,  kEightAhead, kOneBack,
                              kFirst,     kOneAhead, kLast,     kEightBack, kEightBack};
  for (Command command : commands) {
    // The picture is compared after each click, not just at the end, because a later redraw could
    // cover what an earlier one left behind.
    Click(chart, command);
    ExpectShowsThePresentSelection(chart, "after " + std::to_string(command::NumberOf(command)) + " to draw " +
                                              std::to_string(Program().selected_draw));
  }
  // The walk is 954, 946, 947, 948, 949, then 954 (held, not 957), 953, 0, 1, 954, 946 and 938.
  EXPECT_EQ(Program().selected_draw, 938);
}

TEST_F(DateScreens, ASixWeekMonthAndTheMonthAfterItRedrawWithoutLeftovers) {
  // The shipped 955 draws end in February 1997, so a longer history is needed for August 1998 to
  // be within the selection limit.
  LoadDraws(PlainDraws(1200));
  DateScreenWindow& graph = OpenDateScreen(kOpenGraphDate);
  Program().selected_draw = DrawOn(1998, 8, 26);  // a Wednesday
  // Setting selected_draw directly does not redraw the window. This paint puts the frame on the
  // 26th on show, so the click that follows has something old to remove.
  graph.ClientArea()->repaint();
  Click(graph, kOneAhead);
  const std::string ops = PaintOps(graph);
  EXPECT_TRUE(HasLine(ops, "text 28 276 Black \" 30 \""));
  EXPECT_TRUE(HasLine(ops, "text 68 276 Black \" 31 \""));
  ExpectShowsThePresentSelection(graph, "August 29, 1998");
  Click(graph, kOneAhead);  // Wednesday September 2: week 6 blank again
  // The blank cells of week 6 are drawn as blanks and not skipped; that is what wipes out the 30th
  // and 31st of August.
  EXPECT_TRUE(HasLine(PaintOps(graph), "text 28 276 Black \"     \""));
  ExpectShowsThePresentSelection(graph, "September 2, 1998");
}

TEST_F(DateScreens, GoMenusStepTheChartAndGraphSelection) {
  for (Command open : {kOpenChartDate, kOpenGraphDate}) {
    DateScreenWindow& screen = OpenDateScreen(open);
    // The Graph opens on draw 0, so both screens are set to the newest draw to take the same walk:
    // 954, 854, 954 and 0.
    Program().selected_draw = 954;
    QAction* back100 = MenuItem(screen, "Go Back", "  100 Draws");
    QAction* forward1000 = MenuItem(screen, "Go Forward", "1000 Draws");
    QAction* back1000 = MenuItem(screen, "Go Back", "1000 Draws");
    ASSERT_TRUE(back100 && forward1000 && back1000);
    back100->trigger();
    EXPECT_EQ(Program().selected_draw, 854);
    ExpectShowsThePresentSelection(screen, "Go Back 100");
    // 854 + 1000 is past the end and stops at 954. The step back by 1000 from there stops at 0 in
    // the same way.
    forward1000->trigger();
    EXPECT_EQ(Program().selected_draw, 954);
    back1000->trigger();
    EXPECT_EQ(Program().selected_draw, 0);
    ExpectShowsThePresentSelection(screen, "Go Back 1000");
    Click(screen, kExit);
  }
}

TEST_F(DateScreens, ViewButtonsOpenTheSubScreenAndGrayTheDateScreensOwnCommands) {
  const struct {
    Command open;
    int sub_state;
    Command help_item;
  } cases[] = {{kOpenChartDate, 11, Command{1131}}, {kOpenGraphDate, 12, Command{1161}}};
  for (const auto& test : cases) {
    DateScreenWindow& screen = OpenDateScreen(test.open);
    const int date_state = screen::NumberOf(Program().screen_state);
    // Draw 500 is far from both ends, so a step that wrongly got through would show as 501 and not
    // be hidden by a clamp.
    Program().selected_draw = 500;
    Click(screen, kViewSubScreen);
    EXPECT_EQ(screen::NumberOf(Program().screen_state), test.sub_state);
    // The sub-screen is now the top window; its pointer is kept because the exit click further
    // down must go to it and not to the date screen.
    LotteryWindow* sub = LotteryWindow::TopWindow();
    EXPECT_FALSE(screen.IsCommandEnabled(test.help_item));
    for (int item = 1; item <= 4; ++item) {
      EXPECT_FALSE(screen.IsCommandEnabled(GoBackItem(item)));
      EXPECT_FALSE(screen.IsCommandEnabled(GoForwardItem(item)));
    }
    Click(screen, kOneAhead);  // inert under its sub-screen
    EXPECT_EQ(Program().selected_draw, 500);
    Click(*sub, kExitSubScreen);
    EXPECT_EQ(screen::NumberOf(Program().screen_state), date_state);
    // Leaving the sub-screen has to bring back the same commands that opening it grayed, and leave
    // the selection alone.
    EXPECT_TRUE(screen.IsCommandEnabled(test.help_item));
    for (int item = 1; item <= 4; ++item) {
      EXPECT_TRUE(screen.IsCommandEnabled(GoBackItem(item)));
      EXPECT_TRUE(screen.IsCommandEnabled(GoForwardItem(item)));
    }
    EXPECT_EQ(Program().selected_draw, 500);
    Click(screen, kExit);
    EXPECT_EQ(screen::NumberOf(Program().screen_state), 0);
  }
}

// ---- `goldfinch render` ----

class RenderDateScreens : public DateScreens {
 protected:
  // The same screen opened in this process with the same selection.
  std::string InProcessOps(Command open, int draw, int row) {
    // The old main window is destroyed and its remaining events handled before a new one is made,
    // so that a case does not start with windows of the case before.
    main_.reset();
    Settle();
    main_ = MakeMain();
    DateScreenWindow& screen = OpenDateScreen(open);
    // -1 for draw or row means the option was not given, and the selection the screen opened with
    // stays.
    if (draw >= 0) Program().selected_draw = draw;
    if (row >= 0) {
      // Row and draw are set together because the screen expects them to agree. 955 is the count
      // of the shipped history, so row 1 gives draw 747.
      Program().entry_row = row;
      Program().selected_draw = 955 - 209 + row;
    }
    // The frame description comes before the drawing lines, the order in which the rendered output
    // is compared. Both are taken while the screen is still open.
    std::string ops = screen.DescribeFrame() + PaintOps(screen);
    Click(screen, kExit);
    return ops;
  }
};

TEST_F(RenderDateScreens, RenderDrawsAsTheScreensDo) {
  QTemporaryDir data;
  // A screen can be asked for by name or by its state number: "5" is the chart date screen, the
  // state checked when it opens.
  const struct {
    QStringList arguments;
    Command open;
    int draw;
    int row;
  } cases[] = {
      {{"render", "chart-date"}, kOpenChartDate, -1, -1},
      {{"render", "chart-date", "--draw", "433"}, kOpenChartDate, 433, -1},
      {{"render", "5", "--draw", "0"}, kOpenChartDate, 0, -1},
      {{"render", "graph-date"}, kOpenGraphDate, -1, -1},
      {{"render", "graph-date", "--draw", "954"}, kOpenGraphDate, 954, -1},
      {{"render", "entry-date"}, kOpenEntryDate, -1, -1},
      {{"render", "entry-date", "--row", "209"}, kOpenEntryDate, -1, 209},
      {{"render", "entry-date", "--row", "1"}, kOpenEntryDate, -1, 1},
  };
  for (const auto& test : cases) {
    const std::string what = test.arguments.join(' ').toStdString();
    const Outcome run = RunGoldfinch(test.arguments, data.path());
    // The exit code is checked apart from the drawing, with the error text attached, so that a
    // failed run is not seen only as a mismatch of lines.
    EXPECT_EQ(run.exit_code, 0) << what << ": " << run.err.toStdString();
    ExpectSameOps(run.out.toStdString(), InProcessOps(test.open, test.draw, test.row), what);
  }
}

// A sub-screen is rendered as its date screen's "View Chart" or "View Graph" opens it:
// the date screen's selection first, then the sub-screen with the other options.
TEST_F(RenderDateScreens, RenderDrawsTheSubScreensAsTheirDateScreensOpenThem) {
  QTemporaryDir data;
  const struct {
    QStringList arguments;
    Command open;
    int draw;
    int number;
  } cases[] = {
      {{"render", "chart", "--draw", "954"}, kOpenChartDate, 954, 1},
      {{"render", "11", "--draw", "0"}, kOpenChartDate, 0, 1},
      {{"render", "chart"}, kOpenChartDate, -1, 1},
      {{"render", "graph", "--draw", "900", "--number", "11"}, kOpenGraphDate, 900, 11},
      {{"render", "graph", "--draw", "0", "--number", "39"}, kOpenGraphDate, 0, 39},
  };
  for (const auto& test : cases) {
    const std::string what = test.arguments.join(' ').toStdString();
    const Outcome run = RunGoldfinch(test.arguments, data.path());
    EXPECT_EQ(run.exit_code, 0) << what << ": " << run.err.toStdString();

    main_.reset();
    Settle();
    main_ = MakeMain();
    DateScreenWindow& screen = OpenDateScreen(test.open);
    // The selection must be in place before the click, since the sub-screen is opened for the draw
    // selected on the date screen.
    if (test.draw >= 0) Program().selected_draw = test.draw;
    Click(screen, kViewSubScreen);
    LotteryWindow* sub = LotteryWindow::TopWindow();
    // If the click opened nothing, the date screen would still be on top and would be compared by
    // mistake.
    ASSERT_NE(sub, &screen) << what;
    // The tested number may be set after opening, because PaintOps draws afresh and picks it up.
    Program().tested_number = test.number;
    ExpectSameOps(run.out.toStdString(), sub->DescribeFrame() + PaintOps(*sub), what);
    Click(*sub, kExitSubScreen);
    Click(screen, kExit);
  }
}

TEST_F(RenderDateScreens, RowsAndDrawsOutsideTheHistoryAreBadOptions) {
  QTemporaryDir data;
  const QString full = data.filePath("full.csv");
  {
    // The file lives in its own block so that it is closed, and its contents written out, before
    // another process reads it.
    QFile file(full);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(HistoryCsvText(PlainDraws(kMaxHistoryCount))));
  }
  // Row 209 is refused only because the history is full; with the shipped draws it is valid, and
  // there the bad rows are 0 and 210. Draws are refused at 955, one past the newest, and at -1.
  const struct {
    QStringList arguments;
    const char* names;
  } cases[] = {
      {{"render", "entry-date", "--row", "209", "--history", full}, "--row"},
      {{"render", "entry-date", "--row", "0"}, "--row"},
      {{"render", "entry-date", "--row", "210"}, "--row"},
      {{"render", "chart-date", "--draw", "955"}, "--draw"},
      {{"render", "graph-date", "--draw", "-1"}, "--draw"},
  };
  for (const auto& test : cases) {
    const Outcome run = RunGoldfinch(test.arguments, data.path());
    SCOPED_TRACE(test.arguments.join(' ').toStdString());
    // A bad option ends with code 2, no drawing at all on the output, and a single error line that
    // names the option at fault.
    EXPECT_EQ(run.exit_code, 2);
    EXPECT_TRUE(run.out.toStdString().empty());
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err.toStdString();
    EXPECT_NE(run.err.toStdString().find(test.names), std::string::npos) << run.err.toStdString();
  }
  // A full history still shows its newest row.
  const Outcome newest = RunGoldfinch({"render", "entry-date", "--row", "208", "--history", full}, data.path());
  EXPECT_EQ(newest.exit_code, 0) << newest.err.toStdString();
  // Row 208 of a full history is draw kMaxDrawIndex, so this is the last date the calendar can
  // give.
  EXPECT_NE(newest.out.toStdString().find("Saturday January 13, 2080"), std::string::npos);
}

}  // namespace
}  // namespace goldfinch
