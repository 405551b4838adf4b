// Data entry: the entry logic (click regions and their bounds, toggle, order, validity),
// the figures of the screen's Paint and refresh for the rows it opens on and after clicks
// (the whole drawings are saved files), the sub-screen path from the Entry date screen and back, the save of a new draw
// and of a correction with what a later paint and a later process see, a save that fails or is refused, and `goldfinch
// render entry`.
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "calendar/draw_calendar.h"
#include "datescreens/data_entry_window.h"
#include "datescreens/date_screen_window.h"
#include "datescreens/entry_numbers.h"
#include "folder_screens.h"
#include "goldfinch_process.h"
#include "history/history_block.h"
#include "ops_expectations.h"
#include "program_instance.h"
#include "test_ids.h"

namespace goldfinch {
namespace {

// A row of the Entry screen stands for draw count - 209 + row. With the 955 draws these tests
// start from, row 208 is 955 - 209 + 208 = 954.
constexpr Draw kNewest{6, 12, 20, 21, 25, 33};  // draw 954, row 208

// The middle of the cell of number n.
QPoint CellCentre(int n) {
  // Columns and rows count from 0 and the numbers run down the columns, seven to a column. Number
  // 21 is in column 2, row 6, which gives the point (161, 392).
  const EntryCell cell = EntryCellOf(n);
  return {41 * cell.column + 79, 39 * cell.row + 158};
}

// ---- The entry logic ----

TEST(EntryLogic, PressesCountOnlyInsideTheGridAndTheirBoundsPickTheCells) {
  // The cases stand on both sides of each bound. The grid takes x from 63 and y from 143 to 410.
  // Cells are 41 wide and 39 high, but the grid's edge cuts the first ones short: column 0 ends at
  // x 98 and column 1 at 139, row 0 ends at y 178 and row 1 at 217. Column 5 holds only 36 to 40,
  // so below y 334 it has no number.
  const struct {
    int x;
    int y;
    std::optional<int> number;  // none: outside the grid or on no number
  } cases[] = {
      {63, 143, 1},   {98, 178, 1},   {99, 179, 9},   {99, 178, 8},   {98, 179, 2},   {62, 200, {}},
      {345, 200, {}}, {200, 142, {}}, {200, 411, {}}, {63, 410, 7},   {344, 143, {}}, {304, 200, {}},  // column 6
      {303, 143, 36}, {303, 334, 40}, {280, 335, {}}, {280, 380, {}}, {303, 410, {}},                  // column 5
  };
  for (const auto& test : cases) {
    // The same two steps, grid first and cell second. An expected "none" is met by whichever of
    // them turns the press down.
    const std::optional<int> number = InEntryGrid(test.x, test.y) ? EntryNumberAt(test.x, test.y) : std::nullopt;
    EXPECT_EQ(number, test.number) << "(" << test.x << ", " << test.y << ")";
  }
  // A Paint's own press, far to the right, falls on no number.
  EXPECT_EQ(EntryNumberAt(1000, 0), std::nullopt);
}

TEST(EntryLogic, EveryNumberIsFoundInItsOwnCell) {
  for (int n = 1; n <= 40; ++n) {
    const QPoint centre = CellCentre(n);
    ASSERT_TRUE(InEntryGrid(centre.x(), centre.y())) << n;
    EXPECT_EQ(EntryNumberAt(centre.x(), centre.y()), n);
  }
}

TEST(EntryLogic, ToggleDeselectsSelectsAndSortsWithEmptyPlacesFirst) {
  const struct {
    // A Draw has six places in ascending order, and 0 marks an empty one. That is why a freed
    // place moves to the front: kNewest without 21 becomes 0, 6, 12, 20, 25, 33.
    Draw before;
    int n;
    Draw after;
    // True only when the click took a number out. A refused seventh number gives false just as an
    // added one does, so the flag alone does not tell those two apart.
    bool deselected;
  } cases[] = {
      {kNewest, 21, {0, 6, 12, 20, 25, 33}, true},
      {{0, 6, 12, 20, 25, 33}, 40, {6, 12, 20, 25, 33, 40}, false},
      {kNewest, 1, kNewest, false},                                // a seventh number is refused
      {{1, 14, 4, 33, 34, 40}, 2, {1, 4, 14, 33, 34, 40}, false},  // but the click sorts
      {{1, 14, 4, 33, 34, 40}, 14, {0, 1, 4, 33, 34, 40}, true},
      {{}, 17, {0, 0, 0, 0, 0, 17}, false},
      {{0, 0, 0, 0, 0, 17}, 17, {}, true},
      {{0, 0, 0, 0, 9, 30}, 3, {0, 0, 0, 3, 9, 30}, false},
  };
  for (const auto& test : cases) {
    const EntryToggle toggle = ToggleEntryNumber(test.before, test.n);
    EXPECT_EQ(toggle.numbers, test.after) << "toggle " << test.n;
    EXPECT_EQ(toggle.deselected, test.deselected) << "toggle " << test.n;
  }
}

TEST(EntryLogic, ValidWhenNoPlaceIsEmptyAndBoxTexts) {
  EXPECT_TRUE(EntryValid(kNewest));
  EXPECT_FALSE(EntryValid(Draw{0, 6, 12, 20, 25, 33}));
  EXPECT_FALSE(EntryValid(Draw{}));
  // The number is set right in three characters and followed by a space, so one and two digits
  // both give a text of four characters.
  EXPECT_EQ(EntryBoxText(0), "  0 ");
  EXPECT_EQ(EntryBoxText(6), "  6 ");
  EXPECT_EQ(EntryBoxText(40), " 40 ");
}

// ---- The screen ----

// Closes the next message box as soon as it shows, and keeps its text.
class MessageBoxAnswer {
 public:
  // Create this before the click that opens the box. The box holds up that click until it is
  // answered, and the timer set here fires while events are processed in the meantime. The timer
  // keeps a pointer to this object, so the object must live until it has fired.
  MessageBoxAnswer() {
    QTimer::singleShot(0, [this] {
      // If no message box is up when the timer fires, the text stays empty, and a test that looks
      // for words in it fails.
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        text_ = box->text();
        box->done(QMessageBox::Ok);
      }
    });
  }
  const QString& text() const { return text_; }

