// The text file that a raster is imported from: lines of exactly 12 symbols
// "1" (GT), "2" (AT), "X" (ÜT) for matches 1 to 12, each ended by CR LF,
// read in fixed 14-byte records.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/files.h"
#include "raster/raster_kinds.h"
#include "raster/raster_store.h"

namespace tiporax::raster {

inline constexpr std::size_t kTextRecordBytes = 14;
inline constexpr std::size_t kRowsPerBurst = 5000;

// Many records at a time; a last record of fewer than 14 bytes comes as
// one, so that its line is reported.
struct TextRecordReader {
  platform::BinaryFile file;
  std::string block;
  std::size_t next = 0;
  std::size_t size = 0;
  bool atEnd = false;
};

int OpenTextFile(TextRecordReader& reader, std::string_view path);
void CloseTextFile(TextRecordReader& reader);

// Pass 1: every line's symbols noted in `seen`. Gives 0, or the number of
// the first line that is not 12 symbols and CR LF (1 for an empty file).
long CheckTextLines(TextRecordReader& reader, SymbolsSeen& seen);

// Pass 2: the raster rows of the lines, written 5000 at a time. badLine is
// the first line that no longer fits `seen` (the file changed since the
// check), writeError the error of a failed write; nothing more is written
// after either.
struct Conversion {
  long badLine = 0;
  int writeError = 0;
};
Conversion ConvertTextLines(TextRecordReader& reader, const SymbolsSeen& seen,
                            RasterFileWriter& writer);

}  // namespace tiporax::raster
