#include "game/entry_keys.h"

#include "platform/keyboard.h"

namespace tiporax::game {

EntryKey ReadEntryKey() {
  EntryKey key;
  key.code = platform::ReadKeyByte();
  if (key.code == 0) {
    key.code = platform::ReadKeyByte();
    key.extended = true;
  }
  return key;
}

}  // namespace tiporax::game
