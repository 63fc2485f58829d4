#pragma once
// The window front end (SDL2, OpenGL, ImGui and the libraries they bring in) is a module beside
// the game binary, loaded only to open a window: `sim`, `check-lines` and `report` never load a
// window, audio or GL library. The window loads the sound output's own module in turn (see
// app/sound/SoundOutput.h).

namespace app {

// The module's file name, beside the binary.
inline constexpr const char* kWindowModule = "libveldmark_window.so";

// Loads the module and runs the window with this command line. A module that cannot be loaded
// is said in one line, exit code 2.
int runWindowModule(int argc, char** argv);

}  // namespace app
