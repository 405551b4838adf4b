// The session of the tests on a real X server: Xvfb as the display, xdotool's XTest
// events as the user's mouse and keys, a WM_DELETE_WINDOW message as the window manager's
// close button, and the screen's own pixels (ImageMagick's import of the root window) as
// what the user sees; openbox as the window manager where a test starts one.
//
// What the program should show is drawn in the test's process, on the offscreen platform,
// by the same windows after the same clicks: the buttons' places, the number cells' places
// and the expected pixels come from them, not from numbers copied into the tests.
#pragma once

#include <QFile>
#include <QImage>
#include <QList>
#include <QMenuBar>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "canvas/colour.h"
#include "datescreens/entry_numbers.h"
#include "history/history_block.h"
#include "history/history_store.h"
#include "program_instance.h"
#include "resources/resources_init.h"
#include "shell/command_ids.h"
#include "shell/menu_bar.h"
#include "test_ids.h"
#include "window_fixture.h"

namespace goldfinch {
namespace {

// Generous bounds for things that take a moment on a loaded machine; they only keep a
// broken run from hanging, nothing is measured against them.
constexpr int kProcessWaitMs = 60000;
constexpr int kScreenLooks = 300;  // screenshots taken while waiting for a picture
// Keys sent to a window that does not yet have the keyboard are lost: they are sent again,
// up to this often, after this many looks 50 ms apart.
constexpr int kKeyAttempts = 10;
constexpr int kKeyLooks = 40;

const QString kMainTitle = QStringLiteral("Northmark 'Goldfinch' Lottery Analyzer");

// The title as an xdotool pattern (POSIX extended regular expression) that matches it alone.
QString TitlePattern(const QString& title) {
  QString pattern = QStringLiteral("^");
  for (const QChar c : title) {
    if (QStringLiteral(".[]()*+?{}|^$\\").contains(c)) pattern += '\\';
    pattern += c;
  }
  return pattern + '$';
}

QColor ColourOf(Colour colour) {
  const Rgb rgb = RgbOf(colour);
  return QColor(rgb.red, rgb.green, rgb.blue);
}

// A program found on PATH, or a failure that says what to install.
QString Tool(const char* name) {
  const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
  EXPECT_FALSE(path.isEmpty()) << name << " is not installed; ./build.sh test installs it";
  return path;
}

// The session: an X server of its own, the program under test on it with a fresh data
// folder, and, from WindowTest, the same windows in this process as the reference for
// where buttons are and what a screen draws. A step is one member function that acts
// (Press...) or looks (Expect...); a new step opens its reference screen with Open or
// Dispatch, clicks with ClickButton and waits for pixels with WaitForScreen.
class XServerSession : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ASSERT_TRUE(data_.isValid());
    StartXServer();
  }

  void TearDown() override {
    for (QProcess* process : {program_.get(), window_manager_.get(), x_server_.get()}) {
      if (process != nullptr && process->state() != QProcess::NotRunning) {
        process->kill();
        process->waitForFinished(kProcessWaitMs);
      }
    }
    WindowTest::TearDown();
  }

  // ---- The X server and the tools that drive it ----

  void StartXServer() {
    const QString xvfb = Tool("Xvfb");
    ASSERT_FALSE(xvfb.isEmpty());
    x_server_ = std::make_unique<QProcess>();
    // -displayfd 1: the server picks a free display and writes its number to standard
    // output once it accepts clients, so parallel tests never share a display.
    x_server_->start(xvfb, {"-displayfd", "1", "-screen", "0", "800x600x24", "-nolisten", "tcp"});
    ASSERT_TRUE(x_server_->waitForStarted(kProcessWaitMs)) << x_server_->errorString().toStdString();
    QByteArray number;
    while (!number.contains('\n')) {
      ASSERT_TRUE(x_server_->waitForReadyRead(kProcessWaitMs))
          << "Xvfb gave no display: " << x_server_->readAllStandardError().toStdString();
      number += x_server_->readAllStandardOutput();
    }
    display_ = ":" + QString::fromLatin1(number.trimmed());
  }

