// Conversions and fixed formats shared by the editor and the screens.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tiporax::ui {

enum ParseErrorCode : std::uint8_t {
  kParseOk = 0,
  kParseEmpty = 10,
  kParseNotWhole = 20,
  kParseNotNumber = 21,
};

std::uint8_t& ParseError();
std::uint8_t TakeParseError();

bool InRange(int low, int high, int value);
bool RealInRange(double low, double high, double value);
std::string StripBlanks(std::string_view text);
double ParseReal(std::string_view text);
int ParseInteger(std::string_view text);
std::string FormatDate(int day, int month, int year);
std::string FormatTime(int hours, int minutes, int seconds, int hundredths, bool withSeconds,
                       bool withHundredths);
std::string RealToText(double value, int width, int decimals);
std::string FormatGrouped(std::string_view digits);
std::string FormatGrouped(long long value);

}  // namespace tiporax::ui
