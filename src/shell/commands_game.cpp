// Menu 1 "Spiel": customers and games.
#include <string>

#include "customers/dialogs.h"
#include "customers/register.h"
#include "calc/totals.h"
#include "game/entry.h"
#include "game/game_files.h"
#include "game/game_info.h"
#include "help/help.h"
#include "platform/cp437.h"
#include "platform/files.h"
#include "platform/process.h"
#include "raster/raster_screens.h"
#include "shell/bookkeeping.h"
#include "shell/commands.h"
#include "shell/menu_state.h"
#include "ui/dialogs.h"
#include "ui/keycodes.h"
#include "ui/screen_stack.h"
#include "ui/status.h"

namespace tiporax::shell {
namespace {

using namespace tiporax::literals;

constexpr std::uint8_t kEscKey = 27;

bool AskJaNein(std::string_view question) {
  return ui::AskYesNo(question, "J", "Ja", "N", "Nein") == 1;
}

void ClearGameInMemory(ProgramState& state) {
  state.matchSelection = game::MatchSelection{};
  state.tipStore = game::TipStore{};
}

// The empty game name file of a new customer.
void CreateGameNameFile(ProgramState& state) {
  const std::string kunden = state.settings.programDirectory + "\\Kunden";
  int error = platform::ChangeDirectory(kunden);
  if (error != 0) platform::ExitWithIoError(error, kunden);
  const std::string name = state.customerNumber + ".Ksp";
  error = platform::WriteFileBytes(name, "");
  if (error != 0) platform::ExitWithIoError(error, name);
  platform::ChangeDirectory(state.settings.programDirectory);
}

void ChooseCustomerCommand(ProgramState& state) {
  ui::SaveScreen();
  state.dialogResult = 1;
  AskSaveGame(state);
  customers::ChooseCustomer(state.customerName, state.settings.programDirectory,
                            state.dialogResult);
  state.filterChanged = false;
  if (state.dialogResult == 0) {
    ui::RestoreScreen();
    return;
  }
  DropWorkFile(state);
  ui::UpCaseString(state.customerName);
  state.customerNumber.clear();
  customers::FindCustomer(state.customerName, state.customerNumber);
  if (state.customerNumber.empty()) {
    if (!AskJaNein("Kunden anlegen ?"_cp)) {
      ui::RestoreScreen();
      SetMenuState(state, 1);
      return;
    }
    ui::ShowStatus(74);
    customers::AddCustomer(state.customerName, state.customerNumber);
    if (state.customerNumber.empty()) {
      // The register has no free number left: nothing was stored.
      ui::MessageBox("Keine Kundennummer mehr frei"_cp);
      ui::RestoreScreen();
      SetMenuState(state, 1);
      return;
    }
    for (int n = 1; n <= 250; ++n) state.gameUsed[n] = 0;
    CreateGameNameFile(state);
  }
  SetMenuState(state, 2);
  state.gameKind = game::kGameSystem;
  state.gameName.clear();
  state.workFile.clear();
  ClearGameInMemory(state);
  state.storedTipCount = 0;
  ui::RestoreScreen();
  game::ShowGameInfo(state);
  ClearInfoArea(state);
  game::LoadGame(state);
}

void DeleteCustomerCommand(ProgramState& state) {
  if (state.customerNumber.empty()) return;
  if (!AskJaNein("Kunden löschen ?"_cp)) return;
  customers::DeleteCustomer(state.customerNumber);
  DropWorkFile(state);
  // Nothing of the deleted customer stays current: no number, no selection
  // that the panel would still show under an empty name.
  state.customerName.clear();
  state.customerNumber.clear();
  state.gameNumber = 0;
  state.gameName.clear();
  state.matchSelection = game::MatchSelection{};
  state.tipStore = game::TipStore{};
  state.tipCount = 0;
  state.gameSaved = true;
  ClearInfoArea(state);
  game::ShowGameInfo(state);
  SetMenuState(state, 1);
}

void RenameCustomerCommand(ProgramState& state) {
  if (state.customerName.empty()) return;
  ui::SaveScreen();
  AskSaveGame(state);
  customers::RenameCustomer(state.customerName, state.settings.programDirectory);
  ui::RestoreScreen();
  game::ShowGameInfo(state);
}

// The games entry of a raster game and then its raster, until a raster is
// chosen; false when the entry was left with Esc.
bool EnterRasterGame(ProgramState& state) {
  do {
    SetMenuState(state, 16);
    game::EnterMatchSelection(state);
    SetMenuState(state, 5);
    if (state.lastKey == kEscKey) return false;
    raster::ChooseRasterForGame(state);
  } while (state.rasterName.empty());
  return true;
}

// Leaves a new game's entry screen that was ended with Esc.
void AbandonNewGame(ProgramState& state) {
  state.gameKind = state.savedKind;
  state.gameSaved = true;
  SetMenuState(state, 2);
  ui::RestoreScreen();
}

void NewGameCommand(ProgramState& state) {
  ui::SaveScreen();
  AskSaveGame(state);
  state.gameSaved = true;
  int freeNumber = 0;
  for (int n = 1; n <= game::kHighestStoredGameNumber && freeNumber == 0; ++n)
    if (state.gameUsed[n] == 0) freeNumber = n;
  if (freeNumber == 0 && state.gameNumber == 0) {
    ui::MessageBox("Spiel neu nicht möglich"_cp);
    ui::RestoreScreen();
    return;
  }
  state.savedKind = state.gameKind;
  game::ChooseGameKind(state);
  if (state.gameKind == game::kGameNone) {
    // The current game stays current, under its own number: saving or
    // deleting it must not reach another game's records.
    state.gameKind = state.savedKind;
    ui::RestoreScreen();
    return;
  }
  if (freeNumber != 0) state.gameNumber = static_cast<std::uint8_t>(freeNumber);
  state.gameNumberText = std::to_string(state.gameNumber);
  state.gameName = std::string("Unbenannt"_cp);
  state.filterChanged = false;
  ClearGameInMemory(state);
  ui::RestoreScreen();
  ClearInfoArea(state);
  state.tipCount = 0;
  SetMenuState(state, 3);
  game::ShowGameInfo(state);
  ui::SaveScreen();

  switch (state.gameKind) {
    case game::kGamePrivate:
      SetMenuState(state, 16);
      game::EnterPrivateTips(state);
      if (state.lastKey == kEscKey) {
        // As with every new game left with Esc: no game is current, so that
        // its commands cannot reach the tip file of the game shown before.
        AbandonNewGame(state);
        return;
      }
      SetMenuState(state, 4);
      break;
    case game::kGameSystem:
      SetMenuState(state, 16);
      game::EnterMatchSelection(state);
      if (state.lastKey == kEscKey) {
        AbandonNewGame(state);
        return;
      }
      break;
    case game::kGameRaster:
      if (!EnterRasterGame(state)) {
        AbandonNewGame(state);
        return;
      }
      break;
    case game::kGameRasterCreate:
      for (;;) {
        state.dialogResult = 104;
        SetMenuState(state, 16);
        game::EnterPrivateTips(state);
        ui::RestoreScreen();
        ui::SaveScreen();
        state.gameSaved = true;
        if (state.lastKey == kEscKey) {
          state.matchSelection = game::MatchSelection{};
          AbandonNewGame(state);
          return;
        }
        SetMenuState(state, 16);
        raster::CreateRaster(state);
        // Esc in the raster name dialog goes back to the tips, not out of them.
        if (state.dialogResult == raster::kNameDialogLeft) continue;
        if (state.dialogResult != raster::kDialogCancelled) break;
        help::ShowHelp("1024");
      }
      game::ShowGameInfo(state);
      ui::RestoreScreen();
      return;
    case game::kGameRasterImport:
      SetMenuState(state, 16);
      raster::ImportRaster(state);
      state.gameSaved = true;
      state.rasterName.clear();
      if (state.dialogResult == 100) {
        // Cancelled: as a new game left with Esc, no game is current.
        state.gameKind = state.savedKind;
        SetMenuState(state, 2);
        help::ShowHelp("1024");
        ui::RestoreScreen();
        return;
      }
      ClearGameInMemory(state);
      state.gameKind = game::kGameNone;
      state.storedTipCount = 0;
      ClearInfoArea(state);
      SetMenuState(state, 7);
      game::ShowGameInfo(state);
      break;
    default:
      break;
  }

  ui::RestoreScreen();
  if (state.gameKind == game::kGamePrivate) {
    state.workFile = GameFileName(state, "\\Kunden\\", ".SPP");
    std::int64_t size = 0;
    if (platform::FileOpens(state.workFile) && platform::FileSize(state.workFile, size) == 0)
      state.tipCount = static_cast<std::uint32_t>(size / game::kTipRowBytes);
  } else {
    state.workFile.clear();
  }
  game::ShowGameInfo(state);
}

void EditGameCommand(ProgramState& state) {
  ui::SaveScreen();
  switch (state.gameKind) {
    case game::kGameRaster:
      if (!EnterRasterGame(state)) {
        ui::RestoreScreen();
        return;
      }
      break;
    case game::kGamePrivate:
      SetMenuState(state, 16);
      game::EnterPrivateTips(state);
      SetMenuState(state, 4);
      break;
    case game::kGameSystem:
      SetMenuState(state, 16);
      game::EnterMatchSelection(state);
      if (state.lastKey == kEscKey) {
        ui::RestoreScreen();
        return;
      }
      SetMenuState(state, 3);
      break;
    default:
      break;
  }
  ui::RestoreScreen();
  game::ShowGameInfo(state);
  CountActiveFilters(state);
  if (state.activeFilterCount != 0) calc::ShowTotals(state);
}

void DeleteGameCommand(ProgramState& state) {
  const std::uint8_t deletedNumber = state.gameNumber;
  game::DeleteGame(state);
  // The game number goes to 0 only when "Spiel löschen ?" was answered yes.
  if (state.gameNumber != 0) return;
  state.storedTipCount = 0;
  state.gameUsed[deletedNumber] = 0;
  state.gameName.clear();
  state.gameNumberText.clear();
  state.gameSaved = true;
  state.matchSelection = game::MatchSelection{};
  state.dialogResult = static_cast<std::uint8_t>(
      state.workFile.empty() ? platform::kDosFileNotFound : platform::DeleteFile(state.workFile));
  SetMenuState(state, 2);
  if (state.activeFilterCount != 0) {
    ClearInfoArea(state);
    calc::ShowTotals(state);
  }
  game::ShowGameInfo(state);
}

void LoadGameCommand(ProgramState& state) {
  DropWorkFile(state);
  AskSaveGame(state);
  ClearInfoArea(state);
  // The chooser is given the customer number itself; the game number text
  // stays that of the current game, which Esc keeps.
  ui::SaveScreen();
  customers::ChooseGame(state.gameName, state.customerNumber, state.settings.programDirectory,
                        state.dialogResult, state.gameNumber);
  ui::RestoreScreen();
  if (state.dialogResult == 0) return;
  state.gameNumberText = std::to_string(state.gameNumber);
  game::LoadGame(state);
  state.storedTipCount = 0;
  state.activeFilterCount = 0;
  state.workFile = GameFileName(state, "\\Spiele\\", ".tps");
  if (state.gameKind == game::kGamePrivate) {
    SetMenuState(state, 4);
    state.workFile = GameFileName(state, "\\Kunden\\", ".spp");
  } else {
    SetMenuState(state, 3);
  }
  CountActiveFilters(state);
  game::ShowGameInfo(state);
  if (state.activeFilterCount != 0) calc::ShowTotals(state);
}

void TipViewCommand(ProgramState& state) {
  ui::SaveScreen();
  state.filterMode = 1;
  state.activeFilterCount = static_cast<std::uint8_t>(game::CountFilterFlags(state.filters));
  calc::ShowTips(state);
  ui::RestoreScreen();
}

}  // namespace

void AskSaveGame(ProgramState& state) {
  if (state.gameSaved) return;
  if (AskJaNein("Spiel speichern ?"_cp))
    game::SaveGame(state, false);
  else
    state.gameSaved = true;
}

void RunGameCommand(ProgramState& state) {
  switch (state.commandCode) {
    case 101: ChooseCustomerCommand(state); break;
    case 102: DeleteCustomerCommand(state); break;
    case 103: RenameCustomerCommand(state); break;
    case 104: NewGameCommand(state); break;
    case 105: EditGameCommand(state); break;
    case 106: game::SaveGame(state, false); break;
    case 107: game::SaveGame(state, true); break;
    case 108: DeleteGameCommand(state); break;
    case 109: LoadGameCommand(state); break;
    case 110: TipViewCommand(state); break;
    case 111: EndProgram(state); break;
    default: break;
  }
}

}  // namespace tiporax::shell
