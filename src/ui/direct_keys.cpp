
#include "ui/direct_keys.h"

#include "platform/keyboard.h"

namespace tiporax::ui {

DirectKey ReadDirectKey() {
  DirectKey key;
  key.code = platform::ReadKeyByte();
  if (key.code == 0) {
    key.code = platform::ReadKeyByte();
    key.extended = true;
  }
  return key;
}

}  // namespace tiporax::ui