 private:
  QString text_;
};

class DataEntry : public FolderWindowTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(data_.isValid());
    previous_dir_ = qgetenv("GOLDFINCH_DATA_DIR");
    // Set before the base class starts the program, so that reads and saves go to this test's own
    // folder and not to the user's. TearDown runs in the reverse order, which keeps the folder in
    // force until the base class has finished.
    qputenv("GOLDFINCH_DATA_DIR", data_.path().toLocal8Bit());
    FolderWindowTest::SetUp();
  }
  void TearDown() override {
    FolderWindowTest::TearDown();
    qputenv("GOLDFINCH_DATA_DIR", previous_dir_);
  }

  // The Entry date screen, from a click on the main button.
  DateScreenWindow& OpenEntryDate() {
    Click(*main_, kOpenEntryDate);
    auto* screen = dynamic_cast<DateScreenWindow*>(LotteryWindow::TopWindow());
    EXPECT_NE(screen, nullptr);
    // repaint() paints at once instead of waiting for the event loop, so the window's picture is
    // up to date before the test goes on.
    screen->ClientArea()->repaint();
    return *screen;
  }

  // The data entry screen over `date_screen`, from a click on Enter/Change Data.
  DataEntryWindow& EnterData(DateScreenWindow& date_screen) {
    Click(date_screen, kViewSubScreen);
    auto* entry = dynamic_cast<DataEntryWindow*>(LotteryWindow::TopWindow());
    EXPECT_NE(entry, nullptr) << "Enter/Change Data opened no data entry screen";
    entry->ClientArea()->repaint();
    return *entry;
  }

  // A real left-button press on the client area.
  static void Press(LotteryWindow& window, QPoint at) {
    // The event goes through the widget's own mouse handling, and the point is in client
    // coordinates, the same ones that EntryNumberAt takes.
    QTest::mouseClick(window.ClientArea(), Qt::LeftButton, Qt::NoModifier, at);
    Settle();
  }

  static void ExpectShowsThePresentState(LotteryWindow& window, const std::string& what) {
    Settle();
    // A refresh draws only over what is already there. Comparing the whole image with one painted
    // from scratch therefore finds anything it failed to erase, such as the red frame of a number
    // no longer selected.
    EXPECT_TRUE(window.BackingImage() == FreshPicture(window)) << what << ": the window shows an older picture";
  }

  // GoogleTest builds a new fixture object for each test, so each one starts with an empty folder
  // and sees no history saved by another.
  QTemporaryDir data_;
  QByteArray previous_dir_;
};

