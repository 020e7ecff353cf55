// The target directory: the proposal from the free space of the drives C to
// F, and the form every target must have.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tiporax::install {

inline constexpr int kDriveCount = 4;  // C, D, E, F
inline constexpr char kFirstDrive = 'C';
// A drive needs more than this many bytes free to be proposed.
inline constexpr std::int64_t kSpaceNeeded = 8'000'000;

using DriveSpace = std::array<std::int64_t, kDriveCount>;

// Free bytes of C, D, E and F, -1 for a drive that is not mapped. Values
// above the 32-bit range are given as its largest value.
DriveSpace ReadDriveSpace();
// "C:\TIPORAX" on the first drive with enough space, empty when none has.
std::string ProposeTarget(const DriveSpace& space);

// Drive letter, colon, backslash and a path: the start batch file takes the
// path after the first three characters.
bool IsDriveTarget(std::string_view target);

}  // namespace tiporax::install
