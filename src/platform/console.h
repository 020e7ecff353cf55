// Which console runs: the real terminal, or the scripted test console whose
// keys come from a queue and whose screen is never drawn. Nothing above the
// platform layer asks which one it is.
#pragma once

namespace tiporax::platform {

enum class ConsoleKind { Headless, Terminal };

// Terminal: starts the terminal backend (needs a UTF-8 locale and at least
// 80x25 cells). Headless: clears the screen and the key queue.
void StartConsole(ConsoleKind kind);
ConsoleKind CurrentConsole();

// Puts the changed cells on the terminal now (nothing when headless).
void FlushScreen();
// Flushes only when enough time has passed since the last flush; cheap enough
// to call inside long loops.
void FlushScreenThrottled();

// Gives the terminal back (cursor, modes, screen); safe to call twice.
void StopConsole();

}  // namespace tiporax::platform
