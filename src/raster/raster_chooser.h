// The raster window: the raster files of a pattern in a list, a name field
// and "Ok"/"Esc", to choose the raster of a game or to pick one to delete.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tiporax::raster {

enum class ChooserMode { Choose, Overview };

inline constexpr int kRasterSearchSteps = 120;

// The entries of the window, sorted by byte value: in choose mode the names
// before the extension, in overview mode the whole file names padded to 12
// characters. At most 120 directory entries are looked at; directories and
// names that could not be chosen are left out.
std::vector<std::string> ListRasterFiles(std::string_view pattern, ChooserMode mode);

// The chosen or typed name without blanks; empty when the user cancelled or
// no file matches ("Kein Raster vorhanden"). A typed name that could name a
// file outside "\RST\" is refused and the field is edited again.
std::string RasterChooser(std::string_view pattern, ChooserMode mode);

}  // namespace tiporax::raster
