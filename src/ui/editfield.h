// The one line editor for all typed input, with its six field kinds.
#pragma once

#include <string>
#include <string_view>

#include "ui/keycodes.h"

namespace tiporax::ui {

enum FieldKind : int {
  kFieldText = 0,
  kFieldNumber = 1,
  kFieldWholeNumber = 2,
  kFieldDate = 3,
  kFieldTime = 4,
  kFieldYesNo = 5,
};

void EditField(std::string& result, int column, int row, int maxLength, int kind,
               bool cursorAtStart, bool reverseField, bool stayWhenFull, std::string_view label,
               std::string_view initial, std::string_view hint, KeyCode& exitKey);

bool IsFieldExitKey(KeyCode code);

}  // namespace tiporax::ui
