// Start-up of the windowed program: one instance at a time (a second start brings the
// running window forward), the saved history (or the shipped one), the main window, the
// message loop, and a clean end on a termination signal.
#include <QApplication>

#include <chrono>
#include <cstdio>
#include <memory>

#include "app/after_first_paint.h"
#include "app/application.h"
#include "app/end_on_signal.h"
#include "app/main_window.h"
#include "app/running_instance.h"
#include "app/screen_registry.h"
#include "canvas/screen_font.h"
#include "resources/resources_init.h"
#include "shell/history_saving.h"
#include "shell/program_state.h"
#include "storage/data_folder.h"
#include "storage/instance_lock.h"
#include "storage/save_leftovers.h"
#include "storage/saved_history.h"

namespace goldfinch {

namespace {

// A window that has not painted by then gets the rest of its start all the same.
constexpr std::chrono::milliseconds kStartFinishedAtTheLatest{250};

// True when another instance holds the lock: this one says so and ends, and the running
// window comes forward, where the user looks for the program. A lock that cannot be had
// at all is said too, and the start goes on without it.
bool EndsAsSecondInstance(const InstanceLock& lock) {
  if (lock.state() == InstanceLock::State::kTakenByOther) {
    if (lock.holder_is_import()) {
      std::fputs("goldfinch: an import of a history is under way; start the program when it has ended\n", stderr);
      return true;
    }
    std::fputs("goldfinch: the Goldfinch Analyzer is already running\n", stderr);
    BringRunningInstanceForward();
    return true;
  }
  if (lock.state() == InstanceLock::State::kUnavailable) {
    std::fprintf(stderr, "goldfinch: %s; going on without the lock\n", lock.problem().toLocal8Bit().constData());
  }
  return false;
}

// Only the holder of the lock may take a save's temporary for a leftover: another
// program's save could be under way.
void RemoveLeftoversOfCutShortSaves(const InstanceLock& lock) {
  if (lock.state() != InstanceLock::State::kTaken) return;
  for (const QString& name : RemoveSaveLeftovers(DataDirectory())) {
    std::fprintf(stderr, "goldfinch: removed %s, left in the data folder by a save that was cut short\n",
                 name.toLocal8Bit().constData());
  }
}

}  // namespace

int RunGui(const char* program_name, const std::vector<std::string>& qt_arguments, const std::string& style_sheet) {
  // Qt takes its options off the argument list it is given, which must outlive it.
  std::vector<std::string> arguments = qt_arguments;
  std::vector<char*> argv = {const_cast<char*>(program_name)};
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  int argc = static_cast<int>(argv.size()) - 1;
  // The lock is taken while Qt starts its platform and the screen font is looked up:
  // taking it waits on the disk.
  QCoreApplication::setApplicationName(QStringLiteral("goldfinch"));
  InstanceLockOnThread lock_taking(DataDirectory());
  QApplication app(argc, argv.data());
  QApplication::setWindowIcon(ProgramIcon());
  if (!style_sheet.empty()) app.setStyleSheet(QString::fromStdString(style_sheet));
  // The screen font is loaded before any window asks the font system for a font.
  UseScreenFontFiles();

  // The saved history is read, and a damaged one moved aside, by the holder of the lock.
  const InstanceLock& lock = lock_taking.Taken();
  if (EndsAsSecondInstance(lock)) return 0;
  SavedHistoryLoad loaded = LoadSavedHistory();
  ProgramState program;
  MainWindow main(program, loaded.block);
  EndProgramWhenClosed(main);
  std::unique_ptr<RunningInstance> running;
  const AfterFirstPaint finish_start(
      *main.ClientArea(),
      [&] {
        running = std::make_unique<RunningInstance>(main);
        RemoveLeftoversOfCutShortSaves(lock);
      },
      kStartFinishedAtTheLatest);
  main.show();
  // The window takes the keyboard at once: without a window manager nothing else would
  // give it, and the menus' access keys work only in the active window.
  main.activateWindow();
  const EndOnSignals end_on_signals([&main] { main.close(); });
  if (loaded.message) TellUser(&main, *loaded.message);
  return app.exec();
}

ProgramParts ApplicationParts() {
  return {ProgramScreens(), RunGui,
          [](ProgramState& state, std::span<const std::uint8_t> history_block) -> std::unique_ptr<LotteryWindow> {
            return std::make_unique<MainWindow>(state, history_block);
          }};
}

}  // namespace goldfinch
