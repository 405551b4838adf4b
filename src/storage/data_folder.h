// The program's data folder and the names of its own files in it, how a path is shown
// in a message, and the rule for links found there: nothing is written, replaced or
// copied out through a link to a file of another user.
#pragma once

#include <QString>

#include "base/result.h"

namespace goldfinch {

// GOLDFINCH_DATA_DIR when it is set and not empty (a relative name taken from the
// current folder the first time it is seen), else the platform's application data folder
// below HOME (or XDG_DATA_HOME); empty when there is neither, so that nothing is written
// below the root folder. Always absolute when not empty.
QString DataDirectory();

// Makes `directory` (DataDirectory()) if it is not there; done when it is a folder now,
// else why not as a sentence fragment: no data folder at all (and why: no HOME, or a HOME
// that is not an absolute path), what stands in the way ("... cannot be made: X is a
// file, not a folder") or the system's reason.
Result<void> MakeDataFolder(const QString& directory);

// DataDirectory() + "/goldfinch.lock": the lock the running program holds; empty when
// there is no data folder.
QString InstanceLockPath();
// The same in `directory`: empty when it is.
QString InstanceLockPathIn(const QString& directory);
// DataDirectory() + "/history.dat"; empty when there is no data folder.
QString SavedHistoryPath();

// SavedHistoryPath() + ".bak": where an import keeps the saved history it replaced.
QString SavedHistoryBackupPath();

// A path as a message shows it: native separators, every control byte escaped.
QString ShownPath(const QString& path);

// Fails when `path` is a symbolic link whose target belongs to another user than the one
// running the program (root included), saying why nothing may be written through it, as
// a sentence fragment ("it is a symbolic link to X, a file of another user"). The
// kernel's protected_symlinks rule, held in every folder: a user's link must not make the
// program overwrite, or hand out, someone else's file.
Result<void> CheckNotForeignLink(const QString& path);

}  // namespace goldfinch
