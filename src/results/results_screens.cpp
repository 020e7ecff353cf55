// The results screens come with the results work; until then they do nothing.

#include "results/results_screens.h"

namespace tiporax::results {
void EnterRoundResults(shell::ProgramState&) {}
void EvaluateWins(shell::ProgramState& state, int) { state.dialogResult = shell::DialogResult::kCancelled; }
void EvaluateCustomerWins(shell::ProgramState&) {}
void TransferGameToLog(shell::ProgramState&) {}
}  // namespace tiporax::results
