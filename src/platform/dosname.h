// File names as the program compares them: without regard to letter case
// (code page 437 upper case), with the "*" and "?" wildcards of the search.
#pragma once

#include <string_view>

namespace tiporax::platform {

// The upper-case form of a code page 437 byte: a to z and the accented
// letters that have a capital in the code page (ä Ä, ö Ö, ü Ü, é É, ...).
char FoldNameCase(char c);

bool SameFileName(std::string_view a, std::string_view b);

// "*" matches any run of characters (dots too), "?" exactly one. A pattern
// ending in ".*" also matches names without a dot ("*.*" matches every
// name), one ending in "." matches only names without a dot.
bool MatchesWildcard(std::string_view name, std::string_view pattern);

}  // namespace tiporax::platform
