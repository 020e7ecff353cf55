#include "platform/leftovers.h"

#include <string>

#include "platform/files.h"

namespace tiporax::platform {

int RemoveLeftovers(std::span<const std::string_view> patterns) {
  int removed = 0;
  for (const std::string_view pattern : patterns) {
    const std::size_t cut = pattern.find_last_of("\\/");
    const std::string_view directory = cut == std::string_view::npos ? std::string_view() : pattern.substr(0, cut + 1);
    for (const FoundFile& found : FindFiles(pattern)) {
      if (DeleteFile(std::string(directory) + found.name) == 0) ++removed;
    }
  }
  return removed;
}

}  // namespace tiporax::platform
