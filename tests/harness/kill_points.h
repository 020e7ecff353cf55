// Kills the program at each of the system calls with which a run changes
// its files: a run under strace lists them, then the run is repeated once
// per call with strace sending SIGKILL as that call is entered (so it never
// happens). Needs strace and the kill_runner program.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace tiporax::testing {

// The files below a directory: path relative to it ("Kunden/1.spi") to bytes.
using FileSet = std::map<std::string, std::string>;
FileSet SnapshotFiles(const std::string& hostDirectory);

// One system call that changes something below the run's directory: the
// call's name, which call of that name it is in the run (from 1), and the
// call as strace showed it.
struct ChangePoint {
  std::string syscall;
  int ordinal = 0;
  std::string shown;
};

bool StraceWorks();

// Copies the tree `from` (the host root that holds TIPORAX/) to `to`,
// replacing what was there.
void CopyTree(const std::string& from, const std::string& to);

// Runs the program on the installation below `root` with the keys and gives
// every change point, in order. `exitCode` gets the run's exit code.
std::vector<ChangePoint> RecordChangePoints(const std::string& root, const std::string& keys, int& exitCode);
// The same run, killed as it enters the point's call; true when it died by
// SIGKILL.
bool RunKilledAt(const std::string& root, const std::string& keys, const ChangePoint& point);
// A plain run (as a later start after the kill); gives the exit code.
int RunProcess(const std::string& root, const std::string& keys);

}  // namespace tiporax::testing
