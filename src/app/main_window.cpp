// The main window and the start-up steps of its constructor.
#include "app/main_window.h"

#include <QCloseEvent>
#include <QCoreApplication>

#include "random/random_source.h"
#include "shell/program_state.h"
#include "app/screen_registry.h"

namespace goldfinch {

namespace {

struct MainButton {
  int id;
  const char* caption;
  int x;
  int y;
  int width;
  int height;
};

// In creation order: the left column steps right, the right column steps left, the
// exit button stands between them.
constexpr MainButton kMainButtons[] = {
    {1000, "Frequency Analyses", 10, 260, 229, 35},
    {1001, "Regression Analyses", 30, 295, 229, 35},
    {1002, "Conjunction Analyses", 50, 330, 229, 35},
    {1003, "'OVERDUE' Chart", 70, 365, 229, 35},
    {1004, "Frequency Chart", 90, 400, 229, 35},
    {1005, "Patterns", 399, 260, 229, 35},
    {1008, "Skipping Habit Table", 379, 295, 229, 35},
    {1007, "Archives and Trend Analyses", 359, 330, 229, 35},
    {1006, "Enter New or Change Old Data", 339, 365, 229, 35},
    {1009, "Random Generator", 319, 400, 229, 35},
    {1010, "Exit Program", 259, 260, 120, 70},
};

}  // namespace

MainWindow::MainWindow(std::span<const std::uint8_t> history_block)
    : LotteryWindow(nullptr, QString::fromUtf8(ScreenByState(0)->title.data()), "menum", 0) {
  for (const MainButton& button : kMainButtons) {
    AddButton(button.id, QString::fromUtf8(button.caption), button.x, button.y, button.width,
              button.height);
  }
  SetPicture("BITMAP_1");
  PlaceFrameAt(QPoint(0, 0));

  ProgramState& program = Program();
  program.ScreenState = 0;
  program.History.LoadHistory(history_block);
  program.RandomNumbers = GenerateRandomNumbers(program.Random, ReadClock());
  program.TestedNumber = 1;
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // The screens are not asked: they refuse every close but their own Exit. They vanish
  // with the main window now and are destroyed with it, as its children.
  event->accept();
  for (LotteryWindow* screen : findChildren<LotteryWindow*>()) screen->hide();
  emit Closed();
}

void EndProgramWhenClosed(MainWindow& main) {
  // exit(), not quit(): quit() would first ask every window to close and give up at the
  // first screen that refuses, leaving a process without a window.
  QObject::connect(&main, &MainWindow::Closed, qApp, [] { QCoreApplication::exit(0); });
}

}  // namespace goldfinch
