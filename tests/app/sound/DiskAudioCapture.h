#pragma once
// What the mixer really plays, for tests: SDL's disk audio driver writes the mix into a FIFO
// that this capture reads, and the engine is stepped in lock-step with the mixer, so that a
// sound started in the frame of game time T is in the capture from the first mixing buffer
// that begins at or after T. Times measured between sounds of one run are therefore game
// times to within one mixing buffer.
//
// The pacing is counted in bytes, never in time: the FIFO holds half a mixing buffer and the
// driver writes each buffer in two halves, so with whole buffers read the driver waits inside
// the write of the next one's second half, and the first byte of that buffer in the FIFO says
// it is mixed and that the mixer waits for us. A loaded machine only makes it slower.
//
// Construct the capture before the SoundPlayer (it points SDL at the FIFO) with the player's
// device taken from device(), and destroy it after the player.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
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
  // write blocks): one buffer read lets exactly one more be mixed.
  const app::SoundDevice& device() const { return device_; }
  double bufferSeconds() const {
    return static_cast<double>(device_.bufferSamples) / device_.frequency;
  }

  // Calls `frame` (one Engine::step and the player's update) once per frame of `frameSeconds`
  // for `seconds` of game time, each when the mixer has mixed up to that frame's end, and
  // appends what the driver wrote meanwhile to samples(). False if the mixer stalled.
  bool run(float seconds, float frameSeconds, const std::function<void()>& frame);
  // The same without keeping what the driver wrote, and stopping before the first frame at
  // which `more` is false: the lead-up to a capture. Stepped in time with the game, the mixer
  // is as far into every clip as the game is, so a clip over in the game is over in the mix.
  bool skip(float seconds, float frameSeconds, const std::function<void()>& frame,
            const std::function<bool()>& more = {});

  // Holds the mixer from here to the next run() or skip(), for sounds started outside them (a
  // player opened on clips already playing): between runs the mixer otherwise plays on
  // unheard. Destroying the player while held would wait for the mixer for ever.
  void hold() { stopDrain(); }

  // Mono (the mean of the channels), in [-1, 1], at device().frequency.
  const std::vector<float>& samples() const { return samples_; }

 private:
  bool advance(float seconds, float frameSeconds, const std::function<void()>& frame,
               const std::function<bool()>& more, bool keep);
  bool read(int bytes, bool keep);
  bool waitMixed();
  bool startInStep();
  void startDrain();
  void stopDrain();

  app::SoundDevice device_{44100, 2, 1024, true};
  int chunkBytes_ = 8192;  // one mixing buffer of float stereo
  std::filesystem::path dir_;
  int fd_ = -1;
  std::vector<float> samples_;
  std::vector<char> chunk_ = std::vector<char>(static_cast<size_t>(chunkBytes_));
  std::uint64_t taken_ = 0;  // bytes read from the FIFO: every device writes whole buffers

  std::thread drain_;  // reads and drops the driver's output between runs, so it never blocks
  std::atomic<bool> draining_ = false;
};

// Start times (seconds from the first sample) of sounds: a sample above `threshold` after at
// least `quietSeconds` with none.
std::vector<double> findOnsets(const std::vector<float>& samples, int frequency,
                               float threshold = 0.02f, double quietSeconds = 0.1);

// Root mean square of samples [from, to) seconds.
double rms(const std::vector<float>& samples, int frequency, double from, double to);

}  // namespace soundtest
