// The two views of the file viewer, inside its window of 20 rows.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tiporax::help {

inline constexpr int kViewRows = 20;

// At most 20 lines: shown once; F1 gives help, Esc ends.
void ShortView(const std::vector<std::string>& lines, const std::string& topic);
// More than 20 lines: scrolling by line and by page.
void ScrollingView(const std::vector<std::string>& lines, const std::string& topic);

// The help topic for F1 in the viewer: the name as passed when the help file
// has it, else its last path component (the report "\Log\Ergkun.txt" is
// passed with the program directory before it, which differs per
// installation).
std::string ViewerHelpTopic(std::string_view name);

}  // namespace tiporax::help
