// The settings dialog comes with the settings work; until then it does nothing.
#include "shell/settings_dialog.h"

namespace tiporax::shell {
void RunSettingsDialog(ProgramState&) {}
}  // namespace tiporax::shell
