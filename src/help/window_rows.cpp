#include "help/window_rows.h"

#include <cstddef>

#include "platform/cell_buffer.h"
#include "ui/colours.h"
#include "ui/text_output.h"
#include "ui/window_table.h"

namespace tiporax::help {

void WriteWindowRow(int row, std::string_view text) {
  const ui::WindowCorners w = ui::CurrentWindow();
  if (row < 1 || row > w.height()) return;
  text = text.substr(0, static_cast<std::size_t>(w.width()));
  platform::PutCells(w.x1, w.y1 + row - 1, text, platform::TextAttribute());
}

void ClearShadow(int x1, int y1, int x2, int y2) {
  ui::SetWindow(x1, y1, x2, y2);
  ui::SetBackColour(0);
  ui::ClearWindow();
  ui::FullScreenWindow();
}

}  // namespace tiporax::help
