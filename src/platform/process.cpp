#include "platform/process.h"

#include <cstdlib>
#include <iostream>

#include "platform/console.h"
#include "platform/cp437.h"

namespace tiporax::platform {

void ExitProgram(int code) {
  if (CurrentConsole() == ConsoleKind::Headless) throw ProgramExit{code};
  FlushScreen();
  StopConsole();
  std::exit(code);
}

void ExitWithIoError(int dosError, std::string_view file) {
  if (CurrentConsole() == ConsoleKind::Terminal) StopConsole();
  std::cerr << "TIPORAX: Ein-/Ausgabefehler " << dosError << " bei Datei " << cp437::ToUtf8(file)
            << "\n";
  ExitProgram(dosError);
}

}  // namespace tiporax::platform
