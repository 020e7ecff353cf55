#include "harness/program_run.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "harness/toolkit_start.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/directory_lock.h"
#include "platform/dospath.h"
#include "platform/files.h"
#include "platform/process.h"
#include "shell/main_loop.h"
#include "ui/menus.h"
#include "ui/screen_stack.h"

namespace tiporax::testing {

namespace fs = std::filesystem;

Installation MakeInstallation() {
  std::string pattern = (fs::temp_directory_path() / "tiporax-XXXXXX").string();
  const char* made = mkdtemp(pattern.data());
  if (made == nullptr) std::abort();
  Installation installation{made, std::string(made) + "/TIPORAX"};
  const fs::path data = fs::path(TIPORAX_SOURCE_DIR) / "data";
  fs::create_directories(installation.hostProgramDir);
  for (const char* dir : {"Kunden", "Spiele", "RST", "Log"})
    fs::create_directories(fs::path(installation.hostProgramDir) / dir);
  for (const auto& entry : fs::recursive_directory_iterator(data)) {
    const fs::path relative = fs::relative(entry.path(), data);
    if (*relative.begin() == "src") continue;
    const fs::path target = fs::path(installation.hostProgramDir) / relative;
    if (entry.is_directory())
      fs::create_directories(target);
    else if (relative != "Wettkron.ini")
      fs::copy_file(entry.path(), target, fs::copy_options::overwrite_existing);
  }
  // The settings template with the program directory in line 4.
  std::ifstream in(data / "Wettkron.ini", std::ios::binary);
  std::ofstream out(fs::path(installation.hostProgramDir) / "Wettkron.ini", std::ios::binary);
  std::string line;
  for (int n = 1; std::getline(in, line); ++n) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    out << (n == 4 ? std::string("C:\\TIPORAX") : line) << "\r\n";
  }
  platform::MapDrive('C', installation.hostRoot);
  return installation;
}

void RemoveInstallation(const Installation& installation) {
  platform::ResetDriveMap();
  std::error_code ignored;
  fs::remove_all(installation.hostRoot, ignored);
}

int RunProgram(std::string_view keys, bool colour) {
  StartHeadlessConsole(colour);
  ResetScreenStacks();
  ui::Menus() = ui::MenuState{};
  platform::FixToday({2026, 12, 22, 2});
  shell::Program() = shell::ProgramState{};
  // The start batch file changes into the program directory first.
  platform::ChangeDirectory("C:\\TIPORAX");
  QueueKeys(keys);
  // The directory lock goes with the run, as it goes with a process.
  int code = -2;
  try {
    shell::StartProgram(shell::Program());
  } catch (const platform::ProgramExit& exit) {
    code = exit.code;
  }
  platform::ReleaseDirectory();
  return code;
}

std::string HostFile(const Installation& installation, std::string_view relative) {
  return installation.hostProgramDir + "/" + std::string(relative);
}

std::string ReadHostFile(const std::string& hostPath) {
  std::ifstream in(hostPath, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

bool HostFileExists(const std::string& hostPath) { return fs::exists(hostPath); }

}  // namespace tiporax::testing
