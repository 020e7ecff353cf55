// Menus 2 to 6: filters, calculation, winnings, printing, options, help.
#include <string>

#include "calc/engine.h"
#include "calc/filter_dialogs.h"
#include "calc/totals.h"
#include "help/help.h"
#include "help/viewer.h"
#include "raster/raster_screens.h"
#include "results/customer_evaluation.h"
#include "results/log_transfer.h"
#include "results/round_entry.h"
#include "results/win_evaluation.h"
#include "shell/bookkeeping.h"
#include "shell/commands.h"
#include "shell/menu_state.h"
#include "shell/settings_dialog.h"
#include "ui/screen_stack.h"

namespace tiporax::shell {
namespace {

void FilterCommand(ProgramState& state, int code) {
  ui::SaveScreen();
  if (code == 204) {
    calc::InterruptionFilterDialog(state);
  } else {
    state.filterMode = static_cast<std::uint8_t>(code - 200);
    calc::GroupFilterDialog(state);
  }
  ui::RestoreScreen();
  CountActiveFilters(state);
  AfterFilterChange(state);
}

void CalculateCommand(ProgramState& state) {
  ui::SaveScreen();
  state.filterMode = 2;
  CountActiveFilters(state);
  state.calculationValid = true;
  state.workFile = GameFileName(state, "\\Spiele\\", ".tps");
  calc::Calculate(state);
  ui::RestoreScreen();
  if (state.storedTipCount != 0) SetMenuState(state, 8);
  if (state.activeFilterCount != 0)
    calc::ShowTotals(state);
  else
    ClearInfoArea(state);
}

void EvaluateWinsCommand(ProgramState& state, int mode, int stateAfter) {
  state.filterMode = static_cast<std::uint8_t>(mode);
  ui::SaveScreen();
  results::EvaluateWins(state, mode);
  if (state.dialogResult != 100) SetMenuState(state, stateAfter);
  ui::RestoreScreen();
}

void HelpIndexCommand() {
  ui::SaveScreen();
  std::string topic;
  help::ChooseHelpTopic(topic, true);
  if (topic != "ESC") help::ShowHelp(topic);
  ui::RestoreScreen();
}

}  // namespace

void RunOtherCommand(ProgramState& state) {
  const int code = state.commandCode;
  switch (code) {
    case 201:
    case 202:
    case 203:
    case 204: FilterCommand(state, code); break;
    case 205: CalculateCommand(state); break;
    case 301: EvaluateWinsCommand(state, 0, 9); break;
    case 302: help::ListFile("Gewinn.txt"); break;
    case 303:
      state.filterMode = 2;
      EvaluateWinsCommand(state, 2, 8);
      break;
    case 304:
      ui::SaveScreen();
      results::EvaluateCustomerWins(state);
      state.menu.set(3, 5, true);
      ui::RestoreScreen();
      break;
    case 305:
      ui::SaveScreen();
      help::ListFile(state.settings.programDirectory + "\\Log\\Ergkun.txt");
      ui::RestoreScreen();
      break;
    case 306:
      ui::SaveScreen();
      results::EnterRoundResults(state);
      ui::RestoreScreen();
      break;
    case 401:
    case 402:
    case 403:
    case 404:
    case 405:
    case 406:
    case 502:
    case 503:
      // Printing and the text exports have nothing to put out yet; the
      // screen is saved and restored around them as around every command.
      ui::SaveScreen();
      ui::RestoreScreen();
      break;
    case 501:
      ui::SaveScreen();
      results::TransferGameToLog(state);
      ui::RestoreScreen();
      break;
    case 504:
      ui::SaveScreen();
      raster::RasterOverviewAndDelete(state);
      ui::RestoreScreen();
      break;
    case 505: help::ShowHelp("1032"); break;
    case 506: help::ShowHelp("1033"); break;
    case 507:
      ui::SaveScreen();
      RunSettingsDialog(state);
      ui::RestoreScreen();
      break;
    case 601: HelpIndexCommand(); break;
    case 602: help::ShowHelp("1031"); break;
    case 603: help::ShowHelp("Menue"); break;
    default: break;
  }
}

}  // namespace tiporax::shell
