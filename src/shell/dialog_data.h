// The dialog resources (DIALOG_0..DIALOG_9, the sub-screen help dialogs and About) as
// plain data: caption, place and size, the controls in order and the OK button, all in
// dialog units; and which dialog each help command opens.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace goldfinch {

// A rectangle in dialog units: a quarter of the dialog font's average character width
// across, an eighth of its character height down.
struct DialogRect {
  int x;
  int y;
  int width;
  int height;
};

enum class DialogControlKind {
  LeftText,    // wrapped at word boundaries, left-aligned
  CentredText, // wrapped at word boundaries, each line centred
  Icon,        // the named icon at its own size
  Frame,       // a black rectangle outline
};

struct DialogControl {
  DialogControlKind kind;
  std::string text;  // the text, or the icon's resource name
  DialogRect rect;
};

struct DialogTemplate {
  std::string name;     // the resource name the program asks for
  std::string caption;
  DialogRect rect;      // place relative to the owner's client area, size of the client area
  bool system_font;     // the About box's font; the help screens use the dialog font
  std::vector<DialogControl> controls;
  DialogRect ok_button; // the one push button, "OK", command 1
};

inline constexpr int kDialogOkCommand = 1;

// Every dialog resource, the help screens in command order and About last.
std::span<const DialogTemplate> Dialogs();

// The dialog resource of that name, or null.
const DialogTemplate* DialogNamed(std::string_view name);

// The dialog that a help command or the About command opens, or null for any other
// command.
const DialogTemplate* DialogOfCommand(int command);

// The ops lines of a dialog: the dialog, its controls in order, its OK button.
std::string DescribeDialog(const DialogTemplate& dialog);

}  // namespace goldfinch
