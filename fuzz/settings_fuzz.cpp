// The settings file "Wettkron.ini", parsed and read from a file.
#include <cstdint>

#include "fuzz_input.h"
#include "shell/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input = tiporax::fuzz::AsBytes(data, size);
  const tiporax::shell::ProgramSettings parsed = tiporax::shell::ParseSettings(input);
  if (parsed.programDirectory.size() > 255) __builtin_trap();
  const tiporax::shell::ProgramSettings read =
      tiporax::shell::ReadSettings(tiporax::fuzz::PutFile("Wettkron.ini", input));
  if (read.programDirectory != parsed.programDirectory || read.extraValues != parsed.extraValues) __builtin_trap();
  return 0;
}
