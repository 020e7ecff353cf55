#include "harness/kill_points.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <csignal>

#include <sys/wait.h>

#include "harness/temporary_drive.h"

namespace tiporax::testing {
namespace {

namespace fs = std::filesystem;

// The calls that can change a file or a directory (a read-only open cannot).
const char kChangingCalls[] = "openat,write,rename,renameat,renameat2,unlink,unlinkat,fsync,fdatasync,ftruncate,mkdir";

std::string KeyFile(const std::string& root, const std::string& keys) {
  const std::string path = root + ".keys";
  std::ofstream(path, std::ios::binary | std::ios::trunc) << keys;
  return path;
}

// The runner on the installation `root`, typing `keys`, its output dropped.
std::string RunnerCommand(const std::string& root, const std::string& keys) {
  return "'" + std::string(TIPORAX_BINARY_DIR) + "/kill_runner' '" + root + "' '" + KeyFile(root, keys) +
         "' >/dev/null 2>&1";
}

int Shell(const std::string& command) {
  const int status = std::system(command.c_str());
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  return -1;
}

bool Changes(const std::string& line, const std::string& root) {
  if (line.find(root + "/") == std::string::npos) return false;
  if (line.rfind("openat(", 0) == 0)
    return line.find("O_WRONLY") != std::string::npos || line.find("O_RDWR") != std::string::npos ||
           line.find("O_CREAT") != std::string::npos || line.find("O_TRUNC") != std::string::npos;
  return true;
}

}  // namespace

FileSet SnapshotFiles(const std::string& hostDirectory) {
  FileSet files;
  for (const auto& entry : fs::recursive_directory_iterator(hostDirectory)) {
    if (!entry.is_regular_file()) continue;
    files[fs::relative(entry.path(), hostDirectory).string()] = ReadHostFile(entry.path().string());
  }
  return files;
}

bool StraceWorks() { return Shell("strace -o /dev/null true >/dev/null 2>&1") == 0; }

void CopyTree(const std::string& from, const std::string& to) {
  fs::remove_all(to);
  fs::copy(from, to, fs::copy_options::recursive);
}

std::vector<ChangePoint> RecordChangePoints(const std::string& root, const std::string& keys, int& exitCode) {
  const std::string trace = root + ".trace";
  exitCode = Shell("strace -qq -y -s 0 -o '" + trace + "' -e trace=" + kChangingCalls + " " +
                   RunnerCommand(root, keys));
  std::vector<ChangePoint> points;
  std::map<std::string, int> seen;
  std::ifstream in(trace);
  for (std::string line; std::getline(in, line);) {
    const std::size_t paren = line.find('(');
    if (paren == std::string::npos || line.find(" = ") == std::string::npos) continue;
    const std::string call = line.substr(0, paren);
    const int ordinal = ++seen[call];
    if (Changes(line, root)) points.push_back({call, ordinal, line});
  }
  return points;
}

bool RunKilledAt(const std::string& root, const std::string& keys, const ChangePoint& point) {
  const std::string inject = point.syscall + ":signal=KILL:when=" + std::to_string(point.ordinal);
  const int code = Shell("strace -qq -o /dev/null -e trace=" + point.syscall + " -e inject=" + inject + " " +
                         RunnerCommand(root, keys));
  return code == 128 + SIGKILL;
}

int RunProcess(const std::string& root, const std::string& keys) {
  return Shell(RunnerCommand(root, keys));
}

}  // namespace tiporax::testing
