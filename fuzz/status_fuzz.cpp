// The status text file "Zlz25.Txt".
#include <cstdint>

#include "fuzz_input.h"
#include "ui/status_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static tiporax::ui::StatusLines texts;
  tiporax::ui::ReadStatusFile(tiporax::fuzz::PutFile("Zlz25.Txt", tiporax::fuzz::AsBytes(data, size)), texts);
  for (const std::string& text : texts)
    if (text.size() > tiporax::ui::kStatusLineLength || text.find('\n') != std::string::npos) __builtin_trap();
  return 0;
}
