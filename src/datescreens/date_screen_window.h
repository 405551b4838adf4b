// The three date selection screens: a month calendar with the selected draw's day framed
// in red, the draw's date and six numbers, buttons (and on two of them menus) that move
// the selection, and the button that opens the sub-screen for the selected draw.
#pragma once

#include "datescreens/date_selection.h"
#include "shell/lottery_window.h"

namespace goldfinch {

namespace command {

// Redraws the selection of the date screen on top at once.
inline constexpr Command kRefreshDateScreen{11115};

}  // namespace command

class DateScreenWindow : public LotteryWindow {
  Q_OBJECT

 public:
  DateScreenKind Kind() const { return kind_; }

  // The calendar frame, then Refresh.
  void Paint(Canvas& canvas) override;
  // Redraws what changes with the selection: the date, the month, the 42 day cells with
  // their frames and the six numbers, each over what the previous selection drew.
  void Refresh(Canvas& canvas);
  // command::kRefreshDateScreen.
  std::span<const Command> OwnCommands() const override;
  void RunOwnCommand(Command command) override;

  // One navigation command applied to the program's selection by this screen's rules,
  // then its refresh.
  void MoveDrawSelection(Command command) override;

 protected:
  DateScreenWindow(LotteryWindow* parent, const QString& title, DateScreenKind kind);

 private:
  DateScreenKind kind_;
};

class FrequencyChartDateWindow : public DateScreenWindow {
  Q_OBJECT

 public:
  FrequencyChartDateWindow(LotteryWindow* parent, const QString& title);
};

class DataEntryDateWindow : public DateScreenWindow {
  Q_OBJECT

 public:
  DataEntryDateWindow(LotteryWindow* parent, const QString& title);
};

class TrendGraphDateWindow : public DateScreenWindow {
  Q_OBJECT

 public:
  TrendGraphDateWindow(LotteryWindow* parent, const QString& title);
};

// The program's selection as the date screens keep it, and setting it.
DateSelection CurrentDateSelection(const ProgramState& program);
void SetDateSelection(ProgramState& program, const DateSelection& selection);

LotteryWindow* CreateFrequencyChartDateWindow(LotteryWindow* parent, const QString& title);
LotteryWindow* CreateDataEntryDateWindow(LotteryWindow* parent, const QString& title);
LotteryWindow* CreateTrendGraphDateWindow(LotteryWindow* parent, const QString& title);

}  // namespace goldfinch
