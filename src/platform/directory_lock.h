// One program per directory: an advisory lock on a lock file in the program
// directory, held for the whole run. The kernel drops it when the process
// ends in any way (kill, closed terminal, crash), so it never goes stale.
#pragma once

#include <string_view>

namespace tiporax::platform {

inline constexpr char kLockFileName[] = "TIPORAX.LCK";

enum class DirectoryLock { Held, InUse, Failed };

// Takes the lock on `directory` (a program path). A lock this process held
// before, on any directory, is let go first. Failed: the lock file cannot be
// made or locked (the directory is missing or read-only).
DirectoryLock HoldDirectory(std::string_view directory);
void ReleaseDirectory();

}  // namespace tiporax::platform
