// The help screens and the About box: which dialog each Help item of every menu opens,
// the dialogs opened through the real menus (modal, owned by the window of the menu,
// closed by OK, Esc or Close), their texts fitting their rectangles in the chosen fonts,
// and `goldfinch render dialog:NAME`.
#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>

#include <functional>
#include <string>

#include "canvas/screen_font.h"
#include "goldfinch_process.h"
#include "ops_expectations.h"
#include "program_instance.h"
#include "shell/command_ids.h"
#include "shell/command_table.h"
#include "shell/dialog_data.h"
#include "shell/help_dialog.h"
#include "shell/menu_data.h"
#include "shell/screen_table.h"
#include "test_ids.h"
#include "window_fixture.h"

namespace goldfinch {
namespace {

// Every Help (and About) item of every menu, and the dialog it opens.
struct HelpItem {
  // Name under which MenuNamed finds the menu.
  const char* menu;
  int state;  // the screen state of the window that carries the menu
  Command command;
  // Compared exactly with the menu's entry and used to find the QAction. The wording may differ
  // between menus for one command, as for 114 in menum and menu6.
  const char* item_text;
  const char* dialog;
  // The exact window title, so the blank at the end of "About " counts.
  const char* caption;
};

// The tests below walk this table, so a Help item added to a menu needs a row here. Commands 109
// to 118 have two rows each: one for the main menu and one for the menu of a screen.
constexpr HelpItem kHelpItems[] = {
    {"menum", 0, Command{12}, "About Northmark 'Goldfinch' Analyzer", "About", "About "},
    {"menum", 0, Command{109}, "Frequency Analyzer Help", "DIALOG_1", "Frequency Analyses Help"},
    {"menum", 0, Command{110}, "Regression Analyzer Help", "DIALOG_2", "Regression Analyses Help"},
    {"menum", 0, Command{111}, "Conjunction Analyzer Help", "DIALOG_3", "Conjunction Analyses Help"},
    {"menum", 0, Command{112}, "'OVERDUE' Chart Help", "DIALOG_4", "'OVERDUE' Chart Analyses Help"},
    {"menum", 0, Command{113}, "Frequency Chart Help", "DIALOG_5", "Frequency Chart Help"},
    {"menum", 0, Command{114}, "'Patterns' Help", "DIALOG_6", "'PATTERNS' Analyses Help"},
    {"menum", 0, Command{117}, "Skipping Habit Table Help", "DIALOG_9", "Skipping Habit Table Help"},
    {"menum", 0, Command{116}, "Archives and Trend Graph Help", "DIALOG_8", "Archives and Trend Graph Help"},
    {"menum", 0, Command{115}, "Enter New or Change Old Data Help", "DIALOG_7", "Enter New or Change Old Data Help"},
    {"menum", 0, Command{118}, "Random Generator Help", "DIALOG_0", "Random Number Generator Help"},
    {"menu1", 1, Command{109}, "Frequency Analyzer Help", "DIALOG_1", "Frequency Analyses Help"},
    {"menu2", 2, Command{110}, "Regression Analyzer Help", "DIALOG_2", "Regression Analyses Help"},
    {"menu3", 3, Command{111}, "Conjunction Analyzer Help", "DIALOG_3", "Conjunction Analyses Help"},
    {"menu4", 4, Command{112}, "'OVERDUE' Chart Help", "DIALOG_4", "'OVERDUE' Chart Analyses Help"},
    {"menu5", 5, Command{1131}, "Frequency Chart - Select Date Help", "DIALOG_5a",
     "Frequency Chart - Select Date Help"},
    {"menu6", 6, Command{114}, "Patterns Help", "DIALOG_6", "'PATTERNS' Analyses Help"},
    {"menu7", 7, Command{1151}, "Entering New or Changing Old Data Help", "DIALOG_7a",
     "Enter New or Change Old Data - Select Date Help"},
    {"menu8", 8, Command{1161}, "Archives and Trend Graph - Select Date Help", "DIALOG_8a",
     "Archives and Trend Graph - Select Date Help"},
    {"menu9", 9, Command{117}, "Skipping Habit Table Help", "DIALOG_9", "Skipping Habit Table Help"},
    {"menu0", 10, Command{118}, "Random Number Generator Help", "DIALOG_0", "Random Number Generator Help"},
    {"menu_1", 11, Command{1132}, "Frequency Chart Help", "DIALOG_5b", "Frequency Chart Help"},
    {"menu_2", 12, Command{1162}, "Trend Graph Help", "DIALOG_8b", "Trend Graph Help"},
    {"menu_3", 13, Command{1152}, "Enter New or Change Old Data Help", "DIALOG_7b",
     "Enter New or Change Old Data Help"},
};

// The order matters: the render test joins the output for these names in this order and compares
// the whole with one saved file.
constexpr const char* kDialogNames[] = {
    "DIALOG_1",  "DIALOG_2",  "DIALOG_3", "DIALOG_4",  "DIALOG_5",  "DIALOG_5a", "DIALOG_5b", "DIALOG_6", "DIALOG_7",
    "DIALOG_7a", "DIALOG_7b", "DIALOG_8", "DIALOG_8a", "DIALOG_8b", "DIALOG_9",  "DIALOG_0",  "About",
};

// Decides by number alone, without asking DialogOfCommand, so that a menu item is recognised as
// help even if no dialog is tied to it.
bool IsHelpOrAbout(Command command) {
  if (command == command::kAbout) return true;
  if (command >= command::kMainHelpFirst && command <= command::kMainHelpLast) return true;
  // The Help items of the date screens and of their sub-screens.
  for (int sub_screen_help : {1131, 1132, 1151, 1152, 1161, 1162}) {
    if (command == Command{sub_screen_help}) return true;
  }
  return false;
}

TEST(HelpCommands, EveryHelpItemOfEveryMenuOpensItsDialog) {
  for (const HelpItem& item : kHelpItems) {
    const std::string what = std::string(item.menu) + " " + std::to_string(command::NumberOf(item.command));
    const DialogTemplate* dialog = DialogOfCommand(item.command);
    // The checks below dereference the dialog, so a missing one has to stop the test here.
    ASSERT_NE(dialog, nullptr) << what;
    EXPECT_EQ(dialog->name, item.dialog) << what;
    EXPECT_EQ(dialog->caption, item.caption) << what;

    // The search does not stop at the first hit: if a menu held the command twice, both texts
    // would be compared.
    bool in_menu = false;
    for (const PopupData& popup : MenuNamed(item.menu).popups) {
      for (const MenuItemData& entry : popup.items) {
        if (entry.command == item.command) {
          in_menu = true;
          EXPECT_EQ(entry.text, item.item_text) << what;
        }
      }
    }
    EXPECT_TRUE(in_menu) << what << ": the menu has no such item";
  }
}

// No menu holds a help item that the table above leaves out.
TEST(HelpCommands, NoMenuHasAnotherHelpItem) {
  for (const char* menu : {"menum", "menu0", "menu1", "menu2", "menu3", "menu4", "menu5", "menu6", "menu7", "menu8",
                           "menu9", "menu_1", "menu_2", "menu_3"}) {
    for (const PopupData& popup : MenuNamed(menu).popups) {
      for (const MenuItemData& entry : popup.items) {
        if (!IsHelpOrAbout(entry.command)) continue;
        bool listed = false;
        for (const HelpItem& item : kHelpItems) {
          // The menu name is compared as a std::string because comparing two char pointers would
          // compare addresses. The menu has to match as well as the command, since the same
          // command stands in several menus.
          listed = listed || (std::string(item.menu) == menu && item.command == entry.command);
        }
        EXPECT_TRUE(listed) << menu << " " << entry.command;
      }
    }
  }
}

TEST(HelpCommands, OtherCommandsOpenNoDialog) {
  // Most of these lie just outside the help numbers: 11 and 13 around About's 12, 108 and 119
  // around 109 to 118, and 1130 and 1133 around the pair 1131 and 1132.
  for (int command : {0, 1, 11, 13, 108, 119, 1130, 1133, 1150, 1153, 1160, 1163, 1013, 1019}) {
    EXPECT_EQ(DialogOfCommand(Command{command}), nullptr) << command;
  }
}

// A help command reaches its dialog only when no entry of the shared table takes it first.
TEST(HelpCommands, NoEntryOfTheCommandTableTakesAHelpCommand) {
  for (const HelpItem& item : kHelpItems) {
    bool taken = false;
    for (const CommandEntry& entry : CommandTable()) {
      // Both ends of an entry's range belong to it.
      taken = taken || (item.command >= entry.first && item.command <= entry.last);
    }
    EXPECT_FALSE(taken) << item.command;
  }
}

TEST(DialogUnitsTest, ScaleByAQuarterOfTheWidthAndAnEighthOfTheHeightRounded) {
  // An average character width of 7 and a height of 15. Two units across are 2 * 7 / 4 = 3.5,
  // which rounds up to 4, and nine units down are 9 * 15 / 8 = 16.875, which gives 17.
  const DialogUnits units{7, 15};
  const struct {
    int units;
    int x;
    int y;
  } cases[] = {{0, 0, 0}, {4, 7, 8}, {8, 14, 15}, {2, 4, 4}, {9, 16, 17}, {40, 70, 75}};
  for (const auto& test : cases) {
    EXPECT_EQ(units.ToPixelsX(test.units), test.x) << test.units;
    EXPECT_EQ(units.ToPixelsY(test.units), test.y) << test.units;
  }
  // Position and size are scaled and rounded separately: 6 gives 10.5, so 11, and 157 gives
  // 274.75, so 275. The right edge is then 286, where scaling 6 + 157 at once would give 285.
  EXPECT_EQ(units.ToPixels({6, 3, 157, 18}), QRect(11, 6, 275, 34));
}

class HelpDialogs : public WindowTest {
 protected:
  // Runs `open`, which is to open a modal dialog, and `while_open` once the dialog is up;
  // the dialog is closed afterwards if `while_open` did not close it. False when no
  // dialog came up.
  static bool WithDialog(const std::function<void()>& open, const std::function<void(HelpDialog&)>& while_open) {
    // A modal dialog that runs its own event loop keeps `open` from returning, so the work on the
    // dialog has to come from a timer that fires inside that loop. The lambda may hold references
    // to the locals because the timer dies with them.
    bool seen = false;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [&] {
      // The cast gives null both when no modal widget is up and when it is of another class.
      // `seen` then stays false and `while_open` is not run.
      auto* dialog = qobject_cast<HelpDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return;
      seen = true;
      while_open(*dialog);
      // A failed ASSERT in `while_open` leaves only that lambda, so this line is still reached and
      // a blocked `open` can return.
      if (dialog->isVisible()) dialog->done(0);
    });
    // Started before `open`, since nothing after a blocking call could start it in time.
    timer.start(0);
    open();
    Settle();
    return seen;
  }

