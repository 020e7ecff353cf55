#include "shell/bookkeeping.h"

#include "calc/totals.h"
#include "platform/files.h"
#include "ui/colours.h"
#include "ui/text_output.h"
#include "ui/window_table.h"

namespace tiporax::shell {

void ClearInfoArea(ProgramState& state) {
  const ui::WindowState saved = ui::GetWindowState();
  ui::SetWindow(41, 2, 78, 24);
  ui::SetBackColour(5);
  ui::ClearWindow();
  ui::SetWindowState(saved);
  state.filters = game::FilterBlock{};
  state.groupTableWork.fill(0);
  state.privateRowCount = 0;
  state.totalsDrawn = false;
}

void CountActiveFilters(ProgramState& state) {
  const int count = game::CountFilterFlags(state.filters);
  if (count != state.activeFilterCount || !state.calculationValid) state.storedTipCount = 0;
  state.activeFilterCount = static_cast<std::uint8_t>(count);
}

void AfterFilterChange(ProgramState& state) {
  if (state.filterChanged) {
    state.filterChanged = false;
    state.storedTipCount = 0;
    calc::ShowTotals(state);
  }
  if (state.activeFilterCount == 0) ClearInfoArea(state);
}

void DropWorkFile(ProgramState& state) {
  if (state.workFile.empty() || state.gameKind == game::kGamePrivate) return;
  if (!platform::FileOpens(state.workFile)) return;
  if (platform::DeleteFile(state.workFile) != 0) state.workFile.clear();
}

std::string GameFileName(const ProgramState& state, std::string_view directory,
                         std::string_view extension) {
  std::string name = state.settings.programDirectory;
  name += directory;
  name += state.customerNumber;
  name += '_';
  name += state.gameNumberText;
  name += extension;
  return name;
}

}  // namespace tiporax::shell