  // openbox on the session's display, once it manages the screen: it then names itself on
  // the root window (_NET_SUPPORTING_WM_CHECK).
  void StartWindowManager() {
    const QString openbox = Tool("openbox");
    ASSERT_FALSE(openbox.isEmpty());
    window_manager_ = std::make_unique<QProcess>();
    window_manager_->setProcessEnvironment(DisplayEnvironment());
    window_manager_->start(openbox, {"--sm-disable"});
    ASSERT_TRUE(window_manager_->waitForStarted(kProcessWaitMs)) << window_manager_->errorString().toStdString();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(Connection())).data->root;
    for (int look = 0; look < kScreenLooks && PropertyOf(root, "_NET_SUPPORTING_WM_CHECK").empty(); ++look) {
      window_manager_->waitForFinished(100);
      ASSERT_EQ(window_manager_->state(), QProcess::Running) << "openbox ended";
    }
    ASSERT_FALSE(PropertyOf(root, "_NET_SUPPORTING_WM_CHECK").empty()) << "openbox never managed the screen";
  }

  QProcessEnvironment DisplayEnvironment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", display_);
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("GOLDFINCH_DATA_DIR", data_.path());
    return environment;
  }

  struct ToolRun {
    int exit_code;  // -1 when it crashed or did not end
    QByteArray out;
  };

  ToolRun RunTool(const char* name, const QStringList& arguments) const {
    QProcess tool;
    tool.setProcessEnvironment(DisplayEnvironment());
    tool.start(Tool(name), arguments);
    const bool ended = tool.waitForFinished(kProcessWaitMs);
    return {ended && tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1, tool.readAllStandardOutput()};
  }

  // The client area's top-left corner on the screen, once a window of that title shows.
  // The client area is the window's bottom 440 rows, under the menu bar; a window
  // manager's frame, if there is one, lies around the window.
  QPoint WaitForWindow(const QString& title) const {
    const ToolRun run = RunTool("xdotool", {"search", "--sync", "--onlyvisible", "--name", TitlePattern(title)});
    EXPECT_EQ(run.exit_code, 0) << "no window \"" << title.toStdString() << "\" showed";
    return ClientOrigin(run.out.trimmed().split('\n').first().toUInt());
  }

  // Where the window's client area is on the screen now.
  QPoint ClientOrigin(xcb_window_t id) const {
    const QRect window = PlacementOf(id).window;
    EXPECT_EQ(window.width(), kClientWidth);
    return {window.x(), window.bottom() + 1 - kClientHeight};
  }

  // ---- What the X server knows of a window ----

  xcb_connection_t* Connection() const {
    if (connection_ == nullptr) {
      connection_.reset(xcb_connect(display_.toLatin1().constData(), nullptr));
      EXPECT_EQ(xcb_connection_has_error(connection_.get()), 0) << "cannot reach " << display_.toStdString();
    }
    return connection_.get();
  }

  xcb_atom_t Atom(const char* name) const {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(Connection(), 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(Connection(), cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  }

  // The 32-bit values of a property (windows, atoms, cardinals); none when it is not set.
  std::vector<std::uint32_t> PropertyOf(xcb_window_t window, const char* name) const {
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(Connection(), 0, window, Atom(name), XCB_GET_PROPERTY_TYPE_ANY, 0, 1024);
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(Connection(), cookie, nullptr), &std::free);
    if (!reply || reply->format != 32) return {};
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return {values, values + xcb_get_property_value_length(reply.get()) / 4};
  }

  struct Placement {
    QRect window;  // the program's window on the screen: menu bar and client area
    QRect frame;   // with the window manager's frame around it; the same without one
  };

  Placement PlacementOf(xcb_window_t window) const {
    const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
        xcb_get_geometry_reply(Connection(), xcb_get_geometry(Connection(), window), nullptr), &std::free);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(Connection())).data->root;
    const std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> at(
        xcb_translate_coordinates_reply(Connection(), xcb_translate_coordinates(Connection(), window, root, 0, 0),
                                        nullptr),
        &std::free);
    if (!geometry || !at) {
      ADD_FAILURE() << "no window " << window;
      return {};
    }
    const QRect rect(at->dst_x, at->dst_y, geometry->width, geometry->height);
    std::vector<std::uint32_t> extents = PropertyOf(window, "_NET_FRAME_EXTENTS");  // left, right, top, bottom
    extents.resize(4, 0);
    return {rect, rect.adjusted(-static_cast<int>(extents[0]), -static_cast<int>(extents[2]),
                                static_cast<int>(extents[1]), static_cast<int>(extents[3]))};
  }

  // The one window that shows this title, once it does; 0 when none does in time.
  xcb_window_t WaitForWindowId(const QString& title) const { return FindWindowId(title, {"--sync"}); }

  // How many windows of that title show now.
  int WindowsShowing(const QString& title) const {
    const ToolRun run = RunTool("xdotool", {"search", "--onlyvisible", "--name", TitlePattern(title)});
    return static_cast<int>(run.out.count('\n'));
  }

  QImage Screenshot() const {
    const QString file = data_.filePath("screen.png");
    const ToolRun run = RunTool("import", {"-window", "root", "png:" + file});
    EXPECT_EQ(run.exit_code, 0) << "the screen could not be read";
    return QImage(file).convertToFormat(QImage::Format_RGB32);
  }

  // Takes screenshots until `shows` is true of one, or fails with `what`.
  void WaitForScreen(const std::function<bool(const QImage&)>& shows, const std::string& what) const {
    for (int look = 0; look < kScreenLooks; ++look) {
      if (shows(Screenshot())) return;
    }
    ADD_FAILURE() << "the screen never showed " << what;
  }

  // A left click at the centre of the reference window's button, on the real window.
  void ClickButton(const QPoint& client_origin, LotteryWindow& reference, Command id) const {
    QPushButton* button = reference.Button(id);
    ASSERT_NE(button, nullptr) << "no button " << id;
    const QPoint at = client_origin + button->geometry().center();
    const ToolRun run =
        RunTool("xdotool", {"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
    ASSERT_EQ(run.exit_code, 0);
  }

  // True when the screen shows every pixel of `expected` (only those of colour `only`,
  // when given, and none inside `skipped`) with the client area at `origin`, and there
  // is at least one such pixel.
  static bool ScreenHolds(const QImage& screen, const QPoint& origin, const QImage& expected,
                          std::optional<Colour> only = std::nullopt, const QList<QRect>& skipped = {}) {
    int compared = 0;
    for (int y = 0; y < expected.height(); ++y) {
      for (int x = 0; x < expected.width(); ++x) {
        const QColor colour = expected.pixelColor(x, y);
        if (only && colour != ColourOf(*only)) continue;
        if (std::any_of(skipped.begin(), skipped.end(), [&](const QRect& rect) { return rect.contains(x, y); })) {
          continue;
        }
        const QPoint at = origin + QPoint(x, y);
        if (!screen.rect().contains(at) || screen.pixelColor(at) != colour) return false;
        ++compared;
      }
    }
    return compared > 0;
  }

  // Where the window's buttons cover its client area: native widgets, not drawn by Paint.
  static QList<QRect> ButtonPlaces(LotteryWindow& window) {
    QList<QRect> places;
    for (const QPushButton* button : window.ClientArea()->findChildren<QPushButton*>()) {
      places.push_back(button->geometry());
    }
    return places;
  }

  // The middle of the cell where a press picks number n, as the data entry screen's own
  // click regions (inside its grid) place it.
  static QPoint EntryCellCentre(int n) {
    QRect cell;
    for (int y = 0; y < kClientHeight; ++y) {
      for (int x = 0; x < kClientWidth; ++x) {
        if (InEntryGrid(x, y) && EntryNumberAt(x, y) == n) cell |= QRect(x, y, 1, 1);
      }
    }
    EXPECT_FALSE(cell.isEmpty()) << "no press picks " << n;
    return cell.center();
  }

  // The X window that shows this title; 0 when none does.
  xcb_window_t WindowId(const QString& title) const { return FindWindowId(title, {}); }

  xcb_window_t FindWindowId(const QString& title, const QStringList& search_options) const {
    const ToolRun run = RunTool("xdotool", QStringList{"search"} + search_options +
                                               QStringList{"--onlyvisible", "--name", TitlePattern(title)});
    const QList<QByteArray> ids = run.out.trimmed().split('\n');
    EXPECT_EQ(ids.size(), 1) << "not one window \"" << title.toStdString() << "\" shows";
    return ids.first().toUInt();
  }

  // What a window manager sends when the user closes a window with its close button: a
  // WM_PROTOCOLS client message that names WM_DELETE_WINDOW. Xvfb runs no window
  // manager and xdotool sends no such message, so the test sends it itself.
  void SendDeleteWindow(xcb_window_t window) const {
    ASSERT_NE(window, 0u);
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(
        xcb_connect(display_.toLatin1().constData(), nullptr), &xcb_disconnect);
    ASSERT_EQ(xcb_connection_has_error(connection.get()), 0) << "cannot reach the X server " << display_.toStdString();
    const auto atom = [&](const char* name) {
      const xcb_intern_atom_cookie_t cookie =
          xcb_intern_atom(connection.get(), 0, static_cast<std::uint16_t>(std::strlen(name)), name);
      const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
          xcb_intern_atom_reply(connection.get(), cookie, nullptr), &std::free);
      return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    };
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atom("WM_PROTOCOLS");
    message.data.data32[0] = atom("WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    ASSERT_NE(message.type, xcb_atom_t{XCB_ATOM_NONE});
    // No event mask: the message goes to the client that made the window.
    const xcb_void_cookie_t sent = xcb_send_event_checked(connection.get(), 0, window, XCB_EVENT_MASK_NO_EVENT,
                                                          reinterpret_cast<const char*>(&message));
    const std::unique_ptr<xcb_generic_error_t, decltype(&std::free)> error(xcb_request_check(connection.get(), sent),
                                                                           &std::free);
    EXPECT_EQ(error, nullptr) << "the X server refused the message";
  }

  // ---- The steps of a session ----

  void StartProgram() {
    main_id_ = 0;
    program_ = std::make_unique<QProcess>();
    program_->setProcessEnvironment(DisplayEnvironment());
    program_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program_->start(GOLDFINCH_BINARY, {});
    ASSERT_TRUE(program_->waitForStarted(kProcessWaitMs));
  }

  // The main window with its picture at (205, 45) of the client area.
  void ExpectMainWindow() {
    const xcb_window_t window = WaitForWindowId(kMainTitle);
    if (main_id_ == 0) main_id_ = window;
    EXPECT_EQ(window, main_id_) << "the main window is not the window the program started with";
    const QImage picture = PictureNamed("BITMAP_1").convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(picture.isNull());
    // The window is found again with every look: a window manager may still be moving it
    // when it shows (openbox slides a window back from its icon, only the title bar on
    // the way), and the place kept is the one where the picture shows.
    WaitForScreen(
        [&](const QImage& screen) {
          origin_ = ClientOrigin(window);
          return ScreenHolds(screen, origin_ + QPoint(205, 45), picture);
        },
        "the main window's picture");
  }

  void PressFrequencyAnalyses() { ClickButton(origin_, *main_, command::kOpenFrequencyAnalyzer); }

  // The Frequency Analyzer over the main window: its red frame and its bars, pixel for
  // pixel where the buttons do not cover the client area.
  void ExpectFrequencyAnalyzer() {
    screen_origin_ = WaitForWindow(QStringLiteral("Frequency Analyzer"));
    EXPECT_EQ(screen_origin_, origin_) << "the screen does not cover the main window";
    LotteryWindow& reference = Open(command::kOpenFrequencyAnalyzer);
    const QImage expected = FreshPicture(reference);
    ASSERT_EQ(expected.size(), QSize(kClientWidth, kClientHeight));
    const QList<QRect> buttons = ButtonPlaces(reference);
    WaitForScreen(
        [&](const QImage& screen) {
          return ScreenHolds(screen, screen_origin_, expected, Colour::Red, buttons) &&
                 ScreenHolds(screen, screen_origin_, expected, Colour::Purple, buttons);
        },
        "the Frequency Analyzer's red frame and purple bars");
    reference_screen_ = &reference;
  }

  void PressExit() {
    ASSERT_NE(reference_screen_, nullptr);
    ClickButton(screen_origin_, *reference_screen_, command::kExit);
    Dispatch(*reference_screen_, command::kExit);
    Settle();
    reference_screen_ = nullptr;
  }

  // The screen in front of the reference, now in front in the program: its window over
  // the main window, pixel for pixel where its buttons do not cover the client area.
  void ExpectFrontScreen(const std::string& what) {
    reference_screen_ = LotteryWindow::TopWindow();
    ASSERT_NE(reference_screen_, nullptr);
    screen_origin_ = WaitForWindow(reference_screen_->windowTitle());
    EXPECT_EQ(screen_origin_, origin_) << what << ": the screen does not cover the main window";
    const QImage expected = FreshPicture(*reference_screen_);
    const QList<QRect> skipped = ButtonPlaces(*reference_screen_);
    WaitForScreen(
        [&](const QImage& screen) { return ScreenHolds(screen, screen_origin_, expected, std::nullopt, skipped); },
        what);
  }

  // A click on a button of the screen in front, in the program and in the reference.
  void PressOnFrontScreen(Command id) {
    ASSERT_NE(reference_screen_, nullptr);
    ClickButton(screen_origin_, *reference_screen_, id);
    Click(*reference_screen_, id);
  }

  void PressEnterNewOrChangeOldData() {
    ClickButton(origin_, *main_, kOpenEntryDate);
    Click(*main_, kOpenEntryDate);
  }

  // From the newest draw's row to the row after it, where a new draw is entered.
  void PressOneDrawAhead() {
    PressOnFrontScreen(kOneAhead);
    EXPECT_EQ(Program().entry_row, 209) << "not on the row of a new draw";
  }

  void PressEnterChangeData() { PressOnFrontScreen(command::kOpenSubScreen); }

  // A click on number n in the data entry screen's grid, in the program and in the
  // reference.
  void PressNumber(int n) {
    ASSERT_NE(reference_screen_, nullptr);
    const QPoint cell = EntryCellCentre(n);
    const QPoint at = screen_origin_ + cell;
    const ToolRun run =
        RunTool("xdotool", {"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
    ASSERT_EQ(run.exit_code, 0);
    QTest::mouseClick(reference_screen_->ClientArea(), Qt::LeftButton, Qt::NoModifier, cell);
    Settle();
  }

  void PressSaveNewDataAndExit() { PressOnFrontScreen(kSaveNewData); }

  // A close of the program's window from outside the program, as the window manager's
  // close button sends it, whatever page it shows.
  void CloseTheWindowAsAWindowManagerDoes() { SendDeleteWindow(main_id_); }

  // The program's windows that show: its top-level windows, or its popups (the open
  // menus, which the window manager does not manage).
  std::vector<xcb_window_t> ProgramWindows(bool popups) const {
    std::vector<xcb_window_t> found;
    const ToolRun run = RunTool("xdotool", {"search", "--onlyvisible", "--class", "goldfinch"});
    std::vector<xcb_window_t> program;
    for (const QByteArray& id : run.out.trimmed().split('\n')) {
      if (!id.isEmpty()) program.push_back(static_cast<xcb_window_t>(id.toUInt()));
    }
    for (const xcb_window_t window : program) {
      // Qt's native child windows inside a window of the program are no windows of their own.
      const std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
          xcb_query_tree_reply(Connection(), xcb_query_tree(Connection(), window), nullptr), &std::free);
      if (tree && std::find(program.begin(), program.end(), tree->parent) != program.end()) continue;
      const std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> attributes(
          xcb_get_window_attributes_reply(Connection(), xcb_get_window_attributes(Connection(), window), nullptr),
          &std::free);
      if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE) continue;
      // Under a window manager Qt maps its menus as windows of a menu's type.
      const std::vector<std::uint32_t> types = PropertyOf(window, "_NET_WM_WINDOW_TYPE");
      const bool menu = std::any_of(types.begin(), types.end(), [&](std::uint32_t type) {
        return type == Atom("_NET_WM_WINDOW_TYPE_POPUP_MENU") || type == Atom("_NET_WM_WINDOW_TYPE_DROPDOWN_MENU") ||
               type == Atom("_NET_WM_WINDOW_TYPE_MENU");
      });
      if ((attributes->override_redirect != 0 || menu) == popups) found.push_back(window);
    }
    return found;
  }

  // The program shows one top-level window, the one it started with, under this title.
  void ExpectTheOneWindowShowing(const QString& title) {
    EXPECT_EQ(WaitForWindowId(title), main_id_) << title.toStdString() << " is not shown in the program's window";
    const std::vector<xcb_window_t> windows = ProgramWindows(false);
    std::string names;
    for (const xcb_window_t window : windows) {
      names +=
          " \"" + RunTool("xdotool", {"getwindowname", QString::number(window)}).out.trimmed().toStdString() + "\"";
    }
    EXPECT_EQ(windows, std::vector<xcb_window_t>{main_id_}) << "not one top-level window:" << names;
  }

  // While the program runs, a second one ends at once, with status 0 and no window.
  void ExpectSecondInstanceEndsAtOnce() {
    QProcess second;
    second.setProcessEnvironment(DisplayEnvironment());
    second.start(GOLDFINCH_BINARY, {});
    ASSERT_TRUE(second.waitForFinished(kProcessWaitMs)) << "the second instance did not end";
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(WindowsShowing(kMainTitle), 1);
    EXPECT_EQ(program_->state(), QProcess::Running) << "the first instance ended";
  }

  void PressExitProgram() { ClickButton(origin_, *main_, command::kExitProgram); }

  void ExpectProgramEndsWithStatusZero() {
    ASSERT_TRUE(program_->waitForFinished(kProcessWaitMs)) << "the program did not end";
    EXPECT_EQ(program_->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program_->exitCode(), 0);
  }

  // ---- Steps under a window manager ----

  // Waits, within a generous bound, until `holds` is true; false when it never is.
  static bool WaitUntil(const std::function<bool()>& holds, int looks = kScreenLooks) {
    for (int look = 0; look < looks; ++look) {
      if (holds()) return true;
      QThread::msleep(50);
    }
    return holds();
  }

  // The main window, framed, with the whole of its frame (title bar too) on the screen.
  void ExpectMainWindowFramedOnTheScreen() {
    const Placement main = PlacementOf(main_id_);
    EXPECT_NE(main.frame, main.window) << "no frame around the main window: no window manager at work";
    const QRect screen(QPoint(0, 0), Screenshot().size());
    EXPECT_TRUE(screen.contains(main.frame))
        << "the main window's frame (" << main.frame.x() << ", " << main.frame.y() << ") " << main.frame.width()
        << " x " << main.frame.height() << " is not all on the screen";
  }

  // A real click on the title of the Help menu at the right of the screen's menu bar, as
  // the reference lays the menu bar out, then the menu's one item chosen with the keys.
  void ChooseTheHelpItem(xcb_window_t screen, const QString& dialog_title) {
    ASSERT_NE(reference_screen_, nullptr);
    QMenuBar* help_bar = nullptr;
    for (QMenuBar* bar : reference_screen_->findChildren<QMenuBar*>()) {
      if (HelpBarOf(*bar) != nullptr && bar->isVisibleTo(reference_screen_->window())) help_bar = HelpBarOf(*bar);
    }
    const QPoint in_window =
        help_bar->mapTo(reference_screen_, help_bar->actionGeometry(help_bar->actions().first()).center());
    const QPoint at = PlacementOf(screen).window.topLeft() + in_window;
    ASSERT_EQ(
        RunTool("xdotool", {"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"}).exit_code, 0);
    const auto menu_open = [&] { return !ProgramWindows(true).empty(); };
    ASSERT_TRUE(WaitUntil(menu_open)) << "the Help menu did not open";
    // On a busy machine the popup may show before it has the keyboard, and then the keys
    // are lost: they are sent again while the menu stays open and no dialog has come.
    for (int attempt = 0; attempt < kKeyAttempts; ++attempt) {
      ASSERT_EQ(RunTool("xdotool", {"key", "Down", "Return"}).exit_code, 0);
      if (WaitUntil([&] { return WindowsShowing(dialog_title) > 0 || !menu_open(); }, kKeyLooks)) return;
    }
  }

  // A help dialog to the window manager: of the dialog type, transient for its owner.
  xcb_window_t ExpectHelpDialog(const QString& title, xcb_window_t owner) {
    const xcb_window_t dialog = WaitForWindowId(title);
    const std::vector<std::uint32_t> types = PropertyOf(dialog, "_NET_WM_WINDOW_TYPE");
    EXPECT_FALSE(types.empty());
    if (!types.empty()) {
      EXPECT_EQ(types.front(), Atom("_NET_WM_WINDOW_TYPE_DIALOG")) << "not of the dialog type";
    }
    EXPECT_EQ(PropertyOf(dialog, "WM_TRANSIENT_FOR"), std::vector<std::uint32_t>{owner})
        << "not transient for its owner";
    return dialog;
  }

  // The user minimises the dialog with the button the window manager gave it; it comes
  // straight back rather than hiding the program it blocks.
  void MinimiseAndExpectItBack(xcb_window_t dialog) {
    const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(Connection(), dialog, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(Connection());
    ASSERT_EQ(RunTool("xdotool", {"windowminimize", QString::number(dialog)}).exit_code, 0);
    // The dialog may be back before this looks at it, so the WM_STATE changes are
    // counted from their notices: one to Iconic, and one back to Normal.
    constexpr std::uint32_t kIconic = 3;
    constexpr std::uint32_t kNormal = 1;
    const xcb_atom_t wm_state = Atom("WM_STATE");
    int changes = 0;
    bool seen_iconic = false;
    const bool back = WaitUntil([&] {
      while (xcb_generic_event_t* event = xcb_poll_for_event(Connection())) {
        if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY &&
            reinterpret_cast<xcb_property_notify_event_t*>(event)->atom == wm_state) {
          ++changes;
        }
        std::free(event);
      }
      const std::vector<std::uint32_t> state = PropertyOf(dialog, "WM_STATE");
      if (!state.empty() && state.front() == kIconic) seen_iconic = true;
      return (seen_iconic || changes >= 2) && !state.empty() && state.front() == kNormal;
    });
    EXPECT_TRUE(seen_iconic || changes >= 1) << "the window manager never minimised the dialog";
    EXPECT_TRUE(back) << "the minimised dialog did not come back";
  }

  void CloseTheDialogWithEscape(xcb_window_t dialog, const QString& title) {
    // As with the menu, a key sent before the dialog has the keyboard is sent again.
    for (int attempt = 0; attempt < kKeyAttempts; ++attempt) {
      ASSERT_EQ(RunTool("xdotool", {"windowactivate", "--sync", QString::number(dialog), "key", "Escape"}).exit_code,
                0);
      if (WaitUntil([&] { return WindowsShowing(title) == 0; }, kKeyLooks)) return;
    }
    ADD_FAILURE() << "Escape did not close the dialog";
  }

  // The draws of the saved history, or none when nothing was saved.
  std::optional<std::vector<Draw>> SavedDraws() const {
    QFile file(data_.filePath("history.dat"));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = file.readAll();
    const std::vector<std::uint8_t> block(bytes.begin(), bytes.end());
    if (!CheckBlock(block)) return std::nullopt;
    HistoryStore store;
    store.LoadHistory(block);
    return store.AllDraws();
  }

  QTemporaryDir data_;  // the program's data folder, and the screenshots
  QString display_;
  std::unique_ptr<QProcess> x_server_;
  std::unique_ptr<QProcess> window_manager_;
  std::unique_ptr<QProcess> program_;
  mutable std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection_{nullptr, &xcb_disconnect};
  xcb_window_t main_id_ = 0;
  QPoint origin_;         // the main window's client area on the screen
  QPoint screen_origin_;  // the open screen's client area on the screen
  LotteryWindow* reference_screen_ = nullptr;
};

}  // namespace
}  // namespace goldfinch
