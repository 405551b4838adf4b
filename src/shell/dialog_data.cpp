// The parts of the help screens, the About box and the ops lines of a dialog.
#include "shell/dialog_data.h"

#include <utility>

#include "canvas/recording_canvas.h"
#include "shell/command_ids.h"

namespace goldfinch {

// Builds dialogs as plain values and turns them into text, without creating a window. LeftText and
// CentredText make controls for a template's ordered list, and HelpTemplate wraps such a list for
// a help screen. AboutHelp spells its template out because it needs the other font, an icon and a
// frame. DescribeDialog writes a template back out line by line, with coordinates still in dialog
// units.
DialogControl LeftText(std::string text, DialogRect rect) {
  return {DialogControlKind::LeftText, std::move(text), rect};
}

DialogControl CentredText(std::string text, DialogRect rect) {
  return {DialogControlKind::CentredText, std::move(text), rect};
}

// The braces fill DialogTemplate by position, so they follow its field order: the texts go before
// the OK button, although the parameters come the other way round. The false selects the dialog
// font.
DialogTemplate HelpTemplate(std::string name, std::string caption, DialogRect rect, DialogRect ok,
                            std::vector<DialogControl> texts) {
  return {std::move(name), std::move(caption), rect, false, std::move(texts), ok};
}

const HelpScreen& AboutHelp() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const HelpScreen about{command::kAbout,
                                DialogTemplate{"About",
                                               "About ",
                                               {83, 14, 153, 145},
                                               true,
                                               {CentredText("Northmark 'Goldfinch' Lottery Analyzer", {11, 15, 131, 9}),
                                                CentredText("ver. 1.1w", {49, 26, 55, 10}),
                                                {DialogControlKind::Icon, "QX", {68, 40, 16, 16}},
                                                CentredText("for MS-Windows 3.0 and Up", {26, 64, 100, 10}),
                                                {DialogControlKind::Frame, "", {6, 8, 140, 106}}},
                                               {56, 121, 40, 18}}};
  return about;
}

namespace {

// The space leads each number, so fields can follow a word directly: the About box's rectangle
// gives " 83 14 153 145".
std::string Field(int value) { return " " + std::to_string(value); }

std::string Fields(const DialogRect& rect) {
  return Field(rect.x) + Field(rect.y) + Field(rect.width) + Field(rect.height);
}

}  // namespace

std::string DescribeDialog(const DialogTemplate& dialog) {
  std::string lines =
      "dialog " + QuoteOpsText(dialog.name) + " " + QuoteOpsText(dialog.caption) + Fields(dialog.rect) + "\n";
  for (const DialogControl& control : dialog.controls) {
    switch (control.kind) {
      case DialogControlKind::LeftText:
      case DialogControlKind::CentredText:
        lines += "static" + Fields(control.rect) +
                 (control.kind == DialogControlKind::LeftText ? " left " : " centre ") + QuoteOpsText(control.text) +
                 "\n";
        break;
      case DialogControlKind::Icon:
        // Width and height are left out because the icon shows at its own size; the About box
        // gives "icon 68 40 QX".
        lines += "icon" + Field(control.rect.x) + Field(control.rect.y) + " " + control.text + "\n";
        break;
      case DialogControlKind::Frame:
        lines += "rectangle" + Fields(control.rect) + "\n";
        break;
    }
  }
  lines += "button" + Field(kDialogOkId) + Fields(dialog.ok_button) + " \"OK\"\n";
  return lines;
}

}  // namespace goldfinch
