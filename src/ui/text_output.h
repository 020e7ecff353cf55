// Text output relative to the active window of the platform screen.
#pragma once

#include <cstdint>
#include <string_view>

namespace tiporax::ui {

// Text output, relative to the active window; texts cut to 79 characters.
void GotoXY(int x, int y);
int WhereX();
int WhereY();
void WriteAt(int x, int y, std::string_view text);
void WriteReverseAt(int x, int y, std::string_view text);
void WriteCentred(int left, int right, int y, std::string_view text, bool reverse = false,
                  bool blink = false);
void WriteColouredAt(int x, int y, int colour, std::string_view text);
void RepeatCharAt(int x, int y, int n, std::uint8_t ch);
void RepeatCharDown(int x, int y, int n, std::uint8_t ch);
void PutTextDirect(std::string_view text, int x, int y, std::uint8_t attribute);
void ClearWindow();
void ClearToEndOfRow();

// Cuts a text argument to the toolkit's 79 characters.
std::string_view Cut79(std::string_view text);

}  // namespace tiporax::ui
