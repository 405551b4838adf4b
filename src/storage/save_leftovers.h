// Leftovers of saves cut short: QSaveFile writes the new history under a temporary name
// beside the saved one (history.dat.XXXXXX) and renames it into place; a kill between the
// two leaves the temporary for ever. The program removes such files at start.
#pragma once

#include <QString>
#include <QStringList>

namespace goldfinch {

// True when `name` is what QSaveFile calls its temporary for the saved history or for
// its backup: the file name, a dot and six letters or digits.
bool IsSaveTemporaryName(const QString& name);

// Removes from `folder` the files that are certainly temporaries of the program's own
// saves: a name IsSaveTemporaryName accepts, a regular file (not a link, a folder, a FIFO
// or a device) of this user with no other name, holding a whole valid history, as a save
// has written it before the rename. Anything else stays. Only for the holder of the
// InstanceLock, since a running program's save in progress looks the same. Returns the
// names removed.
QStringList RemoveSaveLeftovers(const QString& folder);

}  // namespace goldfinch
