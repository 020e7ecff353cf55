#include "raster/raster_files.h"

#include "raster/raster_store.h"

namespace tiporax::raster {

char CountChar(int count) {
  if (count < 0) return '0';
  if (count <= 9) return static_cast<char>('0' + count);
  return static_cast<char>('A' + (count - 10));
}

void CountRasterMatches(const game::MatchSelection& selection, int& a, int& b) {
  a = 0;
  b = 0;
  for (int match = 1; match <= game::kMatches; ++match) {
    if (selection.at(match, game::kColumnAT) == game::kOutcomeEmpty) continue;
    if (selection.at(match, game::kColumnUT) == game::kOutcomeEmpty)
      ++a;
    else
      ++b;
  }
}

std::string RasterExtension(int a, int b) {
  return std::string{'.', CountChar(a), '_', CountChar(b)};
}

std::string BuildRasterFileName(std::string_view programDirectory, std::string_view rasterName,
                                int a, int b) {
  if (!IsSafeRasterName(rasterName)) return {};
  std::string name(programDirectory);
  name += "\\RST\\";
  name += rasterName;
  name += RasterExtension(a, b);
  return name;
}

}  // namespace tiporax::raster
