// Context help from the help file, with index, help on help and one step back.
#pragma once

#include <string>
#include <string_view>

namespace tiporax::help {

void InitHelp();
void ShowHelp(std::string_view topic);
// The index: Enter gives the chosen key; Esc leaves `key` unchanged, or with
// escGivesEsc sets it to "ESC".
void ChooseHelpTopic(std::string& key, bool escGivesEsc = false);
void SaveHelpContext();
void RestoreHelpContext();
void HelpKeyLine();

}  // namespace tiporax::help