TEST_F(DataEntry, OpensOnRow208WithTheNewestDrawSelected) {
  DateScreenWindow& date_screen = OpenEntryDate();
  DataEntryWindow& entry = EnterData(date_screen);
  // Screen numbers seen in these tests: 0 is the main window, 7 the Entry date screen and 13 the
  // data entry screen.
  EXPECT_EQ(screen::NumberOf(Program().screen_state), 13);
  EXPECT_EQ(Program().entry_numbers, kNewest);
  const std::string ops = PaintOps(entry);
  EXPECT_TRUE(HasLine(ops, "text 80 33 Yellow \"Wednesday February 26, 1997\""));
  EXPECT_TRUE(HasLine(ops, "text 62 114 Blue \"    Data is VALID and CAN be Saved   \""));
}

TEST_F(DataEntry, OpensOnRow209EmptyWithTheDateAfterTheNewest) {
  DateScreenWindow& date_screen = OpenEntryDate();
  // Row 209 lies one past the newest draw and is the place for a new one, so there are no stored
  // numbers to show and all six places are 0.
  Click(date_screen, kOneAhead);
  DataEntryWindow& entry = EnterData(date_screen);
  EXPECT_EQ(Program().entry_numbers, Draw{});
  const std::string ops = PaintOps(entry);
  // The day is padded to two characters, hence the two spaces before the 1.
  EXPECT_TRUE(HasLine(ops, "text 80 33 Yellow \"Saturday March  1, 1997\""));
  EXPECT_TRUE(HasLine(ops, "text 65 114 Red \"Data is INVALID and CAN'T be Saved\""));
}

TEST_F(DataEntry, OpensOnRow1InStoredOrder) {
  DateScreenWindow& date_screen = OpenEntryDate();
  Program().entry_row = 1;
  // Setting the fields directly skips the clicks, so both must be set and must agree: 955 - 209 +
  // 1 = 747.
  Program().selected_draw = 747;
  DataEntryWindow& entry = EnterData(date_screen);
  EXPECT_EQ(Program().entry_numbers, (Draw{10, 16, 19, 28, 30, 33}));
  const std::string ops = PaintOps(entry);
  EXPECT_TRUE(HasLine(ops, "text 80 33 Yellow \"Saturday March  4, 1995\""));
  EXPECT_TRUE(HasLine(ops, "text 51 77 Blue \" 10 \""));
}

