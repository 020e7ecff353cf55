// Installs TIPORAX from the medium onto a demo target with the installer's
// own copy sequence, without its dialog: drive C: is the demo directory and
// the target C:\TIPORAX. Once installed, a further run keeps every data
// file and the settings and only brings the program, its help file and its
// status texts up to date.
//
//   install_demo <medium directory> <demo directory>
#include <cstdio>
#include <string>

#include "install/copy_sequence.h"
#include "install/start_files.h"
#include "platform/console.h"
#include "platform/dospath.h"
#include "platform/files.h"
#include "platform/process.h"

int main(int argc, char** argv) {
  using namespace tiporax;
  if (argc != 3) {
    std::fprintf(stderr, "usage: install_demo <medium directory> <demo directory>\n");
    return 2;
  }
  platform::StartConsole(platform::ConsoleKind::Headless);
  const std::string medium = platform::ToProgramPath(argv[1]);
  const std::string demo = platform::ToProgramPath(argv[2]);
  platform::MakeDirectory(demo);
  platform::MapDrive('C', *platform::ToHostPath(demo));
  const std::string target = "C:\\TIPORAX";
  try {
    if (platform::ChangeDirectory(medium) != 0) platform::ExitWithIoError(platform::kDosPathNotFound, medium);
    if (platform::FileOpens(target + install::kSettingsTarget)) {
      const install::CopyOutcome copies = install::CopyMediumFiles(target, true);
      if (copies.error != 0) platform::ExitWithIoError(copies.error, copies.file);
      install::WriteStartFiles(target);
    } else {
      install::InstallFiles(target);
    }
  } catch (const platform::ProgramExit& exit) {
    return exit.code;
  }
  return 0;
}
