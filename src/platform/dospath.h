// The program builds DOS-style paths ("C:\TIPORAX\Kunden\1.spi"). This layer
// maps them onto the host: "\" and "/" both separate, a drive letter names a
// host directory, and every existing name is matched without regard to case.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tiporax::platform {

// Drive C: is the user's home directory unless pointed elsewhere; other
// drives exist only when mapped. An empty host directory unmaps the drive.
void MapDrive(char letter, std::string hostDirectory);
void ResetDriveMap();

// The current directory, kept as a host path (starts as the process's).
std::string CurrentHostDirectory();
void SetCurrentHostDirectory(std::string hostDirectory);

// The host path of a program path: existing components are found whatever
// their case; components that do not exist keep the spelling given. Relative
// paths are taken against the current directory. No value for a path on a
// drive that is not mapped.
std::optional<std::string> ToHostPath(std::string_view programPath);

// The program's view of a host path: the name as the program would spell it,
// with backslashes ("C:\TIPORAX" for a path inside drive C:'s directory).
std::string ToProgramPath(std::string_view hostPath);

}  // namespace tiporax::platform
