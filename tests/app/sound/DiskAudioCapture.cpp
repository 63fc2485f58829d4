#include "DiskAudioCapture.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace soundtest {

namespace {
constexpr auto kStall = std::chrono::seconds(5);  // a mixer this late has stopped
}

DiskAudioCapture::DiskAudioCapture() {
  char pattern[] = "/tmp/veldmark-sound-XXXXXX";
  if (!mkdtemp(pattern)) throw std::runtime_error("no temporary folder");
  dir_ = pattern;
  const std::filesystem::path fifo = dir_ / "out.raw";
  if (mkfifo(fifo.c_str(), 0600) != 0) throw std::runtime_error("no FIFO");
  // Read and write: opening never waits for the driver, and reads never see an end of file.
  fd_ = open(fifo.c_str(), O_RDWR | O_NONBLOCK);
  if (fd_ < 0) throw std::runtime_error("cannot open the FIFO");
  // Half a mixing buffer fills the FIFO, so the driver can never run a buffer ahead of us.
  if (fcntl(fd_, F_SETPIPE_SZ, chunkBytes_ / 2) != chunkBytes_ / 2)
    throw std::runtime_error("cannot size the FIFO");
  device_.bufferSamples = chunkBytes_ / (device_.channels * 4);

  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", fifo.c_str(), 1);
  setenv("SDL_DISKAUDIODELAY", "0", 1);  // paced by our reads, not by a clock
  startDrain();
}

DiskAudioCapture::~DiskAudioCapture() {
  stopDrain();
  if (fd_ >= 0) close(fd_);
  std::error_code ec;
  std::filesystem::remove_all(dir_, ec);
  unsetenv("SDL_DISKAUDIOFILE");
  unsetenv("SDL_DISKAUDIODELAY");
  unsetenv("SDL_AUDIODRIVER");
}

void DiskAudioCapture::startDrain() {
  draining_ = true;
  drain_ = std::thread([this] {
    std::vector<char> sink(65536);
    while (draining_) {
      pollfd p{fd_, POLLIN, 0};
      if (poll(&p, 1, 10) <= 0 || !(p.revents & POLLIN)) continue;
      const ssize_t n = ::read(fd_, sink.data(), sink.size());
      if (n > 0) taken_ += static_cast<std::uint64_t>(n);
    }
  });
}

void DiskAudioCapture::stopDrain() {
  draining_ = false;
  if (drain_.joinable()) drain_.join();
}

// Exactly `bytes` from the FIFO, kept as mono samples if `keep`.
bool DiskAudioCapture::read(int bytes, bool keep) {
  int got = 0;
  const auto deadline = std::chrono::steady_clock::now() + kStall;
  while (got < bytes) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    pollfd p{fd_, POLLIN, 0};
    if (poll(&p, 1, 50) <= 0) continue;
    const ssize_t n = ::read(fd_, chunk_.data() + got, static_cast<size_t>(bytes - got));
    if (n > 0) got += static_cast<int>(n);
  }
  taken_ += static_cast<std::uint64_t>(got);
  if (keep) {
    const auto* frames = reinterpret_cast<const float*>(chunk_.data());
    const auto channels = static_cast<size_t>(device_.channels);
    for (size_t i = 0; i + channels <= static_cast<size_t>(got) / sizeof(float); i += channels) {
      float sum = 0;
      for (size_t c = 0; c < channels; ++c) sum += frames[i + c];
      samples_.push_back(sum / static_cast<float>(channels));
    }
  }
  return true;
}

// With whole buffers read, the next buffer's first byte in the FIFO: it is mixed, and the
// driver waits in its write.
bool DiskAudioCapture::waitMixed() {
  pollfd p{fd_, POLLIN, 0};
  return poll(&p, 1, static_cast<int>(kStall.count() * 1000)) > 0 && (p.revents & POLLIN);
}

// Takes the FIFO from the drain and reads up to the end of the buffer it was in.
bool DiskAudioCapture::startInStep() {
  stopDrain();
  const auto into = static_cast<int>(taken_ % static_cast<std::uint64_t>(chunkBytes_));
  return (into == 0 || read(chunkBytes_ - into, false)) && waitMixed();
}

bool DiskAudioCapture::advance(float seconds, float frameSeconds,
                               const std::function<void()>& frame,
                               const std::function<bool()>& more, bool keep) {
  bool ok = startInStep();
  const int frames = static_cast<int>(std::lround(seconds / frameSeconds));
  const double rate = device_.frequency;
  std::uint64_t mixed = 0;  // sample frames mixed since the start
  for (int i = 0; ok && i < frames && (!more || more()); ++i) {
    const auto due = static_cast<std::uint64_t>(std::ceil((i + 1) * frameSeconds * rate - 0.5));
    for (; ok && mixed < due; mixed += static_cast<std::uint64_t>(device_.bufferSamples))
      ok = read(chunkBytes_, keep) && waitMixed();
    if (ok) frame();
  }
  startDrain();
  return ok;
}

bool DiskAudioCapture::run(float seconds, float frameSeconds, const std::function<void()>& frame) {
  return advance(seconds, frameSeconds, frame, {}, true);
}

bool DiskAudioCapture::skip(float seconds, float frameSeconds, const std::function<void()>& frame,
                            const std::function<bool()>& more) {
  return advance(seconds, frameSeconds, frame, more, false);
}

std::vector<double> findOnsets(const std::vector<float>& samples, int frequency, float threshold,
                               double quietSeconds) {
  std::vector<double> onsets;
  const auto quiet = static_cast<std::ptrdiff_t>(quietSeconds * frequency);
  std::ptrdiff_t lastLoud = -quiet - 1;
  for (std::ptrdiff_t i = 0; i < static_cast<std::ptrdiff_t>(samples.size()); ++i) {
    if (std::fabs(samples[static_cast<size_t>(i)]) <= threshold) continue;
    if (i - lastLoud > quiet) onsets.push_back(static_cast<double>(i) / frequency);
    lastLoud = i;
  }
  return onsets;
}

double rms(const std::vector<float>& samples, int frequency, double from, double to) {
  const auto a = static_cast<size_t>(std::max(0.0, from * frequency));
  const auto b = std::min(samples.size(), static_cast<size_t>(std::max(0.0, to * frequency)));
  if (b <= a) return 0;
  double sum = 0;
  for (size_t i = a; i < b; ++i) sum += static_cast<double>(samples[i]) * samples[i];
  return std::sqrt(sum / static_cast<double>(b - a));
}

}  // namespace soundtest
