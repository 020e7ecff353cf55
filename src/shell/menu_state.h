#pragma once

#include "shell/program_state.h"

namespace tiporax::shell {

// Fills the menu enable table for a menu state (1 to 16).
void SetMenuState(ProgramState& state, int menuState);

}  // namespace tiporax::shell
