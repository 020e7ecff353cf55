// "Gewinnermittlung Kunden" (command 304): every logged game that is due
// for the last stored round evaluated into the customer report
// "\Log\ergkun.txt", the weeks counted down and run-out slots freed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "results/log_files.h"
#include "results/results_file.h"
#include "results/tip_bits.h"
#include "shell/program_state.h"

namespace tiporax::results {

// One logged game against one round.
struct LoggedGameWins {
  std::string customerName;
  std::string gameName;
  int tipsPerCoupon = 0;
  std::uint64_t tips = 0;
  std::uint32_t count12 = 0;
  std::uint32_t count11 = 0;
  std::uint32_t count10 = 0;
  std::vector<std::uint32_t> coupons;  // complete coupons with a winning tip
  bool any() const { return count12 + count11 + count10 != 0; }
};

// Reads the names and the coupon size; false (and closed) when the file is
// missing or shorter than its header.
bool OpenLoggedGame(std::string_view path, platform::BinaryFile& file, LoggedGameWins& wins);
// Counts the tips of an opened game and closes it.
void CountLoggedGame(platform::BinaryFile& file, const RoundOutcomes& round, LoggedGameWins& wins);
// Both.
bool EvaluateLoggedGame(std::string_view path, const RoundOutcomes& round, LoggedGameWins& wins);
// The game's part of the report; nothing for a game without a win.
void AppendGameReport(const LoggedGameWins& wins, const RoundResult& round,
                      std::vector<std::string>& lines);
// The coupon list, broken with a comma before a number that would make
// its line 78 characters or longer.
std::vector<std::string> CouponLines(const std::vector<std::uint32_t>& coupons);

// The run without its questions: the report lines and the new register;
// `freed` gets the slots whose files are to be deleted, `damaged` those whose
// logged game could not be read (left unchanged).
struct LogEvaluation {
  std::vector<std::string> lines;
  std::vector<int> freed;
  std::vector<int> damaged;
};
LogEvaluation EvaluateLog(std::string_view programDirectory, const RoundResult& round,
                          LogRegister& reg, bool showCustomers);

void EvaluateCustomerWins(shell::ProgramState& state);

}  // namespace tiporax::results
