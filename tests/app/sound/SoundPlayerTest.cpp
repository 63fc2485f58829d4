// The desktop sound player against what the mixer really writes (SDL's disk driver).
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "DiskAudioCapture.h"
#include "app/sound/SoundPlayer.h"
#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/platform/Log.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/services/AdService.h"
#include "engine/services/Services.h"

using soundtest::DiskAudioCapture;
using soundtest::findOnsets;
using soundtest::rms;

namespace {

const std::filesystem::path kAssets = std::filesystem::path(VELDMARK_SOURCE_DIR) / "assets";
constexpr float kFrame = 0.02f;

// Clip lengths as the generator wrote them.
std::map<std::string, float> clipLengths() {
  std::map<std::string, float> lengths;
  std::ifstream in(kAssets / "sounds" / "clips.tsv");
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string name;
    float seconds = 0;
    if (fields >> name >> seconds) lengths[name] = seconds;
  }
  return lengths;
}

std::shared_ptr<const vm::AudioClip> clip(const std::string& name) {
  static const std::map<std::string, float> lengths = clipLengths();
  auto it = lengths.find(name);
  return vm::AudioClip::make(name, it != lengths.end() ? it->second : 1.0f);
}

// A small level-like scene: sound sources under a root "Sounds", named after their clips,
// with the player of the capture's device.
class SoundPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    vm::Debug::resetStatics();
    vm::Debug::setEcho(false);
    e.world().activate();
  }
  void TearDown() override { vm::Debug::resetStatics(); }

  vm::AudioSource& source(const std::string& name) {
    vm::GameObject& o = e.world().create(name, &root.transform());
    auto& s = o.addComponent<vm::AudioSource>();
    s.clip = clip(name);
    return s;
  }
  // Runs `seconds` of frames, calling `at` with the game time after each frame.
  void run(float seconds, const std::function<void(float)>& at = {}) {
    ASSERT_TRUE(capture.run(seconds, kFrame, [&] {
      e.step(kFrame);
      player->update();
      if (at) at(e.time().time);
    })) << "the mixer stalled";
  }
  std::vector<std::string> logLinesWith(const std::string& text) const {
    std::vector<std::string> found;
    for (const std::string& l : vm::Debug::lines())
      if (l.find(text) != std::string::npos) found.push_back(l);
    return found;
  }
  int rate() const { return capture.device().frequency; }

  DiskAudioCapture capture;  // before the engine and the player: it outlives both
  vm::Engine e;
  vm::GameObject& root = e.world().create("Sounds");
  std::unique_ptr<app::SoundPlayer> player =
      std::make_unique<app::SoundPlayer>(e, kAssets, capture.device());
};

// True once the frame that ends at `t` is the first at or after `when`.
bool reached(float t, float when) {
  return t >= when - 1e-4f && t < when + kFrame - 1e-4f;
}

}  // namespace

TEST_F(SoundPlayerTest, ADelayedClipStartsItsDelayAfterTheOneStartedAtOnce) {
  ASSERT_TRUE(player->hasDevice());
  vm::AudioSource& leadIn = source("NextStationEnglish");
  vm::AudioSource& station = source("brellow");
  ASSERT_LT(leadIn.clip->length, 1.5f) << "the two clips must not overlap for this measure";

  run(3.5f, [&](float t) {
    if (reached(t, 0.5f)) {
      leadIn.play();
      station.playDelayed(1.6f);
    }
  });

  const auto onsets = findOnsets(capture.samples(), rate());
  ASSERT_EQ(onsets.size(), 2u);
  EXPECT_NEAR(onsets[1] - onsets[0], 1.6, capture.bufferSeconds());
  EXPECT_TRUE(logLinesWith("sound").empty());
}

TEST_F(SoundPlayerTest, LevelsFollowVolumeMuteAndTheListenerWhilePlaying) {
  // A beep looped: a steady level to compare. Each step holds for 1 s from its change.
  vm::AudioSource& beep = source("countdownBeep");
  beep.loop = true;
  run(4.6f, [&](float t) {
    if (reached(t, 0.2f)) beep.play();
    if (reached(t, 1.2f)) beep.volume = 0.5f;
    if (reached(t, 2.2f)) beep.mute = true;
    if (reached(t, 3.2f)) {
      beep.mute = false;
      e.audio().setListenerVolume(0.5f);
    }
  });

  const auto onsets = findOnsets(capture.samples(), rate());
  ASSERT_FALSE(onsets.empty());
  const double start = onsets[0];
  // Whole beeps (6 × its length) inside each step, clear of the buffer a change waits for.
  const double span = 6 * beep.clip->length;
  auto level = [&](double step) {
    return rms(capture.samples(), rate(), start + step + 0.05, start + step + 0.05 + span);
  };
  const double full = level(0);
  ASSERT_GT(full, 0.05);
  struct Case {
    double step;
    double ratio;
    const char* what;
  };
  for (const Case& c :
       {Case{1, 0.5, "volume 0.5"}, Case{2, 0, "muted"}, Case{3, 0.25, "volume 0.5, listener 0.5"}})
    EXPECT_NEAR(level(c.step) / full, c.ratio, 0.02) << c.what;
}

