// The real program on a real X server (see x_server_session.h), without a window manager
// and under openbox. Each test is one user's session, its steps run in order, each step a
// function that sessions share: opening and leaving every screen, entering and saving a
// draw and finding it after a restart, closing the window over an open screen.
#include "x_server_session.h"

#include "generator/random_generator_screen.h"
#include "shell/screen_states.h"
#include "shell/screen_table.h"

namespace goldfinch {
namespace {

TEST_F(XServerSession, AUserOpensAScreenLeavesItAndEndsTheProgram) {
  StartProgram();
  ExpectMainWindow();
  PressFrequencyAnalyses();
  ExpectFrequencyAnalyzer();
  ExpectTheOneWindowShowing(QStringLiteral("Frequency Analyzer"));
  PressExit();
  ExpectMainWindow();
  EXPECT_EQ(WindowsShowing(QStringLiteral("Frequency Analyzer")), 0);
  ExpectSecondInstanceEndsAtOnce();
  PressExitProgram();
  ExpectProgramEndsWithStatusZero();
  // Nothing was entered, so nothing was saved.
  EXPECT_EQ(SavedDraws(), std::nullopt);
}

TEST_F(XServerSession, AUserEntersANewDrawSavesItAndFindsItAfterARestart) {
  const std::vector<Draw> shipped = Program().history.AllDraws();
  const Draw entered{1, 7, 13, 22, 36, 40};
  StartProgram();
  ExpectMainWindow();
  PressEnterNewOrChangeOldData();
  ExpectFrontScreen("the Entry date screen on the newest draw");
  PressOneDrawAhead();
  ExpectFrontScreen("the Entry date screen on the row of a new draw");
  PressEnterChangeData();
  ExpectFrontScreen("the data entry screen with six empty places");
  for (const int n : {40, 1, 22, 7, 36, 13}) {
    PressNumber(n);
    ExpectFrontScreen("the entry after a click on " + std::to_string(n));
  }
  // The last picture compared was the reference's complete entry, with its valid message.
  ASSERT_EQ(Program().entry_numbers, entered);
  PressSaveNewDataAndExit();
  ExpectFrontScreen("the Entry date screen on the draw just saved");
  PressOnFrontScreen(command::kExit);
  ExpectMainWindow();
  PressExitProgram();
  ExpectProgramEndsWithStatusZero();

  const std::optional<std::vector<Draw>> saved = SavedDraws();
  ASSERT_TRUE(saved.has_value()) << "no history was saved";
  std::vector<Draw> expected = shipped;
  expected.push_back(entered);
  EXPECT_EQ(*saved, expected) << "the saved history is not the shipped one with the new draw last";

  // The next start reads the saved history: its Entry date screen opens on the new draw.
  StartProgram();
  ExpectMainWindow();
  PressEnterNewOrChangeOldData();
  ExpectFrontScreen("after a restart, the Entry date screen on the draw saved before");
  PressOnFrontScreen(command::kExit);
  ExpectMainWindow();
  PressExitProgram();
  ExpectProgramEndsWithStatusZero();
}

TEST_F(XServerSession, ClosingTheMainWindowOverAScreenEndsTheProgramAndTheNextStartShowsIt) {
  StartProgram();
  ExpectMainWindow();
  PressFrequencyAnalyses();
  ExpectFrequencyAnalyzer();
  CloseTheWindowAsAWindowManagerDoes();
  ExpectProgramEndsWithStatusZero();

  // No process is left holding the data folder: a new start is the first instance.
  StartProgram();
  ExpectMainWindow();
  EXPECT_EQ(WindowsShowing(QStringLiteral("Frequency Analyzer")), 0);
  EXPECT_EQ(program_->state(), QProcess::Running);
  PressExitProgram();
  ExpectProgramEndsWithStatusZero();
}

TEST_F(XServerSession, UnderAWindowManagerScreensArePagesOfTheOneWindowAndDialogsAreDialogs) {
  StartWindowManager();
  StartProgram();
  ExpectMainWindow();
  ExpectMainWindowFramedOnTheScreen();

  PressFrequencyAnalyses();
  ExpectFrequencyAnalyzer();
  ExpectTheOneWindowShowing(QStringLiteral("Frequency Analyzer"));

  const QString help = QStringLiteral("Frequency Analyses Help");
  ChooseTheHelpItem(main_id_, help);
  const xcb_window_t dialog = ExpectHelpDialog(help, main_id_);
  MinimiseAndExpectItBack(dialog);
  CloseTheDialogWithEscape(dialog, help);
  PressExit();
  ExpectMainWindow();

  PressEnterNewOrChangeOldData();
  ExpectFrontScreen("the Entry date screen under a window manager");
  ExpectTheOneWindowShowing(reference_screen_->Title());
  PressEnterChangeData();
  ExpectFrontScreen("the data entry screen under a window manager");
  ExpectTheOneWindowShowing(reference_screen_->Title());
  PressOnFrontScreen(command::kExitSubScreen);
  ExpectFrontScreen("the Entry date screen again");
  PressOnFrontScreen(command::kExit);
  ExpectMainWindow();
  PressExitProgram();
  ExpectProgramEndsWithStatusZero();
}

// Each screen, as the user opens it from the main window (a sub-screen from its date
// screen), in the one window: what it draws at the main window's place, its title on the
// window, and no other window; its Exit shows the page below again.
class XServerScreens : public XServerSession {
 protected:
  void OpenAndLeaveEveryScreen() {
    for (const ScreenInfo& screen : Screens()) {
      if (screen.state == screen::kMain || screen.create == nullptr) continue;
      const std::string title(screen.title);
      const ScreenInfo* sub = OpenerOfSubScreen(screen.state);
      const Command opened = command::OpenScreen(sub != nullptr ? sub->state : screen.state);
      ClickButton(origin_, *main_, opened);
      Click(*main_, opened);
      ExpectScreen(title);
      if (sub != nullptr) {
        PressOnFrontScreen(command::kOpenSubScreen);
        ExpectScreen(title);
        PressOnFrontScreen(command::kExitSubScreen);
        reference_screen_ = LotteryWindow::TopWindow();
        ExpectTheOneWindowShowing(reference_screen_->Title());
      }
      PressOnFrontScreen(command::kExit);
      ExpectMainWindow();
      ExpectTheOneWindowShowing(kMainTitle);
    }
  }

 private:
  void ExpectScreen(const std::string& title) {
    // The Random Numbers Generator draws a set of its own in each process: there only
    // the place and the window are compared.
    if (LotteryWindow::TopWindow()->ScreenStateOfWindow() == screen::kRandomGenerator) {
      reference_screen_ = LotteryWindow::TopWindow();
      screen_origin_ = WaitForWindow(reference_screen_->Title());
      EXPECT_EQ(screen_origin_, origin_);
    } else {
      ExpectFrontScreen(title + " over the main window's place");
    }
    ExpectTheOneWindowShowing(reference_screen_->Title());
  }
};

TEST_F(XServerScreens, WithoutAWindowManagerEveryScreenIsAPageOfTheOneWindow) {
  StartProgram();
  ExpectMainWindow();
  OpenAndLeaveEveryScreen();
  PressExitProgram();
  ExpectProgramEndsWithStatusZero();
}

TEST_F(XServerScreens, UnderAWindowManagerEveryScreenIsAPageOfTheOneWindow) {
  StartWindowManager();
  StartProgram();
  ExpectMainWindow();
  ExpectMainWindowFramedOnTheScreen();
  OpenAndLeaveEveryScreen();
  PressExitProgram();
  ExpectProgramEndsWithStatusZero();
}

}  // namespace
}  // namespace goldfinch
