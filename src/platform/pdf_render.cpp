#include "platform/pdf_render.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/cp437.h"
#include "platform/dospath.h"

namespace tiporax::platform {
namespace {

constexpr double kPointsPerMillimetre = 72.0 / 25.4;
constexpr double kMarginPoints = 10 * kPointsPerMillimetre;

struct PaperPoints {
  double width;
  double height;
};

PaperPoints PointsOf(PaperSize paper) {
  if (paper == PaperSize::Letter) return {612, 792};
  return {210 * kPointsPerMillimetre, 297 * kPointsPerMillimetre};
}

cairo_surface_t* SurfaceOf(PdfDocument& document) {
  return static_cast<cairo_surface_t*>(document.surface);
}
cairo_t* ContextOf(PdfDocument& document) { return static_cast<cairo_t*>(document.context); }

int ErrorOf(cairo_status_t status) {
  switch (status) {
    case CAIRO_STATUS_SUCCESS: return kPdfOk;
    case CAIRO_STATUS_WRITE_ERROR:
    case CAIRO_STATUS_NO_MEMORY: return kPdfWriteFailed;
    default: return kPdfCannotCreate;
  }
}

int StatusOf(PdfDocument& document) {
  if (document.context != nullptr) {
    const int error = ErrorOf(cairo_status(ContextOf(document)));
    if (error != kPdfOk) return error;
  }
  return ErrorOf(cairo_surface_status(SurfaceOf(document)));
}

void Close(PdfDocument& document) {
  if (document.context != nullptr) cairo_destroy(ContextOf(document));
  if (document.surface != nullptr) cairo_surface_destroy(SurfaceOf(document));
  cairo_glyph_free(static_cast<cairo_glyph_t*>(document.glyphs));
  document.context = nullptr;
  document.surface = nullptr;
  document.glyphs = nullptr;
}

// cairo's output is held back until it fills a block of this size.
constexpr std::size_t kWriteBlock = 64 * 1024;

bool WriteAll(int fd, const unsigned char* data, std::size_t length) {
  while (length > 0) {
    const ssize_t n = write(fd, data, length);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    length -= static_cast<std::size_t>(n);
  }
  return true;
}

bool WritePending(PdfDocument& document) {
  const bool written = WriteAll(document.fd, document.pending.data(), document.pending.size());
  document.pending.clear();
  return written;
}

// cairo writes through this into the document's own descriptor (the
// document is the closure), so the file it fills is the one BeginPdf opened
// and checked.
cairo_status_t WriteToDocument(void* closure, const unsigned char* data, unsigned int length) {
  PdfDocument& document = *static_cast<PdfDocument*>(closure);
  if (document.pending.size() + length > kWriteBlock) {
    if (!WritePending(document)) return CAIRO_STATUS_WRITE_ERROR;
    if (length >= kWriteBlock)
      return WriteAll(document.fd, data, length) ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
  }
  document.pending.insert(document.pending.end(), data, data + length);
  return CAIRO_STATUS_SUCCESS;
}

void CloseFile(PdfDocument& document) {
  if (document.fd >= 0) close(document.fd);
  document.fd = -1;
}

// The toy font API would silently fall back to another face; the pages
// are laid out for this one, so its absence is an error.
bool FontMatches() {
  if (FcInit() == FcFalse) return false;
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(kPdfFontFamily));
  if (pattern == nullptr) return false;
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  bool found = false;
  if (match != nullptr) {
    FcChar8* family = nullptr;
    if (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch && family != nullptr)
      found = std::strcmp(reinterpret_cast<const char*>(family), kPdfFontFamily) == 0;
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  return found;
}

// The glyph of each code page 437 character in the document's font.
// Control bytes have no glyph on paper and are set as blanks; the blanks
// inside a line are set too, so that a line is one run of glyphs at the
// font's own pitch, which the PDF holds as a plain string. A character the
// font lacks is left out.
void LookUpGlyphs(PdfDocument& document, cairo_scaled_font_t* font) {
  for (int c = ' '; c < 256; ++c) {
    const std::string utf8 = cp437::ToUtf8(std::string(1, static_cast<char>(c)));
    cairo_glyph_t* glyphs = nullptr;
    int count = 0;
    if (cairo_scaled_font_text_to_glyphs(font, 0, 0, utf8.data(), static_cast<int>(utf8.size()), &glyphs, &count,
                                         nullptr, nullptr, nullptr) == CAIRO_STATUS_SUCCESS &&
        count == 1 && glyphs[0].index != 0) {
      document.glyph[c] = glyphs[0].index;
      document.drawn[c] = true;
    }
    cairo_glyph_free(glyphs);
  }
  for (int c = 0; c < ' '; ++c) {
    document.glyph[c] = document.glyph[' '];
    document.drawn[c] = document.drawn[' '];
  }
}

}  // namespace

bool PdfFontInstalled() {
  static const bool installed = FontMatches();
  return installed;
}

int BeginPdf(PdfDocument& document, std::string_view programPath, PaperSize paper) {
  Close(document);
  document.pages = 0;
  if (!PdfFontInstalled()) return kPdfFontMissing;
  const auto host = ToHostPath(programPath);
  if (!host) return kPdfCannotCreate;
  CloseFile(document);
  document.hostPath = *host;
  // Opened here rather than by cairo, so a bad path is told apart from a
  // full disk and nothing but a regular file is ever written.
  document.fd =
      open(document.hostPath.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
  if (document.fd < 0) return kPdfCannotCreate;
  struct stat info;
  if (fstat(document.fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    CloseFile(document);
    return kPdfCannotCreate;
  }

  const PaperPoints size = PointsOf(paper);
  document.pending.clear();
  document.pending.reserve(kWriteBlock);
  document.surface = cairo_pdf_surface_create_for_stream(WriteToDocument, &document, size.width, size.height);
  document.context = cairo_create(SurfaceOf(document));
  document.glyphs = cairo_glyph_allocate(kPdfPageLines * kPdfPageColumns);
  if (document.glyphs == nullptr) {
    AbandonPdf(document);
    return kPdfWriteFailed;
  }
  if (const int error = StatusOf(document); error != kPdfOk) {
    AbandonPdf(document);
    return error;
  }
  cairo_t* cr = ContextOf(document);
  cairo_select_font_face(cr, kPdfFontFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, 1.0);
  cairo_text_extents_t one{};
  cairo_text_extents(cr, "M", &one);
  const double advance = one.x_advance > 0 ? one.x_advance : 0.6;
  const double usableWidth = size.width - 2 * kMarginPoints;
  const double usableHeight = size.height - 2 * kMarginPoints;
  document.lineHeight = usableHeight / kPdfPageLines;
  document.fontSize = std::min(usableWidth / (kPdfPageColumns * advance), document.lineHeight);
  document.left = (size.width - kPdfPageColumns * advance * document.fontSize) / 2;
  document.top = kMarginPoints;
  document.advance = advance * document.fontSize;
  cairo_set_font_size(cr, document.fontSize);
  cairo_font_extents_t font{};
  cairo_font_extents(cr, &font);
  document.ascent = font.ascent;
  LookUpGlyphs(document, cairo_get_scaled_font(cr));
  cairo_set_source_rgb(cr, 0, 0, 0);
  return StatusOf(document);
}

// cairo spends as much on a blank as on a letter, and a blank left out inside
// a string costs it more still (an adjustment of the string, printed as a
// number). A run of blanks is left out only where the page's text moves to
// its next glyph anyway: at the start and the end of a line, and where the
// run is wider than cairo lets a string's adjustment be (ten text units, the
// font size ten times), where it starts a new text position instead.
std::size_t LongestBlanksKept(const PdfDocument& document) {
  return static_cast<std::size_t>(10 * document.fontSize / document.advance);
}

int AddPdfPage(PdfDocument& document, const std::vector<std::string>& lines) {
  if (document.context == nullptr) return kPdfCannotCreate;
  cairo_t* cr = ContextOf(document);
  // The whole page in one call, each character at its cell.
  auto* const glyphs = static_cast<cairo_glyph_t*>(document.glyphs);
  const std::size_t longestKept = LongestBlanksKept(document);
  int count = 0;
  const int lineCount = std::min(static_cast<int>(lines.size()), kPdfPageLines);
  for (int i = 0; i < lineCount; ++i) {
    const std::string_view line = std::string_view(lines[i]).substr(0, kPdfPageColumns);
    const double y = document.top + i * document.lineHeight + document.ascent;
    for (std::size_t column = 0; column < line.size();) {
      const auto c = static_cast<unsigned char>(line[column]);
      if (c == ' ') {
        const std::size_t end = std::min(line.find_first_not_of(' ', column), line.size());
        if (column == 0 || end == line.size() || end - column > longestKept) {
          column = end;
          continue;
        }
      }
      if (document.drawn[c])
        glyphs[count++] = {document.glyph[c], document.left + static_cast<double>(column) * document.advance, y};
      ++column;
    }
  }
  if (count > 0) cairo_show_glyphs(cr, glyphs, count);
  cairo_show_page(cr);
  ++document.pages;
  return StatusOf(document);
}

// The file is read back before it counts as written: a whole PDF ends with
// its end mark.
bool EndsAsPdf(int fd) {
  struct stat info;
  if (fd < 0 || fstat(fd, &info) != 0) return false;
  char tail[64] = {};
  const off_t from = info.st_size > static_cast<off_t>(sizeof tail) ? info.st_size - static_cast<off_t>(sizeof tail) : 0;
  const ssize_t got = pread(fd, tail, sizeof tail, from);
  return got > 0 && std::string_view(tail, static_cast<std::size_t>(got)).find("%%EOF") != std::string_view::npos;
}

int FinishPdf(PdfDocument& document) {
  if (document.surface == nullptr) return kPdfCannotCreate;
  cairo_surface_finish(SurfaceOf(document));
  int error = StatusOf(document);
  Close(document);
  if (error == kPdfOk && !WritePending(document)) error = kPdfWriteFailed;
  document.pending.clear();
  if (error == kPdfOk && !EndsAsPdf(document.fd)) error = kPdfWriteFailed;
  if (close(document.fd) != 0 && error == kPdfOk) error = kPdfWriteFailed;
  document.fd = -1;
  return error;
}

void AbandonPdf(PdfDocument& document) {
  Close(document);
  document.pending.clear();
  CloseFile(document);
  if (!document.hostPath.empty()) std::remove(document.hostPath.c_str());
}

}  // namespace tiporax::platform
