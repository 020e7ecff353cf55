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

// The highest game number a new game can take: the game file's table has
// in-use bytes for the numbers 1 to 249 only.
inline constexpr int kHighestGameNumber = 249;

}  // namespace tiporax::shell
