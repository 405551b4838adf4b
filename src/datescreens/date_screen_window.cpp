// The date selection screens' windows: their buttons, the calendar frame of their Paint
// and the Refresh that redraws the selection at once.
#include "datescreens/date_screen_window.h"

#include "calendar/draw_calendar.h"
#include "canvas/canvas.h"
#include "datescreens/date_screens.h"
#include "shell/command_ids.h"
#include "shell/command_table.h"
#include "shell/program_state.h"

namespace goldfinch {

namespace {

// What sets the three kinds of date screen apart, apart from their buttons: the constructor takes
// the state, menu and caption from it, and Paint the prompt.
struct KindPlace {
  screen::State screen_state;
  const char* menu;
  const char* open_caption;  // of the button that opens the sub-screen
  const char* prompt;
  // Chosen by hand for each prompt, a shorter one starting further right: 46 characters start at
  // 324, 44 at 330 and 38 at 350. A reworded prompt needs a new value.
  int prompt_x;
};

constexpr KindPlace kChart{screen::kFrequencyChartDate, "menu5", "View Chart",
                           "Select End-Date for the Chart using Calendar", 330};
constexpr KindPlace kEntry{screen::kDataEntryDate, "menu7", "Enter/Change Data",
                           "Please use Calendar to Select the Date", 350};
constexpr KindPlace kGraph{screen::kTrendGraphDate, "menu8", "View Graph",
                           "Select Start-Date for the Graph using Calendar", 324};

// The switch has no default, so that a compiler can warn when a new kind is left out. Graph leaves
// the switch for the last return, which also gives the function a result on every path.
const KindPlace& PlaceOf(DateScreenKind kind) {
  switch (kind) {
    case DateScreenKind::Chart:
      return kChart;
    case DateScreenKind::Entry:
      return kEntry;
    case DateScreenKind::Graph:
      break;
  }
  return kGraph;
}

struct ButtonPlace {
  Command id;
  const char* caption;  // null: the kind's open_caption
  int x;
  int y;
  int width;
  int height;
};

// In creation order.
constexpr ButtonPlace kChartAndGraphButtons[] = {
    {command::kOpenSubScreen, nullptr, 318, 310, 310, 60},
    {command::kExit, "Exit", 318, 370, 310, 60},
    {command::kOneDrawBack, "1 Draw Back", 10, 310, 150, 40},
    {command::kEightDrawsBack, "8 Draws Back", 10, 350, 150, 40},
    {command::kFirstEnteredDraw, "First Entered Draw", 10, 390, 150, 40},
    {command::kOneDrawAhead, "1 Draw Ahead", 160, 310, 150, 40},
    {command::kEightDrawsAhead, "8 Draws Ahead", 160, 350, 150, 40},
    {command::kLastEnteredDraw, "Last Entered Draw", 160, 390, 150, 40},
};
// Without First Entered Draw, Last Entered Draw takes the whole bottom row: its width of 300 is
// that of the two 150 wide columns above it.
constexpr ButtonPlace kEntryButtons[] = {
    {command::kOpenSubScreen, nullptr, 318, 310, 310, 60},
    {command::kExit, "Exit", 318, 370, 310, 60},
    {command::kOneDrawBack, "1 Draw Back", 10, 310, 150, 40},
    {command::kEightDrawsBack, "8 Draws Back", 10, 350, 150, 40},
    {command::kOneDrawAhead, "1 Draw Ahead", 160, 310, 150, 40},
    {command::kEightDrawsAhead, "8 Draws Ahead", 160, 350, 150, 40},
    {command::kLastEnteredDraw, "Last Entered Draw", 10, 390, 300, 40},
};

constexpr const char* kHeading = "Northmark 'Goldfinch' Numbers Drawn on:";

// The calendar: nine horizontal lines from y 14 to 302, 36 apart, and eight vertical
// ones 40 apart; the outer two run the whole height, the inner ones leave the title band.
constexpr int kCalendarLeft = 20;
// Seven days of 40 from the left edge: 20 + 7 * 40 = 300. The three values have to agree, as Paint
// ends the horizontal lines here but counts the vertical ones from the left.
constexpr int kCalendarRight = 300;
constexpr int kDayWidth = 40;
constexpr int kWeekHeight = 36;

// Counts bytes, which equals the number of characters as long as the texts are plain ASCII.
int TextLength(const std::string& text) { return static_cast<int>(text.size()); }

}  // namespace

// The base class is built before kind_ is set, so its arguments come from the parameter and not
// from the member.
DateScreenWindow::DateScreenWindow(LotteryWindow* parent, const QString& title, DateScreenKind kind)
    : LotteryWindow(parent, title, PlaceOf(kind).menu, PlaceOf(kind).screen_state), kind_(kind) {
  const KindPlace& place = PlaceOf(kind);
  ProgramState& program = State();
  // Generic because the two tables are arrays of different lengths, thus different types; taken by
  // reference, they keep their length for the loop.
  const auto add = [&](const auto& buttons) {
    for (const ButtonPlace& button : buttons) {
      AddButton(button.id, QString::fromUtf8(button.caption ? button.caption : place.open_caption), button.x, button.y,
                button.width, button.height);
    }
  };
  if (kind == DateScreenKind::Entry) {
    add(kEntryButtons);
  } else {
    add(kChartAndGraphButtons);
  }
  // Opening a date screen starts the selection afresh and drops the one of an earlier visit. It
  // lives in the program state, not in the window, so that a sub-screen opened from here finds it:
  // the data entry window reads entry_row in its constructor.
  SetDateSelection(program, InitialDateSelection(kind, program.history.HistoryCount()));
}

// Draws the parts that stay the same while the screen is open and leaves the date, the days and
// the numbers to Refresh, which can then run alone after each move.
void DateScreenWindow::Paint(Canvas& canvas) {
  canvas.SetTextBackground(Colour::LightGray);
  canvas.DrawFrame(1, 1, 636, 438, 3, Colour::Red);
  canvas.DrawFrame(5, 5, 313, 434, 3, Colour::Magenta);    // the calendar panel
  canvas.DrawFrame(313, 5, 632, 434, 3, Colour::Magenta);  // the right panel

  const KindPlace& place = PlaceOf(kind_);
  canvas.SetTextColour(Colour::Navy);
  canvas.TextAt(335, 60, kHeading, TextLength(kHeading));
  canvas.TextAt(place.prompt_x, 276, place.prompt, TextLength(place.prompt));

  // Starts at -1 for the line above the title band: y is 14 for -1, 50 for 0 and 302 for 7.
  for (int i = -1; i <= 7; ++i) {
    const int y = kWeekHeight * i + 50;
    canvas.DrawLine(kCalendarLeft + 1, y, kCalendarRight, y, PenStyle::Solid, 2, Colour::Blue);
  }
  for (int i = 0; i <= 7; ++i) {
    const int x = kDayWidth * i + kCalendarLeft;
    if (i == 0 || i == 7) {
      canvas.DrawLine(x, 14, x, 301, PenStyle::Solid, 2, Colour::Blue);
    } else {
      canvas.DrawLine(x, 50, x, 300, PenStyle::Solid, 2, Colour::Blue);
    }
  }
  // The first frame starts at x 336 and the sixth at 576. Refresh writes each number 6 to the
  // right of its frame's left edge, so the two formulas move together.
  for (int i = 1; i <= 6; ++i) {
    canvas.DrawFrame(48 * i + 288, 158, 48 * i + 323, 194, 3, Colour::Magenta);
  }
  canvas.SetTextColour(Colour::Yellow);
  for (int k = 0; k <= 6; ++k) canvas.TextAt(kDayWidth * k + 27, 60, WeekdayAbbreviation(k), 3);

  Refresh(canvas);
}

// Clears nothing first: new text covers the old with its LightGray background, and where it is
// shorter, the end of the old one stays visible.
void DateScreenWindow::Refresh(Canvas& canvas) {
  const ProgramState& program = State();
  // The entry screen shows the row that the data entry window will load, found by entry_row; the
  // other two look their draw up by selected_draw. The date comes from selected_draw for all
  // three.
  const Draw& numbers = kind_ == DateScreenKind::Entry ? program.history.RecentRow(program.entry_row)
                                                       : program.history.DrawAt(program.selected_draw);
  const DateScreenView view = DateScreenViewOf(program.selected_draw, numbers);

  canvas.SetTextBackground(Colour::LightGray);
  canvas.SetTextColour(Colour::Yellow);
  canvas.TextAt(320, 96, view.date_line, TextLength(view.date_line));
  canvas.SetTextColour(Colour::Black);
  canvas.TextAt(82, 24, view.month_title, TextLength(view.month_title));

  // A LightGray frame wipes out the red one of a day selected before.
  for (int w = 1; w <= 6; ++w) {
    for (int c = 1; c <= 7; ++c) {
      const CalendarCell& cell = view.cells[w - 1][c - 1];
      // Each frame lies inside its calendar cell: for week 1, day 1 it runs from 25, 91 to 54,
      // 116, in a cell from 20, 86 to 60, 122.
      canvas.DrawFrame(kDayWidth * c - 15, kWeekHeight * w + 55, kDayWidth * c + 14, kWeekHeight * w + 80, 3,
                       cell.selected ? Colour::Red : Colour::LightGray);
      canvas.TextAt(kDayWidth * c - 12, kWeekHeight * w + 60, cell.text, TextLength(cell.text));
    }
  }

  canvas.SetTextColour(Colour::Blue);
  for (int k = 1; k <= 6; ++k) {
    const std::string& text = view.number_texts[k - 1];
    canvas.TextAt(48 * k + 294, 168, text, TextLength(text));
  }
}

// The array is static because the span only points to it and is used after the return.
std::span<const Command> DateScreenWindow::OwnCommands() const {
  static constexpr Command kOwn[] = {command::kRefreshDateScreen};
  return kOwn;
}

// Ignores which command came, as OwnCommands lists a single one; a second one there would need a
// test here.
void DateScreenWindow::RunOwnCommand(Command) {
  DrawNow([this](Canvas& canvas) { Refresh(canvas); });
}

// The new selection is stored before the refresh is sent, because Refresh reads it back from the
// program state.
void DateScreenWindow::MoveDrawSelection(Command command) {
  SetDateSelection(State(), MoveDateSelection(kind_, CurrentDateSelection(State()), command));
  SendRefresh(command::kRefreshDateScreen);
}

DateSelection CurrentDateSelection(const ProgramState& program) {
  // Filled by position, so the order has to be that of the fields of DateSelection.
  return {program.selected_draw, program.selection_limit, program.entry_row, program.entry_history_count};
}

// The reverse of CurrentDateSelection. The four fields are written together, as the draw, its
// limit and the entry's row and count describe one selection; the data entry window also uses it
// after a save.
void SetDateSelection(ProgramState& program, const DateSelection& selection) {
  program.selected_draw = selection.selected_draw;
  program.selection_limit = selection.selection_limit;
  program.entry_row = selection.entry_row;
  program.entry_history_count = selection.entry_history_count;
}

FrequencyChartDateWindow::FrequencyChartDateWindow(LotteryWindow* parent, const QString& title)
    : DateScreenWindow(parent, title, DateScreenKind::Chart) {}

DataEntryDateWindow::DataEntryDateWindow(LotteryWindow* parent, const QString& title)
    : DateScreenWindow(parent, title, DateScreenKind::Entry) {}

TrendGraphDateWindow::TrendGraphDateWindow(LotteryWindow* parent, const QString& title)
    : DateScreenWindow(parent, title, DateScreenKind::Graph) {}

LotteryWindow* CreateFrequencyChartDateWindow(LotteryWindow* parent, const QString& title) {
  return new FrequencyChartDateWindow(parent, title);
}

LotteryWindow* CreateDataEntryDateWindow(LotteryWindow* parent, const QString& title) {
  return new DataEntryDateWindow(parent, title);
}

LotteryWindow* CreateTrendGraphDateWindow(LotteryWindow* parent, const QString& title) {
  return new TrendGraphDateWindow(parent, title);
}

}  // namespace goldfinch
