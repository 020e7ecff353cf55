#include "ui/status_file.h"

#include <vector>

#include "platform/files.h"
#include "platform/process.h"

namespace tiporax::ui {

void ReadStatusFile(std::string_view path, StatusLines& texts) {
  for (std::string& text : texts) text.clear();
  std::vector<std::string> lines;
  const int error = platform::ReadTextLines(path, lines);
  if (error == platform::kDosFileNotFound || error == platform::kDosPathNotFound) return;
  if (error != platform::kDosOk) platform::ExitWithIoError(error, path);
  for (std::size_t i = 0; i < lines.size() && i < texts.size(); ++i) texts[i] = lines[i].substr(0, kStatusLineLength);
}

}  // namespace tiporax::ui
