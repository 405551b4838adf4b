// The dialog resources and the help commands that open them.
#include "shell/dialog_data.h"

#include <utility>

#include "canvas/recording_canvas.h"
#include "shell/command_ids.h"

namespace goldfinch {

namespace {

DialogControl Left(std::string text, DialogRect rect) {
  return {DialogControlKind::LeftText, std::move(text), rect};
}

DialogControl Centred(std::string text, DialogRect rect) {
  return {DialogControlKind::CentredText, std::move(text), rect};
}

DialogTemplate Help(std::string name, std::string caption, DialogRect rect, DialogRect ok,
                    std::vector<DialogControl> texts) {
  return {std::move(name), std::move(caption), rect, false, std::move(texts), ok};
}

std::vector<DialogTemplate> BuildDialogs() {
  const std::string kFromFirstDraw =
      "Analyze Number of Times Numbers were drawn from Saturday September 14, 1985 to "
      "Selected Date.";
  const std::string kGoBackOrForward =
      "Use 'Go Back' or/and 'Go Forward' Pop-Up Menus. Choose: go 100, 200, 500, or 1000 "
      "Draws Back or Forward, or/and";
  const std::string kNumberToTest =
      "To select Number for Testing use: Up/Dn Buttons, or choose a Number from Pop-Up "
      "'Number to Test' Menu.";

  std::vector<DialogTemplate> dialogs;
  dialogs.push_back(Help(
      "DIALOG_1", "Frequency Analyses Help", {70, 14, 182, 38}, {71, 20, 40, 18},
      {Left("Analyze how many Times Numbers were drawn during Indicated Period of Time.",
            {6, 3, 157, 18})}));
  dialogs.push_back(Help(
      "DIALOG_2", "Regression Analyses Help", {22, 14, 274, 149}, {117, 129, 40, 18},
      {Left("Analyze Frequency and Regression of Drawings during Indicated Period of Time.",
            {6, 3, 264, 9}),
       Left("Colored Text show Regression Factor, Correlation Coefficient, and Frequency "
            "(Expected Frequency in Brackets) of Drawing for Indicated Number.",
            {6, 16, 254, 18}),
       Left("Each Color is attributed to a Particular Time-Period.", {6, 35, 167, 9}),
       Left("Positive Regression Factor means Increasing the Number Drawing Frequency during "
            "Tested Time-Period, Negative means Decreasing.",
            {6, 45, 259, 18}),
       Left("Correlation Coefficient indicates how Closely the Line of Regression is Related "
            "to Actual Increasing or Decreasing of Drawing Frequency. In Brackets Correlation "
            "Coefficient shown in Percents. The Best Possible Correlation = 1 or -1 (100 %).",
            {6, 64, 265, 27}),
       Left("Graphic Representation of Regression for Particular Time-Period is shown on Graph "
            "as a Colored Line. Vertical Lines show Actual Drawings.",
            {6, 92, 244, 18}),
       Left(kNumberToTest, {6, 113, 250, 18})}));
  dialogs.push_back(Help(
      "DIALOG_3", "Conjunction Analyses Help", {68, 14, 182, 63}, {70, 45, 40, 18},
      {Left("Analyze how many Times Numbers were drawn with Particular Number during Indicated "
            "Period of Time.",
            {6, 3, 177, 18}),
       Left("Select Number to test by Clicking the Left Mouse Button over the Number or "
            "Vertical Line on Graph for that Number.",
            {6, 24, 164, 24})}));
  dialogs.push_back(Help(
      "DIALOG_4", "'OVERDUE' Chart Analyses Help", {67, 14, 186, 81}, {73, 62, 40, 18},
      {Left("Analyze which Numbers are 'OVERDUE' for Drawing and Should be drawn in Near "
            "Future, if there is a Tendency for the Frequencies to become 'Equal'.",
            {6, 3, 172, 26}),
       Left("Numbers are rated from 0 to 10, 0 meaning very 'HOT' Number, drawn very Often "
            "Recently, and 10 meaning very 'COLD' Number, 'OVERDUE' for Drawing(?).",
            {6, 35, 180, 28})}));
  dialogs.push_back(Help(
      "DIALOG_5", "Frequency Chart Help", {67, 14, 187, 54}, {73, 36, 40, 18},
      {Left(kFromFirstDraw, {6, 3, 175, 18}),
       Left("First select End-Date for the Chart, then View the Chart.", {6, 26, 185, 9})}));
  dialogs.push_back(Help(
      "DIALOG_5a", "Frequency Chart - Select Date Help", {65, 14, 191, 150}, {75, 131, 40, 18},
      {Left(kFromFirstDraw, {6, 3, 172, 18}),
       Left("First select End-Date for the Chart.", {6, 23, 118, 9}),
       Left("To select Date:", {6, 35, 53, 9}),
       Left(kGoBackOrForward, {12, 47, 169, 27}),
       Left("Click Left Mouse Button over Buttons Indicating to go: 1 Draw Back, 8 Draws Back, "
            "1 Draw Ahead,8 Draws Ahead, to First Entered Draw (Saturday September 14, 1985), "
            "or to Last Entered Draw.",
            {12, 73, 178, 36}),
       Left("When Date is selected click on 'View Chart' Button to View the Chart.",
            {6, 115, 169, 18})}));
  dialogs.push_back(Help("DIALOG_5b", "Frequency Chart Help", {86, 14, 149, 48}, {54, 29, 40, 18},
                         {Left(kFromFirstDraw, {6, 3, 137, 27})}));
  dialogs.push_back(Help(
      "DIALOG_6", "'PATTERNS' Analyses Help", {63, 14, 197, 87}, {78, 67, 40, 18},
      {Left("Analyze 'Patterns' composed from Past Two Year Draws.", {6, 3, 187, 9}),
       Left("Each Small Vertical Magenta Line represents one Draw of a Number. Numbers are "
            "each in One Row of Magenta Lines. Indicated Number is Highlighted with Yellow "
            "Color.",
            {6, 17, 189, 27}),
       Left("To change Indicated Number click the Left Mouse Button over the Row or Draw of "
            "Interest.",
            {6, 49, 184, 18})}));
  dialogs.push_back(Help(
      "DIALOG_7", "Enter New or Change Old Data Help", {95, 14, 132, 74}, {46, 54, 40, 18},
      {Left("Entering Numbers of New Draw or Changing Number(s) of Old Data.", {6, 3, 116, 18}),
       Left("First Select Date for Input, then Enter New or Change Old Number(s), and Finally "
            "Save the Input.",
            {6, 25, 123, 27})}));
  dialogs.push_back(Help(
      "DIALOG_7a", "Enter New or Change Old Data - Select Date Help", {57, 14, 207, 112},
      {83, 92, 40, 18},
      {Left("Enter New or Change Old Number(s) (up to 208 Draws Back).", {6, 3, 198, 9}),
       Left("First select Date for Changes.", {6, 16, 102, 9}),
       Left("To select Date:", {17, 29, 58, 9}),
       Left("Click Left Mouse Button over Buttons Indicating to go: 1 Draw Back, 8 Draws Back, "
            "1 Draw Ahead, 8 Draws Ahead, or to Last Entered Draw.",
            {17, 42, 177, 27}),
       Left("When Date is selected click on 'Enter/Change Data' Button to do the Input.",
            {6, 74, 192, 18})}));
  dialogs.push_back(Help(
      "DIALOG_7b", "Enter New or Change Old Data Help", {18, 14, 280, 123}, {120, 103, 40, 18},
      {Left("Enter New or Change Old Numbers for Selected Date.", {6, 3, 181, 9}),
       Left("New Numbers: to enter Number click Left Mouse Button over Number. Selected Number "
            "will be inside Red Rectangle.",
            {6, 17, 271, 18}),
       Left("Old Numbers: to change Regular Number First deselect Unwanted Number by clicking "
            "Left Mouse Button over the Number. Red Rectangle should disappear. Select New "
            "Number by Clicking Left Mouse Button over Desired Number.",
            {6, 38, 262, 27}),
       Left("Selected Number will be Inside a Red Rectangle.", {6, 62, 260, 9}),
       Left("When done, and Input is Valid, Message: 'Data is VALID and CAN be Saved' appears. "
            "Now, save New Input by Clicking 'Save New Data and Exit' (top) Button. To abandon "
            "Entering just Click 'Exit without Saving' Button.",
            {6, 74, 265, 27})}));
  dialogs.push_back(Help(
      "DIALOG_8", "Archives and Trend Graph Help", {86, 14, 149, 63}, {54, 42, 40, 18},
      {Left("Analyze Frequency Trend Graph of Number Drawing from Selected Date.", {6, 3, 143, 18}),
       Left("First select Start-Date for Graph, then View the Graph.", {6, 24, 140, 18})}));
  dialogs.push_back(Help(
      "DIALOG_8a", "Archives and Trend Graph - Select Date Help", {65, 14, 190, 149},
      {75, 130, 40, 18},
      {Left("Analyze Frequency Trend of Numbers Drawing from Selected Date.", {6, 3, 170, 18}),
       Left("First select Start-Date for the Graph.", {6, 27, 122, 9}),
       Left("To select Date:", {6, 39, 57, 9}),
       Left(kGoBackOrForward, {10, 49, 165, 27}),
       Left("Click Left Mouse Button over Buttons Indicating to go: 1 Draw Back, 8 Draws Back, "
            "1 Draw Ahead, 8 Draws Ahead, to First Entered Draw (Saturday September 14, 1985), "
            "or to the Last Entered Draw.",
            {10, 74, 176, 36}),
       Left("When Date is Selected click on 'View Graph' Button to View the Graph.",
            {6, 112, 167, 18})}));
  dialogs.push_back(Help(
      "DIALOG_8b", "Trend Graph Help", {76, 14, 169, 101}, {64, 81, 40, 18},
      {Left("Graph shows Frequency Trend of Number Drawing between two Indicated Dates.",
            {6, 3, 141, 17}),
       Left("When Red Line goes Up, it means the Frequency of Drawing a Particular Number was "
            "Increasing, when it goes Down, Frequency was Decreasing.",
            {6, 25, 164, 27}),
       Left(kNumberToTest, {6, 55, 128, 27})}));
  dialogs.push_back(Help(
      "DIALOG_9", "Skipping Habit Table Help", {61, 14, 199, 116}, {79, 96, 40, 18},
      {Left("Analyze Skipping Habit of Drawing of Particular Number during Indicated Period of "
            "Time.",
            {6, 4, 185, 18}),
       Left("Select Time-Period from 'Time-Period' Pop-Up Menu.", {6, 27, 175, 9}),
       Left("Possible Selections:", {6, 40, 71, 9}),
       Left("1. Past 2 Years", {81, 40, 57, 9}),
       Left("2. Past Year", {142, 40, 56, 9}),
       Left("3. Past 6 Months", {15, 52, 59, 9}),
       Left("4. Past 3 Months", {81, 52, 58, 9}),
       Left("5. Past 6 Weeks", {142, 52, 56, 9}),
       Left("6. Since Saturday September 14, 1985.", {15, 64, 132, 9}),
       Left(kNumberToTest, {6, 77, 180, 18})}));
  dialogs.push_back(Help(
      "DIALOG_0", "Random Number Generator Help", {79, 14, 163, 61}, {61, 38, 40, 18},
      {Left("Generate a Set of 6 Random Numbers.", {6, 3, 129, 9}),
       Left("To generate New Set of Random Numbers click on 'Generate New Random Numbers' "
            "Button.",
            {6, 16, 155, 18})}));
  dialogs.push_back(DialogTemplate{
      "About",
      "About ",
      {83, 14, 153, 145},
      true,
      {Centred("Northmark 'Goldfinch' Lottery Analyzer", {11, 15, 131, 9}),
       Centred("ver. 1.1w", {49, 26, 55, 10}),
       {DialogControlKind::Icon, "QX", {68, 40, 16, 16}},
       Centred("for MS-Windows 3.0 and Up", {26, 64, 100, 10}),
       {DialogControlKind::Frame, "", {6, 8, 140, 106}}},
      {56, 121, 40, 18}});
  return dialogs;
}

const std::vector<DialogTemplate>& AllDialogs() {
  static const std::vector<DialogTemplate> dialogs = BuildDialogs();
  return dialogs;
}

// Which dialog each command opens. A help item of the main menu and the one of its
// screen share a dialog, except where the screen's help is about the screen itself.
struct CommandDialog {
  int command;
  std::string_view dialog;
};

constexpr CommandDialog kCommandDialogs[] = {
    {command::MainHelp(screen::kFrequencyAnalyzer), "DIALOG_1"},
    {command::MainHelp(screen::kRegressionAnalyzer), "DIALOG_2"},
    {command::MainHelp(screen::kConjunctionAnalyzer), "DIALOG_3"},
    {command::MainHelp(screen::kOverdueChart), "DIALOG_4"},
    {command::MainHelp(screen::kFrequencyChartDate), "DIALOG_5"},
    {command::kFrequencyChartDateHelp, "DIALOG_5a"},
    {command::kFrequencyChartHelp, "DIALOG_5b"},
    {command::MainHelp(screen::kPatterns), "DIALOG_6"},
    {command::MainHelp(screen::kDataEntryDate), "DIALOG_7"},
    {command::kDataEntryDateHelp, "DIALOG_7a"},
    {command::kDataEntryHelp, "DIALOG_7b"},
    {command::MainHelp(screen::kTrendGraphDate), "DIALOG_8"},
    {command::kTrendGraphDateHelp, "DIALOG_8a"},
    {command::kTrendGraphHelp, "DIALOG_8b"},
    {command::MainHelp(screen::kSkippingHabit), "DIALOG_9"},
    {command::MainHelp(screen::kRandomGenerator), "DIALOG_0"},
    {command::kAbout, "About"},
};

std::string Field(int value) { return " " + std::to_string(value); }

std::string Fields(const DialogRect& rect) {
  return Field(rect.x) + Field(rect.y) + Field(rect.width) + Field(rect.height);
}

}  // namespace

std::span<const DialogTemplate> Dialogs() { return AllDialogs(); }

const DialogTemplate* DialogNamed(std::string_view name) {
  for (const DialogTemplate& dialog : AllDialogs()) {
    if (dialog.name == name) return &dialog;
  }
  return nullptr;
}

const DialogTemplate* DialogOfCommand(int command) {
  for (const CommandDialog& entry : kCommandDialogs) {
    if (entry.command == command) return DialogNamed(entry.dialog);
  }
  return nullptr;
}

std::string DescribeDialog(const DialogTemplate& dialog) {
  std::string lines = "dialog " + QuoteOpsText(dialog.name) + " " + QuoteOpsText(dialog.caption) +
                      Fields(dialog.rect) + "\n";
  for (const DialogControl& control : dialog.controls) {
    switch (control.kind) {
      case DialogControlKind::LeftText:
      case DialogControlKind::CentredText:
        lines += "static" + Fields(control.rect) +
                 (control.kind == DialogControlKind::LeftText ? " left " : " centre ") +
                 QuoteOpsText(control.text) + "\n";
        break;
      case DialogControlKind::Icon:
        lines += "icon" + Field(control.rect.x) + Field(control.rect.y) + " " + control.text + "\n";
        break;
      case DialogControlKind::Frame:
        lines += "rectangle" + Fields(control.rect) + "\n";
        break;
    }
  }
  lines += "button" + Field(kDialogOkCommand) + Fields(dialog.ok_button) + " \"OK\"\n";
  return lines;
}

}  // namespace goldfinch
