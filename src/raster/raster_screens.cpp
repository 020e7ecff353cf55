// The raster screens come with the raster work; until then they do nothing.

#include "raster/raster_screens.h"

namespace tiporax::raster {
void ChooseRasterForGame(shell::ProgramState&) {}
void RasterOverviewAndDelete(shell::ProgramState&) {}
void ImportRaster(shell::ProgramState& state) { state.dialogResult = shell::DialogResult::kCancelled; }
void CreateRaster(shell::ProgramState&) {}
}  // namespace tiporax::raster
