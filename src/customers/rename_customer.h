// The dialog that gives the current customer a new name.
#pragma once

#include <string>
#include <string_view>

namespace tiporax::customers {

void RenameCustomer(std::string& name, std::string_view programDirectory);

}  // namespace tiporax::customers
