#pragma once

#include "shell/program_state.h"

namespace tiporax::raster {

void ChooseRasterForGame(shell::ProgramState& state);
void RasterOverviewAndDelete(shell::ProgramState& state);
void ImportRaster(shell::ProgramState& state);
void CreateRaster(shell::ProgramState& state);

}  // namespace tiporax::raster
