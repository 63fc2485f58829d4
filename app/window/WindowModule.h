#pragma once
// The window front end (SDL2, SDL_mixer, OpenGL, ImGui and the libraries they bring in) is a
// module beside the game binary, loaded only to open a window: `sim` and `check-lines` never
// load a window, audio or GL library.

namespace app {

// The module's file name, beside the binary.
inline constexpr const char* kWindowModule = "libveldmark_window.so";

// Loads the module and runs the window with this command line. A module that cannot be loaded
// is said in one line, exit code 2.
int runWindowModule(int argc, char** argv);

}  // namespace app
