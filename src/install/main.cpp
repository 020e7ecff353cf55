#include "install/installer.h"
#include "platform/console.h"

int main() {
  tiporax::platform::StartConsole(tiporax::platform::ConsoleKind::Terminal);
  tiporax::install::RunInstaller();
}
