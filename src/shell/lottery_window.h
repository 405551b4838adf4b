// LotteryWindow: the frame that the main window and every screen share. A menu bar from
// a named menu resource, a 640 x 440 client area with push buttons at fixed positions,
// and a backing image of the client area into which Paint and the refreshes draw.
// The main window is the program's one top-level window; each screen is a page of it,
// shown in its place over the page below while it is open.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shell/command_ids.h"
#include "shell/screen_states.h"

class QAction;
class QMenuBar;
class QPaintDevice;
class QPushButton;
class QStackedWidget;

namespace goldfinch {

class Canvas;
struct ProgramState;

inline constexpr int kClientWidth = 640;
inline constexpr int kClientHeight = 440;
// The area above the button row that a repaint request marks (right and bottom outside).
inline const QRect kChartArea{QPoint{3, 3}, QPoint{636, 393}};
// The gray of the window and of a blank client area.
inline constexpr QColor kClientBackground{192, 192, 192};

class LotteryWindow : public QWidget {
  Q_OBJECT

 public:
  // The main window, over the program state that every window of the run reads. Each
  // constructor puts `screen_state` on top in the program state.
  LotteryWindow(ProgramState& state, const QString& title, std::string_view menu_resource, screen::State screen_state);
  // A screen: `parent` is the window that opened it, never null, and the screen reads the
  // parent's program state. It is a page of the main window, shown by ShowOnTop.
  LotteryWindow(LotteryWindow* parent, const QString& title, std::string_view menu_resource,
                screen::State screen_state);
  ~LotteryWindow() override;

  // Draws the window's picture; the screens override it with their own Paint.
  virtual void Paint(Canvas& canvas);
  // The commands of the window's own type, which take precedence over the shared command
  // table for this window and the screens opened over it; RunOwnCommand runs one of them.
  virtual std::span<const Command> OwnCommands() const;
  virtual void RunOwnCommand(Command command);
  // A press of the left mouse button at client (x, y).
  virtual void MousePress(int x, int y);
  // A navigation button or Go menu item that moves the selected draw and redraws it.
  // Only the date screens have one; other windows ignore it.
  virtual void MoveDrawSelection(Command command);
  // Shows a new tested number or time period: by default a repaint of kChartArea.
  virtual void ShowNewSelection();

  // The program state: the screen on top, the selections, the random set, the history.
  ProgramState& State() const { return state_; }
  screen::State ScreenStateOfWindow() const { return screen_state_; }
  LotteryWindow* ParentWindow() const { return parent_window_; }
  // The window's own title; the top-level window shows the title of its page on top.
  const QString& Title() const { return title_; }

  // Marks kChartArea for a later paint, without erasing; several requests give one paint.
  // A window whose drawing may leave that area repaints all of its client area instead.
  void RequestRepaint();
  // Draws onto the backing image at once, not confined to any area, and shows it.
  void DrawNow(const std::function<void(Canvas&)>& draw);
  // Runs the paint that is pending, if any; the client area's paint event calls it.
  void PaintPending();
  // Starts again from a blank client area: the next paint draws all of it.
  void RepaintWhole();

  QPushButton* AddButton(Command id, const QString& caption, int x, int y, int width, int height);
  // The button of that id, or null; and the ids of every button, in creation order.
  QPushButton* Button(Command id) const;
  std::vector<Command> ButtonCommands() const;
  void SetCommandEnabled(Command command, bool enabled);
  bool IsCommandEnabled(Command command) const;
  // Grays or enables every item of the window's own menu.
  void SetOwnMenuEnabled(bool enabled);
  QWidget* ClientArea() const;
  // The picture of the client area; a main window whose first frame went straight onto
  // the window gets its image here, from a whole paint.
  const QImage& BackingImage();

  // Shows a screen as the page on top of the main window, in place of the page below,
  // with its title as the window's.
  void ShowOnTop();
  // Closes a screen for good: it leaves the top of the window stack at once, and the
  // page below shows again.
  void CloseScreen();

  // The ops lines of the frame: the window, its buttons in creation order, its menus.
  std::string DescribeFrame() const;

  // The window on top: the newest window still open.
  static LotteryWindow* TopWindow();
  // The first window, the main window, or null before it exists.
  static LotteryWindow* MainWindowOf();

  // Asks for the frame of the top-level `window`, title bar included, to stand at `at` on
  // the screen (a window manager may place it otherwise; a Wayland compositor always
  // does). Without a frame the window itself stands there.
  static void PlaceFrameAt(QWidget& window, const QPoint& at);

 protected:
  void SetPicture(std::string picture_name) { picture_name_ = std::move(picture_name); }
  // For a screen whose drawing runs past kChartArea: a repaint request then erases and
  // repaints the whole client area, so that nothing of the previous picture stays.
  void RepaintWholeOnRequest() { repaints_whole_ = true; }
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  class ClientWidget;
  struct ButtonRecord {
    Command id;
    QString caption;
    QRect rect;
    QPushButton* button;
  };

  LotteryWindow(LotteryWindow* parent, ProgramState& state, const QString& title, std::string_view menu_resource,
                screen::State screen_state);
  // Every window still open, oldest first; the last one is on top.
  static std::vector<LotteryWindow*>& OpenWindows();
  void BuildPage(std::string_view menu_resource);
  void EnsureBackingImage();
  // Draws the window's picture into `area` of `image`, on a blank area when `erase`.
  void PaintArea(QImage& image, const QRect& area, bool erase);
  // The main window's first paint, when it may go straight onto `target`, the device the
  // client area's paint lands on, with the client area's top left at `at`; false when
  // the paint must go through the backing image instead.
  bool PaintFirstFrameStraight(QPaintDevice* target, const QPoint& at);
  LotteryWindow& TopLevel();
  // The main window shows the page of the window on top of the stack, and its title.
  void ShowTopPage();

  LotteryWindow* parent_window_;
  ProgramState& state_;
  screen::State screen_state_;
  QString title_;
  // The main window's pages, its own first; null in a screen, which is a page itself.
  QStackedWidget* pages_ = nullptr;
  // What shows as this window's page: its menu bar and client area.
  QWidget* page_ = nullptr;
  std::string menu_resource_;
  std::string picture_name_;
  QMenuBar* menu_bar_ = nullptr;
  ClientWidget* client_area_ = nullptr;
  std::vector<ButtonRecord> buttons_;
  std::map<Command, QAction*> actions_;
  QImage backing_image_;
  QRect pending_area_;
  bool pending_erase_ = false;
  bool closing_ = false;
  bool repaints_whole_ = false;
  // The first frame went straight onto the window; the backing image waits until needed.
  bool painted_straight_ = false;
};

}  // namespace goldfinch
