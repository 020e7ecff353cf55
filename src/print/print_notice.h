// The box that says where a print or an export went, or why it did not:
// a message box wide enough for a path.
#pragma once

#include <string_view>

namespace tiporax::print {

inline constexpr int kNoticeTextWidth = 70;

// Up to two lines, each cut to kNoticeTextWidth (a long path keeps its end).
void ShowPrintNotice(std::string_view line1, std::string_view line2 = {});
// A long text cut from the front, marked with "...".
std::string_view NoticeFit(std::string_view text, std::string& buffer);

}  // namespace tiporax::print
