// A temporary host directory that drive C: stands for, the one base of every
// test that needs files: made and mapped at the start; unmapped and removed,
// with the host's current directory put back, at the end.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace tiporax::testing {

struct TemporaryDrive {
  std::string root;            // the host directory of C:\ .
  std::string savedDirectory;  // the host's current directory before
};

// `directories` are made below the root ("TIPORAX/Kunden"). A directory
// that cannot be made ends the test program.
TemporaryDrive MakeTemporaryDrive(std::initializer_list<const char*> directories = {});
// The empty program directory C:\TIPORAX with Kunden, Spiele, RST and Log.
TemporaryDrive MakeProgramDrive();
void RemoveTemporaryDrive(const TemporaryDrive& drive);

std::string ReadHostFile(const std::string& hostPath);
void WriteHostFile(const std::string& hostPath, std::string_view bytes);
bool HostFileExists(const std::string& hostPath);

}  // namespace tiporax::testing
