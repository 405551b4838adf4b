// Storing a draw: the store changes at once and the history is saved to the data folder
// straight away, so that an entered draw survives the run; a failure is told to the user.
#pragma once

#include "history/draw.h"

class QWidget;

namespace goldfinch {

// StoreRow on the program's history, then an atomic save. True when the draw is in the
// history (saved or, if the save failed, kept for this run); false when it was refused.
bool StoreDrawAndSave(QWidget* parent, int row, const Draw& draw);

}  // namespace goldfinch
