// Raster file names and counts: "\RST\" + name + "." + CountChar(a) + "_" + CountChar(b).
#pragma once

#include <string>
#include <string_view>

#include "game/game_model.h"

namespace tiporax::raster {

char CountChar(int count);  // 0-9, then A, B, C
// "." + CountChar(a) + "_" + CountChar(b): the extension a raster's width gives.
std::string RasterExtension(int a, int b);
// Two-way matches (a) and three-way matches (b) of a selection.
void CountRasterMatches(const game::MatchSelection& selection, int& a, int& b);
// Empty for a name that could lead outside "\RST\" (a game file may hold
// any eight bytes): such a raster is simply not there.
std::string BuildRasterFileName(std::string_view programDirectory, std::string_view rasterName,
                                int a, int b);

}  // namespace tiporax::raster
