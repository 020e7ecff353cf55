// Runs one command of tiporax-raster; gives the exit code.
#pragma once

#include <string>
#include <vector>

namespace tiporax::raster::tool {

// Arguments in code page 437, without the program name.
int RunRasterTool(const std::vector<std::string>& arguments);

}  // namespace tiporax::raster::tool