  // The window that carries the menu of `state`: the main window, the real screen where
  // it is built, else a bare frame with that menu.
  LotteryWindow* WindowWithMenu(const HelpItem& item) {
    if (item.state == 0) return main_.get();
    const ScreenInfo* screen = ScreenByState(screen::State{item.state});
    // States 11 to 13, the sub-screens, get the bare frame even if the table could create them.
    // The others are opened from the main window, as a user does.
    if (item.state <= 10 && screen != nullptr && screen->create != nullptr) {
      Click(*main_, command::OpenScreen(screen::State{item.state}));
      return LotteryWindow::TopWindow();
    }
    // The pointer holds one frame at a time, so Leave has to be called before the next bare frame
    // is made. Otherwise the old one stays open until the main window goes.
    bare_ = new LotteryWindow(main_.get(), QStringLiteral("frame"), item.menu, screen::State{item.state});
    bare_->show();
    Settle();
    return bare_;
  }

  void Leave(LotteryWindow* window) {
    if (window == main_.get()) return;
    if (window == bare_) {
      // QPointer turns null by itself when its object is deleted, so later comparisons with
      // `bare_` see no stale address.
      delete bare_;
    } else {
      Click(*window, command::kExit);
    }
    Settle();
  }

  static QAction* MenuItem(LotteryWindow& window, const char* text) {
    for (QAction* action : window.findChildren<QAction*>()) {
      // Actions that carry a submenu are passed over, so the title of a popup is not taken for an
      // item with the same text.
      if (action->text() == QString::fromUtf8(text) && action->menu() == nullptr) return action;
    }
    return nullptr;
  }

