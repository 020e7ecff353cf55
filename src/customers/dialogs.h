// The customer and game selection dialogs.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "shell/program_state.h"

namespace tiporax::customers {

// `result` stays as the caller set it (kAccepted) when a name is accepted,
// kLeftWithEsc on Esc.
void ChooseCustomer(std::string& name, std::string_view programDirectory,
                    shell::DialogResult& result);
// On acceptance `result` is kAccepted and `gameNumber` the chosen game's;
// kLeftWithEsc on Esc.
void ChooseGame(std::string& gameName, std::string_view customerNumber,
                std::string_view programDirectory, shell::DialogResult& result,
                std::uint8_t& gameNumber);
void RenameCustomer(std::string& name, std::string_view programDirectory);

}  // namespace tiporax::customers
