// The three forms of `goldfinch report`, each written by walking the one description of
// its sections: aligned text for a terminal, JSON for scripts, and one self-contained
// HTML page with the pictures embedded.
#pragma once

#include <QByteArray>

#include <string>

#include "report/report_sections.h"
#include "report/report_stats.h"

namespace goldfinch {

std::string ReportText(const HistoryReport& report, int history_count);
QByteArray ReportJson(const HistoryReport& report, int history_count);
std::string ReportHtml(const HistoryReport& report, int history_count);

// A picture of the report drawn with the screens' canvas and encoded as PNG.
QByteArray PicturePng(const ReportPicture& picture);

}  // namespace goldfinch
