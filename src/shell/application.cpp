// Start-up of the windowed program: one instance at a time, the saved history (or the
// shipped one), the main window, the message loop.
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QLockFile>

#include <cstdio>

#include "history/saved_history.h"
#include "resources/resources_init.h"
#include "shell/command_line.h"
#include "shell/first_paint_report.h"
#include "shell/history_saving.h"
#include "shell/main_window.h"

namespace goldfinch {

namespace {

// Reports the main window's first paint for the start-up benchmark.
class ReportFirstPaint : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !painted_) {
      painted_ = true;
      ReportFirstPaintWhenDone();
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool painted_ = false;
};

}  // namespace

int RunGui(int argc, char** argv) {
  QApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("goldfinch"));
  InitResources();
  QApplication::setWindowIcon(ProgramIcon());

  // A second instance ends at once. The lock names its owner's process, so a lock left
  // by a run that crashed is taken over; age alone never makes a live lock stale.
  const QString data_dir = DataDirectory();
  QDir().mkpath(data_dir);
  QLockFile lock(data_dir + QStringLiteral("/goldfinch.lock"));
  lock.setStaleLockTime(0);
  if (!lock.tryLock(0)) {
    if (lock.error() == QLockFile::LockFailedError) return 0;
    std::fprintf(stderr, "goldfinch: cannot take the lock in %s; going on without it\n",
                 data_dir.toLocal8Bit().constData());
  }

  SavedHistoryLoad loaded = LoadSavedHistory();
  MainWindow main(loaded.block);
  EndProgramWhenClosed(main);
  ReportFirstPaint report_first_paint;
  if (FirstPaintReportWanted()) {
    main.ClientArea()->installEventFilter(&report_first_paint);
  }
  main.show();
  if (loaded.message) TellUser(&main, *loaded.message);
  return app.exec();
}

}  // namespace goldfinch