  // Owned by the main window, so that it goes with it if a test stops early.
  QPointer<LotteryWindow> bare_;
};

TEST_F(HelpDialogs, EachHelpItemOpensItsDialogOwnedByItsWindow) {
  for (const HelpItem& item : kHelpItems) {
    const std::string what = std::string(item.menu) + " " + item.item_text;
    LotteryWindow* window = WindowWithMenu(item);
    ASSERT_NE(window, nullptr) << what;
    QAction* action = MenuItem(*window, item.item_text);
    ASSERT_NE(action, nullptr) << what;
    ASSERT_TRUE(action->isEnabled()) << what;
    // Read after the window is open, so that it is the state the dialog has to leave unchanged.
    const int state = screen::NumberOf(Program().screen_state);

    // The checks run while the dialog is up. An ASSERT that fails among them ends only the lambda,
    // and the test goes on to the next row.
    const bool opened = WithDialog([&] { action->trigger(); },
                                   [&](HelpDialog& dialog) {
                                     EXPECT_EQ(dialog.windowTitle().toStdString(), item.caption) << what;
                                     EXPECT_EQ(dialog.parentWidget(), window) << what;
                                     EXPECT_EQ(dialog.windowModality(), Qt::ApplicationModal) << what;
                                     EXPECT_EQ(QApplication::activeModalWidget(), &dialog) << what;
                                     // The units come from the dialog's own font, because the bold
                                     // About box may scale differently from the help screens.
                                     const DialogUnits units = DialogUnits::Of(dialog.font());
                                     const DialogRect& place = DialogNamed(item.dialog)->rect;
                                     // The template's position is relative to the client area, not
                                     // to the window's frame or menu bar, so it is mapped from
                                     // there to the screen.
                                     EXPECT_EQ(dialog.pos(), window->ClientArea()->mapToGlobal(QPoint(
                                                                 units.ToPixelsX(place.x), units.ToPixelsY(place.y))))
                                         << what << ": not placed over the client area of its owner";
                                     QPushButton* ok = dialog.findChild<QPushButton*>();
                                     ASSERT_NE(ok, nullptr) << what;
                                     QTest::mouseClick(ok, Qt::LeftButton);
                                     // Checked inside the callback, because WithDialog closes a
                                     // dialog that is still visible as soon as the callback ends.
                                     EXPECT_FALSE(dialog.isVisible()) << what << ": OK did not close it";
                                   });
    EXPECT_TRUE(opened) << what << ": no dialog opened";
    EXPECT_EQ(screen::NumberOf(Program().screen_state), state) << what << ": closing a dialog changed the screen state";
    EXPECT_EQ(LotteryWindow::TopWindow(), window) << what;
    Leave(window);
  }
}

TEST_F(HelpDialogs, EscAndCloseCloseItToo) {
  const std::function<void(HelpDialog&)> closers[] = {
      [](HelpDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); },
      [](HelpDialog& dialog) { dialog.close(); },
  };
  for (const auto& close : closers) {
    bool closed = false;
    EXPECT_TRUE(WithDialog([&] { Dispatch(*main_, Command{110}); },
                           [&](HelpDialog& dialog) {
                             close(dialog);
                             // Recorded before WithDialog closes the dialog itself, which would
                             // make any closer seem to work.
                             closed = !dialog.isVisible();
                           }));
    EXPECT_TRUE(closed);
  }
}

