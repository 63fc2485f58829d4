#pragma once
// What the mixer really plays, for tests: SDL's disk audio driver writes the mix into a FIFO
// that this capture reads, and the engine is stepped in lock-step with the mixer, so that a
// sound started in the frame of game time T is in the capture from the first mixing buffer
// that begins at or after T. Times measured between sounds of one run are therefore game
// times to within one mixing buffer.
//
// Construct the capture before the SoundPlayer (it points SDL at the FIFO) with the player's
// device taken from device(), and destroy it after the player.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "app/sound/SoundPlayer.h"

namespace soundtest {

class DiskAudioCapture {
 public:
  DiskAudioCapture();
  ~DiskAudioCapture();
  DiskAudioCapture(const DiskAudioCapture&) = delete;
  DiskAudioCapture& operator=(const DiskAudioCapture&) = delete;

  // The mixer output the capture reads. A buffer is two FIFO-fulls (and two of the C library's
  // write blocks), so that the driver's writes of one buffer end within its own write call:
  // one buffer read lets exactly one more be mixed.
  const app::SoundDevice& device() const { return device_; }
  double bufferSeconds() const {
    return static_cast<double>(device_.bufferSamples) / device_.frequency;
  }

  // Calls `frame` (one Engine::step and the player's update) once per frame of `frameSeconds`
  // for `seconds` of game time, each when the mixer has mixed up to that frame's end, and
  // appends what the driver wrote meanwhile to samples(). False if the mixer stalled.
  bool run(float seconds, float frameSeconds, const std::function<void()>& frame);

  // Mono (the mean of the channels), in [-1, 1], at device().frequency.
  const std::vector<float>& samples() const { return samples_; }

 private:
  static void countMixed(void* self, std::uint8_t* stream, int len);
  bool readChunk(bool keep);
  bool waitMixedBeyond(std::uint64_t frames);
  void startDrain();
  void stopDrain();

  app::SoundDevice device_{44100, 2, 1024, true};
  int chunkBytes_ = 8192;  // one mixing buffer of float stereo
  std::filesystem::path dir_;
  int fd_ = -1;
  std::vector<float> samples_;

  std::mutex mutex_;
  std::condition_variable mixedChanged_;
  std::uint64_t mixed_ = 0;  // sample frames the mixer has produced, while counting

  std::thread drain_;  // reads and drops the driver's output outside run(), so it never blocks
  std::atomic<bool> draining_ = false;
};

// Start times (seconds from the first sample) of sounds: a sample above `threshold` after at
// least `quietSeconds` with none.
std::vector<double> findOnsets(const std::vector<float>& samples, int frequency,
                               float threshold = 0.02f, double quietSeconds = 0.1);

// Root mean square of samples [from, to) seconds.
double rms(const std::vector<float>& samples, int frequency, double from, double to);

}  // namespace soundtest
