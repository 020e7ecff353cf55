// The customer register in "Kunden": the names file "Kunde_Na.Kun" and the
// number flags file "Kunde_Nr.Kun".
#pragma once

#include <string>
#include <string_view>

namespace tiporax::customers {

// Sets `number` to the customer's number when the name is registered;
// leaves it unchanged otherwise.
void FindCustomer(std::string_view name, std::string& number);
// Registers the name under the lowest free number and gives that number.
void AddCustomer(std::string_view name, std::string& number);
// Blanks the name, deletes every file of the number (register_files.h)
// and frees the number.
void DeleteCustomer(std::string_view number);
// A number flagged as used without a name (a creation or deletion stopped
// half-way) loses its files and becomes free again; run at start, in the
// program directory. Gives how many were freed.
int FreeNamelessNumbers();
// Replaces the name unless the new one is already registered; true when done.
bool ReplaceCustomerName(std::string_view oldName, std::string_view newName);

}  // namespace tiporax::customers
