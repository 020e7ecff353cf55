#pragma once

#include "shell/program_state.h"

namespace tiporax::shell {

// The program's event loop; leaves only by ending the program.
[[noreturn]] void RunMainLoop(ProgramState& state);
// One turn: reads a key and runs its command.
void RunMainLoopOnce(ProgramState& state);

// Program start-up up to the main loop, then the loop.
[[noreturn]] void StartProgram(ProgramState& state);

}  // namespace tiporax::shell
