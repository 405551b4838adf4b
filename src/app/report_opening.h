// `goldfinch report --open`: the HTML report written to the user's cache folder and shown
// in the desktop's browser. The menu entry's "Draw report" action runs it.
#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>

namespace goldfinch {

// Where the opened report is written: report.html in the program's cache folder
// ($XDG_CACHE_HOME/goldfinch, else ~/.cache/goldfinch).
QString OpenedReportPath();

// Writes `html` to OpenedReportPath() and starts xdg-open on it, detached, in
// `environment`. False, told on standard error, when the page was not written or the
// browser not started.
bool OpenReportInBrowser(const QByteArray& html, const QProcessEnvironment& environment);

}  // namespace goldfinch
