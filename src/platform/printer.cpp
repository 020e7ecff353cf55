#include "platform/printer.h"

#include <cstdio>

namespace tiporax::platform {
namespace {
std::FILE* g_printer = nullptr;
}

// There is no parallel port; the device is the null device until a print
// command needs a real target.
bool OpenPrinter() {
  if (g_printer == nullptr) g_printer = std::fopen("/dev/null", "wb");
  return g_printer != nullptr;
}

}  // namespace tiporax::platform
