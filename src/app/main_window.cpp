// The main window and the start-up steps of its constructor.
#include "app/main_window.h"

#include <QCloseEvent>
#include <QCoreApplication>

#include "random/random_source.h"
#include "shell/command_ids.h"
#include "shell/program_state.h"
#include "shell/screen_states.h"
#include "app/screen_registry.h"

namespace goldfinch {

namespace {

struct MainButton {
  Command id;
  const char* caption;
  int x;
  int y;
  int width;
  int height;
};

// In creation order: the left column steps right, the right column steps left, the
// exit button stands between them.
constexpr MainButton kMainButtons[] = {
    {command::OpenScreen(screen::kFrequencyAnalyzer), "Frequency Analyses", 10, 260, 229, 35},
    {command::OpenScreen(screen::kRegressionAnalyzer), "Regression Analyses", 30, 295, 229, 35},
    {command::OpenScreen(screen::kConjunctionAnalyzer), "Conjunction Analyses", 50, 330, 229, 35},
    {command::OpenScreen(screen::kOverdueChart), "'OVERDUE' Chart", 70, 365, 229, 35},
    {command::OpenScreen(screen::kFrequencyChartDate), "Frequency Chart", 90, 400, 229, 35},
    {command::OpenScreen(screen::kPatterns), "Patterns", 399, 260, 229, 35},
    {command::OpenScreen(screen::kSkippingHabit), "Skipping Habit Table", 379, 295, 229, 35},
    {command::OpenScreen(screen::kTrendGraphDate), "Archives and Trend Analyses", 359, 330, 229, 35},
    {command::OpenScreen(screen::kDataEntryDate), "Enter New or Change Old Data", 339, 365, 229, 35},
    {command::OpenScreen(screen::kRandomGenerator), "Random Generator", 319, 400, 229, 35},
    {command::kExitProgram, "Exit Program", 259, 260, 120, 70},
};

}  // namespace

const ScreenResources& MainWindowResources() {
  static const ScreenResources resources{
      MenuResource{"menum",
                   {PopupData{"About", {{command::kAbout, "About Northmark 'Goldfinch' Analyzer"}}, {}, false},
                    PopupData{"Help",
                              {{command::MainHelp(screen::kFrequencyAnalyzer), "Frequency Analyzer Help"},
                               {command::MainHelp(screen::kRegressionAnalyzer), "Regression Analyzer Help"},
                               {command::MainHelp(screen::kConjunctionAnalyzer), "Conjunction Analyzer Help"},
                               {command::MainHelp(screen::kOverdueChart), "'OVERDUE' Chart Help"},
                               {command::MainHelp(screen::kFrequencyChartDate), "Frequency Chart Help"},
                               {command::MainHelp(screen::kPatterns), "'Patterns' Help"},
                               {command::MainHelp(screen::kSkippingHabit), "Skipping Habit Table Help"},
                               {command::MainHelp(screen::kTrendGraphDate), "Archives and Trend Graph Help"},
                               {command::MainHelp(screen::kDataEntryDate), "Enter New or Change Old Data Help"},
                               {command::MainHelp(screen::kRandomGenerator), "Random Generator Help"}},
                              {},
                              true}}},
      {}};
  return resources;
}

MainWindow::MainWindow(ProgramState& state, std::span<const std::uint8_t> history_block)
    : LotteryWindow(state, QString::fromUtf8(ScreenByState(screen::kMain)->title.data()), "menum", screen::kMain) {
  for (const MainButton& button : kMainButtons) {
    AddButton(button.id, QString::fromUtf8(button.caption), button.x, button.y, button.width,
              button.height);
  }
  SetPicture("BITMAP_1");
  PlaceFrameAt(*this, QPoint(0, 0));

  ProgramState& program = State();
  program.history.LoadHistory(history_block);
  program.random_numbers = GenerateRandomNumbers(program.random, ReadClock());
  program.tested_number = 1;
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // Whatever page is open, the window's close ends the program; the screens, its pages,
  // are not asked (they refuse every close but their own Exit) and go with it.
  event->accept();
  emit Closed();
}

void EndProgramWhenClosed(MainWindow& main) {
  // exit(), not quit(): quit() would first ask every window to close and give up at the
  // first screen that refuses, leaving a process without a window.
  QObject::connect(&main, &MainWindow::Closed, qApp, [] { QCoreApplication::exit(0); });
}

}  // namespace goldfinch
