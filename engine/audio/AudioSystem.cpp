/*
 * Steps the sources once per frame against the engine's absolute game time. Sources register on
 * attach and wake themselves when they get something to do; step() tidies the lists, runs
 * stepSource() on each candidate in attach order, then drops the idle ones from the busy list.
 * Starts, stops and ends are logged as records and passed to the backend if there is one. While
 * stepping_ is set, removal leaves null entries instead of erasing, so the running loop's indices
 * stay valid.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"

namespace vm {

namespace {
// Accumulated frame times miss exact clip ends and delays by rounding.
constexpr float kEpsilon = 1e-5f;
}  // namespace

std::string_view toString(AudioAction action) {
  switch (action) {
    case AudioAction::Play:
      return "play";
    case AudioAction::OneShot:
      return "oneshot";
    case AudioAction::Stop:
      return "stop";
    case AudioAction::End:
      return "end";
  }
  // Reached only by a value outside the enum.
  return "?";
}

AudioSystem::AudioSystem(Engine& engine) : engine_(engine) {
  sources_.reserve(256);
  records_.reserve(256);
}

void AudioSystem::setListenerVolume(float volume) {
  volume = volume >= 0 ? std::min(volume, 1.0f) : 0.0f;  // NaN goes to 0 too
  if (volume == listenerVolume_) return;
  listenerVolume_ = volume;
  if (backend_) backend_->listenerVolumeChanged(volume);
}

float AudioSystem::effectiveVolume(const AudioSource& source) const {
  if (source.mute) return 0;
  // Clamped here because `volume` is a public field that may hold anything: 2 counts as 1,
  // negative values and NaN as 0. A volume of 2 with the listener at 0.5 gives 0.5.
  float v = source.volume >= 0 ? std::min(source.volume, 1.0f) : 0.0f;
  return v * listenerVolume_;
}

std::size_t AudioSystem::sourceCount() const {
  return static_cast<std::size_t>(
      std::count_if(sources_.begin(), sources_.end(), [](AudioSource* s) { return s; }));
}

double AudioSystem::now() const {
  return engine_.time().time;
}

void AudioSystem::setBackend(AudioBackend* backend) {
  // Idle sources are not stepped without a backend, so their sent values may be stale. Without
  // this the first step would report old changes as new ones.
  if (backend && !backend_)
    for (AudioSource* s : sources_)
      if (s) {
        s->sentVolume_ = s->volume;
        s->sentMute_ = s->mute;
      }
  backend_ = backend;
}

void AudioSystem::add(AudioSource& s) {
  // Orders only grow, so sources_ is in attach order without sorting.
  s.order_ = nextOrder_++;
  sources_.push_back(&s);
  wake(s);
}

void AudioSystem::remove(AudioSource& s) {
  auto it = std::find(sources_.begin(), sources_.end(), &s);
  if (it == sources_.end()) return;
  // Looked up before busy_ is cleared, as the flag tells whether the source is on that list at
  // all.
  auto busy = s.busy_ ? std::find(busy_.begin(), busy_.end(), &s) : busy_.end();
  s.busy_ = false;
  if (stepping_) {
    *it = nullptr;
    if (busy != busy_.end()) *busy = nullptr;
    hasGaps_ = true;
  } else {
    sources_.erase(it);
    if (busy != busy_.end()) busy_.erase(busy);
  }
}

void AudioSystem::wake(AudioSource& s) {
  if (s.busy_) return;
  s.busy_ = true;
  // Comparing with the last entry is enough to notice disorder. A null last entry has no order to
  // compare, so it counts as disorder and costs a sort at most.
  if (!busy_.empty() && (!busy_.back() || busy_.back()->order_ > s.order_)) busyInOrder_ = false;
  busy_.push_back(&s);
}

// Stepping an idle source changes nothing but what the backend was last told.
bool AudioSystem::idle(const AudioSource& s) {
  // An inactive source that has not awoken may be dropped too: its activation wakes it again.
  return s.state_ == AudioSource::State::Stopped && s.oneShots_.empty() &&
         (s.awoken_ || !s.gameObject().activeInHierarchy());
}

void AudioSystem::record(const AudioSource& s, const AudioClip& clip, AudioAction action) {
  if (!recording_) return;
  records_.push_back(AudioRecord{engine_.time().time, s.gameObject().name(), clip.name, action});
}

void AudioSystem::step(float dt) {
  (void)dt;  // the engine's game time has already moved by it
  // Gaps go before the sort, whose comparison dereferences every entry.
  if (hasGaps_) {
    std::erase(sources_, nullptr);
    std::erase(busy_, nullptr);
    hasGaps_ = false;
  }
  if (!busyInOrder_) {
    std::sort(busy_.begin(), busy_.end(),
              [](const AudioSource* a, const AudioSource* b) { return a->order_ < b->order_; });
    busyInOrder_ = true;
  }
  // With a backend every source is stepped, to tell it of volume and mute changes; without
  // one, only the busy ones.
  const std::vector<AudioSource*>& stepped = backend_ ? sources_ : busy_;
  stepping_ = true;
  // Fixed up front: sources appended during the loop wait for the next step. Access goes by index
  // because appending may reallocate the vector.
  const size_t count = stepped.size();
  for (size_t i = 0; i < count; ++i)
    if (AudioSource* s = stepped[i]; s && !s->isDestroyed()) stepSource(*s, now());
  stepping_ = false;
  // Clearing busy_ together with the removal is what lets a later wake() list the source again.
  std::erase_if(busy_, [](AudioSource* s) {
    if (!s) return true;
    if (!idle(*s)) return false;
    s->busy_ = false;
    return true;
  });
}

// The order matters: a first activation may call play(), which marks volume and mute as sent, so
// the checks after it report nothing twice. A clip started there still passes the end check below
// in the same step.
void AudioSystem::stepSource(AudioSource& s, double now) {
  using State = AudioSource::State;
  if (!s.awoken_ && s.gameObject().activeInHierarchy()) {
    s.awoken_ = true;
    if (s.playOnAwake) s.play();
  }
  if (s.volume != s.sentVolume_) {
    s.sentVolume_ = s.volume;
    if (backend_) backend_->volumeChanged(s);
  }
  if (s.mute != s.sentMute_) {
    s.sentMute_ = s.mute;
    if (backend_) backend_->muteChanged(s);
  }

  if (s.state_ == State::Delayed && now >= s.startAt_ - kEpsilon) {
    if (!s.clip) {
      s.state_ = State::Stopped;
    } else {
      // The start fell inside this frame: what it overran is already played.
      s.state_ = State::Playing;
      s.playing_ = s.clip;
      // With a start due at 1.25 and a frame at 1.30, the clip begins 0.05 in. The maximum keeps a
      // start accepted slightly early by kEpsilon from going negative.
      s.time = static_cast<float>(std::max(0.0, now - s.startAt_));
      s.advancedAt_ = now;
      record(s, *s.clip, AudioAction::Play);
      s.sentVolume_ = s.volume;
      s.sentMute_ = s.mute;
      if (backend_) backend_->play(s, *s.clip, s.time);
    }
  } else if (s.state_ == State::Playing) {
    if (s.clip != s.playing_) {
      s.halt(AudioStopReason::Stopped);
    } else {
      // Adds only the time since the last advance, so changes made to `time` from outside are
      // kept.
      s.time += static_cast<float>(now - s.advancedAt_);
      s.advancedAt_ = now;
      const float length = s.playing_->length;
      // A loop carries its overrun on: length 2 at time 2.1 continues at 0.1. Lengths up to
      // kEpsilon are held at 0, as fmod by zero would give NaN.
      if (s.time >= length - kEpsilon) {
        if (!s.loop)
          s.halt(AudioStopReason::Ended);
        else if (length > kEpsilon)
          s.time = std::max(0.0f, std::fmod(s.time, length));
        else
          s.time = 0;
      }
    }
  }

  // Erasing moves the next one-shot into slot i, so i advances only when nothing was erased. These
  // ends are recorded but not sent to the backend.
  for (size_t i = 0; i < s.oneShots_.size();) {
    const auto& o = s.oneShots_[i];
    if (now - o.startedAt >= o.clip->length - kEpsilon) {
      record(s, *o.clip, AudioAction::End);
      s.oneShots_.erase(s.oneShots_.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
}

}  // namespace vm
