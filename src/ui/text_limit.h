// The toolkit's limit on text arguments, apart from the screen output so
// that text helpers (format.h) need no screen.
#pragma once

#include <cstddef>
#include <string_view>

namespace tiporax::ui {

inline constexpr std::size_t kMaxText = 79;

// Cuts a text argument to the toolkit's 79 characters.
inline std::string_view Cut79(std::string_view text) { return text.substr(0, kMaxText); }

}  // namespace tiporax::ui
