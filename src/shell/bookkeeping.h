// The shell's bookkeeping around the current game's filters and tip file.
#pragma once

#include <string_view>

#include "shell/program_state.h"

namespace tiporax::shell {

// Clears the info area (columns 41-78, rows 2-24) to background 5 and every
// filter setting, the dialogs' working group table, the private row count
// and the totals box mark.
void ClearInfoArea(ProgramState& state);
// Counts the filter switches that are on; drops the stored result when the
// count changed or the calculation is no longer valid.
void CountActiveFilters(ProgramState& state);
void AfterFilterChange(ProgramState& state);
// Deletes a computed game's tip file (never a private game's).
void DropWorkFile(ProgramState& state);
// ProgramDirectory + directory + customer number + "_" + game number + extension.
std::string GameFileName(const ProgramState& state, std::string_view directory,
                         std::string_view extension);

}  // namespace tiporax::shell