TEST_F(DataEntry, ClicksToggleRefreshAtOnceAndLaterPaintsShowThem) {
  DateScreenWindow& date_screen = OpenEntryDate();
  DataEntryWindow& entry = EnterData(date_screen);

  // The entry opens with all six places taken, so a number has to go before 40 can be added.
  Press(entry, CellCentre(21));
  EXPECT_EQ(Program().entry_numbers, (Draw{0, 6, 12, 20, 25, 33}));
  ExpectShowsThePresentState(entry, "21 deselected");  // its red frame erased
  // The frame's corners lie around (161, 392), the centre of 21's cell that CellCentre gives.
  EXPECT_FALSE(HasLine(PaintOps(entry), "frame 149 380 175 406 4 Red")) << "the red frame of 21";

  Press(entry, CellCentre(40));
  EXPECT_EQ(Program().entry_numbers, (Draw{6, 12, 20, 25, 33, 40}));
  ExpectShowsThePresentState(entry, "40 selected");
  Press(entry, CellCentre(1));  // a seventh number
  EXPECT_EQ(Program().entry_numbers, (Draw{6, 12, 20, 25, 33, 40}));
  Press(entry, QPoint(62, 200));   // outside the grid
  Press(entry, QPoint(320, 200));  // column 6
  Press(entry, QPoint(280, 380));  // an empty cell of column 5
  EXPECT_EQ(Program().entry_numbers, (Draw{6, 12, 20, 25, 33, 40}));
  ExpectShowsThePresentState(entry, "presses that change nothing");

  // A paint redraws the entry as it is and toggles nothing.
  entry.RepaintWhole();
  entry.ClientArea()->repaint();
  EXPECT_EQ(Program().entry_numbers, (Draw{6, 12, 20, 25, 33, 40}));
  const std::string ops = PaintOps(entry);
  EXPECT_TRUE(HasLine(ops, "frame 272 302 298 328 4 Red")) << "the red frame of 40";
  EXPECT_TRUE(HasLine(ops, "text 291 77 Blue \" 40 \""));
}

TEST_F(DataEntry, TheDateScreenIsInertUnderItsSubScreenAndExitReturnsToIt) {
  DateScreenWindow& date_screen = OpenEntryDate();
  Click(date_screen, kOneBack);
  ASSERT_EQ(Program().entry_row, 207);
  DataEntryWindow& entry = EnterData(date_screen);
  EXPECT_FALSE(date_screen.IsCommandEnabled(Command{1151}));
  // Two layers are disabled at this point: the main window under the date screen, and the date
  // screen under the data entry. Each exit below gives back only the layer directly beneath it, so
  // the main menu returns only after the date screen closes too.
  EXPECT_FALSE(main_->IsCommandEnabled(kAbout));

  // The date screen's buttons do nothing while the data entry is open.
  for (Command command : {kOneBack, kOneAhead, kEightBack, kEightAhead, kLast, kExit, kViewSubScreen}) {
    Click(date_screen, command);
    EXPECT_EQ(screen::NumberOf(Program().screen_state), 13) << command;
    EXPECT_EQ(LotteryWindow::TopWindow(), &entry) << command;
  }
  EXPECT_EQ(Program().entry_row, 207);
  EXPECT_EQ(Program().selected_draw, 953);

  Press(entry, CellCentre(1));  // row 207 holds 1: its place is empty now
  ASSERT_EQ(Program().entry_numbers, (Draw{0, 17, 19, 20, 26, 32}));
  Click(entry, kExitSubScreen);
  EXPECT_EQ(screen::NumberOf(Program().screen_state), 7);
  EXPECT_EQ(LotteryWindow::TopWindow(), &date_screen);
  EXPECT_TRUE(date_screen.IsCommandEnabled(Command{1151}));
  EXPECT_FALSE(main_->IsCommandEnabled(kAbout)) << "the main menu stays as it was";
  EXPECT_EQ(Program().entry_row, 207);
  EXPECT_EQ(Program().selected_draw, 953);
  // The press changed only entry_numbers. The stored row still holds its 1, because leaving
  // without saving does not write to the history.
  EXPECT_EQ(Program().history.RecentRow(207), (Draw{1, 17, 19, 20, 26, 32}));
  date_screen.ClientArea()->repaint();
  ExpectShowsThePresentState(date_screen, "date screen after Exit without Saving");

  Click(date_screen, kExit);
  EXPECT_EQ(screen::NumberOf(Program().screen_state), 0);
  EXPECT_TRUE(main_->IsCommandEnabled(kAbout));
}

