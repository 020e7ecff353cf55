// Removing the temporary files an interrupted rewrite left behind.
#pragma once

#include <span>
#include <string_view>

namespace tiporax::platform {

// Deletes every file matching one of the patterns (program paths whose last
// component is a wildcard, "C:\TIPORAX\Kunden\*.sp"); directories are left
// alone and errors ignored. Gives the number of files removed. Only safe
// while this program holds the directory (directory_lock.h).
int RemoveLeftovers(std::span<const std::string_view> patterns);

}  // namespace tiporax::platform
