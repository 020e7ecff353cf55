#pragma once

#include <cstdint>

#include "shell/program_state.h"

namespace tiporax::raster {

// DialogResult of the import and the creation: ended through Esc or an
// error (the shell shows help "1024"); the creation's name dialog left with
// Esc (the shell goes back to the tip entry).
inline constexpr std::uint8_t kDialogCancelled = 100;
inline constexpr std::uint8_t kNameDialogLeft = 200;

void ChooseRasterForGame(shell::ProgramState& state);
void RasterOverviewAndDelete(shell::ProgramState& state);
void ImportRaster(shell::ProgramState& state);
void CreateRaster(shell::ProgramState& state);

}  // namespace tiporax::raster
