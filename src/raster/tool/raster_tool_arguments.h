// The command line of tiporax-raster:
//   pruefen DATEI
//   erzeugen A B --garantie G [--zeit S] [--kerne N] [--name NAME] [--verzeichnis DIR]
//            [--ueberschreiben]
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tiporax::raster::tool {

enum class ToolAction { Usage, Check, Generate, Reduce };

enum ToolExit : int {
  kToolOk = 0,
  kToolFailed = 1,        // a file could not be read or written, or is refused
  kToolBadArguments = 2,
};

inline constexpr int kDefaultSearchSeconds = 10;
inline constexpr int kMaxSearchSeconds = 7 * 24 * 3600;
// Search workers at most (--kerne): far above any machine, low enough that a
// slip of the finger does not start a million threads.
inline constexpr int kMaxSearchWorkers = 1024;

struct ToolCommand {
  ToolAction action = ToolAction::Usage;
  std::string file;          // pruefen
  int twoWay = 0;            // erzeugen
  int threeWay = 0;
  int guarantee = 0;         // 10, 11 or 12 correct
  int seconds = kDefaultSearchSeconds;
  int workers = 0;           // 0: one per core
  std::string name;          // empty: the default name
  std::string directory = ".";  // the program directory holding "\RST\"
  bool overwrite = false;
  std::uint32_t tipLimit = 0;  // reduzieren: at most this many tips; 0: no limit
  std::string error;         // a German message when the arguments are refused
};

// Arguments in code page 437, without the program name.
ToolCommand ParseToolArguments(const std::vector<std::string>& arguments);

// An option as typed: "--name X" and "--name=X" both work; the value of
// the first form is the next argument, so `hasValue` is false for it.
struct ToolOption {
  std::string_view option;
  std::string_view value;
  bool hasValue = false;
};
ToolOption SplitOption(std::string_view argument);

// A whole number without sign or other characters; false when it is none
// or larger than `most`.
bool ParseCount(std::string_view text, int most, int& value);
// A command that is refused with a message.
ToolCommand Refused(std::string message);

// The raster name when none is given: "GAR" + the guarantee.
std::string DefaultRasterName(int guarantee);

}  // namespace tiporax::raster::tool
