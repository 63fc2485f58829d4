#include <string_view>

#include "app/headless/Cli.h"
#include "app/window/WindowModule.h"

// `veldmark sim ...`, `veldmark check-lines ...` and `veldmark report ...` run headless;
// anything else opens the window.
int main(int argc, char** argv) {
  if (argc > 1 &&
      (std::string_view(argv[1]) == "sim" || std::string_view(argv[1]) == "check-lines" ||
       std::string_view(argv[1]) == "report"))
    return app::runCli(argc, argv);
  return app::runWindowModule(argc, argv);
}
