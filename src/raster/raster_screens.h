#pragma once

#include "shell/program_state.h"

namespace tiporax::raster {

// The import and the creation leave DialogResult kCancelled after Esc or an
// error (the shell shows help "1024"); the creation leaves kRasterNameLeft
// when its name dialog is left with Esc (the shell goes back to the tips).

void ChooseRasterForGame(shell::ProgramState& state);
void RasterOverviewAndDelete(shell::ProgramState& state);
void ImportRaster(shell::ProgramState& state);
void CreateRaster(shell::ProgramState& state);

}  // namespace tiporax::raster
