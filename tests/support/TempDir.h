#pragma once
// A fresh directory under the system's temporary one for a test's files, removed with it.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace vmtest {

struct TempDir {
  std::filesystem::path path;
  explicit TempDir(const std::string& prefix = "veldmark-test") {
    path = std::filesystem::temp_directory_path() /
           (prefix + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(path);
  }
  ~TempDir() { std::filesystem::remove_all(path); }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  std::filesystem::path write(const std::string& name, const std::string& text) const {
    std::ofstream(path / name) << text;
    return path / name;
  }
  static inline int counter = 0;
};

}  // namespace vmtest
