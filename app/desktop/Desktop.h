#pragma once
// The desktop front end: an SDL2 window with an OpenGL 3.3 core renderer of the scene and
// the canvas, the mouse as the finger and keyboard shortcuts.
#include "app/desktop/DesktopOptions.h"

namespace app {

// Exit codes: 0 closed (or screenshot written), 1 a failure while running, 2 no display,
// no OpenGL 3.3, or a bad option.
int runDesktop(const DesktopOptions& options);

// The command line without a subcommand: parses the desktop options and runs the window.
int runDesktopCli(int argc, char** argv);

}  // namespace app
