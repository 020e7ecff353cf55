#pragma once

#include "shell/program_state.h"

namespace tiporax::game {

// The game information panel on the left half of the base screen.
void ShowGameInfo(shell::ProgramState& state);

}  // namespace tiporax::game
