// Pages of fixed-pitch code page 437 text rendered into a PDF file, one
// page at a time, in a monospaced font that has the box characters.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tiporax::platform {

enum class PaperSize { A4, Letter };

inline constexpr int kPdfPageColumns = 80;
inline constexpr int kPdfPageLines = 66;

enum PdfError : int {
  kPdfOk = 0,
  kPdfFontMissing = 1,   // the monospaced font is not installed
  kPdfCannotCreate = 2,  // the file could not be made (path, rights)
  kPdfWriteFailed = 3,   // writing failed on the way (disk full)
};

// An open PDF being written; `surface`, `context` and `glyphs` belong to the
// renderer. It stays in its place from BeginPdf to FinishPdf or AbandonPdf
// (the renderer writes through its address).
struct PdfDocument {
  void* surface = nullptr;
  void* context = nullptr;
  void* glyphs = nullptr;  // room for the glyphs of a full page
  std::string hostPath;
  int fd = -1;  // the file the renderer writes into
  // What the renderer has not yet written into the file: cairo gives its
  // output a few bytes at a time, the file takes it in blocks.
  std::vector<unsigned char> pending;
  double fontSize = 0;
  double lineHeight = 0;
  double left = 0;
  double top = 0;
  double advance = 0;  // the width of one character cell
  double ascent = 0;
  // The font's glyph of every code page 437 character, looked up once:
  // pages are set glyph by glyph at their cells, never shaped as text.
  std::array<unsigned long, 256> glyph{};
  std::array<bool, 256> drawn{};  // false for a character the font lacks
  int pages = 0;
};

// The name of the font every page is set in.
inline constexpr char kPdfFontFamily[] = "DejaVu Sans Mono";
bool PdfFontInstalled();

// Creates (or truncates) the file of a program path; a link, FIFO or device
// in its place is refused (kPdfCannotCreate), never written through.
int BeginPdf(PdfDocument& document, std::string_view programPath, PaperSize paper);
// One page: at most 66 lines of at most 80 characters, the rest cut off.
int AddPdfPage(PdfDocument& document, const std::vector<std::string>& lines);
// Finishes and closes the file; an error leaves the file for the caller to remove.
int FinishPdf(PdfDocument& document);
// Closes without finishing and removes the file.
void AbandonPdf(PdfDocument& document);

}  // namespace tiporax::platform
