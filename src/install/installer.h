// The installation program: banner, proposal, directory box, copies,
// settings file, start files, success box.
#pragma once

namespace tiporax::install {

// The whole run on the current console, started in the medium's directory;
// ends the process (exit code 0, or the error number of a failed file step).
[[noreturn]] void RunInstaller();

}  // namespace tiporax::install
