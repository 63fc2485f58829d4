#pragma once
// A file that lines are appended to and that is rotated when it grows past a size: file ->
// file.1 -> file.2 -> file.3, the oldest dropped. The log and the analytics file use it, so that
// neither grows without end across launches.
#include <cstddef>
#include <filesystem>
#include <string_view>

namespace vm {

class RotatingFile {
 public:
  static constexpr std::size_t kMaxBytes = 1 << 20;
  static constexpr int kKeep = 3;  // rotated files kept beside the current one

  RotatingFile() = default;
  ~RotatingFile();
  RotatingFile(const RotatingFile&) = delete;
  RotatingFile& operator=(const RotatingFile&) = delete;

  // Opens `file` for appending (closing any other); false, with errno set, when it cannot.
  bool open(const std::filesystem::path& file);
  void close();
  bool isOpen() const { return fd_ >= 0; }
  const std::filesystem::path& path() const { return path_; }

  // Appends `bytes` in one write, so that lines stay whole when several processes share the
  // file. When the file has reached kMaxBytes it is rotated first; when another process has
  // rotated it, the new file is opened. False, with errno set, on failure.
  bool append(std::string_view bytes);

 private:
  void rotateIfFull();

  std::filesystem::path path_;
  int fd_ = -1;
};

}  // namespace vm
