#pragma once

namespace tiporax::platform {

// The printer device "LPT1": opened on first use. Nothing writes to it yet.
bool OpenPrinter();

}  // namespace tiporax::platform
