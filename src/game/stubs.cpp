// Filled in by the game files and entry screens.
#include "game/entry.h"
#include "game/game_files.h"
#include "game/game_info.h"

namespace tiporax::game {
void LoadGame(shell::ProgramState&) {}
void LoadFilters(shell::ProgramState&) {}
void DeleteGame(shell::ProgramState&) {}
void DeleteGameFilters(shell::ProgramState&) {}
void SaveGame(shell::ProgramState& state, bool) { state.gameSaved = true; }
void ShowGameInfo(shell::ProgramState&) {}
void ChooseGameKind(shell::ProgramState& state) { state.gameKind = 0; }
void EnterPrivateTips(shell::ProgramState& state) { state.lastKey = 27; }
bool SavePrivateTips(shell::ProgramState&) { return false; }
void EnterMatchSelection(shell::ProgramState& state) { state.lastKey = 27; }
}  // namespace tiporax::game
