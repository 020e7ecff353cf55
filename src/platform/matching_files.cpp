#include "platform/matching_files.h"

#include <string>

#include "platform/files.h"

namespace tiporax::platform {

int DeleteMatchingFiles(std::span<const std::string_view> patterns) {
  int removed = 0;
  for (const std::string_view pattern : patterns) {
    const std::size_t cut = pattern.find_last_of("\\/");
    const std::string_view directory = cut == std::string_view::npos ? std::string_view() : pattern.substr(0, cut + 1);
    for (const FoundFile& found : FindFiles(pattern)) {
      const int error = DeleteFile(std::string(directory) + found.name);
      if (error != 0) return -error;
      ++removed;
    }
  }
  return removed;
}

}  // namespace tiporax::platform
