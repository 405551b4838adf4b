// A dialog resource as plain data: caption, place and size, the controls in order and
// the OK button, all in dialog units; a help screen is such a dialog with the command that
// opens it. Each screen's help screens live in its folder; the About box is the frame's.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shell/command_ids.h"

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
  LeftText,     // wrapped at word boundaries, left-aligned
  CentredText,  // wrapped at word boundaries, each line centred
  Icon,         // the named icon at its own size
  Frame,        // a black rectangle outline
};

struct DialogControl {
  DialogControlKind kind;
  std::string text;  // the text, or the icon's resource name
  DialogRect rect;
};

struct DialogTemplate {
  std::string name;  // the resource name the program asks for
  std::string caption;
  DialogRect rect;   // place relative to the owner's client area, size of the client area
  bool system_font;  // the About box's font; the help screens use the dialog font
  std::vector<DialogControl> controls;
  DialogRect ok_button;  // the one push button, "OK", control id kDialogOkId
};

// The OK button's control id. A dialog's ids are its own: the id is the dialog's result
// when OK closes it and never reaches the command table, so it is no Command.
inline constexpr int kDialogOkId = 1;

// A help screen: the dialog and the menu command that opens it.
struct HelpScreen {
  Command command;
  DialogTemplate dialog;
};

// The parts of a help screen: a left-aligned or centred text, and a help dialog in the
// dialog font with its texts and the place of its OK button.
DialogControl LeftText(std::string text, DialogRect rect);
DialogControl CentredText(std::string text, DialogRect rect);
DialogTemplate HelpTemplate(std::string name, std::string caption, DialogRect rect, DialogRect ok,
                            std::vector<DialogControl> texts);

// The About box, opened by command::kAbout of the main window's menu.
const HelpScreen& AboutHelp();

// The ops lines of a dialog: the dialog, its controls in order, its OK button.
std::string DescribeDialog(const DialogTemplate& dialog);

}  // namespace goldfinch
