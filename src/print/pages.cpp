#include "print/pages.h"

#include <algorithm>

namespace tiporax::print {
namespace {

void StartPage(PrintDocument& document) {
  document.pages.emplace_back(document.head.begin(), document.head.end());
}

int Room(const PrintDocument& document) {
  if (document.pages.empty()) return 0;
  return kBodyLines - static_cast<int>(document.pages.back().size());
}

}  // namespace

void AddLine(PrintDocument& document, std::string_view line) {
  if (Room(document) <= 0) StartPage(document);
  document.pages.back().emplace_back(line.substr(0, kPageColumns));
}

void AddBlock(PrintDocument& document, const std::vector<std::string>& lines) {
  const int bodyRoom = kBodyLines - static_cast<int>(document.head.size());
  const int size = static_cast<int>(lines.size());
  if (size <= bodyRoom && Room(document) < size) StartPage(document);
  for (const std::string& line : lines) AddLine(document, line);
}

void FinishPages(PrintDocument& document) {
  if (document.pages.empty()) StartPage(document);
  const std::string total = std::to_string(document.pages.size());
  for (std::size_t i = 0; i < document.pages.size(); ++i) {
    PrintPage& page = document.pages[i];
    page.resize(kPageLines - 1);
    const std::string foot = "Seite " + std::to_string(i + 1) + " von " + total;
    page.push_back(std::string((kPageColumns - foot.size()) / 2, ' ') + foot);
  }
}

void PutAt(std::string& line, int column, std::string_view text) {
  const std::size_t start = static_cast<std::size_t>(std::max(column, 1) - 1);
  if (line.size() < start) line.resize(start, ' ');
  line.replace(start, std::min(text.size(), line.size() - start), text);
}

}  // namespace tiporax::print
