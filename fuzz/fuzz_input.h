// Puts a fuzz input where a reader looks for its file: a fresh directory of
// its own per process, made once, that becomes the program's current
// directory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tiporax::fuzz {

// The host path of the scratch directory (also the current directory).
const std::string& ScratchDirectory();
// Writes the bytes as `name` in the scratch directory (or a subdirectory
// "Kunden" and so on, made when missing); gives the file's host path.
std::string PutFile(std::string_view name, std::string_view bytes);
std::string_view AsBytes(const std::uint8_t* data, std::size_t size);
// Splits an input at its first occurrence of `separator`: the part before
// goes to `first`, the rest to `second` (all of it to `first` without one).
void SplitInput(std::string_view input, std::string_view separator, std::string_view& first,
                std::string_view& second);

}  // namespace tiporax::fuzz
