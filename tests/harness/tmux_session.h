// A real binary in a detached tmux session of 80x25: keys go in with
// send-keys, the screen comes back with capture-pane.
#pragma once

#include <string>

namespace tiporax::testing {

struct TmuxSession {
  std::string directory;  // scratch directory, removed by StopTmux
  std::string socket;
};

bool TmuxAvailable();
// Starts `command` (run by sh in `workingDirectory`) in a new session; the
// exit status of the command is written to directory + "/rc".
bool StartTmux(TmuxSession& session, const std::string& workingDirectory, const std::string& command);
void SendKeys(const TmuxSession& session, const std::string& keys);  // tmux key names
std::string CapturePane(const TmuxSession& session, bool withColours = false);
// Polls the pane for the text for a few seconds.
bool WaitForPane(const TmuxSession& session, const std::string& text);
bool WaitForPaneWithout(const TmuxSession& session, const std::string& text);
// The recorded exit status, or "" when the command has not ended in time.
std::string WaitForExit(const TmuxSession& session);
void StopTmux(TmuxSession& session);

std::string BinaryPath(const std::string& name);

}  // namespace tiporax::testing
