// Filled in by the filter dialogs and the totals.
#include "calc/filter_dialogs.h"
#include "calc/totals.h"

namespace tiporax::calc {
void GroupFilterDialog(shell::ProgramState&) {}
void InterruptionFilterDialog(shell::ProgramState&) {}
void ShowTotals(shell::ProgramState&) {}
void ShowTips(shell::ProgramState&) {}
}  // namespace tiporax::calc
