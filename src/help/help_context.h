// What the help keeps between its calls: the caller's window and cursor,
// and the name of the help file.
#pragma once

#include <string>

namespace tiporax::help {

void InitHelp();
// The caller's window and cursor, kept around one help call.
void SaveHelpContext();
void RestoreHelpContext();
// The key line at the bottom of the help window.
void HelpKeyLine();

// The help file as one ShowHelp call reads it; `open` is false when it could
// not be read (missing, a directory, unreadable).
struct HelpFile {
  bool open = false;
  std::string text;
};

// Reads "TIPORAX.hlp"; the name is expanded to a full path on the first call
// after InitHelp and kept, so a later change of directory does not lose it.
HelpFile OpenHelpFile();

}  // namespace tiporax::help
