// Loading the current game and its filters from the customer's files.
#pragma once

#include "shell/program_state.h"

namespace tiporax::game {

void LoadGame(shell::ProgramState& state);
void LoadFilters(shell::ProgramState& state);

}  // namespace tiporax::game
