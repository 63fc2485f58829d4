/*
 * Drives audio sources through whole engine frames and checks two outputs: the timed records of
 * the AudioSystem, flattened to text, and the calls a fake backend receives. Game time moves only
 * with e.step(), so an expected stamp is the sum of the frames stepped before it. Calls such as
 * play() and stop() are recorded at once, while a clip's end, a due delay and a changed volume,
 * mute or clip field show up in the next step. The fake backend lives in the test body and the
 * engine in the fixture, so each test that sets one takes it off before returning.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/time/Time.h"

using namespace vm;

namespace {

// "time object clip action", for comparing records at a glance.
std::vector<std::string> lines(const std::vector<AudioRecord>& records) {
  std::vector<std::string> out;
  char time[32];
  for (const auto& r : records) {
    // Two decimals hide rounding in the summed frame times, so records can be compared as exact
    // text.
    std::snprintf(time, sizeof time, "%.2f", r.time);
    out.push_back(std::string(time) + " " + r.object + " " + r.clip + " " +
                  std::string(toString(r.action)));
  }
  return out;
}

using Lines = std::vector<std::string>;

// Turns each callback into a line of text in arrival order, so tests check order as well as
// content. Start times and volumes are rounded to hundredths: a play from 0.05 s becomes "play
// horn 5".
class FakeBackend : public AudioBackend {
 public:
  std::vector<std::string> calls;
  void play(AudioSource&, const AudioClip& clip, float from) override {
    calls.push_back("play " + clip.name + " " + std::to_string(std::lround(from * 100)));
  }
  void playOneShot(AudioSource&, const AudioClip& clip, float) override {
    calls.push_back("oneshot " + clip.name);
  }
  void stop(AudioSource&, AudioStopReason reason) override {
    // Indexed by the numeric value of the reason, so the words must keep the enum's order, and a
    // new reason needs a word here.
    const char* why[] = {"stopped", "ended", "removed"};
    calls.push_back(std::string("stop ") + why[static_cast<int>(reason)]);
  }
  void volumeChanged(AudioSource& s) override {
    calls.push_back("volume " + std::to_string(std::lround(s.volume * 100)));
  }
  void muteChanged(AudioSource& s) override { calls.push_back(s.mute ? "mute" : "unmute"); }
  void listenerVolumeChanged(float v) override {
    calls.push_back("listener " + std::to_string(std::lround(v * 100)));
  }
  void sourceRemoved(AudioSource&) override { calls.push_back("removed"); }
};

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    src.clip = horn;
    e.world().activate();
  }
  void run(float seconds, float frame = 0.1f) {
    // Rounding keeps a quotient just below a whole number from losing a frame; 0.5 s at 0.1 s a
    // frame is 5 steps.
    for (int i = 0, n = static_cast<int>(std::lround(seconds / frame)); i < n; ++i) e.step(frame);
  }
  AudioSystem& audio() { return e.audio(); }

  // Members are initialised in this order: the engine must exist before its world creates the
  // object, and the object before the source is added to it.
  Engine e;
  std::shared_ptr<const AudioClip> horn = AudioClip::make("horn", 1.0f);
  std::shared_ptr<const AudioClip> click = AudioClip::make("click", 0.3f);
  GameObject& obj = e.world().create("Train");
  AudioSource& src = obj.addComponent<AudioSource>();
};

}  // namespace

TEST_F(AudioTest, AClipThatDoesNotLoopEndsByItself) {
  run(0.2f);
  src.play();
  EXPECT_TRUE(src.isPlaying());
  run(0.5f);
  EXPECT_NEAR(src.time, 0.5f, 1e-4f);
  run(0.4f);
  EXPECT_TRUE(src.isPlaying());
  e.step(0.1f);  // game time 1.2: one second since the start
  EXPECT_FALSE(src.isPlaying());
  EXPECT_EQ(src.time, 0);
  EXPECT_EQ(lines(audio().records()), (Lines{"0.20 Train horn play", "1.20 Train horn end"}));
  audio().clearRecords();
  EXPECT_TRUE(audio().records().empty());
}

TEST_F(AudioTest, LoopingRestartingStoppingAndReplacingTheClip) {
  src.loop = true;
  src.play();
  // Two full turns of the 1 s clip and half a third; wrapping round leaves no record.
  run(2.5f);
  EXPECT_TRUE(src.isPlaying());
  EXPECT_NEAR(src.time, 0.5f, 1e-3f);
  src.play();  // restarts from the beginning
  EXPECT_EQ(src.time, 0);
  run(0.3f);
  EXPECT_NEAR(src.time, 0.3f, 1e-3f);
  src.stop();
  src.stop();  // already silent: nothing more to record
  EXPECT_FALSE(src.isPlaying());
  src.play();
  run(0.1f);
  src.clip = click;  // the horn stops; the new clip waits for play()
  // The swap is noticed in this step, so the stop is stamped 3.00 and not 2.90, and still names
  // the horn.
  run(0.1f);
  EXPECT_FALSE(src.isPlaying());
  EXPECT_EQ(lines(audio().records()),
            (Lines{"0.00 Train horn play", "2.50 Train horn play", "2.80 Train horn stop",
                   "2.80 Train horn play", "3.00 Train horn stop"}));
}

TEST_F(AudioTest, PlayDelayedStartsAfterItsDelayOfGameTime) {
  run(0.3f);
  src.playDelayed(0.45f);  // due at game time 0.75
  EXPECT_TRUE(src.isPlaying());
  EXPECT_TRUE(src.isDelayed());
  run(0.2f);
  Time::setTimeScale(0);  // paused frames do not count
  run(1.0f);
  Time::setTimeScale(1);
  // The clock goes from 0.5 to 0.7, just short of 0.75; had the ten paused frames counted, the
  // start would be long past due.
  run(0.2f);
  EXPECT_TRUE(src.isDelayed());
  EXPECT_TRUE(audio().records().empty());
  e.step(0.1f);  // 0.8: started 0.05 s ago
  EXPECT_FALSE(src.isDelayed());
  EXPECT_NEAR(src.time, 0.05f, 1e-4f);
  EXPECT_EQ(lines(audio().records()), Lines{"0.80 Train horn play"});

  // A delay cut short by stop() or by deactivation was never heard: nothing recorded.
  audio().clearRecords();
  // The horn is sounding here, so this stop is recorded; the second clear drops it before the
  // short delays are tried.
  src.stop();
  audio().clearRecords();
  src.playDelayed(0.2f);
  src.stop();
  src.playDelayed(0.2f);
  obj.setActive(false);
  EXPECT_FALSE(src.isPlaying());
  obj.setActive(true);
  // Outlasts the 0.2 s delay, to show that reactivation does not revive the cancelled start.
  run(0.5f);
  EXPECT_FALSE(src.isPlaying());
  EXPECT_TRUE(audio().records().empty());
}

TEST_F(AudioTest, ADelayedStartAfterALongRunLandsOnItsOwnFrame) {
  // Over so many steps any rounding error in the clock adds up, which could push a start to a
  // neighbouring frame.
  run(500.0f);  // 5,000 frames of game time
  audio().clearRecords();
  src.playDelayed(1.6f);
  run(1.5f);
  EXPECT_TRUE(src.isDelayed());
  e.step(0.1f);
  EXPECT_FALSE(src.isDelayed());
  EXPECT_EQ(lines(audio().records()), Lines{"501.60 Train horn play"});
}

TEST_F(AudioTest, RecordingCanBeTurnedOffWhilePlaybackGoesOn) {
  audio().setRecording(false);
  src.play();
  run(0.5f);
  src.stop();
  EXPECT_TRUE(audio().records().empty());
  audio().setRecording(true);
  src.play();
  EXPECT_EQ(lines(audio().records()), Lines{"0.50 Train horn play"});
}

TEST_F(AudioTest, MutedSourcesPlayOnAndTheListenerScalesEveryone) {
  FakeBackend backend;
  audio().setBackend(&backend);
  src.volume = 0.8f;
  src.play();
  src.mute = true;
  run(0.5f);
  EXPECT_TRUE(src.isPlaying());
  EXPECT_NEAR(src.time, 0.5f, 1e-4f);
  EXPECT_EQ(audio().effectiveVolume(src), 0);
  src.mute = false;
  EXPECT_NEAR(audio().effectiveVolume(src), 0.8f, 1e-6f);

  struct Case {
    float set, expect;
  };
  // Out-of-range values clamp to 0 and 1, and NaN counts as 0. The last case leaves 0.25 set for
  // the checks below.
  for (Case c : {Case{0.5f, 0.5f}, Case{2, 1}, Case{-1, 0}, Case{NAN, 0}, Case{0.25f, 0.25f}}) {
    AudioListener::setVolume(c.set);
    EXPECT_EQ(AudioListener::volume(), c.expect) << c.set;
  }
  EXPECT_NEAR(audio().effectiveVolume(src), 0.2f, 1e-6f);
  src.volume = 0.5f;
  e.step(0.1f);
  // The volume set before play() went with the play; later changes are reported once each.
  EXPECT_EQ(backend.calls, (Lines{"play horn 0", "mute", "listener 50", "listener 100",
                                  "listener 0", "listener 25", "volume 50", "unmute"}));
  // The listener volume is the engine's own.
  {
    // A new engine brings its own listener volume of 1 to the static facade; once it is destroyed,
    // the first engine's 0.25 is read again.
    Engine other;
    EXPECT_EQ(AudioListener::volume(), 1);
  }
  EXPECT_EQ(AudioListener::volume(), 0.25f);
  audio().setBackend(nullptr);
}

TEST_F(AudioTest, BackendHearsEveryStartAndStop) {
  FakeBackend backend;
  audio().setBackend(&backend);
  run(0.2f);
  src.playDelayed(0.25f);
  run(0.3f);  // started at 0.45, heard from 0.05 s in
  src.playOneShot(click);
  // Silences the one-shot along with the horn: the backend gets a single stop, the records one
  // line for each clip.
  src.stop();
  src.play();
  run(1.0f);  // the horn runs out
  src.play();
  // The removal reaches audio in the next step: the backend hears the stop with its reason first,
  // then that the source is gone.
  e.world().destroy(obj);
  e.step(0.1f);
  EXPECT_EQ(backend.calls, (Lines{"play horn 5", "oneshot click", "stop stopped", "play horn 0",
                                  "stop ended", "play horn 0", "stop removed", "removed"}));
  EXPECT_EQ(lines(audio().records()),
            (Lines{"0.50 Train horn play", "0.50 Train click oneshot", "0.50 Train horn stop",
                   "0.50 Train click stop", "0.50 Train horn play", "1.50 Train horn end",
                   "1.50 Train horn play", "1.60 Train horn stop"}));
  EXPECT_EQ(audio().sourceCount(), 0u);
  audio().setBackend(nullptr);
}

TEST_F(AudioTest, ASilentSourceStillTellsTheBackendOfVolumeAndMute) {
  FakeBackend backend;
  audio().setBackend(&backend);
  // Frames without a change make no calls, not even for the starting volume and mute.
  run(0.3f);
  src.volume = 0.3f;
  e.step(0.1f);
  src.mute = true;
  run(0.3f);
  src.play();
  src.stop();
  src.mute = false;
  e.step(0.1f);
  EXPECT_EQ(backend.calls, (Lines{"volume 30", "mute", "play horn 0", "stop stopped", "unmute"}));
  audio().setBackend(nullptr);
}

// Only busy sources are stepped without a backend: those started after standing idle still
// start, run out and are recorded in the order they were attached.
TEST_F(AudioTest, SourcesStartedAfterStandingIdleKeepTheirAttachOrder) {
  GameObject& later = e.world().create("Later");
  AudioSource& second = later.addComponent<AudioSource>();
  second.clip = click;
  run(0.5f);
  // Started in the reverse of the attach order; both fall due at 0.65, and the 0.70 frame must
  // still record Train first.
  second.playDelayed(0.15f);
  src.playDelayed(0.15f);
  run(0.2f);  // both start in the same frame
  run(0.5f);  // the click runs out
  src.stop();
  run(0.5f);
  second.playOneShot(click);
  run(0.5f);
  EXPECT_EQ(lines(audio().records()),
            (Lines{"0.70 Train horn play", "0.70 Later click play", "1.00 Later click end",
                   "1.20 Train horn stop", "1.70 Later click oneshot", "2.00 Later click end"}));
}

TEST_F(AudioTest, OneShotsPlayAlongsideTheClip) {
  src.loop = true;
  src.play();
  run(0.2f);
  src.playOneShot(click);
  src.playOneShot(click);
  EXPECT_EQ(src.oneShotCount(), 2);
  EXPECT_EQ(src.clip, horn);
  run(0.3f);
  EXPECT_EQ(src.oneShotCount(), 0);
  EXPECT_NEAR(src.time, 0.5f, 1e-4f);
  // A source playing only a one-shot is not "playing".
  src.stop();
  src.playOneShot(click);
  EXPECT_FALSE(src.isPlaying());
  run(0.3f);
  EXPECT_EQ(lines(audio().records()),
            (Lines{"0.00 Train horn play", "0.20 Train click oneshot", "0.20 Train click oneshot",
                   "0.50 Train click end", "0.50 Train click end", "0.50 Train horn stop",
                   "0.50 Train click oneshot", "0.80 Train click end"}));
}

TEST(AudioPlayOnAwake, StartsInTheFirstActiveFrameOnly) {
  Engine e;
  auto ambience = AudioClip::make("ambience", 5.0f);
  GameObject& station = e.world().create("Station");
  station.setActive(false);
  auto& src = station.addComponent<AudioSource>();
  src.clip = ambience;
  src.loop = true;
  src.playOnAwake = true;
  GameObject& quiet = e.world().create("Quiet");
  auto& silent = quiet.addComponent<AudioSource>();
  silent.clip = ambience;
  e.world().activate();
  for (int i = 0; i < 3; ++i) e.step(0.1f);
  EXPECT_FALSE(src.isPlaying());
  src.play();  // an inactive object's source cannot play
  EXPECT_FALSE(src.isPlaying());

  station.setActive(true);
  e.step(0.1f);
  EXPECT_TRUE(src.isPlaying());
  EXPECT_FALSE(silent.isPlaying());
  e.step(0.1f);
  station.setActive(false);  // deactivation stops it
  EXPECT_FALSE(src.isPlaying());
  // Play on awake is spent after the first start, so activating the object again stays silent.
  station.setActive(true);
  e.step(0.1f);
  EXPECT_FALSE(src.isPlaying());
  EXPECT_EQ(lines(e.audio().records()),
            (Lines{"0.40 Station ambience play", "0.50 Station ambience stop"}));
}
