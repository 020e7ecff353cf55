#include "install/target.h"

#include <algorithm>
#include <limits>

#include "platform/files.h"

namespace tiporax::install {

DriveSpace ReadDriveSpace() {
  DriveSpace space{};
  for (int i = 0; i < kDriveCount; ++i) {
    const std::string drive = {static_cast<char>(kFirstDrive + i), ':'};
    // Today's disks overflow 32 bits; a wrapped value would read as too little.
    space[static_cast<std::size_t>(i)] = std::min<std::int64_t>(
        platform::FreeSpace(drive), std::numeric_limits<std::int32_t>::max());
  }
  return space;
}

std::string ProposeTarget(const DriveSpace& space) {
  for (int i = 0; i < kDriveCount; ++i)
    if (space[static_cast<std::size_t>(i)] > kSpaceNeeded)
      return std::string{static_cast<char>(kFirstDrive + i)} + ":\\TIPORAX";
  return "";
}

bool IsDriveTarget(std::string_view target) {
  if (target.size() < 4) return false;
  const char letter = target[0];
  const bool isLetter = (letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z');
  return isLetter && target[1] == ':' && target[2] == '\\' && target[3] != '\\' &&
         target[3] != '/' && target[3] != ' ';
}

}  // namespace tiporax::install