// Input that the window system delivers to the windows under the dialog is held back:
// a click on the main window's buttons and its Exit Program do nothing.
TEST_F(HelpDialogs, WindowsUnderTheDialogTakeNoInput) {
  EXPECT_TRUE(WithDialog([&] { Dispatch(*main_, command::kAbout); },
                         [&](HelpDialog&) {
                           // The clicks go to the QWindow and not straight to the button, so that
                           // they pass through the place where Qt holds back input to windows
                           // under a modal one.
                           QWindow* window = main_->windowHandle();
                           ASSERT_NE(window, nullptr);
                           for (Command id : {kOpenFrequency, kOpenRandom, command::kExitProgram}) {
                             QPushButton* button = main_->Button(id);
                             // An event sent to the window needs coordinates of the window, so the
                             // centre is mapped out of the button.
                             const QPoint centre = button->mapTo(main_.get(), button->rect().center());
                             QTest::mouseClick(window, Qt::LeftButton, {}, centre);
                             // Lets anything the click has queued take effect before the state is
                             // checked.
                             QCoreApplication::processEvents();
                           }
                           EXPECT_EQ(screen::NumberOf(Program().screen_state), 0);
                           EXPECT_EQ(LotteryWindow::TopWindow(), main_.get());
                           EXPECT_TRUE(main_->isVisible());
                         }));
  // Once it is closed, the same click opens the screen.
  QPushButton* button = main_->Button(kOpenFrequency);
  // Shows that the coordinates do hit the button, so that the silence before was due to the dialog
  // and not to a click that missed.
  QTest::mouseClick(main_->windowHandle(), Qt::LeftButton, {}, button->mapTo(main_.get(), button->rect().center()));
  Settle();
  EXPECT_EQ(screen::NumberOf(Program().screen_state), 1);
  Click(*LotteryWindow::TopWindow(), command::kExit);
}

