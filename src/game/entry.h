// The screens on which a game is defined.
#pragma once

#include "shell/program_state.h"

namespace tiporax::game {

void ChooseGameKind(shell::ProgramState& state);
void EnterPrivateTips(shell::ProgramState& state);
bool SavePrivateTips(shell::ProgramState& state);
void EnterMatchSelection(shell::ProgramState& state);

}  // namespace tiporax::game
