/*
 * Moves one source between stopped, delayed and playing, and reports what starts and stops to the
 * audio system's records and backend. The calls here only set the state and start times;
 * AudioSystem::stepSource() later moves `time`, begins delayed starts and ends what ran out.
 * Attaching finds the system through the world's engine; with no engine the source keeps its
 * state, but nothing advances it.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/GameObject.h"

namespace vm {

bool AudioSource::canPlay() const {
  return !isDestroyed() && gameObject().activeInHierarchy();
}

double AudioSource::now() const {
  return system_ ? system_->now() : 0.0;
}

void AudioSource::play() {
  if (!clip || !canPlay()) return;
  state_ = State::Playing;
  playing_ = clip;
  time = 0;
  // Time counts from here: started at 2.0, the step at 2.5 sets `time` to 0.5, and a step still at
  // 2.0 adds nothing.
  advancedAt_ = now();
  if (system_) {
    system_->wake(*this);
    system_->record(*this, *clip, AudioAction::Play);
    // The backend can read both values during play(), so the next step must not report them again
    // as changes.
    sentVolume_ = volume;
    sentMute_ = mute;
    if (AudioBackend* b = system_->backend()) b->play(*this, *clip, 0);
  }
}

void AudioSource::playDelayed(float seconds) {
  if (!clip || !canPlay()) return;
  if (state_ == State::Playing) halt(AudioStopReason::Stopped);
  state_ = State::Delayed;
  // Stays null until the start is due; the step then takes whatever `clip` is by that time.
  playing_ = nullptr;
  startAt_ = now() + std::max(0.0, static_cast<double>(seconds));
  time = 0;
  if (system_) system_->wake(*this);
}

void AudioSource::playOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
  if (!oneShot || !canPlay()) return;
  oneShots_.push_back(OneShot{oneShot, now(), volumeScale});
  if (system_) {
    system_->wake(*this);
    system_->record(*this, *oneShot, AudioAction::OneShot);
    if (AudioBackend* b = system_->backend()) b->playOneShot(*this, *oneShot, volumeScale);
  }
}

void AudioSource::stop() {
  if (state_ == State::Stopped && oneShots_.empty()) return;
  halt(AudioStopReason::Stopped);
}

void AudioSource::halt(AudioStopReason reason) {
  // Read before the state is reset below. A pending delay alone is not audible, so the backend
  // gets no stop for it.
  const bool audible = state_ == State::Playing || !oneShots_.empty();
  if (system_) {
    // A delayed start that never began was never heard: nothing to record.
    if (state_ == State::Playing && playing_)
      system_->record(*this, *playing_,
                      reason == AudioStopReason::Ended ? AudioAction::End : AudioAction::Stop);
    for (const OneShot& o : oneShots_) system_->record(*this, *o.clip, AudioAction::Stop);
    if (audible)
      if (AudioBackend* b = system_->backend()) b->stop(*this, reason);
  }
  state_ = State::Stopped;
  playing_ = nullptr;
  oneShots_.clear();
  time = 0;
}

void AudioSource::onAttach() {
  if (Engine* e = gameObject().world().engine()) {
    system_ = &e->audio();
    system_->add(*this);
  }
}

void AudioSource::onDetach() {
  // Halting needs system_, and comes first so that the backend hears the stop before
  // sourceRemoved() tells it to forget the source.
  if (state_ != State::Stopped || !oneShots_.empty()) halt(AudioStopReason::Removed);
  if (system_) {
    if (AudioBackend* b = system_->backend()) b->sourceRemoved(*this);
    system_->remove(*this);
  }
  system_ = nullptr;
}

// Activating again resumes nothing. It only wakes a source whose playOnAwake is still pending,
// since the system drops inactive sources from its busy list.
void AudioSource::onActiveChanged(bool active) {
  if (!active)
    stop();
  else if (system_ && !awoken_)
    system_->wake(*this);
}

}  // namespace vm
