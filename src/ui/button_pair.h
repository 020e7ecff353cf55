// The two framed push buttons at the foot of most dialogs.
#pragma once

#include <string_view>

namespace tiporax::ui {

void DrawButtonPair(int x, int y, std::string_view mainLabel, std::string_view leaveLabel);
void ButtonPair(int x, int y, std::string_view mainLabel, std::string_view leaveLabel,
                std::string_view helpTopic, int& result);
void ButtonPairWithKeys(int x, int y, std::string_view mainLabel, std::string_view leaveLabel,
                        std::string_view helpTopic, int& result, int& key);

}  // namespace tiporax::ui
