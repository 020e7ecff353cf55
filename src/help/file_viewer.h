// The read-only text file viewer.
#pragma once

#include <string_view>

namespace tiporax::help {

void ListFile(std::string_view name);
bool FileExists(std::string_view name);
bool IsListable(std::string_view name);

}  // namespace tiporax::help
