#include "harness/temporary_drive.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/dospath.h"

namespace tiporax::testing {

namespace fs = std::filesystem;

TemporaryDrive MakeTemporaryDrive(std::initializer_list<const char*> directories) {
  TemporaryDrive drive;
  drive.savedDirectory = platform::CurrentHostDirectory();
  std::string pattern = (fs::temp_directory_path() / "tiporax-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) std::abort();
  drive.root = pattern;
  for (const char* dir : directories) fs::create_directories(fs::path(drive.root) / dir);
  platform::MapDrive('C', drive.root);
  return drive;
}

TemporaryDrive MakeProgramDrive() {
  return MakeTemporaryDrive({"TIPORAX/Kunden", "TIPORAX/Spiele", "TIPORAX/RST", "TIPORAX/Log"});
}

void RemoveTemporaryDrive(const TemporaryDrive& drive) {
  platform::ResetDriveMap();
  if (!drive.savedDirectory.empty()) platform::SetCurrentHostDirectory(drive.savedDirectory);
  std::error_code ignored;
  if (!drive.root.empty()) fs::remove_all(drive.root, ignored);
}

std::string ReadHostFile(const std::string& hostPath) {
  std::ifstream in(hostPath, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void WriteHostFile(const std::string& hostPath, std::string_view bytes) {
  std::ofstream(hostPath, std::ios::binary) << bytes;
}

bool HostFileExists(const std::string& hostPath) { return fs::exists(hostPath); }

}  // namespace tiporax::testing
