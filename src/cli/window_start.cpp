// The display check and the bounded reading of a style sheet before the window starts.
#include "cli/window_start.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "history/quoted_text.h"
#include "storage/bounded_file.h"

namespace goldfinch {

namespace {

bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

// The platform plugins that open their windows on an X or Wayland display.
bool NeedsDisplay(std::string_view platform) {
  const std::string_view name = platform.substr(0, platform.find(':'));
  return name.empty() || name == "xcb" || name.starts_with("wayland");
}

// Whether every platform of a list such as "wayland;xcb" needs a display.
bool AllNeedDisplay(std::string_view platforms) {
  while (true) {
    const std::size_t end = platforms.find(';');
    if (!NeedsDisplay(platforms.substr(0, end))) return false;
    if (end == std::string_view::npos) return true;
    platforms.remove_prefix(end + 1);
  }
}

std::string StyleSheetProblem(const FileReadProblem& problem) {
  switch (problem.kind) {
    case FileReadProblem::Kind::kCannotRead:
      return "it cannot be read (" + problem.detail + ")";
    case FileReadProblem::Kind::kNotRegularFile:
      return NotRegularFileText(problem);
    case FileReadProblem::Kind::kTooLong:
      break;
  }
  // One format rather than joined pieces: the compiler stores short joined literals as
  // immediates cut every eight bytes, and the package's spelling check reads the cut words.
  char text[160];
  if (problem.size < 0) {
    std::snprintf(text, sizeof text, "it is longer than the %lld bytes a style sheet may take",
                  static_cast<long long>(kMaxStyleSheetBytes));
  } else {
    std::snprintf(text, sizeof text, "it is %lld bytes long, more than the %lld bytes a style sheet may take",
                  static_cast<long long>(problem.size), static_cast<long long>(kMaxStyleSheetBytes));
  }
  return text;
}

}  // namespace

Result<void> CheckDisplay(const std::vector<std::string>& qt_arguments) {
  std::string platform;
  for (std::size_t i = 0; i + 1 < qt_arguments.size(); ++i) {
    if (qt_arguments[i] == "-display") return {};
    if (qt_arguments[i] == "-platform") platform = qt_arguments[i + 1];
  }
  if (platform.empty() && IsSet("QT_QPA_PLATFORM")) platform = std::getenv("QT_QPA_PLATFORM");
  if (IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY") || !AllNeedDisplay(platform)) return {};
  return Failure{
      "there is no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set): start the "
      "program in a desktop session, or name a display with DISPLAY=:0 or -display :0; the commands (render, "
      "report, export, import) need none"};
}

Result<std::string> TakeStyleSheet(std::vector<std::string>& qt_arguments) {
  std::optional<std::string> file;
  for (std::size_t i = 0; i + 1 < qt_arguments.size(); ++i) {
    if (qt_arguments[i] != "-stylesheet") continue;
    file = qt_arguments[i + 1];
    qt_arguments.erase(qt_arguments.begin() + static_cast<std::ptrdiff_t>(i),
                       qt_arguments.begin() + static_cast<std::ptrdiff_t>(i + 2));
    break;
  }
  if (!file) return std::string();
  const BoundedFileResult read = ReadBoundedFile(*file, kMaxStyleSheetBytes);
  if (!read) return Failure{"-stylesheet: " + QuotedName(*file) + ": " + StyleSheetProblem(read.failure())};
  return std::string(read->begin(), read->end());
}

}  // namespace goldfinch
