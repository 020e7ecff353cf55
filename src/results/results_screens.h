#pragma once

#include "shell/program_state.h"

namespace tiporax::results {

void EnterRoundResults(shell::ProgramState& state);
// mode 0: chosen rounds (command 301), 2: last round (command 303).
void EvaluateWins(shell::ProgramState& state, int mode);
void EvaluateCustomerWins(shell::ProgramState& state);
void TransferGameToLog(shell::ProgramState& state);

}  // namespace tiporax::results
