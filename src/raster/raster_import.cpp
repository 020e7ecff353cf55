// "Raster einlesen": a raster from a text file of tip lines, checked whole
// before anything is written.
#include <string>
#include <string_view>

#include "platform/cp437.h"
#include "platform/files.h"
#include "raster/raster_dialog_parts.h"
#include "raster/raster_kinds.h"
#include "raster/raster_screens.h"
#include "raster/raster_store.h"
#include "ui/box_parts.h"
#include "ui/button_pair.h"
#include "ui/dialogs.h"
#include "ui/screen.h"
#include "ui/screen_stack.h"
#include "ui/status.h"

namespace tiporax::raster {

using namespace tiporax::literals;

namespace {

constexpr int kShadowLeft = 14, kShadowTop = 7, kShadowRight = 69, kShadowBottom = 15;
constexpr int kBoxX = 12, kBoxTop = 6, kBoxBottom = 14, kBoxInner = 54;
constexpr int kTitleColumn = 30;
constexpr int kFieldRow = 9;
constexpr int kStatusTextFile = 88, kStatusChecking = 87, kStatusSaving = 89;

constexpr NameFieldLayout kPathField{.fieldColumn = 25, .fieldRow = kFieldRow, .length = 40,
                                     .buttonX = 25, .buttonY = 11,
                                     .fieldStatus = kStatusTextFile, .helpTopic = "1021"};

// A line of the text file: 12 symbols and CR LF.
constexpr std::size_t kSymbols = 12;
constexpr std::size_t kRecordBytes = 14;
constexpr std::size_t kBurstRows = 5000;

void DrawDialog() {
  ui::FullScreenWindow();
  ui::ClearRectangle(kShadowLeft, kShadowTop, kShadowRight, kShadowBottom, 0);
  ui::SetTextColour(0);
  ui::SetBackColour(7);
  ui::WriteAt(kBoxX, kBoxTop, ui::DoubleFrameTop(kBoxInner));
  for (int y = kBoxTop + 1; y < kBoxBottom; ++y) ui::WriteAt(kBoxX, y, ui::DoubleFrameMiddle(kBoxInner));
  ui::WriteAt(kBoxX, kFieldRow, std::string("║ Dateiname ["_cp) + std::string(40, ' ') + std::string("] ║"_cp));
  ui::WriteAt(kBoxX, kBoxBottom, ui::DoubleFrameBottom(kBoxInner));
  ui::SetTextColour(15);
  ui::SetBackColour(0);
  ui::WriteAt(kTitleColumn, kBoxTop, " Textdatei einlesen ");
  ui::DrawButtonPair(kPathField.buttonX, kPathField.buttonY, "OK", "Esc");
}

// The dialog on the screen stack (the command holds the screen slot); false
// when it was left with Esc.
bool AskTextFile(std::string& text) {
  ui::PushScreen();
  DrawDialog();
  const FieldEnd end = RunNameField(kPathField, text);
  ui::PopScreen();
  return end == FieldEnd::Accepted;
}

std::string_view LastComponent(std::string_view path) {
  const std::size_t cut = path.find_last_of("\\/");
  return cut == std::string_view::npos ? path : path.substr(cut + 1);
}

int SymbolOf(char ch) {
  switch (ch) {
    case '1': return kSymbolGT;
    case '2': return kSymbolAT;
    case 'X': return kSymbolUT;
    default: return 0;
  }
}

// The text file read in whole records, many at a time. A last record of
// fewer than 14 bytes comes as one, so that its line is reported.
struct RecordReader {
  platform::BinaryFile file;
  std::string block;
  std::size_t next = 0;
  std::size_t size = 0;
  bool atEnd = false;
};

bool NextRecord(RecordReader& reader, std::string_view& record) {
  if (reader.next >= reader.size) {
    if (reader.atEnd) return false;
    reader.block.resize(kBurstRows * kRecordBytes);
    std::size_t got = 0;
    if (platform::ReadBlock(reader.file, reader.block.data(), reader.block.size(), got) != 0)
      got = 0;  // an unreadable file ends like a short last line
    reader.atEnd = got < reader.block.size();
    reader.next = 0;
    reader.size = got;
    if (got == 0) return false;
  }
  const std::size_t length = std::min(kRecordBytes, reader.size - reader.next);
  record = std::string_view(reader.block).substr(reader.next, length);
  reader.next += length;
  return true;
}

// The symbols of a line; false for a line that is not 12 symbols and CR LF.
bool DecodeLine(std::string_view record, std::uint8_t (&symbols)[kSymbols]) {
  if (record.size() != kRecordBytes || record[12] != '\r' || record[13] != '\n') return false;
  for (std::size_t i = 0; i < kSymbols; ++i) {
    symbols[i] = static_cast<std::uint8_t>(SymbolOf(record[i]));
    if (symbols[i] == 0) return false;
  }
  return true;
}

void ReportLine(long line) { ui::MessageBox("Fehler  Zeile " + std::to_string(line)); }

// Pass 1: every line and every match's symbols. False after a reported
// error; an empty file is an error of its first line.
bool CheckTextFile(RecordReader& reader, SymbolsSeen& seen) {
  ui::ShowStatus(kStatusChecking);
  ui::PushScreen();
  ui::ShowWaitBox("Textdatei wird geprüft"_cp);
  long line = 0;
  long badLine = 0;
  std::string_view record;
  std::uint8_t symbols[kSymbols];
  while (NextRecord(reader, record)) {
    ++line;
    if (!DecodeLine(record, symbols) || !NoteRow(seen, symbols)) {
      badLine = line;
      break;
    }
  }
  if (line == 0) badLine = 1;
  platform::CloseBinary(reader.file);
  ui::PopScreen();
  if (badLine != 0) {
    ReportLine(badLine);
    return false;
  }
  return !ReportMissingBankers(seen) && !ReportWrongTwoWays(seen);
}

// Every symbol of the line is one its match had in pass 1.
bool WithinKinds(const SymbolsSeen& seen, const std::uint8_t (&symbols)[kSymbols]) {
  for (std::size_t m = 0; m < kSymbols; ++m)
    if ((seen.bits[m] & (1u << (symbols[m] - 1))) == 0) return false;
  return true;
}

void WriteBurst(RasterFileWriter& writer, std::string& rows) {
  if (const int error = WriteRasterBlock(writer, rows)) {
    AbandonRasterFile(writer);
    EndOnDiskError(error, writer.target);
  }
  rows.clear();
}

// Pass 2: the rows, 5000 at a time, into the temporary file, which then
// takes the raster's place. A file changed since the check is reported at
// the first line that no longer fits it, and nothing is stored.
bool ConvertTextFile(const std::string& textPath, const SymbolsSeen& seen,
                     const std::string& rasterPath) {
  const RasterLayout layout = LayoutOf(seen);
  RecordReader reader;
  if (platform::OpenBinary(reader.file, textPath, platform::OpenMode::Read) != 0) {
    ui::MessageBox("Datei nicht vorhanden");
    return false;
  }
  ui::PushScreen();
  ui::ShowWaitBox("Raster wird gespeichert");
  ui::ShowStatus(kStatusSaving);
  RasterFileWriter writer;
  if (const int error = BeginRasterFile(writer, rasterPath)) EndOnDiskError(error, writer.temp);
  std::string rows;
  rows.reserve(kBurstRows * static_cast<std::size_t>(layout.width()));
  std::size_t rowsInBurst = 0;
  long line = 0;
  std::string_view record;
  std::uint8_t symbols[kSymbols];
  while (NextRecord(reader, record)) {
    ++line;
    if (!DecodeLine(record, symbols) || !WithinKinds(seen, symbols)) {
      platform::CloseBinary(reader.file);
      AbandonRasterFile(writer);
      ui::PopScreen();
      ReportLine(line);
      return false;
    }
    AppendRasterRow(layout, symbols, rows);
    if (++rowsInBurst == kBurstRows) {
      WriteBurst(writer, rows);
      rowsInBurst = 0;
    }
  }
  platform::CloseBinary(reader.file);
  WriteBurst(writer, rows);
  if (const int error = FinishRasterFile(writer)) EndOnDiskError(error, rasterPath);
  ui::PopScreen();
  ui::MessageBox("Raster wurde gespeichert");
  return true;
}

}  // namespace

void ImportRaster(shell::ProgramState& state) {
  std::string text = state.settings.programDirectory + "\\Spiele\\";
  RecordReader reader;
  for (;;) {
    if (!AskTextFile(text)) {
      state.dialogResult = kDialogCancelled;
      return;
    }
    state.matchSelection = game::MatchSelection{};
    if (platform::OpenBinary(reader.file, text, platform::OpenMode::Read) == 0) break;
    ui::MessageBox("Datei nicht vorhanden");
  }
  const std::string textPath = text;
  SymbolsSeen seen;
  if (!CheckTextFile(reader, seen)) {
    state.dialogResult = kDialogCancelled;
    return;
  }
  const RasterLayout layout = LayoutOf(seen);

  // The name: from the file's name, or after a refusal or a "Nein" to the
  // overwrite question from the text accepted next; the check stays.
  std::string name = RasterNameFromText(LastComponent(textPath));
  for (;;) {
    bool askAgain = false;
    if (!IsSafeRasterName(name)) {
      RefuseRasterName();
      askAgain = true;
    } else if (platform::FileOpens(RasterDirectory(state) + RasterFileName(name, layout))) {
      askAgain = ui::AskYesNo("Spiel überschreiben ?"_cp, "J", "Ja", "N", "Nein") != 1;
    }
    if (!askAgain) break;
    text = textPath;
    if (!AskTextFile(text)) {
      state.dialogResult = kDialogCancelled;
      return;
    }
    name = RasterNameFromText(LastComponent(text));
  }

  if (!ConvertTextFile(textPath, seen, RasterDirectory(state) + RasterFileName(name, layout)))
    state.dialogResult = kDialogCancelled;
}

}  // namespace tiporax::raster
