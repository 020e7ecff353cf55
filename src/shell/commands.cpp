#include "shell/commands.h"

namespace tiporax::shell {

void RunCommand(ProgramState& state) {
  const int code = state.commandCode;
  if (code >= 101 && code <= 111)
    RunGameCommand(state);
  else
    RunOtherCommand(state);
}

}  // namespace tiporax::shell
