// The message boxes about a raster source whose match kinds do not make a
// raster (raster_kinds.h), apart from the checks so that those need no screen.
#pragma once

#include "raster/raster_kinds.h"

namespace tiporax::raster {

// The message box "Fehler - Keine Bank   Spiel" n for every match without a
// 1; true when there was one.
bool ReportMissingBankers(const SymbolsSeen& seen);
// "Fehler - Zweiweg falsch Spiel " n for every match with 1 and 3 but no 2.
bool ReportWrongTwoWays(const SymbolsSeen& seen);

}  // namespace tiporax::raster
