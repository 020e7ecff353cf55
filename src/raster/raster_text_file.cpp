#include "raster/raster_text_file.h"

#include <algorithm>

namespace tiporax::raster {

namespace {

constexpr std::size_t kSymbols = 12;

int SymbolOf(char ch) {
  switch (ch) {
    case '1': return kSymbolGT;
    case '2': return kSymbolAT;
    case 'X': return kSymbolUT;
    default: return 0;
  }
}

bool NextRecord(TextRecordReader& reader, std::string_view& record) {
  if (reader.next >= reader.size) {
    if (reader.atEnd) return false;
    reader.block.resize(kRowsPerBurst * kTextRecordBytes);
    std::size_t got = 0;
    if (platform::ReadBlock(reader.file, reader.block.data(), reader.block.size(), got) != 0)
      got = 0;  // an unreadable rest ends the file like a short last line
    reader.atEnd = got < reader.block.size();
    reader.next = 0;
    reader.size = got;
    if (got == 0) return false;
  }
  const std::size_t length = std::min(kTextRecordBytes, reader.size - reader.next);
  record = std::string_view(reader.block).substr(reader.next, length);
  reader.next += length;
  return true;
}

bool DecodeLine(std::string_view record, std::uint8_t (&symbols)[kSymbols]) {
  if (record.size() != kTextRecordBytes || record[12] != '\r' || record[13] != '\n') return false;
  for (std::size_t i = 0; i < kSymbols; ++i) {
    symbols[i] = static_cast<std::uint8_t>(SymbolOf(record[i]));
    if (symbols[i] == 0) return false;
  }
  return true;
}

// Every symbol of the line is one its match had in pass 1.
bool WithinKinds(const SymbolsSeen& seen, const std::uint8_t (&symbols)[kSymbols]) {
  for (std::size_t m = 0; m < kSymbols; ++m)
    if ((seen.bits[m] & (1u << (symbols[m] - 1))) == 0) return false;
  return true;
}

}  // namespace

int OpenTextFile(TextRecordReader& reader, std::string_view path) {
  reader = TextRecordReader{};
  return platform::OpenBinary(reader.file, path, platform::OpenMode::Read);
}

void CloseTextFile(TextRecordReader& reader) { platform::CloseBinary(reader.file); }

long CheckTextLines(TextRecordReader& reader, SymbolsSeen& seen) {
  long line = 0;
  std::string_view record;
  std::uint8_t symbols[kSymbols];
  while (NextRecord(reader, record)) {
    ++line;
    if (!DecodeLine(record, symbols) || !NoteRow(seen, symbols)) return line;
  }
  return line == 0 ? 1 : 0;
}

Conversion ConvertTextLines(TextRecordReader& reader, const SymbolsSeen& seen,
                            RasterFileWriter& writer) {
  const RasterLayout layout = LayoutOf(seen);
  Conversion result;
  std::string rows;
  rows.reserve(kRowsPerBurst * static_cast<std::size_t>(layout.width()));
  std::size_t rowsInBurst = 0;
  long line = 0;
  std::string_view record;
  std::uint8_t symbols[kSymbols];
  while (NextRecord(reader, record)) {
    ++line;
    if (!DecodeLine(record, symbols) || !WithinKinds(seen, symbols)) {
      result.badLine = line;
      return result;
    }
    AppendRasterRow(layout, symbols, rows);
    if (++rowsInBurst == kRowsPerBurst) {
      result.writeError = WriteRasterBlock(writer, rows);
      if (result.writeError != 0) return result;
      rows.clear();
      rowsInBurst = 0;
    }
  }
  result.writeError = WriteRasterBlock(writer, rows);
  return result;
}

}  // namespace tiporax::raster
