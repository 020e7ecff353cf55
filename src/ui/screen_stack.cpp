#include "ui/screen_stack.h"

#include <new>
#include <string>

#include "platform/cp437.h"
#include "platform/process.h"
#include "ui/boxes.h"
#include "ui/text_output.h"
#include "ui/window_table.h"

namespace tiporax::ui {
namespace {

using namespace tiporax::literals;

ScreenStack g_general;
ScreenStack g_menus;
std::unique_ptr<ScreenImage> g_slot;

// Shows the report and ends the program. The report cannot be saved on the
// general stack when that stack is the one that is full, nor when memory is
// short; nothing is restored afterwards anyway.
[[noreturn]] void FailAndEnd(std::string_view text, bool saveUnderReport) {
  if (saveUnderReport)
    ShowError(text);
  else
    ShowErrorUnsaved(text);
  platform::RestoreNormalVideo();
  FullScreenWindow();
  ClearWindow();
  platform::ExitProgram(0);
}

[[noreturn]] void HeapShort() {
  FailAndEnd(" Nicht genügend Speicherplatz auf dem Heap. Programm wird abgebrochen!"_cp, false);
}

std::string StackFullText() {
  std::string limit = std::to_string(kScreenStackLimit);
  if (limit.size() < 3) limit.insert(0, 3 - limit.size(), ' ');
  return "Mehr als " + limit + " Bild(er) auf dem Heap. Programm wird abgebrochen!";
}

}  // namespace

ScreenStack& GeneralStack() { return g_general; }
ScreenStack& MenuStack() { return g_menus; }

void CopyScreenTo(ScreenImage& image) { platform::CopyScreenBytes(image.bytes); }

void CopyScreenFrom(const ScreenImage& image, bool resetWindow) {
  platform::LoadScreenBytes(image.bytes);
  if (resetWindow) FullScreenWindow();
}

void SaveScreen() {
  g_slot.reset(new (std::nothrow) ScreenImage);
  if (!g_slot) HeapShort();
  CopyScreenTo(*g_slot);
}

void RestoreScreen() {
  if (!g_slot) return;
  CopyScreenFrom(*g_slot, true);
  g_slot.reset();
}

bool ScreenSaved() { return g_slot != nullptr; }

void PushScreenOn(ScreenStack& stack) {
  if (stack.count >= kScreenStackLimit) FailAndEnd(StackFullText(), &stack != &g_general);
  EnsureHeap(sizeof(ScreenImage));
  std::unique_ptr<ScreenImage> image(new (std::nothrow) ScreenImage);
  if (!image) HeapShort();
  const int level = stack.count++;
  stack.column[level] = WhereX();
  stack.row[level] = WhereY();
  CopyScreenTo(*image);
  stack.images[level] = std::move(image);
}

void PopScreenFrom(ScreenStack& stack) {
  if (stack.count == 0) return;
  const int level = stack.count - 1;
  CopyScreenFrom(*stack.images[level], false);
  stack.images[level].reset();
  GotoXY(stack.column[level], stack.row[level]);
  stack.count = level;
}

void PushScreen() { PushScreenOn(g_general); }
void PopScreen() { PopScreenFrom(g_general); }

void EnsureHeap(std::size_t bytes) {
  char* probe = new (std::nothrow) char[bytes];
  if (probe == nullptr) HeapShort();
  delete[] probe;
}

}  // namespace tiporax::ui
