/*
 * Appends bytes to a file through one descriptor, checking before each append whether the path
 * still names that file and whether it is full. Either case ends in a reopen, so later bytes go to
 * the file now under the name.
 */
#include "engine/platform/RotatingFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace vm {

namespace {

std::filesystem::path numbered(const std::filesystem::path& file, int n) {
  return file.string() + "." + std::to_string(n);
}

}  // namespace

RotatingFile::~RotatingFile() {
  close();
}

void RotatingFile::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

bool RotatingFile::open(const std::filesystem::path& file) {
  close();
  path_ = file;
  fd_ = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  return fd_ >= 0;
}

void RotatingFile::rotateIfFull() {
  struct stat mine {};
  struct stat named {};
  if (::fstat(fd_, &mine) != 0) return;
  // Rotated by another process since we opened it: carry on in the file now under the name.
  if (::stat(path_.c_str(), &named) != 0 || named.st_ino != mine.st_ino ||
      named.st_dev != mine.st_dev) {
    open(path_);
    return;
  }
  // The size is tested before the write, so one append can carry the file past kMaxBytes.
  if (static_cast<std::size_t>(mine.st_size) < kMaxBytes) return;
  std::error_code ec;
  // Highest number first, since a rename replaces its target: with kKeep 3, .2 becomes .3, then .1
  // becomes .2, freeing .1 for the current file.
  for (int n = kKeep - 1; n >= 1; --n)
    std::filesystem::rename(numbered(path_, n), numbered(path_, n + 1), ec);
  std::filesystem::rename(path_, numbered(path_, 1), ec);
  open(path_);
}

bool RotatingFile::append(std::string_view bytes) {
  if (fd_ < 0) {
    errno = EBADF;
    return false;
  }
  rotateIfFull();
  // A failed reopen leaves fd_ at -1.
  if (fd_ < 0) return false;
  const char* p = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    const ssize_t w = ::write(fd_, p, left);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) return false;
    p += w;
    left -= static_cast<std::size_t>(w);
  }
  return true;
}

}  // namespace vm
