// Writing the report page to the cache folder and handing it to the desktop's browser.
#include "app/report_opening.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <cstdio>
#include <string>

#include "app/command_output.h"

namespace goldfinch {

namespace {

void Tell(const QString& message) {
  std::fprintf(stderr, "goldfinch report: %s\n", message.toLocal8Bit().constData());
}

}  // namespace

QString OpenedReportPath() {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
  return folder.isEmpty() ? QString() : QDir(folder).filePath(QStringLiteral("report.html"));
}

bool OpenReportInBrowser(const QByteArray& html, const QProcessEnvironment& environment) {
  const QString page = OpenedReportPath();
  if (page.isEmpty() || !QDir().mkpath(QFileInfo(page).path())) {
    Tell(QStringLiteral("--open: there is no cache folder to write the report to"));
    return false;
  }
  // The page is written in place of a regular file only: writing through a link could
  // replace whatever it points to, the saved history among them.
  const QFileInfo existing(page);
  if (existing.isSymLink() || (existing.exists() && !existing.isFile())) {
    Tell(QStringLiteral("--open: '%1' is not a regular file; it was left as it is").arg(page));
    return false;
  }
  if (WriteCommandOutput("report", page.toStdString(), html, "--open") != 0) return false;

  // The browser is a program and an argument, never a shell line, so that no character of
  // the path can change what runs.
  QProcess browser;
  browser.setProgram(QStringLiteral("xdg-open"));
  browser.setArguments({page});
  browser.setProcessEnvironment(environment);
  if (!browser.startDetached()) {
    Tell(QStringLiteral("--open: the report is in '%1', but xdg-open could not be started: %2")
             .arg(page, browser.errorString()));
    return false;
  }
  std::printf("%s\n", page.toLocal8Bit().constData());
  return true;
}

}  // namespace goldfinch
