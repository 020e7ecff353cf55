// The help window: one topic of the help file, with paging, the index,
// help on help and one step back.
#pragma once

#include <string_view>

namespace tiporax::help {

void ShowHelp(std::string_view topic);

}  // namespace tiporax::help
