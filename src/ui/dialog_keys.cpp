#include "ui/dialog_keys.h"

#include "platform/keyboard.h"

namespace tiporax::ui {

int ReadDialogKey() {
  const int first = platform::ReadKeyByte();
  return first != 0 ? first : platform::ReadKeyByte();
}

}  // namespace tiporax::ui
