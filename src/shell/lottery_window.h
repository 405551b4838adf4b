// LotteryWindow: the frame that the main window and every screen share. A menu bar from
// a named menu resource, a 640 x 440 client area with push buttons at fixed positions,
// and a backing image of the client area into which Paint and the refreshes draw.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class QAction;
class QMenuBar;
class QPushButton;

namespace goldfinch {

class Canvas;
struct ProgramState;

inline constexpr int kClientWidth = 640;
inline constexpr int kClientHeight = 440;
// The area above the button row that a repaint request marks (right and bottom outside).
inline const QRect kChartArea{QPoint{3, 3}, QPoint{636, 393}};

class LotteryWindow : public QWidget {
  Q_OBJECT

 public:
  // The main window, over the program state that every window of the run reads.
  LotteryWindow(ProgramState& state, const QString& title, std::string_view menu_resource,
                int screen_state);
  // A screen: `parent` is the window that opened it, never null, and the screen reads the
  // parent's program state.
  LotteryWindow(LotteryWindow* parent, const QString& title, std::string_view menu_resource,
                int screen_state);
  ~LotteryWindow() override;

  // Draws the window's picture; the screens override it with their own Paint.
  virtual void Paint(Canvas& canvas);
  // Entries of the window's own type, which take precedence over the shared command
  // table; true when the command was handled.
  virtual bool HandleOwnCommand(int command);
  // A press of the left mouse button at client (x, y).
  virtual void MousePress(int x, int y);
  // A navigation button or Go menu item that moves the selected draw; true when the
  // window has a selected draw and moved it. Only the date screens have one.
  virtual bool MoveDrawSelection(int command);

  // The program state: the screen on top, the selections, the random set, the history.
  ProgramState& State() const { return state_; }
  int ScreenStateOfWindow() const { return screen_state_; }
  LotteryWindow* ParentWindow() const { return parent_window_; }

  // Marks kChartArea for a later paint, without erasing; several requests give one paint.
  // A window whose drawing may leave that area repaints all of its client area instead.
  void RequestRepaint();
  // Draws onto the backing image at once, not confined to any area, and shows it.
  void DrawNow(const std::function<void(Canvas&)>& draw);
  // Runs the paint that is pending, if any; the client area's paint event calls it.
  void PaintPending();
  // Starts again from a blank client area: the next paint draws all of it.
  void RepaintWhole();

  QPushButton* AddButton(int id, const QString& caption, int x, int y, int width, int height);
  // The button of that id, or null.
  QPushButton* Button(int id) const;
  void SetCommandEnabled(int command, bool enabled);
  bool IsCommandEnabled(int command) const;
  QWidget* ClientArea() const;
  const QImage& BackingImage() const { return backing_image_; }

  // Shows the window over `below`, its frame where the frame of `below` is, and makes it
  // active.
  void ShowOver(QWidget* below);
  // Asks for the window's frame, title bar included, to stand at `at` on the screen.
  void PlaceFrameAt(const QPoint& at);
  // Closes a screen for good: it leaves the top of the window stack at once.
  void CloseScreen();

  // The ops lines of the frame: the window, its buttons in creation order, its menus.
  std::string DescribeFrame() const;

  // The window on top: the newest window still open.
  static LotteryWindow* TopWindow();
  // The first window, the main window, or null before it exists.
  static LotteryWindow* MainWindowOf();

 protected:
  void SetPicture(std::string picture_name) { picture_name_ = std::move(picture_name); }
  // For a screen whose drawing runs past kChartArea: a repaint request then erases and
  // repaints the whole client area, so that nothing of the previous picture stays.
  void RepaintWholeOnRequest() { repaints_whole_ = true; }
  void closeEvent(QCloseEvent* event) override;

 private:
  class ClientWidget;
  struct ButtonRecord {
    int id;
    QString caption;
    QRect rect;
    QPushButton* button;
  };

  LotteryWindow(LotteryWindow* parent, ProgramState& state, const QString& title,
                std::string_view menu_resource, int screen_state);
  void BuildMenuBar(std::string_view menu_resource);
  void EnsureBackingImage();

  LotteryWindow* parent_window_;
  ProgramState& state_;
  int screen_state_;
  std::string menu_resource_;
  std::string picture_name_;
  QMenuBar* menu_bar_ = nullptr;
  ClientWidget* client_area_ = nullptr;
  std::vector<ButtonRecord> buttons_;
  std::map<int, QAction*> actions_;
  QImage backing_image_;
  QRect pending_area_;
  bool pending_erase_ = false;
  bool closing_ = false;
  bool repaints_whole_ = false;
};

}  // namespace goldfinch
