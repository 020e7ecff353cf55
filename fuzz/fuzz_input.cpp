#include "fuzz_input.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/dospath.h"

namespace tiporax::fuzz {

const std::string& ScratchDirectory() {
  static const std::string directory = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "tiporax-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    platform::SetCurrentHostDirectory(pattern);
    return pattern;
  }();
  return directory;
}

std::string PutFile(std::string_view name, std::string_view bytes) {
  const std::filesystem::path path = std::filesystem::path(ScratchDirectory()) / name;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return path.string();
}

std::string_view AsBytes(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

void SplitInput(std::string_view input, std::string_view separator, std::string_view& first,
                std::string_view& second) {
  const std::size_t cut = input.find(separator);
  first = input.substr(0, cut);
  second = cut == std::string_view::npos ? std::string_view() : input.substr(cut + separator.size());
}

}  // namespace tiporax::fuzz
