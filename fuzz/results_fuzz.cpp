// The results file "TOTOerg.vgl": every whole record decodes and encodes
// back to the same bytes.
#include <cstdint>
#include <vector>

#include "fuzz_input.h"
#include "results/results_file.h"

namespace results = tiporax::results;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<results::RoundResult> rounds;
  if (results::ReadAllRounds(tiporax::fuzz::PutFile("TOTOerg.vgl", tiporax::fuzz::AsBytes(data, size)), rounds) != 0)
    __builtin_trap();
  if (rounds.size() != size / results::kRoundRecordBytes) __builtin_trap();
  for (std::size_t k = 0; k < rounds.size(); ++k) {
    unsigned char record[results::kRoundRecordBytes];
    results::EncodeRound(rounds[k], record);
    for (int i = 0; i < results::kRoundRecordBytes; ++i)
      if (record[i] != data[k * results::kRoundRecordBytes + static_cast<std::size_t>(i)]) __builtin_trap();
  }
  return 0;
}
