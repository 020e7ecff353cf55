// The yes/no question.
#pragma once

#include <string_view>

namespace tiporax::ui {

// 1 for yes, 0 for no.
int AskYesNo(std::string_view question, std::string_view yesKey, std::string_view yesLabel,
             std::string_view noKey, std::string_view noLabel);

}  // namespace tiporax::ui