TEST_F(DataEntry, AnIncompleteEntryCannotBeSaved) {
  DateScreenWindow& date_screen = OpenEntryDate();
  Click(date_screen, kOneAhead);
  DataEntryWindow& entry = EnterData(date_screen);
  // Five numbers leave one place at 0, which is enough to make the entry invalid. The save must
  // then change neither the history in memory nor the disk, and the screen stays open.
  for (int n : {3, 9, 17, 22, 30}) Press(entry, CellCentre(n));
  Click(entry, kSaveNewData);
  EXPECT_EQ(screen::NumberOf(Program().screen_state), 13);
  EXPECT_EQ(Program().history.HistoryCount(), 955);
  EXPECT_FALSE(QFile::exists(SavedHistoryPath()));
  EXPECT_TRUE(HasLine(PaintOps(entry), "text 65 114 Red \"Data is INVALID and CAN'T be Saved\""));
}

TEST_F(DataEntry, ANewDrawIsAppendedShownEverywhereAndKeptForTheNextRun) {
  DateScreenWindow& date_screen = OpenEntryDate();
  Click(date_screen, kOneAhead);
  ASSERT_EQ(Program().entry_row, 209);
  DataEntryWindow& entry = EnterData(date_screen);
  // Clicked out of order on purpose; the entry sorts itself after each press.
  for (int n : {38, 3, 22, 9, 30, 17}) Press(entry, CellCentre(n));
  const Draw entered{3, 9, 17, 22, 30, 38};
  ASSERT_EQ(Program().entry_numbers, entered);
  Click(entry, kSaveNewData);

  const HistoryStore& history = Program().history;
  EXPECT_EQ(screen::NumberOf(Program().screen_state), 7);
  EXPECT_EQ(LotteryWindow::TopWindow(), &date_screen);
  EXPECT_EQ(history.HistoryCount(), 956);
  EXPECT_EQ(history.DrawAt(955), entered);
  EXPECT_EQ(history.RecentRow(208), entered);
  // The recent rows move on by one with the new draw. Row 1 was draw 747 and is now 956 - 209 + 1
  // = 748.
  EXPECT_EQ(history.RecentRow(1), history.DrawAt(748));
  // Draw 747, which is 208 draws older, used this same slot, as the correction test shows. The new
  // draw takes over the slot of the one that has just left the recent rows.
  EXPECT_EQ(history.RingSlot(124), entered);

  // The Entry date screen follows the grown history: it shows the draw just saved.
  EXPECT_EQ(Program().entry_row, 208);
  // The screen keeps its own copy of the count, and rows are turned into draws with it. At 956,
  // row 208 means 956 - 209 + 208 = 955, the new draw; with the old 955 it would still mean draw
  // 954.
  EXPECT_EQ(Program().entry_history_count, 956);
  EXPECT_EQ(Program().selected_draw, 955);
  date_screen.ClientArea()->repaint();
  const std::string ops = PaintOps(date_screen);
  EXPECT_NE(ops.find("Saturday March  1, 1997"), std::string::npos);
  EXPECT_TRUE(HasLine(ops, "text 342 168 Blue \"  3 \""));
  EXPECT_TRUE(HasLine(ops, "text 582 168 Blue \" 38 \""));
  ExpectShowsThePresentState(date_screen, "date screen after the save");
  Click(date_screen, kOneAhead);
  EXPECT_EQ(Program().entry_row, 209);
  // Again one past the newest draw, so another new draw can be entered straight away.
  EXPECT_EQ(Program().selected_draw, 956);
  EXPECT_NE(PaintOps(date_screen).find("Wednesday March  5, 1997"), std::string::npos);
  Click(date_screen, kExit);

  // Another screen opened afterwards reads the new draw.
  LotteryWindow& chart_date = Open(kOpenChartDate);
  EXPECT_EQ(Program().selected_draw, 955);
  EXPECT_TRUE(HasLine(PaintOps(chart_date), "text 582 168 Blue \" 38 \""));
  Click(chart_date, kExit);

  // A new process with the same data folder has it.
  const Outcome run = RunGoldfinch({"render", "entry-date"}, data_.path());
  ASSERT_EQ(run.exit_code, 0) << run.err.toStdString();
  EXPECT_NE(run.out.toStdString().find("Saturday March  1, 1997"), std::string::npos);
  EXPECT_TRUE(HasLine(run.out.toStdString(), "text 342 168 Blue \"  3 \""));
  EXPECT_TRUE(HasLine(run.out.toStdString(), "text 582 168 Blue \" 38 \""));
}

