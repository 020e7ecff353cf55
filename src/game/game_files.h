// Loading, saving and deleting the current game in the customer's files.
#pragma once

#include "shell/program_state.h"

namespace tiporax::game {

void LoadGame(shell::ProgramState& state);
void LoadFilters(shell::ProgramState& state);
void DeleteGame(shell::ProgramState& state);
void DeleteGameFilters(shell::ProgramState& state);
// Writes the current game; with asNewName (command 107) under a new name and
// the lowest free number. Afterwards gameSaved is true unless the user cancelled.
void SaveGame(shell::ProgramState& state, bool asNewName);

}  // namespace tiporax::game