TEST_F(SoundPlayerTest, ALoopGoesRoundUntilStopWhichSilencesItsOneShotsToo) {
  vm::AudioSource& beep = source("countdownBeep");
  beep.loop = true;
  auto whoosh = clip("whoosh");
  run(2.0f, [&](float t) {
    if (reached(t, 0.2f)) beep.play();
    if (reached(t, 0.6f)) beep.playOneShot(whoosh);
    if (reached(t, 1.0f)) beep.stop();
  });

  const auto onsets = findOnsets(capture.samples(), rate());
  ASSERT_EQ(onsets.size(), 1u);
  const double start = onsets[0];
  const double buffer = capture.bufferSeconds();
  // Still sounding long past one beep's length, silent from the stop (the whoosh would have
  // run on to 1.4 s).
  EXPECT_GT(rms(capture.samples(), rate(), start + 0.6, start + 0.75), 0.05);
  EXPECT_EQ(rms(capture.samples(), rate(), start + 0.8 + buffer, start + 1.5), 0.0);
  EXPECT_EQ(player->voiceCount(), 0);
}

TEST_F(SoundPlayerTest, WhileSuspendedNothingSoundsAndWhatStartedWaitsForTheResume) {
  vm::AudioSource& beep = source("countdownBeep");
  vm::AudioSource& leadIn = source("NextStationEnglish");
  run(3.0f, [&](float t) {
    if (reached(t, 0.2f)) beep.play();
    if (reached(t, 0.5f)) player->suspend(true);
    if (reached(t, 0.6f)) leadIn.play();
    if (reached(t, 1.5f)) player->suspend(false);
  });

  const auto onsets = findOnsets(capture.samples(), rate());
  ASSERT_EQ(onsets.size(), 2u);
  EXPECT_NEAR(onsets[1] - onsets[0], 1.3, capture.bufferSeconds());
}

// A full-screen video ad puts the game behind it, as a phone's ad does: the time-up panel's
// loops (which go on while the game stands still) are held while the video is up and go on
// once it closes.
TEST_F(SoundPlayerTest, AVideoAdOnScreenHoldsEverySoundUntilItCloses) {
  vm::AudioSource& loop = source("trainAmbience");
  loop.loop = true;
  vm::AdService& ads = e.services().ads();
  ads.setVideoSeconds(100);
  ads.initialize("game", true, nullptr);
  ads.load("video", nullptr);
  run(1.0f, [&](float t) {
    if (reached(t, 0.1f)) loop.play();
  });
  ASSERT_TRUE(ads.isLoaded("video"));
  const size_t shown = capture.samples().size();
  ads.show("video", nullptr);
  run(1.0f);
  ASSERT_TRUE(ads.showing());
  const size_t closed = capture.samples().size();
  ads.finishShow(vm::ShowCompletionState::COMPLETED);
  run(1.0f);

  const double buffer = capture.bufferSeconds();
  const auto at = [&](size_t sample) { return static_cast<double>(sample) / rate(); };
  EXPECT_GT(rms(capture.samples(), rate(), at(shown) - 0.5, at(shown)), 0.02) << "before";
  EXPECT_EQ(rms(capture.samples(), rate(), at(shown) + 2 * buffer, at(closed)), 0.0) << "under";
  EXPECT_GT(rms(capture.samples(), rate(), at(closed) + 2 * buffer, at(closed) + 0.9), 0.02)
      << "after";
  EXPECT_FALSE(player->suspended());
}

