// `goldfinch render`: builds the program state as the GUI would have it with one window
// on top, runs that window's Paint on a fresh client area and writes the drawing as ops
// text or as a PNG of the whole window. Needs no display, saves nothing, takes no lock.
#include <QApplication>
#include <QPixmap>

#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "canvas/recording_canvas.h"
#include "history/draw.h"
#include "history/history_file.h"
#include "history/saved_history.h"
#include "shell/command_ids.h"
#include "app/command_line.h"
#include "app/command_output.h"
#include "shell/command_table.h"
#include "shell/dialog_data.h"
#include "shell/help_dialog.h"
#include "app/main_window.h"
#include "shell/program_state.h"
#include "app/screen_registry.h"
#include "shell/sub_screens.h"

namespace goldfinch {

namespace {

// Draws one window from a command line, in three stages. ParseOptions turns the words into
// RenderOptions or one OptionError, HistoryBlockFor fetches the history, and RunRender checks what
// depends on both, then starts Qt, opens the window through the same commands its buttons send,
// applies the selections and clicks, and writes the result. The order matters: refusals come
// before Qt starts, and selections come after the windows that set their start values.
constexpr int kEntryDateScreenState = 7;

// The optionals keep "not given" apart from a real value: --draw 0 is a valid choice and must not
// look like no choice. After a successful parse screen is never null, also for a dialog, and png
// implies that output is set.
struct RenderOptions {
  const ScreenInfo* screen = nullptr;
  const DialogTemplate* dialog = nullptr;  // `dialog:NAME`, drawn over the main window
  std::optional<std::string> history_file;
  HistoryReadOptions history_options;
  std::optional<int> number;
  std::optional<int> period;
  std::optional<int> draw;
  std::optional<int> row;
  std::optional<RandomSet> random;
  std::vector<std::pair<int, int>> clicks;
  bool png = false;
  std::optional<std::string> output;
};

// A bad option: one line on standard error naming it.
struct OptionError {
  std::string message;
};

// The whole text must be one number. "12x" is refused because ptr stops before the end, while "",
// "+5" and a value too large for int are refused through error. "-3" is accepted, so callers check
// the range themselves.
std::optional<int> ParseInt(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc{} || ptr != end) return std::nullopt;
  return value;
}

// Cuts off one piece per round: for "10,20" the comma is at 2, "10" is parsed, three characters
// are dropped, and "20", having no comma, ends the list. An empty piece, as in "1,,2" or "1,",
// fails in ParseInt and so refuses the whole list.
std::optional<std::vector<int>> ParseIntList(std::string_view text) {
  std::vector<int> values;
  while (true) {
    const std::size_t comma = text.find(',');
    std::optional<int> value = ParseInt(text.substr(0, comma));
    if (!value) return std::nullopt;
    values.push_back(*value);
    if (comma == std::string_view::npos) return values;
    text.remove_prefix(comma + 1);
  }
}

// Goes through the words once and stops at the first bad one. Words starting with "--" take the
// next word as their value; others name the screen. Options and screen may come in any order, and
// a repeated option replaces the earlier value, except --click, which adds up. Checks that need
// the whole line come after the loop.
std::variant<RenderOptions, OptionError> ParseOptions(const std::vector<std::string>& arguments) {
  RenderOptions options;
  std::size_t i = 0;
  // Moves i on to the value, so the loop's own ++i then goes to the next option. The caller's
  // argument reference still names the option, since it was bound before.
  auto value_of = [&](const std::string& option) -> std::variant<std::string, OptionError> {
    if (i + 1 >= arguments.size()) return OptionError{option + ": a value is missing"};
    return arguments[++i];
  };
  auto ranged = [](const std::string& option, const std::string& text, int low,
                   int high) -> std::variant<int, OptionError> {
    std::optional<int> value = ParseInt(text);
    if (!value || *value < low || *value > high) {
      return OptionError{option + ": '" + text + "' is not a number from " + std::to_string(low) +
                         " to " + std::to_string(high)};
    }
    return *value;
  };
  for (; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // rfind with position 0 looks only at the start, which makes this a "starts with" test.
    if (argument.rfind("--", 0) != 0) {
      if (options.screen != nullptr) return OptionError{"SCREEN: only one screen may be named"};
      constexpr std::string_view kDialogPrefix = "dialog:";
      if (argument.rfind(kDialogPrefix, 0) == 0) {
        options.dialog = DialogNamed(std::string_view(argument).substr(kDialogPrefix.size()));
        if (options.dialog == nullptr) return OptionError{"SCREEN: unknown dialog '" + argument + "'"};
        // A dialog lies over the main window, whose state is 0. Setting screen here also makes a
        // second screen name be refused.
        options.screen = ScreenByState(0);
        continue;
      }
      std::optional<int> state = ParseInt(argument);
      // A word that is wholly a number is looked up as a state, anything else as a name.
      options.screen = state ? ScreenByState(*state) : ScreenByName(argument);
      if (options.screen == nullptr) return OptionError{"SCREEN: unknown screen '" + argument + "'"};
      continue;
    }
    // The value is fetched before the option's name is checked, so an unknown option at the end of
    // the line is reported as lacking a value.
    auto value = value_of(argument);
    if (auto* error = std::get_if<OptionError>(&value)) return *error;
    const std::string& text = std::get<std::string>(value);
    if (argument == "--history") {
      options.history_file = text;
    } else if (argument == "--date-order") {
      options.history_options.date_order = DateOrderNamed(text);
      if (!options.history_options.date_order) return OptionError{"--date-order: '" + text + "' is not dmy or mdy"};
    } else if (argument == "--number" || argument == "--period" || argument == "--draw" ||
               argument == "--row") {
      // The limits are 1 to 40 for --number, 1 to 6 for --period and 1 to 209 for --row. --draw
      // counts from 0 and is held here only to the largest possible history; RunRender compares it
      // with the real one.
      const int high = argument == "--number" ? 40 : argument == "--period" ? 6
                     : argument == "--row"    ? 209 : kMaxHistoryCount - 1;
      const int low = argument == "--draw" ? 0 : 1;
      auto number = ranged(argument, text, low, high);
      if (auto* error = std::get_if<OptionError>(&number)) return *error;
      const int n = std::get<int>(number);
      if (argument == "--number") options.number = n;
      if (argument == "--period") options.period = n;
      if (argument == "--draw") options.draw = n;
      if (argument == "--row") options.row = n;
    } else if (argument == "--random") {
      std::optional<std::vector<int>> values = ParseIntList(text);
      RandomSet set{};
      // With no list, or one of the wrong length, valid is false from the start and the loop never
      // touches values. The range is checked before the cast to a byte, because 257 would
      // otherwise wrap to 1 and pass as a number.
      bool valid = values && values->size() == set.size();
      for (std::size_t k = 0; valid && k < set.size(); ++k) {
        valid = (*values)[k] >= 1 && (*values)[k] <= 40;
        set[k] = static_cast<std::uint8_t>(valid ? (*values)[k] : 0);
      }
      if (!valid || !IsCompleteDraw(set)) {
        return OptionError{"--random: '" + text + "' is not six different numbers from 1 to 40"};
      }
      options.random = set;
    } else if (argument == "--click") {
      std::optional<std::vector<int>> values = ParseIntList(text);
      // Points count from 0, so the client area of 640 by 440 ends at 639,439.
      if (!values || values->size() != 2 || (*values)[0] < 0 || (*values)[1] < 0 ||
          (*values)[0] >= 640 || (*values)[1] >= 440) {
        return OptionError{"--click: '" + text + "' is not a client point X,Y"};
      }
      options.clicks.emplace_back((*values)[0], (*values)[1]);
    } else if (argument == "--format") {
      if (text != "ops" && text != "png") return OptionError{"--format: '" + text + "' is not ops or png"};
      options.png = text == "png";
    } else if (argument == "--output") {
      options.output = text;
    } else {
      return OptionError{argument + ": unknown option"};
    }
  }
  // These two checks wait for the end of the loop because the screen, --format and --output may
  // stand in any order.
  if (options.screen == nullptr) return OptionError{"SCREEN: no screen named"};
  if (options.png && !options.output) return OptionError{"--output: a PNG needs an output file"};
  return options;
}

// The history to draw: a file named on the command line (block layout or CSV), else the
// history the program would load.
std::variant<std::vector<std::uint8_t>, OptionError> HistoryBlockFor(const RenderOptions& options) {
  if (!options.history_file) {
    SavedHistoryLoad in_use = ReadHistoryInUse();
    // The drawing goes on with the built-in history, but does not pass it off as the user's.
    if (in_use.message) {
      std::fprintf(stderr, "goldfinch render: %s. The drawing is of the built-in history.\n",
                   in_use.message->toLocal8Bit().constData());
    }
    // Moved because in_use is a local about to go; a plain member in a return would be copied into
    // the variant.
    return std::move(in_use.block);
  }
  const std::string& path = *options.history_file;
  HistoryFileResult read = ReadHistoryFile(QString::fromStdString(path), options.history_options);
  if (auto* problem = std::get_if<std::string>(&read)) return OptionError{"--history: '" + path + "': " + *problem};
  return std::get<HistoryFileContent>(std::move(read)).block;
}

}  // namespace

