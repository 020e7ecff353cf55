// Output of the command-line tools: lines of code page 437 text written to
// standard output or standard error as UTF-8, a progress line that rewrites
// itself on a terminal, and Ctrl-C turned into a flag the work loop reads.
#pragma once

#include <string_view>

namespace tiporax::platform {

void WriteOutputLine(std::string_view text);
void WriteErrorLine(std::string_view text);

// True when standard error is a terminal, so a progress line can show.
bool ProgressCanShow();
// Rewrites the progress line on standard error; ClearProgress removes it.
void ShowProgress(std::string_view text);
void ClearProgress();

// From WatchInterrupt on, Ctrl-C (SIGINT) only sets a flag, however often
// it comes: the work loop ends soon after and the result is still written.
void WatchInterrupt();
bool InterruptRequested();

}  // namespace tiporax::platform