// The window opens the player after its first frame: what the scene already plays is heard
// from where the engine has it, and ends when the engine's clip ends.
TEST_F(SoundPlayerTest, OpenedLateTakesUpEachClipWhereItIs) {
  player.reset();
  vm::AudioSource& horn = source("horn");
  horn.play();
  constexpr int kFramesBefore = 40;  // 0.8 s without a player
  for (int f = 0; f < kFramesBefore; ++f) e.step(kFrame);
  ASSERT_TRUE(horn.isPlaying());
  ASSERT_FALSE(app::oneShotsSounding(e.world()));
  capture.hold();  // what the player takes up is mixed only as the run steps
  player = std::make_unique<app::SoundPlayer>(e, kAssets, capture.device());
  player->adoptPlaying(e.world());
  run(2.0f);

  const double left = horn.clip->length - kFramesBefore * kFrame;  // 1 s of its 1.8 s
  const double buffer = capture.bufferSeconds();
  EXPECT_GT(rms(capture.samples(), rate(), buffer, left - 2 * buffer), 0.02);
  EXPECT_EQ(rms(capture.samples(), rate(), left + 2 * buffer, 2.0), 0.0);
  EXPECT_FALSE(horn.isPlaying());
}

// Plays its object's sound and takes the object away within one frame, as a button that
// loads the next scene clicks and goes with its scene.
class ClickAndGo : public vm::Behaviour {
 public:
  void update() override {
    getComponent<vm::AudioSource>()->play();
    gameObject().world().destroy(gameObject());
  }
};

// That click is heard to its end, while a clip that was already sounding goes with its source.
TEST_F(SoundPlayerTest, AClipStartedInTheFrameItsSourceGoesPlaysOutAnOlderOneStops) {
  vm::AudioSource& click = source("click");
  click.gameObject().setActive(false);
  click.gameObject().addComponent<ClickAndGo>();
  vm::AudioSource& horn = source("horn");
  run(2.5f, [&](float t) {
    if (reached(t, 0.2f)) click.gameObject().setActive(true);
    if (reached(t, 0.6f)) horn.play();
    if (reached(t, 1.2f)) e.world().destroy(horn.gameObject());
  });

  const auto onsets = findOnsets(capture.samples(), rate());
  ASSERT_EQ(onsets.size(), 2u) << "the click is heard";
  EXPECT_NEAR(onsets[1] - onsets[0], 0.4 - kFrame, capture.bufferSeconds());  // click a frame on
  const double buffer = capture.bufferSeconds();
  EXPECT_GT(rms(capture.samples(), rate(), onsets[0], onsets[0] + 0.1), 0.02);
  // The horn (1.8 s long) is cut where its object went.
  EXPECT_EQ(rms(capture.samples(), rate(), onsets[1] + 0.6 + 2 * buffer, 2.5), 0.0);
  EXPECT_EQ(player->voiceCount(), 0);
}

// The float capture does not clamp, so its peak is what an integer device (the desktop's)
// would have had to clip. The loudest overlaps of play: the opening show's last countdown step
// (beep and whoosh together) over both ambience loops, and menu clicks over the music.
TEST_F(SoundPlayerTest, TheLoudestOverlapsOfPlayStayBelowFullScale) {
  struct Layer {
    const char* clip;
    float volume;
    bool loop;
    float at;  // game time of its start
  };
  struct Case {
    const char* what;
    std::vector<Layer> layers;
    float seconds;
  };
  std::vector<Layer> clicks = {{"bgMusic", 1, true, 0.1f}};
  for (int i = 0; i < 8; ++i) clicks.push_back({"click", 1, false, 0.3f + 0.37f * i});
  const Case cases[] = {
      {"countdown over the loops",
       {{"trainAmbience", 0.4f, true, 0.1f},
        {"stationAmb", 0.2f, true, 0.1f},
        {"countdownBeep", 1, false, 0.5f},
        {"whoosh", 1, false, 0.5f}},
       1.5f},
      {"clicks over the menu music", clicks, 3.4f},
  };
  for (const Case& c : cases) {
    std::vector<vm::AudioSource*> sources;
    for (const Layer& l : c.layers) {
      sources.push_back(&source(l.clip));
      sources.back()->volume = l.volume;
      sources.back()->loop = l.loop;
    }
    const size_t from = capture.samples().size();
    const float start = static_cast<float>(e.time().time);
    run(c.seconds, [&](float t) {
      for (size_t i = 0; i < sources.size(); ++i)
        if (reached(t, start + c.layers[i].at)) sources[i]->play();
    });
    float peak = 0;
    for (size_t i = from; i < capture.samples().size(); ++i)
      peak = std::max(peak, std::abs(capture.samples()[i]));
    EXPECT_LT(peak, 1.0f) << c.what;
    EXPECT_GT(peak, 0.25f) << c.what << ": still clearly heard";
    for (vm::AudioSource* s : sources) e.world().destroy(s->gameObject());
    run(0.1f);
  }
}