TEST_F(DataEntry, ACorrectionReplacesExactlyThatDrawAndIsKept) {
  DateScreenWindow& date_screen = OpenEntryDate();
  // From row 208, 25 clicks of eight lead to row 8. The 26th would reach row 0 and stops at row 1
  // instead.
  for (int i = 0; i < 26; ++i) Click(date_screen, kEightBack);
  ASSERT_EQ(Program().entry_row, 1);
  // A copy taken before the save. With only entry 747 replaced in it, it must equal the whole
  // history afterwards, so a change to any other draw would show.
  const std::vector<Draw> before = Program().history.AllDraws();
  DataEntryWindow& entry = EnterData(date_screen);
  Press(entry, CellCentre(33));
  Press(entry, CellCentre(40));
  Click(entry, kSaveNewData);

  const Draw corrected{10, 16, 19, 28, 30, 40};
  const HistoryStore& history = Program().history;
  EXPECT_EQ(screen::NumberOf(Program().screen_state), 7);
  EXPECT_EQ(history.HistoryCount(), 955);
  EXPECT_EQ(history.RecentRow(1), corrected);
  // The ring holds the recent draws a second time, so a correction has to reach it as well as the
  // full list.
  EXPECT_EQ(history.RingSlot(124), corrected);
  std::vector<Draw> expected = before;
  expected[747] = corrected;
  EXPECT_EQ(history.AllDraws(), expected);
  EXPECT_EQ(Program().entry_row, 1);
  EXPECT_EQ(Program().selected_draw, 747);

  const Outcome run = RunGoldfinch({"render", "entry-date", "--row", "1"}, data_.path());
  ASSERT_EQ(run.exit_code, 0) << run.err.toStdString();
  EXPECT_TRUE(HasLine(run.out.toStdString(), "text 582 168 Blue \" 40 \""));
}