TEST_F(HelpDialogs, MainMenuHelpIsGrayedWhileTheGeneratorIsOpen) {
  Click(*main_, command::kOpenRandomGenerator);
  LotteryWindow* screen = LotteryWindow::TopWindow();
  for (const HelpItem& item : kHelpItems) {
    // The rows with state 0 are those of the main menu, About included.
    if (item.state == 0) {
      EXPECT_FALSE(main_->IsCommandEnabled(item.command)) << item.command;
    }
  }
  // Command 118 stands in both menus: it is grayed in the main window but stays usable in the
  // generator's own.
  EXPECT_TRUE(screen->IsCommandEnabled(Command{118}));
  Click(*screen, command::kExit);
  for (const HelpItem& item : kHelpItems) {
    if (item.state == 0) {
      EXPECT_TRUE(main_->IsCommandEnabled(item.command)) << item.command;
    }
  }
}

// Built as the program builds it, every dialog keeps its texts whole: each text's lines
// lie inside its rectangle, clear of the OK button, and the dialog fits on the screen
// over the main window's client area.
TEST_F(HelpDialogs, EveryTextFitsItsRectangle) {
  // Line widths and dialog units depend on the font, so the figures below hold only when it is
  // present.
  if (!ScreenFontIsInstalled()) GTEST_SKIP() << "Liberation Sans is not installed";
  for (const char* name : kDialogNames) {
    const DialogTemplate& dialog = *DialogNamed(name);
    HelpDialog built(dialog, main_.get());
    const DialogUnits units = DialogUnits::Of(DialogFontOf(dialog));
    EXPECT_EQ(units.average_width, 8) << name;
    // The template's size, taller only where the OK button would reach its last row.
    const QRect ok_place = units.ToPixels(dialog.ok_button);
    const QRect place = units.ToPixels(dialog.rect);
    EXPECT_EQ(built.width(), place.width()) << name;
    // QRect::bottom() is the last row inside the rectangle, hence the + 1. With a character height
    // of 15, a button whose last row is 219 needs a height of 220 + 2 = 222, and the template's
    // height is used when it is larger.
    EXPECT_EQ(built.height(), std::max(place.height(), ok_place.bottom() + 1 + units.ToPixelsY(1))) << name;
    EXPECT_LT(ok_place.bottom(), built.height() - 1) << name << ": the OK button reaches the last row";

    const QList<DialogText*> texts = built.findChildren<DialogText*>();
    int text_count = 0;
    for (const DialogControl& control : dialog.controls) {
      // Adds 1 for each control that is a text. Frames, icons and other kinds do not count.
      text_count += control.kind == DialogControlKind::LeftText || control.kind == DialogControlKind::CentredText;
    }
    // Without this check, a text that got no widget would simply be left out of the loop below.
    ASSERT_EQ(texts.size(), text_count) << name;
    QPushButton* ok = built.findChild<QPushButton*>();
    ASSERT_NE(ok, nullptr) << name;
    EXPECT_EQ(ok->geometry(), units.ToPixels(dialog.ok_button)) << name;
    EXPECT_EQ(ok->text(), "OK");
    for (DialogText* text : texts) {
      const std::string what = std::string(name) + ": " + text->Text().left(40).toStdString();
      // The line rectangles are fractional and relative to their text, so the bounds start at (0,
      // 0) and use QRectF.
      const QRectF inside(QPointF(0, 0), QSizeF(text->size()));
      for (const QRectF& line : text->LineRects()) {
        EXPECT_TRUE(inside.contains(line)) << what << ": a line leaves its rectangle";
        // Moved by the position of the text, because the button's geometry is relative to the
        // dialog.
        EXPECT_FALSE(line.translated(text->pos()).intersects(QRectF(ok->geometry()))) << what << ": over the OK button";
      }
    }
    // The corner comes from the template but the size from the built dialog, which may be the
    // taller of the two.
    const QRect on_screen(main_->ClientArea()->mapTo(main_.get(), units.ToPixels(dialog.rect).topLeft()), built.size());
    EXPECT_TRUE(QRect(0, 0, 640, 480).contains(on_screen)) << name << " does not fit on the screen";
  }
}