// A long level starts and stops the same few sources thousands of times: restarts, stops,
// delayed starts called off, objects destroyed while they play. The mixer's channels stay as
// many as sound at once.
TEST_F(SoundPlayerTest, StartsAndStopsWithoutEndKeepTheVoicesBounded) {
  vm::AudioSource& ambience = source("trainAmbience");
  ambience.loop = true;
  vm::AudioSource& door = source("door");
  vm::AudioSource& station = source("brellow");
  vm::AudioSource* horn = &source("horn");
  horn->loop = true;
  int most = 0;
  int frame = 0;
  run(12.0f, [&](float) {
    ++frame;
    if (frame % 3 == 0) ambience.play();  // a loop restarted while it plays
    if (frame % 5 == 0) door.play();
    if (frame % 5 == 2) door.stop();
    if (frame % 7 == 0) station.playDelayed(0.05f);
    if (frame % 7 == 1) station.stop();  // before its start
    if (frame % 11 == 0) horn->play();
    if (frame % 11 == 4) {
      e.world().destroy(horn->gameObject());
      horn = &source("horn");
      horn->loop = true;
    }
    most = std::max(most, player->voiceCount());
  });
  EXPECT_LE(most, 4);
  for (vm::AudioSource* s : {&ambience, &door, &station, horn}) s->stop();
  run(0.2f);
  EXPECT_EQ(player->voiceCount(), 0) << "no loop left running";
  EXPECT_EQ(Mix_AllocateChannels(-1), 16) << "no channel kept by a voice gone quiet";
}

TEST_F(SoundPlayerTest, ABadClipIsLoggedOnceAndStaysSilentWhileOthersPlay) {
  // A folder of our own: one good clip, one that is not Ogg Vorbis.
  const std::filesystem::path assets =
      std::filesystem::temp_directory_path() / ("veldmark-assets-" + std::to_string(getpid()));
  std::filesystem::create_directories(assets / "sounds");
  std::filesystem::copy_file(kAssets / "sounds" / "horn.ogg", assets / "sounds" / "horn.ogg",
                             std::filesystem::copy_options::overwrite_existing);
  std::ofstream(assets / "sounds" / "broken.ogg") << "not a sound";
  player.reset();
  player = std::make_unique<app::SoundPlayer>(e, assets, capture.device());

  struct Case {
    const char* clip;
    const char* log;
  };
  const Case cases[] = {
      {"noSuchClip", "missing sound file"},
      {"broken", "unreadable sound file"},
      {"../sounds/horn", "not a sound clip name"},
  };
  std::vector<vm::AudioSource*> bad;
  for (const Case& c : cases) {
    bad.push_back(&source("bad"));
    bad.back()->clip = vm::AudioClip::make(c.clip, 1.0f);
  }
  vm::AudioSource& horn = source("horn");
  run(1.5f, [&](float t) {
    if (reached(t, 0.1f) || reached(t, 0.4f))
      for (vm::AudioSource* s : bad) s->play();
    if (reached(t, 0.2f)) horn.play();
  });

  for (const Case& c : cases) EXPECT_EQ(logLinesWith(c.log).size(), 1u) << c.clip;
  // Only the horn is heard, once.
  EXPECT_EQ(findOnsets(capture.samples(), rate()).size(), 1u);
  player.reset();
  std::filesystem::remove_all(assets);
}

TEST(SoundPlayerNoDevice, PlaysOnSilentWithOneLogLine) {
  vm::Debug::resetStatics();
  vm::Debug::setEcho(false);
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  {
    vm::Engine e;
    e.world().activate();
    auto& s = e.world().create("horn").addComponent<vm::AudioSource>();
    s.clip = clip("horn");
    app::SoundPlayer player(e, kAssets);
    EXPECT_FALSE(player.hasDevice());
    EXPECT_EQ(e.audio().backend(), nullptr);
    s.play();
    for (int i = 0; i < 10; ++i) {
      e.step(kFrame);
      player.update();
    }
    EXPECT_TRUE(s.isPlaying());  // the engine's state goes on
  }
  unsetenv("SDL_AUDIODRIVER");
  int lines = 0;
  for (const std::string& l : vm::Debug::lines()) lines += l.find("no audio device") == 0;
  EXPECT_EQ(lines, 1);
  vm::Debug::resetStatics();
}
