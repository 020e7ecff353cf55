// Menus 4 "Druck" and 5 "Option": printing, the log and text exports, the
// overviews and the program settings.
#include "help/help_window.h"
#include "raster/raster_screens.h"
#include "results/results_screens.h"
#include "shell/commands.h"
#include "shell/program_state.h"
#include "shell/settings_dialog.h"
#include "ui/screen_stack.h"

namespace tiporax::shell {

void RunOutputCommand(ProgramState& state) {
  switch (state.commandCode) {
    case CommandCode::kPrintCoupons:
    case CommandCode::kPrintRaster:
    case CommandCode::kPrintProtocol:
    case CommandCode::kPrintWins:
    case CommandCode::kPrintTipResults:
    case CommandCode::kPrinterSettings:
    case CommandCode::kExportGameText:
    case CommandCode::kExportSystemText:
      // Printing and the text exports have nothing to put out yet; the
      // screen is saved and restored around them as around every command.
      ui::SaveScreen();
      ui::RestoreScreen();
      break;
    case CommandCode::kTransferGameToLog:
      ui::SaveScreen();
      results::TransferGameToLog(state);
      ui::RestoreScreen();
      break;
    case CommandCode::kRasterOverview:
      ui::SaveScreen();
      raster::RasterOverviewAndDelete(state);
      ui::RestoreScreen();
      break;
    case CommandCode::kSystemsOverview: help::ShowHelp("1032"); break;
    case CommandCode::kWinsOverview: help::ShowHelp("1033"); break;
    case CommandCode::kProgramSettings:
      ui::SaveScreen();
      RunSettingsDialog(state);
      ui::RestoreScreen();
      break;
    default: break;
  }
}

}  // namespace tiporax::shell
