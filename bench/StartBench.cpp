// The whole process of `veldmark sim --level 1 --seconds 0`: exec, dynamic linking, the line
// read, L1 built, the summary made, the world torn down, exit. Wall time per run (the target is
// 12 ms on a quiet machine), and the processor time the child used ("cpu_ms").
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>

extern char** environ;

static void BM_SimStartProcess(benchmark::State& state) {
  const std::filesystem::path data =
      std::filesystem::temp_directory_path() / "veldmark-bench-start";
  std::filesystem::create_directories(data);
  const std::string dataDir = data.string();
  const char* argv[] = {VELDMARK_BINARY, "sim",           "--level", "1", "--seconds", "0",
                        "--data-dir",    dataDir.c_str(), nullptr};
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  double cpuSeconds = 0;
  for (auto _ : state) {
    pid_t pid = 0;
    if (posix_spawn(&pid, VELDMARK_BINARY, &quiet, nullptr, const_cast<char**>(argv), environ)) {
      state.SkipWithError("cannot start the game binary");
      break;
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the sim run failed");
      break;
    }
    cpuSeconds += static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                  static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
  }
  posix_spawn_file_actions_destroy(&quiet);
  state.counters["cpu_ms"] =
      benchmark::Counter(cpuSeconds * 1000, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SimStartProcess)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
