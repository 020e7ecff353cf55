#pragma once

#include "shell/program_state.h"

namespace tiporax::calc {

void ShowTotals(shell::ProgramState& state);
void ShowTips(shell::ProgramState& state);

}  // namespace tiporax::calc
