#include "results/whole_file.h"

#include "platform/files.h"

namespace tiporax::results {

std::string TempPathBeside(std::string_view path) {
  const std::size_t cut = path.find_last_of("\\/");
  std::string temp(cut == std::string_view::npos ? std::string_view() : path.substr(0, cut + 1));
  temp += "TIPORAX.$$$";
  return temp;
}

int ReplaceWholeFile(std::string_view path, std::string_view bytes) {
  const std::string temp = TempPathBeside(path);
  int error = platform::WriteFileBytes(temp, bytes);
  if (error == 0) error = platform::ReplaceFile(temp, path);
  if (error != 0) platform::DeleteFile(temp);
  return error;
}

}  // namespace tiporax::results
