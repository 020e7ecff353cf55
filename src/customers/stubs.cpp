// Filled in by the customer register and dialogs.
#include "customers/dialogs.h"
#include "customers/register.h"

namespace tiporax::customers {
void FindCustomer(std::string_view, std::string&) {}
void AddCustomer(std::string_view, std::string&) {}
void DeleteCustomer(std::string_view) {}
bool ReplaceCustomerName(std::string_view, std::string_view) { return false; }
void ChooseCustomer(std::string&, std::string_view, std::uint8_t& result) { result = 0; }
void ChooseGame(std::string&, std::string_view, std::string_view, std::uint8_t& result,
                std::uint8_t&) {
  result = 0;
}
void RenameCustomer(std::string&, std::string_view) {}
}  // namespace tiporax::customers
