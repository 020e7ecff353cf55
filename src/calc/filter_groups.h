// Operations on a group table (byte 0 the count, byte 12 * g + m - 1 the
// membership of match m in group g) and the bounds that go with its groups.
#pragma once

#include <cstdint>

namespace tiporax::calc {

std::uint16_t TableMembers(const std::uint8_t* table, int group);
void ToggleMember(std::uint8_t* table, int group, int match);
// Clears a group's memberships and its `boundBytes` bounds.
void ClearTableGroup(std::uint8_t* table, std::uint8_t* bounds, int boundBytes, int group);
// Removes the groups without members, moving later groups (and their
// bounds) up; sets and gives the count of groups in use.
int CloseUpGroups(std::uint8_t* table, std::uint8_t* bounds, int boundBytes);

}  // namespace tiporax::calc
