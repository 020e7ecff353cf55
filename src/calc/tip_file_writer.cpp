#include "calc/tip_file_writer.h"

#include "platform/files.h"
#include "platform/process.h"

namespace tiporax::calc {
namespace {

void Write(TipFileWriter& writer, std::size_t bytes) {
  const int error = platform::WriteBlock(writer.file, writer.buffer.data(), bytes);
  if (error != 0) platform::ExitWithIoError(error, writer.file.path);
  writer.lastWriteBytes = static_cast<std::uint32_t>(bytes);
  writer.rows = 0;
}

}  // namespace

void OpenTipFile(TipFileWriter& writer, std::string_view path) {
  writer.buffer.assign(static_cast<std::size_t>(kTipBlockRows) * game::kTipRowBytes, 0);
  writer.rows = 0;
  writer.fullBlocks = 0;
  writer.lastWriteBytes = 0;
  // The old tips are replaced whole: removing the file first spares the
  // flush that some file systems force when a truncated file is closed.
  platform::DeleteFile(path);
  const int error = platform::OpenBinary(writer.file, path, platform::OpenMode::Create);
  if (error != 0) platform::ExitWithIoError(error, path);
}

void WriteFullBlock(TipFileWriter& writer) {
  Write(writer, writer.buffer.size());
  ++writer.fullBlocks;
}

void FinishTipFile(TipFileWriter& writer) {
  if (writer.rows > 0) Write(writer, static_cast<std::size_t>(writer.rows) * game::kTipRowBytes);
  const std::string path = writer.file.path;
  const int error = platform::CloseBinary(writer.file);
  if (error != 0) platform::ExitWithIoError(error, path);
}

void AbandonTipFile(TipFileWriter& writer) {
  writer.rows = 0;
  const std::string path = writer.file.path;
  const int error = platform::CloseBinary(writer.file);
  if (error != 0) platform::ExitWithIoError(error, path);
}

}  // namespace tiporax::calc