TEST_F(DataEntry, AFailedDiskSaveTellsTheUserAndKeepsTheDrawForTheRun) {
  // A plain file stands where a folder would be needed, so "blocker/data" cannot be created and
  // the save to disk fails. Unlike removed permissions, this also works for a user with full
  // rights.
  QFile blocker(data_.filePath("blocker"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  qputenv("GOLDFINCH_DATA_DIR", data_.filePath("blocker/data").toLocal8Bit());

  DateScreenWindow& date_screen = OpenEntryDate();
  Click(date_screen, kOneAhead);
  DataEntryWindow& entry = EnterData(date_screen);
  for (int n : {1, 2, 3, 4, 5, 6}) Press(entry, CellCentre(n));
  MessageBoxAnswer answer;
  Click(entry, kSaveNewData);
  EXPECT_TRUE(answer.text().contains("could not be saved")) << answer.text().toStdString();
  EXPECT_EQ(screen::NumberOf(Program().screen_state), 7);
  // The draw is in memory although the disk save failed. The entry closes and the date screen
  // moves to the new draw, just as after a save that worked.
  EXPECT_EQ(Program().history.HistoryCount(), 956);
  EXPECT_EQ(Program().history.RecentRow(208), (Draw{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(Program().entry_row, 208);
}

TEST_F(DataEntry, AtCapacityNoNewDrawCanBeEnteredOrSaved) {
  // One draw short of the capacity, so that row 209 can still be opened. Only the count matters
  // here, hence the same numbers in each draw.
  Program().history.LoadHistory(BlockFromDraws(std::vector<Draw>(kMaxHistoryCount - 1, kNewest)));
  DateScreenWindow& date_screen = OpenEntryDate();
  Click(date_screen, kOneAhead);
  ASSERT_EQ(Program().entry_row, 209);  // one row left for a new draw
  DataEntryWindow& entry = EnterData(date_screen);
  for (int n : {1, 2, 3, 4, 5, 6}) Press(entry, CellCentre(n));

  // The history reaches its capacity in some other way before the save.
  Program().history.StoreRow(209, Draw{7, 8, 9, 10, 11, 12});
  // The whole block is kept, so that the comparison after the refused save covers each stored byte
  // and not just the count.
  const std::vector<std::uint8_t> full = Program().history.ToBlock();
  MessageBoxAnswer answer;
  Click(entry, kSaveNewData);
  EXPECT_TRUE(answer.text().contains("full")) << answer.text().toStdString();
  EXPECT_EQ(Program().history.ToBlock(), full);
  EXPECT_EQ(screen::NumberOf(Program().screen_state), 13) << "the refused entry stays open";
  EXPECT_FALSE(QFile::exists(SavedHistoryPath()));
  Click(entry, kExitSubScreen);
  EXPECT_EQ(screen::NumberOf(Program().screen_state), 7);

  // A full history's Entry screen stops at its newest row.
  Click(date_screen, kExit);
  DateScreenWindow& full_screen = OpenEntryDate();
  // Opening the screen again takes the count afresh. With no place left for a new draw, row 208 is
  // the last one, and neither One Ahead nor Eight Ahead may go past it to row 209.
  EXPECT_EQ(Program().entry_history_count, kMaxHistoryCount);
  Click(full_screen, kOneAhead);
  Click(full_screen, kEightAhead);
  EXPECT_EQ(Program().entry_row, 208);
  EXPECT_EQ(Program().selected_draw, kMaxDrawIndex);
  EXPECT_NE(PaintOps(full_screen).find("Saturday January 13, 2080"), std::string::npos);
}

// ---- `goldfinch render entry` ----

TEST_F(DataEntry, RenderDrawsTheEntryAsTheScreenDoes) {
  const struct {
    QStringList arguments;
    int row;
    // The same points as the --click arguments, pressed in the real window. In the last case (200,
    // 260) is number 25, which is taken out, and (300, 330) is 40, which is added. The entry then
    // reads 6, 12, 20, 21, 33, 40. The point (300, 400) is on an empty cell and changes nothing.
    std::vector<QPoint> clicks;
  } cases[] = {
      {{"render", "entry"}, 208, {}},
      {{"render", "13", "--row", "209"}, 209, {}},
      {{"render", "entry", "--row", "209", "--click", "63,143", "--click", "99,179", "--click", "300,400"},
       209,
       {{63, 143}, {99, 179}, {300, 400}}},
      {{"render", "entry", "--click", "200,260", "--click", "300,330"}, 208, {{200, 260}, {300, 330}}},
  };
  for (const auto& test : cases) {
    const std::string what = test.arguments.join(' ').toStdString();
    const Outcome run = RunGoldfinch(test.arguments, data_.path());
    EXPECT_EQ(run.exit_code, 0) << what << ": " << run.err.toStdString();

    DateScreenWindow& date_screen = OpenEntryDate();
    Program().entry_row = test.row;
    // The rule for rows again, so that row 209 selects draw 955, which does not exist yet.
    Program().selected_draw = 955 - 209 + test.row;
    DataEntryWindow& entry = EnterData(date_screen);
    for (const QPoint& click : test.clicks) Press(entry, click);
    // The command's output is the frame's description followed by the paint, so the two are joined
    // in that order before comparing.
    ExpectSameOps(run.out.toStdString(), entry.DescribeFrame() + PaintOps(entry), what);
    // Leaving without saving keeps the history as it was, so the next case starts from the same
    // 955 draws as the separate process does.
    Click(entry, kExitSubScreen);
    Click(date_screen, kExit);
  }
  EXPECT_FALSE(QFile::exists(SavedHistoryPath())) << "render saves nothing";
}

}  // namespace
}  // namespace goldfinch
