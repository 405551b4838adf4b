// What is checked before the window starts, so that a start that cannot work is one line
// on standard error rather than an abort inside Qt: a display to open the window on, and
// a style sheet that is read as every other file is, with a bound.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/result.h"

namespace goldfinch {

// Whether the window can open: a failure, with the whole line to tell (without
// "goldfinch: "), when the platform it would start on (Qt's -platform option, else
// QT_QPA_PLATFORM, else Qt's default, xcb) needs a display and neither DISPLAY nor
// WAYLAND_DISPLAY names one (nor Qt's -display option).
Result<void> CheckDisplay(const std::vector<std::string>& qt_arguments);

// Takes Qt's -stylesheet option and its value out of `qt_arguments`, so that Qt never
// reads the file itself, and gives the style sheet's text (empty when none is named), or
// the line telling why the file is refused: not a regular file, too long, unreadable.
Result<std::string> TakeStyleSheet(std::vector<std::string>& qt_arguments);

// The most a style sheet may hold; real ones are a few kilobytes.
inline constexpr std::int64_t kMaxStyleSheetBytes = 1024 * 1024;

}  // namespace goldfinch
