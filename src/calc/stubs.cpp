// Filled in by the filter dialogs, the engine and the totals.
#include "calc/engine.h"
#include "calc/filter_dialogs.h"
#include "calc/totals.h"

namespace tiporax::calc {
void GroupFilterDialog(shell::ProgramState&) {}
void InterruptionFilterDialog(shell::ProgramState&) {}
void Calculate(shell::ProgramState&) {}
void ShowTotals(shell::ProgramState&) {}
void ShowTips(shell::ProgramState&) {}
}  // namespace tiporax::calc
