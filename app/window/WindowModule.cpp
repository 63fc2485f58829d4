/*
 * Finds the window module next to the running binary, loads it and hands over the command line,
 * returning the module's exit code.
 */
#include "app/window/WindowModule.h"

#include <dlfcn.h>

#include <filesystem>
#include <iostream>
#include <system_error>

namespace app {

int runWindowModule(int argc, char** argv) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // The link gives the binary's real path even when it was started through a symlink or PATH;
  // argv[0] serves only if reading it fails.
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  const fs::path module =
      (ec ? fs::path(argv[0]).parent_path() : exe.parent_path()) / kWindowModule;
  void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    std::cerr << "veldmark: cannot load the window front end (" << dlerror()
              << "); `veldmark sim` runs without a window\n";
    return 2;
  }
  using Entry = int (*)(int, char**);
  auto run = reinterpret_cast<Entry>(dlsym(handle, "veldmark_run_window"));
  if (!run) {
    std::cerr << "veldmark: " << module.string() << " is not the window front end\n";
    return 2;
  }
  // Left loaded: the GL driver and the sound server's libraries tear down at exit.
  return run(argc, argv);
}

}  // namespace app