// Returns 2 for each refusal before Qt starts. From there on the steps build on one another: main
// window, date screen, draw or row, sub-screen, other selections, clicks, output.
int RunRender(int argc, char** argv, const std::vector<std::string>& arguments) {
  auto parsed = ParseOptions(arguments);
  if (auto* error = std::get_if<OptionError>(&parsed)) {
    std::fprintf(stderr, "goldfinch render: %s\n", error->message.c_str());
    return 2;
  }
  const RenderOptions& options = std::get<RenderOptions>(parsed);

  // Everything that can be refused is checked before the window system starts, so that
  // a refusal is the one line on standard error.
  QCoreApplication::setApplicationName(QStringLiteral("goldfinch"));
  auto block = HistoryBlockFor(options);
  if (auto* error = std::get_if<OptionError>(&block)) {
    std::fprintf(stderr, "goldfinch render: %s\n", error->message.c_str());
    return 2;
  }
  // Refers into block, which has to outlive the main window's construction below.
  const std::vector<std::uint8_t>& history_block = std::get<std::vector<std::uint8_t>>(block);
  HistoryStore history;
  history.LoadHistory(history_block);
  const int history_count = history.HistoryCount();
  // The store above serves only to count the draws. With 150 draws the last index is 149, so
  // --draw 149 passes and --draw 150 is refused.
  if (options.draw && *options.draw >= history_count) {
    std::fprintf(stderr, "goldfinch render: --draw: %d is outside the history (0 to %d)\n",
                 *options.draw, history_count - 1);
    return 2;
  }
  // A sub-screen opens over its date screen, by the date screen's button 1020.
  const int state = options.screen->state;
  // Null when the screen is no sub-screen; then the screen asked for is itself the one to open.
  const SubScreenLink* sub_screen = DateScreenOfSubScreen(state);
  const int opened_state = sub_screen ? sub_screen->date_screen_state : state;
  const ScreenInfo* opened_screen = ScreenByState(opened_state);
  // The main window is exempt because its table entry has no create function: it is built directly
  // below. For a sub-screen both it and its date screen must have one, as both are opened.
  if (state != 0 && (options.screen->create == nullptr || opened_screen->create == nullptr)) {
    std::fprintf(stderr, "goldfinch render: SCREEN: '%s' is not available yet\n",
                 std::string(options.screen->name).c_str());
    return 2;
  }
  const bool entry = opened_state == kEntryDateScreenState;
  // The row for a new draw exists only while the history has room for one more. On other screens
  // --row has no effect, so it is not checked there.
  if (entry && options.row == kNewDrawRow && history_count >= kMaxHistoryCount) {
    std::fprintf(stderr, "goldfinch render: --row: the history is full (%d draws): it has no row 209 "
                 "for a new draw\n", history_count);
    return 2;
  }

  // The offscreen platform's notes (no runtime folder, no raise) are of no use here, and
  // standard error is kept for refusals.
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
      std::fprintf(stderr, "goldfinch render: %s\n", message.toLocal8Bit().constData());
    }
  });
  // Must be set before the QApplication is built, since its constructor chooses the platform
  // plugin. It replaces a value the user may have set, so that no display is needed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  MainWindow main(history_block);
  ProgramState& program = Program();

  // The open commands are numbered in the order of the states: state 1 gives
  // kOpenFrequencyAnalyzer itself, state 7 gives that plus 6. State 0 opens nothing and leaves the
  // main window on top.
  if (state != 0) Dispatch(main, command::kOpenFrequencyAnalyzer + opened_state - 1);
  // The selection options belong to the date screens: --row to the Entry screen, where
  // the row decides the draw, --draw to the other two.
  if (options.draw && !entry) program.SelectedDraw = *options.draw;
  if (options.row && entry) {
    program.EntryRow = *options.row;
    // Turns a table row into a draw index: kRecentRows is taken off the count and the row added,
    // so one row further down means one draw later.
    program.SelectedDraw = program.EntryHistoryCount - kRecentRows + *options.row;
  }
  // The draw or row is set before this, so the sub-screen opens with the selection already made.
  // The date screen is the top window at this point and receives the command.
  if (sub_screen) Dispatch(*LotteryWindow::TopWindow(), command::kOpenSubScreen);
  LotteryWindow* window = LotteryWindow::TopWindow();

  // Applied after the main window is built, because its constructor draws a random set and starts
  // the tested number at 1, which would overwrite them. They come before the clicks, so that the
  // clicks act on the chosen values.
  if (options.number) program.TestedNumber = *options.number;
  if (options.period) program.TimePeriod = *options.period;
  if (options.random) program.RandomNumbers = *options.random;

  // Each click is handled, and what it causes drawn, before the next one.
  for (auto [x, y] : options.clicks) {
    window->MousePress(x, y);
    window->PaintPending();
  }

  if (options.dialog != nullptr) {
    QByteArray bytes;
    // Only the PNG needs a real dialog on the window; the text is made from the template alone.
    if (options.png) {
      HelpDialog dialog(*options.dialog, window);
      dialog.show();
      bytes = PngBytes(dialog.grab().toImage());
    } else {
      bytes = QByteArray::fromStdString(DescribeDialog(*options.dialog));
    }
    return WriteCommandOutput("render", options.output, bytes);
  }

  if (!options.png) {
    // One string collects everything: the frame's description first, then what Paint records
    // through the canvas.
    std::string ops = window->DescribeFrame();
    RecordingCanvas canvas(ops);
    window->Paint(canvas);
    return WriteCommandOutput("render", options.output, QByteArray::fromStdString(ops));
  }
  window->RepaintWhole();
  window->show();
  // Reached only with --format png, for which ParseOptions has made sure that an output file is
  // named, so no PNG goes to standard output from here.
  return WriteCommandOutput("render", options.output, PngBytes(window->grab().toImage()));
}

}  // namespace goldfinch
