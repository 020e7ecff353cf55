#include "platform/terminal.h"

namespace tiporax::platform::terminal {
bool Start() { return false; }
void Stop() {}
void Draw(const Screen&) {}
void ReadInput(std::string&, int) {}
void Bell() {}
}  // namespace tiporax::platform::terminal
