// The screens of the print menu and the text exports.
#pragma once

#include <string_view>

#include "shell/program_state.h"

namespace tiporax::print {

enum PrintCommandCode : int {
  kCommandPrintCoupons = 401,
  kCommandPrintRaster = 402,
  kCommandPrintProtocol = 403,
  kCommandPrintWinReport = 404,
  kCommandPrintResults = 405,
  kCommandPrinterSetup = 406,
  kCommandExportTips = 502,
  kCommandExportSystem = 503,
};

// The work of the print commands 401 to 406 and of the exports 502 and
// 503; the shell saves the screen before and restores it after.
void RunPrintCommand(shell::ProgramState& state, int code);

// 406: queue, paper, tips per coupon and a test print; stored on "OK".
void PrinterSetup(shell::ProgramState& state);

// The setup file read at start.
void LoadPrintSettings(shell::ProgramState& state);

// Row 25 after the help hint: a line of its own for a screen.
void ShowStatusHint(std::string_view text);

}  // namespace tiporax::print
