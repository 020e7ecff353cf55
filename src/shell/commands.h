// The command table: every CommandCode (100 x menu + item) runs a fixed
// sequence of screens and bookkeeping.
#pragma once

#include "shell/program_state.h"

namespace tiporax::shell {

void RunCommand(ProgramState& state);

// The commands of menu 1, and the rest.
void RunGameCommand(ProgramState& state);
void RunOtherCommand(ProgramState& state);

void AskSaveGame(ProgramState& state);
void EndProgram(ProgramState& state);

}  // namespace tiporax::shell
