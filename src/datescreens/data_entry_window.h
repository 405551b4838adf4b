// The data entry screen: the six numbers of a new draw, or of one of the latest 208, are
// chosen by clicks on a grid of the forty numbers and saved into the history.
#pragma once

#include "shell/lottery_window.h"

namespace goldfinch {

namespace command {

// The entry's own button "Save New Data and Exit". It has the number of the main window's
// Open Frequency Analyzer button; the entry's own handler comes first, and that button
// acts only while the main window is on top.
inline constexpr Command kSaveNewData{1000};
// Redraws the six boxes, the selection frames and the message at once.
inline constexpr Command kRefreshDataEntry{11118};

}  // namespace command

class DataEntryWindow : public LotteryWindow {
  Q_OBJECT

 public:
  // Starts from the six numbers of the Entry screen's row, in their stored order.
  DataEntryWindow(LotteryWindow* parent, const QString& title);

  void Paint(Canvas& canvas) override;
  // Toggles the number of the last press, if it fell on one, then redraws the six boxes,
  // the selection frames and the message that says whether the entry can be saved.
  void Refresh(Canvas& canvas);
  // The refresh, and the save of button command::kSaveNewData, which takes precedence over the main
  // window's button of that id.
  std::span<const Command> OwnCommands() const override;
  void RunOwnCommand(Command command) override;
  void MousePress(int x, int y) override;

 private:
  void Save();

  int last_click_x_ = 0;
  int last_click_y_ = 0;
  bool entry_valid_ = false;  // as the latest refresh found the six numbers
};

LotteryWindow* CreateDataEntryWindow(LotteryWindow* parent, const QString& title);

}  // namespace goldfinch
