// The date screens' and their sub-screens' menus and help screens.
#include "datescreens/date_screen_resources.h"

#include "datescreens/date_screens.h"

namespace goldfinch {

// clang-format off

namespace {

// Shared by DIALOG_5, DIALOG_5a and DIALOG_5b, each of which lays it out in a rectangle of its
// own: 175 by 18, 172 by 18 and 137 by 27. A longer wording has to fit all three. The date is
// typed by hand, here and again in the paragraphs on the buttons of DIALOG_5a and DIALOG_8a, so
// the three places change together.
const std::string kFromFirstDraw =
    "Analyze Number of Times Numbers were drawn from Saturday September 14, 1985 to "
    "Selected Date.";

// Ends in "or/and" because the paragraph on the buttons continues the sentence: in DIALOG_5a and
// DIALOG_8a it has to stay directly above that paragraph. The four steps are written out here, not
// taken from DrawStepsPopup, so a change of the popup's steps has to be repeated in this text.
const std::string kGoBackOrForward =
    "Use 'Go Back' or/and 'Go Forward' Pop-Up Menus. Choose: go 100, 200, 500, or 1000 "
    "Draws Back or Forward, or/and";

// Goes with menu_2, which holds the popup made by NumberToTestPopup: the text refers to that popup
// by name, so the two are changed together.
const std::string kNumberToTest =
    "To select Number for Testing use: Up/Dn Buttons, or choose a Number from Pop-Up "
    "'Number to Test' Menu.";

}  // namespace

// Frequency Chart - Select Date: Go Back, Go Forward and Help.
const ScreenResources& FrequencyChartDateResources() {
  // Built on the first call and kept until the program ends, so the reference stays valid. The
  // strings above are set up at program start, so a call from another file's static initialiser
  // could come before they exist. Of the two templates, the short one is filed under the number
  // MainHelp gives for the screen's state, the long one under the command of the menu's Help item:
  // HelpPopup and that key have to name the same command for the item to lead to its text.
  static const ScreenResources resources{
      MenuResource{"menu5",
       {DrawStepsPopup("Go Back", command::kGoBackFirst), DrawStepsPopup("Go Forward", command::kGoForwardFirst),
        HelpPopup(command::kFrequencyChartDateHelp, "Frequency Chart - Select Date Help")}},
      {
      {command::MainHelp(screen::kFrequencyChartDate),
       HelpTemplate(
          "DIALOG_5", "Frequency Chart Help", {67, 14, 187, 54}, {73, 36, 40, 18},
          {LeftText(kFromFirstDraw, {6, 3, 175, 18}),
           LeftText("First select End-Date for the Chart, then View the Chart.", {6, 26, 185, 9})})},
      {command::kFrequencyChartDateHelp,
       HelpTemplate(
          "DIALOG_5a", "Frequency Chart - Select Date Help", {65, 14, 191, 150}, {75, 131, 40, 18},
          {LeftText(kFromFirstDraw, {6, 3, 172, 18}),
           LeftText("First select End-Date for the Chart.", {6, 23, 118, 9}),
           LeftText("To select Date:", {6, 35, 53, 9}),
           LeftText(kGoBackOrForward, {12, 47, 169, 27}),
           LeftText("Click Left Mouse Button over Buttons Indicating to go: 1 Draw Back, 8 Draws Back, "
                "1 Draw Ahead,8 Draws Ahead, to First Entered Draw (Saturday September 14, 1985), "
                "or to Last Entered Draw.",
                {12, 73, 178, 36}),
           LeftText("When Date is selected click on 'View Chart' Button to View the Chart.",
                {6, 115, 169, 18})})}}};
  return resources;
}

// Enter New or Change Old Data - Select Date: its Help popup.
const ScreenResources& DataEntryDateResources() {
  // This menu has no Go Back or Go Forward popup, so DIALOG_7a leaves kGoBackOrForward out and
  // explains the buttons alone. Its list has no First Entered Draw either, just as kEntryButtons
  // has no such button. The 208 is typed by hand and has to follow the number of recent draws open
  // to change.
  static const ScreenResources resources{
      MenuResource{"menu7", {HelpPopup(command::kDataEntryDateHelp, "Entering New or Changing Old Data Help")}},
      {
      {command::MainHelp(screen::kDataEntryDate),
       HelpTemplate(
          "DIALOG_7", "Enter New or Change Old Data Help", {95, 14, 132, 74}, {46, 54, 40, 18},
          {LeftText("Entering Numbers of New Draw or Changing Number(s) of Old Data.", {6, 3, 116, 18}),
           LeftText("First Select Date for Input, then Enter New or Change Old Number(s), and Finally "
                "Save the Input.",
                {6, 25, 123, 27})})},
      {command::kDataEntryDateHelp,
       HelpTemplate(
          "DIALOG_7a", "Enter New or Change Old Data - Select Date Help", {57, 14, 207, 112},
          {83, 92, 40, 18},
          {LeftText("Enter New or Change Old Number(s) (up to 208 Draws Back).", {6, 3, 198, 9}),
           LeftText("First select Date for Changes.", {6, 16, 102, 9}),
           LeftText("To select Date:", {17, 29, 58, 9}),
           LeftText("Click Left Mouse Button over Buttons Indicating to go: 1 Draw Back, 8 Draws Back, "
                "1 Draw Ahead, 8 Draws Ahead, or to Last Entered Draw.",
                {17, 42, 177, 27}),
           LeftText("When Date is selected click on 'Enter/Change Data' Button to do the Input.",
                {6, 74, 192, 18})})}}};
  return resources;
}

// Archives - Trend Graph Select Date: Go Back, Go Forward and Help.
const ScreenResources& TrendGraphDateResources() {
  // The two popups start from the same commands as those of menu5, so both screens share one set
  // of step commands. In each template of this file the second rectangle is 40 by 18 and centred
  // in the first, its x being half of the width left over, rounded down: (149 - 40) / 2 = 54 for
  // DIALOG_8 and (190 - 40) / 2 = 75 for DIALOG_8a. A change of a template's width moves it.
  static const ScreenResources resources{
      MenuResource{"menu8",
       {DrawStepsPopup("Go Back", command::kGoBackFirst), DrawStepsPopup("Go Forward", command::kGoForwardFirst),
        HelpPopup(command::kTrendGraphDateHelp, "Archives and Trend Graph - Select Date Help")}},
      {
      {command::MainHelp(screen::kTrendGraphDate),
       HelpTemplate(
          "DIALOG_8", "Archives and Trend Graph Help", {86, 14, 149, 63}, {54, 42, 40, 18},
          {LeftText("Analyze Frequency Trend Graph of Number Drawing from Selected Date.", {6, 3, 143, 18}),
           LeftText("First select Start-Date for Graph, then View the Graph.", {6, 24, 140, 18})})},
      {command::kTrendGraphDateHelp,
       HelpTemplate(
          "DIALOG_8a", "Archives and Trend Graph - Select Date Help", {65, 14, 190, 149},
          {75, 130, 40, 18},
          {LeftText("Analyze Frequency Trend of Numbers Drawing from Selected Date.", {6, 3, 170, 18}),
           LeftText("First select Start-Date for the Graph.", {6, 27, 122, 9}),
           LeftText("To select Date:", {6, 39, 57, 9}),
           LeftText(kGoBackOrForward, {10, 49, 165, 27}),
           LeftText("Click Left Mouse Button over Buttons Indicating to go: 1 Draw Back, 8 Draws Back, "
                "1 Draw Ahead, 8 Draws Ahead, to First Entered Draw (Saturday September 14, 1985), "
                "or to the Last Entered Draw.",
                {10, 74, 176, 36}),
           LeftText("When Date is Selected click on 'View Graph' Button to View the Graph.",
                {6, 112, 167, 18})})}}};
  return resources;
}

// Frequency Chart: its Help popup.
const ScreenResources& FrequencyChartResources() {
  // The sub-screens have one template each, under the command of their Help item, and no entry for
  // MainHelp. A line of text takes 9 units of height: the sentence that has two lines (18) in the
  // wider DIALOG_5 gets three (27) here, where the rectangle is 137 wide.
  static const ScreenResources resources{
      MenuResource{"menu_1", {HelpPopup(command::kFrequencyChartHelp, "Frequency Chart Help")}},
      {
      {command::kFrequencyChartHelp,
       HelpTemplate("DIALOG_5b", "Frequency Chart Help", {86, 14, 149, 48}, {54, 29, 40, 18},
                             {LeftText(kFromFirstDraw, {6, 3, 137, 27})})}}};
  return resources;
}

// Trend Graph: Number to Test and Help.
const ScreenResources& TrendGraphResources() {
  // The number popup stands before Help in this menu, and the last paragraph of the help text
  // explains it.
  static const ScreenResources resources{
      MenuResource{"menu_2", {NumberToTestPopup(), HelpPopup(command::kTrendGraphHelp, "Trend Graph Help")}},
      {
      {command::kTrendGraphHelp,
       HelpTemplate(
          "DIALOG_8b", "Trend Graph Help", {76, 14, 169, 101}, {64, 81, 40, 18},
          {LeftText("Graph shows Frequency Trend of Number Drawing between two Indicated Dates.",
                {6, 3, 141, 17}),
           LeftText("When Red Line goes Up, it means the Frequency of Drawing a Particular Number was "
                "Increasing, when it goes Down, Frequency was Decreasing.",
                {6, 25, 164, 27}),
           LeftText(kNumberToTest, {6, 55, 128, 27})})}}};
  return resources;
}

// Enter New Data: its Help popup.
const ScreenResources& DataEntryResources() {
  // The text quotes what data_entry_window.cpp shows: the message for a valid entry, the captions
  // of both buttons and the red frame around a selected number. "(top)" holds because the save
  // button is placed at y 140 and the exit button at y 356. A new caption, message or button order
  // there has to be carried over here.
  static const ScreenResources resources{
      MenuResource{"menu_3", {HelpPopup(command::kDataEntryHelp, "Enter New or Change Old Data Help")}},
      {
      {command::kDataEntryHelp,
       HelpTemplate(
          "DIALOG_7b", "Enter New or Change Old Data Help", {18, 14, 280, 123}, {120, 103, 40, 18},
          {LeftText("Enter New or Change Old Numbers for Selected Date.", {6, 3, 181, 9}),
           LeftText("New Numbers: to enter Number click Left Mouse Button over Number. Selected Number "
                "will be inside Red Rectangle.",
                {6, 17, 271, 18}),
           LeftText("Old Numbers: to change Regular Number First deselect Unwanted Number by clicking "
                "Left Mouse Button over the Number. Red Rectangle should disappear. Select New "
                "Number by Clicking Left Mouse Button over Desired Number.",
                {6, 38, 262, 27}),
           LeftText("Selected Number will be Inside a Red Rectangle.", {6, 62, 260, 9}),
           LeftText("When done, and Input is Valid, Message: 'Data is VALID and CAN be Saved' appears. "
                "Now, save New Input by Clicking 'Save New Data and Exit' (top) Button. To abandon "
                "Entering just Click 'Exit without Saving' Button.",
                {6, 74, 265, 27})})}}};
  return resources;
}

// clang-format on

}  // namespace goldfinch
