#include "results/whole_file.h"

#include "platform/files.h"

namespace tiporax::results {

std::string TempPathBeside(std::string_view path) { return platform::PathBeside(path, "TIPORAX.$$$"); }

int ReplaceWholeFile(std::string_view path, std::string_view bytes) {
  return platform::WriteFileReplacing(TempPathBeside(path), path, bytes);
}

}  // namespace tiporax::results
