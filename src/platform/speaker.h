// The speaker is the terminal bell; a wait is a real wait on the terminal and
// no wait on the scripted console.
#pragma once

namespace tiporax::platform {

void SoundTone(int hertz);
void StopTone();
void WaitMilliseconds(int ms);
int BellCount();  // bells rung since the console started (for tests)

}  // namespace tiporax::platform
