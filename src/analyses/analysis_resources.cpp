// The analysis screens' menus and help screens, as the frame shows them.
#include "analyses/analysis_resources.h"

#include "analyses/analysis_screens.h"

#include "shell/command_ids.h"

namespace goldfinch {

// clang-format off

namespace {

// Describes the menu and the help dialog of six analysis screens as constant data. Each function
// builds its ScreenResources on the first call and hands out the same object afterwards. Within
// one, the MainHelp id of the screen appears twice, in the Help popup and as the key of the help
// template, and the two must stay equal for the menu item to lead to its dialog. This string is
// made during static initialization, so the functions that use it must not be called first from
// the initializer of a static object in another file.
const std::string kNumberToTest =
    "To select Number for Testing use: Up/Dn Buttons, or choose a Number from Pop-Up "
    "'Number to Test' Menu.";

}  // namespace

// Frequency Analyzer: its Help popup.
const ScreenResources& FrequencyAnalyzerResources() {
  // The static is built once, even if several threads make the first call together, and lasts
  // until the program ends, so a caller may hold on to the returned reference.
  static const ScreenResources resources{
      MenuResource{"menu1", {HelpPopup(command::MainHelp(screen::kFrequencyAnalyzer), "Frequency Analyzer Help")}},
      {
      {command::MainHelp(screen::kFrequencyAnalyzer),
       HelpTemplate(
          "DIALOG_1", "Frequency Analyses Help", {70, 14, 182, 38}, {71, 20, 40, 18},
          {LeftText("Analyze how many Times Numbers were drawn during Indicated Period of Time.",
                {6, 3, 157, 18})})}}};
  return resources;
}

// Regression Analyzer: Number to Test and Help.
const ScreenResources& RegressionAnalyzerResources() {
  // The texts have fixed places, given as left, top, width and height, and nothing flows. The
  // second one starts at 16 and is 18 high, so it ends at 34, just above the third at 35. A text
  // that needs another line therefore means moving each one below it, the 40 by 18 box at 129 and
  // the dialog's height of 149.
  static const ScreenResources resources{
      MenuResource{"menu2", {NumberToTestPopup(), HelpPopup(command::MainHelp(screen::kRegressionAnalyzer), "Regression Analyzer Help")}},
      {
      {command::MainHelp(screen::kRegressionAnalyzer),
       HelpTemplate(
          "DIALOG_2", "Regression Analyses Help", {22, 14, 274, 149}, {117, 129, 40, 18},
          {LeftText("Analyze Frequency and Regression of Drawings during Indicated Period of Time.",
                {6, 3, 264, 9}),
           LeftText("Colored Text show Regression Factor, Correlation Coefficient, and Frequency "
                "(Expected Frequency in Brackets) of Drawing for Indicated Number.",
                {6, 16, 254, 18}),
           LeftText("Each Color is attributed to a Particular Time-Period.", {6, 35, 167, 9}),
           LeftText("Positive Regression Factor means Increasing the Number Drawing Frequency during "
                "Tested Time-Period, Negative means Decreasing.",
                {6, 45, 259, 18}),
           LeftText("Correlation Coefficient indicates how Closely the Line of Regression is Related "
                "to Actual Increasing or Decreasing of Drawing Frequency. In Brackets Correlation "
                "Coefficient shown in Percents. The Best Possible Correlation = 1 or -1 (100 %).",
                {6, 64, 265, 27}),
           LeftText("Graphic Representation of Regression for Particular Time-Period is shown on Graph "
                "as a Colored Line. Vertical Lines show Actual Drawings.",
                {6, 92, 244, 18}),
           LeftText(kNumberToTest, {6, 113, 250, 18})})}}};
  return resources;
}

// Conjunction Analyzer: its Help popup.
const ScreenResources& ConjunctionAnalyzerResources() {
  // Neighbouring literals are joined with nothing between them, so the blank before a closing
  // quote matters: without it, "Indicated " and "Period" would read "IndicatedPeriod". The number
  // is picked by a click on the graph, hence no Number to Test popup here.
  static const ScreenResources resources{
      MenuResource{"menu3", {HelpPopup(command::MainHelp(screen::kConjunctionAnalyzer), "Conjunction Analyzer Help")}},
      {
      {command::MainHelp(screen::kConjunctionAnalyzer),
       HelpTemplate(
          "DIALOG_3", "Conjunction Analyses Help", {68, 14, 182, 63}, {70, 45, 40, 18},
          {LeftText("Analyze how many Times Numbers were drawn with Particular Number during Indicated "
                "Period of Time.",
                {6, 3, 177, 18}),
           LeftText("Select Number to test by Clicking the Left Mouse Button over the Number or "
                "Vertical Line on Graph for that Number.",
                {6, 24, 164, 24})})}}};
  return resources;
}

// 'OVERDUE' Chart: its Help popup.
const ScreenResources& OverdueChartResources() {
  // The scale from 0 to 10 is fixed wording, not taken from the code that rates the numbers, so a
  // change of the scale has to be repeated here. The second text starts at 6 and is 180 wide,
  // which reaches the full 186 of the dialog; widening it means widening the dialog.
  static const ScreenResources resources{
      MenuResource{"menu4", {HelpPopup(command::MainHelp(screen::kOverdueChart), "'OVERDUE' Chart Help")}},
      {
      {command::MainHelp(screen::kOverdueChart),
       HelpTemplate(
          "DIALOG_4", "'OVERDUE' Chart Analyses Help", {67, 14, 186, 81}, {73, 62, 40, 18},
          {LeftText("Analyze which Numbers are 'OVERDUE' for Drawing and Should be drawn in Near "
                "Future, if there is a Tendency for the Frequencies to become 'Equal'.",
                {6, 3, 172, 26}),
           LeftText("Numbers are rated from 0 to 10, 0 meaning very 'HOT' Number, drawn very Often "
                "Recently, and 10 meaning very 'COLD' Number, 'OVERDUE' for Drawing(?).",
                {6, 35, 180, 28})})}}};
  return resources;
}

// Patterns: its Help popup.
const ScreenResources& PatternsResources() {
  // The last text ends at 49 + 18 = 67, exactly where the 40 by 18 box begins. One more line of 9
  // would push that box to 76 and the dialog's height from 87 to 96.
  static const ScreenResources resources{
      MenuResource{"menu6", {HelpPopup(command::MainHelp(screen::kPatterns), "Patterns Help")}},
      {
      {command::MainHelp(screen::kPatterns),
       HelpTemplate(
          "DIALOG_6", "'PATTERNS' Analyses Help", {63, 14, 197, 87}, {78, 67, 40, 18},
          {LeftText("Analyze 'Patterns' composed from Past Two Year Draws.", {6, 3, 187, 9}),
           LeftText("Each Small Vertical Magenta Line represents one Draw of a Number. Numbers are "
                "each in One Row of Magenta Lines. Indicated Number is Highlighted with Yellow "
                "Color.",
                {6, 17, 189, 27}),
           LeftText("To change Indicated Number click the Left Mouse Button over the Row or Draw of "
                "Interest.",
                {6, 49, 184, 18})})}}};
  return resources;
}

// Skipping Habit Table: Number to Test, Time Period and Help.
const ScreenResources& SkippingHabitResources() {
  // The six periods are separate texts set out by hand in rows at 40, 52 and 64, with columns at
  // 15, 81 and 142; the heading takes the first column of the first row. They are not derived from
  // TimePeriodPopup, so a change to the periods there does not reach this list. The shared
  // kNumberToTest has only 180 of width here against 250 in the Regression Analyzer's help, so a
  // longer wording must be checked against this narrower place.
  static const ScreenResources resources{
      MenuResource{"menu9", {NumberToTestPopup(), TimePeriodPopup(), HelpPopup(command::MainHelp(screen::kSkippingHabit), "Skipping Habit Table Help")}},
      {
      {command::MainHelp(screen::kSkippingHabit),
       HelpTemplate(
          "DIALOG_9", "Skipping Habit Table Help", {61, 14, 199, 116}, {79, 96, 40, 18},
          {LeftText("Analyze Skipping Habit of Drawing of Particular Number during Indicated Period of "
                "Time.",
                {6, 4, 185, 18}),
           LeftText("Select Time-Period from 'Time-Period' Pop-Up Menu.", {6, 27, 175, 9}),
           LeftText("Possible Selections:", {6, 40, 71, 9}),
           LeftText("1. Past 2 Years", {81, 40, 57, 9}),
           LeftText("2. Past Year", {142, 40, 56, 9}),
           LeftText("3. Past 6 Months", {15, 52, 59, 9}),
           LeftText("4. Past 3 Months", {81, 52, 58, 9}),
           LeftText("5. Past 6 Weeks", {142, 52, 56, 9}),
           LeftText("6. Since Saturday September 14, 1985.", {15, 64, 132, 9}),
           LeftText(kNumberToTest, {6, 77, 180, 18})})}}};
  return resources;
}

// clang-format on

}  // namespace goldfinch