TEST_F(HelpDialogs, AboutBoxCentresItsTextsInItsFrameWithTheIcon) {
  HelpDialog about(*DialogNamed("About"), main_.get());
  EXPECT_TRUE(about.font().bold());
  EXPECT_FALSE(HelpDialogFont().bold());
  const DialogUnits units = DialogUnits::Of(about.font());
  for (DialogText* text : about.findChildren<DialogText*>()) {
    for (const QRectF& line : text->LineRects()) {
      // The line is relative to its text, so the middle is half the text's width. One pixel is
      // allowed for rounding.
      EXPECT_NEAR(line.center().x(), text->width() / 2.0, 1.0) << text->Text().toStdString();
    }
  }
  QLabel* icon = about.findChild<QLabel*>();
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->pos(), QPoint(units.ToPixelsX(68), units.ToPixelsY(40)));
  // The position of the icon scales with the font, but its size is fixed in pixels.
  EXPECT_EQ(icon->pixmap().size(), QSize(32, 32));
  QFrame* frame = nullptr;
  for (QFrame* candidate : about.findChildren<QFrame*>()) {
    // QLabel derives from QFrame, so the icon is among the candidates too. The box shape tells the
    // frame apart.
    if (candidate->frameShape() == QFrame::Box) frame = candidate;
  }
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->geometry(), units.ToPixels({6, 8, 140, 106}));
}

TEST(RenderDialog, OpsListEveryTemplate) {
  QTemporaryDir data;
  ASSERT_TRUE(data.isValid());
  std::string all;
  for (const char* name : kDialogNames) {
    // One run for each name. The exit code is checked without stopping, so a failure names its
    // dialog and the rest are still drawn.
    const Outcome run = RunGoldfinch({"render", QStringLiteral("dialog:") + name}, data.path());
    EXPECT_EQ(run.exit_code, 0) << name << ": " << run.err.toStdString();
    all += run.out.toStdString();
  }
  ExpectSameOps(all, ReadTextFile(GOLDFINCH_TEST_DATA_DIR "/dialogs.ops"), "dialogs.ops");
}

TEST(RenderDialog, PngIsTheDialogAndAnUnknownNameIsRefused) {
  QTemporaryDir data;
  ASSERT_TRUE(data.isValid());
  const QString output = data.filePath("about.png");
  const Outcome run = RunGoldfinch({"render", "dialog:About", "--format", "png", "--output", output}, data.path());
  ASSERT_EQ(run.exit_code, 0) << run.err.toStdString();
  // An unreadable file gives a null image of size 0 by 0, which fails the comparison of sizes
  // below.
  const QImage picture(output);
  const DialogTemplate& about = *DialogNamed("About");
  // The size of the template itself, without the extra height that a low OK button would add.
  EXPECT_EQ(picture.size(), DialogUnits::Of(DialogFontOf(about)).ToPixels(about.rect).size());

  // An empty name, a number past the last dialog, the wrong case and the name of a menu. Names are
  // matched exactly, and a refusal leaves standard output empty so that no partial drawing is
  // taken for a result.
  for (const char* unknown : {"dialog:", "dialog:DIALOG_10", "dialog:about", "dialog:menum"}) {
    const Outcome refused = RunGoldfinch({"render", unknown}, data.path());
    EXPECT_EQ(refused.exit_code, 2) << unknown;
    EXPECT_TRUE(refused.out.isEmpty()) << unknown;
    EXPECT_TRUE(refused.err.startsWith("goldfinch render: SCREEN")) << unknown << ": " << refused.err.toStdString();
  }
}

}  // namespace
}  // namespace goldfinch
