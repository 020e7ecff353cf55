// The page model every print is laid out in: pages of 66 lines of at most
// 80 characters of code page 437 text, the head lines repeated at the top
// of each page and the page number at its foot.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/format.h"

namespace tiporax::print {

inline constexpr int kPageColumns = 80;
inline constexpr int kPageLines = 66;
// The last lines stay free for the page number.
inline constexpr int kBodyLines = kPageLines - 3;

using PrintPage = std::vector<std::string>;

struct PrintDocument {
  std::string title;              // the job's name at the spooler
  std::string fileKind;           // the print's part of the PDF file name
  std::vector<std::string> head;  // repeated at the top of every page
  std::vector<PrintPage> pages;
};

// One line; a full page starts the next one.
void AddLine(PrintDocument& document, std::string_view line);
// Lines kept together on one page when they fit on one.
void AddBlock(PrintDocument& document, const std::vector<std::string>& lines);
// Writes "Seite n von m" at the foot of every page; an empty document gets
// one page with its head.
void FinishPages(PrintDocument& document);

// Text laid into a line: `text` placed at column `column` (1-based),
// blanks filled in before it.
void PutAt(std::string& line, int column, std::string_view text);
using ui::RightAligned;

}  // namespace tiporax::print
