// A file the shell can run, such as the start script beside the start batch
// file. It is named exactly as given (not matched against existing names
// without regard to case), so "tiporax" can stand beside a directory
// "TIPORAX".
#pragma once

#include <string_view>

namespace tiporax::platform {

// Writes `bytes` as `name` inside the directory (a program path) through a
// temporary file, executable by everyone who may read it; a DosError number,
// 5 when the name is taken by a directory.
int WriteExecutableFile(std::string_view directory, std::string_view name, std::string_view bytes);

// Lets whoever may read the file (a program path) run it too.
int MarkExecutable(std::string_view path);

}  // namespace tiporax::platform
