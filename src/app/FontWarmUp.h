#pragma once

namespace app {

// The font configuration (its files parsed, its caches mapped) is the largest single step of
// the first text the program paints. It needs nothing of the program, so it is read on a
// thread of its own from the first line of main() while the application object, the program
// folder and the splash are made; the first window to paint text waits for it.
void startFontConfigurationAhead();
// Waits until the font configuration read ahead is ready; returns at once when none was
// started or it is ready.
void awaitFontConfiguration();

} // namespace app
