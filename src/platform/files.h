// File and directory operations on program paths (see dospath.h). Every
// operation gives a DosError number (process.h): 0 on success.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace tiporax::platform {

// Whole files.
int ReadFileBytes(std::string_view path, std::string& bytes);
int WriteFileBytes(std::string_view path, std::string_view bytes);  // create or truncate
int AppendFileBytes(std::string_view path, std::string_view bytes);
// Text files: lines without their CR LF (a lone LF also ends a line).
int ReadTextLines(std::string_view path, std::vector<std::string>& lines);
int WriteTextLines(std::string_view path, const std::vector<std::string>& lines);  // CR LF

// Probes and queries.
bool FileOpens(std::string_view path);  // exists and can be opened for reading
int FileSize(std::string_view path, std::int64_t& size);
bool DirectoryExists(std::string_view path);

// Changes.
int DeleteFile(std::string_view path);
int RenameFile(std::string_view from, std::string_view to);  // fails if `to` exists
// Atomically puts `from` in the place of `to` (which may exist).
int ReplaceFile(std::string_view from, std::string_view to);
int MakeDirectory(std::string_view path);
int ChangeDirectory(std::string_view path);
std::string CurrentDirectory();  // program spelling, for example "C:\TIPORAX"
std::string ExpandPath(std::string_view name);  // full program path of a name

// Wildcard search ("*.4_4", "*.*", "?"), names as they exist, any case
// matched; directories included only when asked.
struct FoundFile {
  std::string name;
  std::int64_t size = 0;
  bool isDirectory = false;
};
std::vector<FoundFile> FindFiles(std::string_view pattern, bool withDirectories = false);

// Free bytes on the drive of a path, -1 when it does not exist.
std::int64_t FreeSpace(std::string_view path);

// A binary file kept open for block reads and writes with seek.
struct BinaryFile {
  std::FILE* handle = nullptr;
  std::string path;  // program path, for error reports
};
enum class OpenMode { Read, ReadWrite, Create /* truncate or make */ };
int OpenBinary(BinaryFile& file, std::string_view path, OpenMode mode);
int ReadBlock(BinaryFile& file, void* data, std::size_t bytes, std::size_t& got);
int WriteBlock(BinaryFile& file, const void* data, std::size_t bytes);
int SeekTo(BinaryFile& file, std::int64_t offset);
int SizeOf(BinaryFile& file, std::int64_t& size);
int CloseBinary(BinaryFile& file);

}  // namespace tiporax::platform
