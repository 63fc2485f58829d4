#include "DiskAudioCapture.h"

#include <SDL_mixer.h>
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
      if (poll(&p, 1, 10) > 0 && (p.revents & POLLIN)) (void)!read(fd_, sink.data(), sink.size());
    }
  });
}

void DiskAudioCapture::stopDrain() {
  draining_ = false;
  if (drain_.joinable()) drain_.join();
}

void DiskAudioCapture::countMixed(void* self, std::uint8_t*, int len) {
  auto* c = static_cast<DiskAudioCapture*>(self);
  {
    std::lock_guard lock(c->mutex_);
    c->mixed_ += static_cast<std::uint64_t>(len / (c->device_.channels * 4));
  }
  c->mixedChanged_.notify_all();
}

bool DiskAudioCapture::waitMixedBeyond(std::uint64_t frames) {
  std::unique_lock lock(mutex_);
  return mixedChanged_.wait_for(lock, kStall, [&] { return mixed_ > frames; });
}

bool DiskAudioCapture::readChunk(bool keep) {
  std::vector<float> chunk(static_cast<size_t>(chunkBytes_) / sizeof(float));
  auto* bytes = reinterpret_cast<char*>(chunk.data());
  int got = 0;
  const auto deadline = std::chrono::steady_clock::now() + kStall;
  while (got < chunkBytes_) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    pollfd p{fd_, POLLIN, 0};
    if (poll(&p, 1, 50) <= 0) continue;
    const ssize_t n = read(fd_, bytes + got, static_cast<size_t>(chunkBytes_ - got));
    if (n > 0) got += static_cast<int>(n);
  }
  if (keep) {
    const int channels = device_.channels;
    for (size_t i = 0; i + static_cast<size_t>(channels) <= chunk.size();
         i += static_cast<size_t>(channels)) {
      float sum = 0;
      for (int c = 0; c < channels; ++c) sum += chunk[i + static_cast<size_t>(c)];
      samples_.push_back(sum / static_cast<float>(channels));
    }
  }
  return true;
}

bool DiskAudioCapture::run(float seconds, float frameSeconds, const std::function<void()>& frame) {
  stopDrain();
  {
    std::lock_guard lock(mutex_);
    mixed_ = 0;
  }
  Mix_SetPostMix(&DiskAudioCapture::countMixed, this);
  bool ok = true;
  // Let the driver fill the FIFO and wait in its write; then each chunk we take lets exactly
  // one more buffer be mixed.
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  std::uint64_t start = 0;
  for (int i = 0; ok && i < 2; ++i) {
    {
      std::lock_guard lock(mutex_);
      start = mixed_;
    }
    ok = readChunk(false) && waitMixedBeyond(start);
  }
  {
    std::lock_guard lock(mutex_);
    start = mixed_;
  }
  const int frames = static_cast<int>(std::lround(seconds / frameSeconds));
  const double rate = device_.frequency;
  for (int i = 0; ok && i < frames; ++i) {
    const auto due = static_cast<std::uint64_t>(std::ceil((i + 1) * frameSeconds * rate - 0.5));
    for (;;) {
      std::uint64_t now;
      {
        std::lock_guard lock(mutex_);
        now = mixed_;
      }
      if (now - start >= due) break;
      if (!(ok = readChunk(true) && waitMixedBeyond(now))) break;
    }
    if (ok) frame();
  }
  Mix_SetPostMix(nullptr, nullptr);
  startDrain();
  return ok;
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
