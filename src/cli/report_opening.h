// `goldfinch report --open`: the HTML report written to the user's cache folder and shown
// in the desktop's browser. The menu entry's "Draw report" action runs it.
#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>

namespace goldfinch {

// Where the opened report is written, in `environment`: report.html in
// $XDG_CACHE_HOME/goldfinch when XDG_CACHE_HOME is an absolute path (a relative one is
// ignored, as the XDG base directory rules say), else in $HOME/.cache/goldfinch when
// HOME is one; empty when neither is, for then there is no cache folder.
QString OpenedReportPath(const QProcessEnvironment& environment);

// Writes `html` to OpenedReportPath() and hands it to xdg-open in `environment`, waiting
// for xdg-open to tell whether a browser shows it. False when the page was not written or
// not shown: told on standard error and, where standard error is no terminal but there
// is a display (the menu entry), in a dialog that names the page.
bool OpenReportInBrowser(const QByteArray& html, const QProcessEnvironment& environment);

}  // namespace goldfinch
