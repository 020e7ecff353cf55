// Reads a PDF back the way a reader of the paper would: its text (through
// pdftotext, keeping the layout) and its page count.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace tiporax::testing {

inline std::string CommandOutput(const std::string& command) {
  std::string out;
  if (std::FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, got);
    pclose(pipe);
  }
  return out;
}

// UTF-8 text of every page; pages end with a form feed.
inline std::string PdfText(const std::string& hostPath) {
  return CommandOutput("pdftotext -layout -enc UTF-8 '" + hostPath + "' - 2>/dev/null");
}

inline int PdfPageCount(const std::string& hostPath) {
  const std::string info = CommandOutput("pdfinfo '" + hostPath + "' 2>/dev/null");
  const auto at = info.find("Pages:");
  if (at == std::string::npos) return -1;
  return std::stoi(info.substr(at + 6));
}

// Text of one page (0-based).
inline std::string PdfPage(const std::string& text, int page) {
  std::size_t start = 0;
  for (int i = 0; i < page; ++i) {
    start = text.find('\f', start);
    if (start == std::string::npos) return "";
    ++start;
  }
  return text.substr(start, text.find('\f', start) - start);
}

inline int Occurrences(const std::string& text, const std::string& piece) {
  int count = 0;
  for (auto at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++count;
  return count;
}

// Runs of blanks made one: the text tool spaces a line by its glyph
// positions, not always with the same count of blanks.
inline std::string Squeezed(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == ' ' && !out.empty() && out.back() == ' ') continue;
    out += c;
  }
  return out;
}

// `piece` in `text`, blanks squeezed in both.
inline bool Has(const std::string& text, const std::string& piece) {
  return Squeezed(text).find(Squeezed(piece)) != std::string::npos;
}

// The PDF files in a host directory.
inline std::vector<std::string> PdfFiles(const std::string& hostDirectory) {
  std::vector<std::string> files;
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(hostDirectory, ignored))
    if (entry.path().extension() == ".pdf") files.push_back(entry.path().string());
  return files;
}

}  // namespace tiporax::testing
