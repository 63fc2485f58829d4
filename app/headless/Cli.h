#pragma once

namespace app {

// The `veldmark` command line. Bad arguments give a one-line error and exit code 2.
int runCli(int argc, char** argv);

}  // namespace app
