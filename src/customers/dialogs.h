// The customer and game selection dialogs.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tiporax::customers {

// `result` stays as the caller set it (1) when a name is accepted, 0 on Esc.
void ChooseCustomer(std::string& name, std::string_view programDirectory, std::uint8_t& result);
// On acceptance `result` is 1 and `gameNumber` the chosen game's; 0 on Esc.
void ChooseGame(std::string& gameName, std::string_view customerNumber,
                std::string_view programDirectory, std::uint8_t& result,
                std::uint8_t& gameNumber);
void RenameCustomer(std::string& name, std::string_view programDirectory);

}  // namespace tiporax::customers
