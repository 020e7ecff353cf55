#include "ui/frames.h"

#include <cstdint>

#include "ui/text_output.h"

namespace tiporax::ui {
namespace {

struct BoxChars {
  std::uint8_t topLeft, topRight, bottomLeft, bottomRight, top, bottom, left, right;
};

constexpr BoxChars kDouble{201, 187, 200, 188, 205, 205, 186, 186};
constexpr BoxChars kHalfBlocks{220, 220, 223, 223, 220, 223, 221, 222};
constexpr BoxChars kSquares{254, 254, 254, 254, 254, 254, 254, 254};
constexpr BoxChars kSingle{218, 191, 192, 217, 196, 196, 179, 179};

constexpr int kTitleColour = 15;
constexpr int kFooterColour = 15;

const BoxChars& CharsOf(int style) {
  switch (style) {
    case 205: return kDouble;
    case 220: return kHalfBlocks;
    case 254: return kSquares;
    default: return kSingle;
  }
}

void WriteLabel(int x1, int x2, int y, int colour, std::string_view text) {
  const int length = static_cast<int>(text.size());
  if (text.empty() || x2 - x1 - 2 < length) return;  // does not fit: frame without it
  WriteColouredAt((x2 - x1) / 2 + x1 - length / 2, y, colour, text);
}

}  // namespace

void DrawFrame(int x1, int y1, int x2, int y2, int style, bool clear, std::string_view title,
               std::string_view footer) {
  title = Cut79(title);
  footer = Cut79(footer);
  if (clear) ClearWindow();
  const BoxChars& b = CharsOf(style);
  RepeatCharAt(x1, y1, 1, b.topLeft);
  RepeatCharAt(x1, y2, 1, b.bottomLeft);
  RepeatCharAt(x2, y1, 1, b.topRight);
  RepeatCharAt(x2, y2, 1, b.bottomRight);
  RepeatCharAt(x1 + 1, y1, x2 - x1 - 1, b.top);
  RepeatCharAt(x1 + 1, y2, x2 - x1 - 1, b.bottom);
  RepeatCharDown(x1, y1 + 1, y2 - y1 - 1, b.left);
  RepeatCharDown(x2, y1 + 1, y2 - y1 - 1, b.right);
  WriteLabel(x1, x2, y1, kTitleColour, title);
  WriteLabel(x1, x2, y2, kFooterColour, footer);
}

}  // namespace tiporax::ui
