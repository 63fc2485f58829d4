// The desktop front end's way in when it is built as the module the game loads to open a
// window (see app/window/WindowModule.h).
#include "app/desktop/Desktop.h"

extern "C" __attribute__((visibility("default"))) int veldmark_run_window(int argc, char** argv) {
  return app::runDesktopCli(argc, argv);
}
