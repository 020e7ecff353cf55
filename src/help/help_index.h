// The index of the help topics.
#pragma once

#include <string>

namespace tiporax::help {

// Enter gives the chosen key; Esc leaves `key` unchanged, or with escGivesEsc
// sets it to "ESC".
void ChooseHelpTopic(std::string& key, bool escGivesEsc = false);

}  // namespace tiporax::help
