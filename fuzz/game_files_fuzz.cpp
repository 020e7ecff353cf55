// A customer's game files: the game file (in-use table and game records),
// the filter file and the game name file.
// Input: game file, "\xff\xfe", filter file, "\xff\xfe", name file.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_input.h"
#include "game/customer_files.h"

namespace game = tiporax::game;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view spi, rest, flt, ksp;
  tiporax::fuzz::SplitInput(tiporax::fuzz::AsBytes(data, size), "\xff\xfe", spi, rest);
  tiporax::fuzz::SplitInput(rest, "\xff\xfe", flt, ksp);

  game::GameFile file;
  if (!game::ReadGameFile(tiporax::fuzz::PutFile("Kunden/1.spi", spi), file)) __builtin_trap();
  for (const std::string_view record : file.records) {
    if (record.size() != static_cast<std::size_t>(game::kGameRecordBytes)) __builtin_trap();
    const std::string raster = game::RasterNameOf(record);
    if (raster.size() > static_cast<std::size_t>(game::kRasterNameBytes) || raster.find(' ') != std::string::npos)
      __builtin_trap();
    (void)game::NamesGame(record, 1);
  }
  std::string filters;
  if (!game::ReadWholeFile(tiporax::fuzz::PutFile("Kunden/1.flt", flt), filters)) __builtin_trap();
  for (const std::string_view record : game::WholeRecords(filters, 0, game::kFilterRecordBytes))
    if (record.size() != static_cast<std::size_t>(game::kFilterRecordBytes)) __builtin_trap();
  std::vector<std::string> names;
  if (!game::ReadNameFile(tiporax::fuzz::PutFile("Kunden/1.Ksp", ksp), names)) __builtin_trap();
  return 0;
}
