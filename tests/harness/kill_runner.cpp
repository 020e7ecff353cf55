// The whole program on the scripted console as a process of its own, so a
// test can kill it at a chosen system call (tests/harness/kill_points.h).
// Usage: kill_runner HOST_ROOT KEY_FILE. HOST_ROOT stands for drive C: and
// holds the installation C:\TIPORAX; the keys are ReadKeyByte bytes. The
// exit code is the program's (255 when it was still waiting for a key).
#include <fstream>
#include <sstream>
#include <string>

#include "harness/program_run.h"
#include "platform/dospath.h"

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  std::ifstream in(argv[2], std::ios::binary);
  std::ostringstream keys;
  keys << in.rdbuf();
  tiporax::platform::MapDrive('C', argv[1]);
  return tiporax::testing::RunProgram(keys.str()) & 0xFF;
}
