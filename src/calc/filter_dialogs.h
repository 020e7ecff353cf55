#pragma once

#include "shell/program_state.h"

namespace tiporax::calc {

// The tip-type, result and link filter dialog, by state.filterMode 1, 2, 3.
void GroupFilterDialog(shell::ProgramState& state);
void InterruptionFilterDialog(shell::ProgramState& state);

}  // namespace tiporax::calc
