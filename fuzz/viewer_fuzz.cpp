// The text file viewer's reader (win reports and any file the user names).
#include <cstdint>

#include "fuzz_input.h"
#include "help/file_viewer_lines.h"

namespace help = tiporax::help;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const help::ListedText text =
      help::ReadListedText(tiporax::fuzz::PutFile("Gewinn.TxT", tiporax::fuzz::AsBytes(data, size)));
  if (text.lines.size() > static_cast<std::size_t>(help::kMaxListedLines)) __builtin_trap();
  for (const std::string& line : text.lines)
    if (line.size() > help::kMaxListedLineLength) __builtin_trap();
  return 0;
}
