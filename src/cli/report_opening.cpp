// Writing the report page to the cache folder and handing it to the desktop's browser.
#include "cli/report_opening.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>
#include <QThread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "base/result.h"
#include "cli/command_output.h"
#include "storage/data_folder.h"

namespace goldfinch {

namespace {

// xdg-open returns once the browser is started, or at once when it finds none. One still
// running after this long is taken to be the browser itself (xdg-open runs some browsers
// in its own place until they are closed), so that the command does not wait for that.
constexpr auto kBrowserStartLimit = std::chrono::seconds(10);

void Tell(const QString& message) { std::fprintf(stderr, "goldfinch report: %s\n", message.toLocal8Bit().constData()); }

QString CacheHome(const QProcessEnvironment& environment) {
  const QString xdg_cache_home = environment.value(QStringLiteral("XDG_CACHE_HOME"));
  if (QDir::isAbsolutePath(xdg_cache_home)) return xdg_cache_home;
  const QString home = environment.value(QStringLiteral("HOME"));
  if (QDir::isAbsolutePath(home)) return QDir(home).filePath(QStringLiteral(".cache"));
  return {};
}

// What xdg-open's exit status means, as its manual page gives it.
Failure XdgOpenFailure(int wait_status) {
  if (!WIFEXITED(wait_status)) return Failure{"xdg-open was killed by signal " + std::to_string(WTERMSIG(wait_status))};
  const int status = WEXITSTATUS(wait_status);
  const char* meaning = status == 1   ? "it was started wrongly"
                        : status == 2 ? "it could not find the page"
                        : status == 3 ? "it found no program to show the page"
                        : status == 4 ? "the program it started failed"
                                      : "it failed";
  return Failure{"xdg-open ended with status " + std::to_string(status) + ": " + meaning};
}

// The environment as the NAME=VALUE strings a new program is handed.
std::vector<QByteArray> VariablesOf(const QProcessEnvironment& environment) {
  std::vector<QByteArray> variables;
  for (const QString& variable : environment.toStringList()) variables.push_back(variable.toLocal8Bit());
  return variables;
}

// Starts xdg-open (found on the PATH of `environment`) on `page`, as a program and an
// argument, never a shell line, so that no character of the path can change what runs.
// Done when it showed the page or is still at it after the limit, else why it did not.
Result<void> RunXdgOpen(const QString& page, const QProcessEnvironment& environment) {
  const QString program = QStandardPaths::findExecutable(
      QStringLiteral("xdg-open"), environment.value(QStringLiteral("PATH")).split(':', Qt::SkipEmptyParts));
  if (program.isEmpty()) {
    return Failure{"xdg-open could not be started: it is not on the PATH (the package xdg-utils provides it)"};
  }
  const QByteArray program_bytes = QFile::encodeName(program);
  const QByteArray page_bytes = QFile::encodeName(page);
  std::vector<QByteArray> variables = VariablesOf(environment);
  std::vector<char*> envp;
  for (QByteArray& variable : variables) envp.push_back(variable.data());
  envp.push_back(nullptr);
  char* argv[] = {const_cast<char*>(program_bytes.constData()), const_cast<char*>(page_bytes.constData()), nullptr};
  pid_t child = 0;
  if (const int error = posix_spawn(&child, program_bytes.constData(), nullptr, nullptr, argv, envp.data())) {
    return Failure{std::string("xdg-open could not be started: ") + std::strerror(error)};
  }
  const auto limit = std::chrono::steady_clock::now() + kBrowserStartLimit;
  int status = 0;
  while (std::chrono::steady_clock::now() < limit) {
    const pid_t ended = waitpid(child, &status, WNOHANG);
    if (ended == child) {
      if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return {};
      return XdgOpenFailure(status);
    }
    if (ended == -1 && errno != EINTR) return {};
    QThread::msleep(20);
  }
  return {};
}

// The failure in a dialog, for the user who started the command from the desktop's menu
// and sees no standard error. Qt starts on the desktop's own window system; where that
// cannot be reached it falls back to the offscreen platform, and nothing is shown.
void ShowInDialog(const QString& message, const QProcessEnvironment& environment) {
  const QString platform = environment.value(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  if (platform.startsWith(QLatin1String("offscreen")) || platform.startsWith(QLatin1String("minimal"))) return;
  qputenv("QT_QPA_PLATFORM", (platform + QStringLiteral(";offscreen")).toLocal8Bit());
  static char program_name[] = "goldfinch";
  static char* argv[] = {program_name, nullptr};
  int argc = 1;
  QApplication app(argc, argv);
  if (QGuiApplication::platformName() == QLatin1String("offscreen")) return;
  QMessageBox box(QMessageBox::Warning, QStringLiteral("Goldfinch Analyzer"), message, QMessageBox::Ok);
  box.exec();
}

bool HasDisplay(const QProcessEnvironment& environment) {
  return !environment.value(QStringLiteral("DISPLAY")).isEmpty() ||
         !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty();
}

}  // namespace

QString OpenedReportPath(const QProcessEnvironment& environment) {
  const QString cache_home = CacheHome(environment);
  return cache_home.isEmpty() ? QString() : QDir::cleanPath(cache_home + QStringLiteral("/goldfinch/report.html"));
}

bool OpenReportInBrowser(const QByteArray& html, const QProcessEnvironment& environment) {
  const QString page = OpenedReportPath(environment);
  if (page.isEmpty()) {
    Tell(
        QStringLiteral("--open: there is no cache folder to write the report to: neither XDG_CACHE_HOME nor "
                       "HOME is an absolute path"));
    return false;
  }
  // std::filesystem rather than QDir::mkpath, for the reason: a cache folder that exists but
  // cannot be written is not the same as no cache folder.
  std::error_code made;
  std::filesystem::create_directories(QFileInfo(page).path().toStdString(), made);
  if (made) {
    Tell(QStringLiteral("--open: the cache folder '%1' could not be made (%2)")
             .arg(ShownPath(QFileInfo(page).path()), QString::fromLocal8Bit(made.message())));
    return false;
  }
  // The page is written in place of a regular file only: writing through a link could
  // replace whatever it points to, the saved history among them.
  const QFileInfo existing(page);
  if (existing.isSymLink() || (existing.exists() && !existing.isFile())) {
    Tell(QStringLiteral("--open: '%1' is not a regular file; it was left as it is").arg(page));
    return false;
  }
  if (WriteCommandOutput("report", QFile::encodeName(page).toStdString(), html, "--open") != 0) return false;

  if (const Result<void> shown = RunXdgOpen(page, environment); !shown) {
    const QString failure = QString::fromStdString(shown.error());
    Tell(QStringLiteral("--open: the report is in '%1' but was not shown: %2").arg(page, failure));
    if (isatty(STDERR_FILENO) != 1 && HasDisplay(environment)) {
      ShowInDialog(
          QStringLiteral("The report could not be shown in a browser: %1.\n\nThe report is in\n%2").arg(failure, page),
          environment);
    }
    return false;
  }
  std::printf("%s\n", page.toLocal8Bit().constData());
  return true;
}

}  // namespace goldfinch
