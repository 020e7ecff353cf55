// tiporax-raster: checks what a raster guarantees and searches for new ones.
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "raster/tool/raster_tool_run.h"

int main(int argc, char** argv) {
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.push_back(tiporax::cp437::FromUtf8(argv[i]));
  return tiporax::raster::tool::RunRasterTool(arguments);
}
