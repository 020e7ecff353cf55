// The customer's game files as byte records, shared by loading, saving and
// deleting: the game file C.spi (in-use table and game records), the filter
// file C.flt and the game name file C.Ksp, all in "Kunden".
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/game_model.h"

namespace tiporax::game {

inline constexpr int kGameTableBytes = 250;
inline constexpr int kGameRecordBytes = 45;
inline constexpr int kRasterNameBytes = 8;
inline constexpr int kFilterRecordBytes = 1 + kFilterBlockBytes;
inline constexpr int kGameNameLength = 20;

// The current directory goes to the program directory's "Kunden" and back;
// a failure ends the program with an input/output error report.
void EnterCustomerDirectory(std::string_view programDirectory);
void LeaveCustomerDirectory(std::string_view programDirectory);

// File names relative to "Kunden": customer number + extension.
std::string CustomerFile(std::string_view customerNumber, std::string_view extension);
// A game's own files: program directory + directory + customer number + "_"
// + game number + extension.
std::string GameFileName(std::string_view programDirectory, std::string_view directory,
                         std::string_view customerNumber, std::string_view gameNumberText,
                         std::string_view extension);

// The whole file; false when it does not open. Other failures end the program.
bool ReadWholeFile(std::string_view name, std::string& bytes);
// Writes `bytes` to `temporary` and puts that file in the place of `name`.
void ReplaceThroughTemporary(std::string_view temporary, std::string_view name,
                             std::string_view bytes);
// Deletes a file that may be missing; other failures end the program.
void DeleteIfPresent(std::string_view name);

// Whole records of `size` bytes from `offset` on; a cut-off tail is dropped.
std::vector<std::string_view> WholeRecords(std::string_view bytes, std::size_t offset,
                                           std::size_t size);
// A record's game number is its first byte; numbers above 250 name no game.
inline std::uint8_t RecordNumber(std::string_view record) {
  return static_cast<std::uint8_t>(record[0]);
}
inline bool NamesGame(std::string_view record, std::uint8_t number) {
  return number != 0 && number <= kMaxGameNumber && RecordNumber(record) == number;
}

struct GameFile {
  std::array<std::uint8_t, kGameTableBytes> table{};
  std::vector<std::string_view> records;  // views into `bytes`
  std::string bytes;
};
bool ReadGameFile(std::string_view name, GameFile& file);

std::string EncodeGameRecord(std::uint8_t number, const MatchSelection& selection,
                             std::string_view rasterName);
// The raster name of a game record: its nonzero bytes without blanks.
std::string RasterNameOf(std::string_view record);

// The game name file: lines as they stand; a name is a line's first 20 characters.
bool ReadNameFile(std::string_view name, std::vector<std::string>& lines);
void WriteNameFile(std::string_view temporary, std::string_view name,
                   const std::vector<std::string>& lines);

}  // namespace tiporax::game
