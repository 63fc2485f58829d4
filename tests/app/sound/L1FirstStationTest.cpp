// The first station of the Purple line up as the mixer plays it: the real L1 scene with the
// desktop sound player on SDL's disk driver, the throttle dragged through the pointer path, and
// what the driver wrote while the train entered the station's volume.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "DiskAudioCapture.h"
#include "app/sound/SoundPlayer.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/platform/ScratchDir.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundController.h"
#include "game/frontend/MainMenu.h"
#include "game/progress/LoadingScreen.h"
#include "game/progress/cTimer.h"
#include "game/route/MainGamePlay.h"
#include "game/station/BabyFunny.h"
#include "game/track/GameManagerAD.h"
#include "game/track/SplineInterpolator.h"
#include "scenes/builders/Registry.h"
#include "support/GameStatics.h"

using soundtest::DiskAudioCapture;
using soundtest::findOnsets;

namespace {

const std::filesystem::path kAssets = std::filesystem::path(VELDMARK_SOURCE_DIR) / "assets";
constexpr float kFrame = 0.02f;
constexpr int kL1 = 2;  // build index

vm::EngineConfig config(const vmtest::ScratchDir& dir) {
  vm::EngineConfig c;
  c.dataDir = dir.path();
  return c;
}

std::optional<double> playedAt(const vm::Engine& e, const std::string& object) {
  for (const vm::AudioRecord& r : const_cast<vm::Engine&>(e).audio().records())
    if (r.action == vm::AudioAction::Play && r.object == object) return r.time;
  return std::nullopt;
}

class L1FirstStation : public ::testing::Test {
 protected:
  void SetUp() override {
    vmtest::resetGameStatics();
    vm::Debug::resetStatics();
    vm::Debug::setEcho(false);
  }
  void TearDown() override {
    player.reset();
    vmtest::resetGameStatics();
    vm::Debug::resetStatics();
  }
  void frame() {
    e.step(kFrame);
    player->update();
  }

  DiskAudioCapture capture;  // outlives the engine and the player
  vmtest::ScratchDir scratch;
  vm::Engine e{config(scratch)};
  std::unique_ptr<app::SoundPlayer> player =
      std::make_unique<app::SoundPlayer>(e, kAssets, capture.device());
};

TEST_F(L1FirstStation, LeadInAndStationClipSoundOnePointSixSecondsApart) {
  ASSERT_TRUE(player->hasDevice());
  scenes::registerAll();
  e.scenes().loadNow(kL1);
  frame();
  // The ambience loops would bury the onsets: they play on, unheard.
  auto* sounds = e.world().find("TrainCamera")->getComponent<game::SoundController>();
  ASSERT_NE(sounds, nullptr);
  for (vm::AudioSource* loop : {sounds->trainAmbience, sounds->stationAmb, sounds->TunnelAmb})
    if (loop) loop->mute = true;

  // The throttle comes alive with the opening show's green signal. The mixer keeps step with the
  // game from here on, so that the show's clips end in the mix when they end in the game: a
  // mixer left to run on its own falls behind on a busy machine, and they would sound on into
  // the capture.
  const auto step = [this] { frame(); };
  ASSERT_TRUE(capture.skip(18 * 60 * kFrame, kFrame, step)) << "the mixer stalled";

  // Away at 60 km/h, the limit the line starts with.
  auto* throttle = e.world().find("Throttle")->getComponent<vm::Slider>();
  e.input().pointerDown(vm::ui::pointOnSlider(*throttle, throttle->value()));
  e.input().pointerMove(vm::ui::pointOnSlider(*throttle, 0.6f));
  e.input().pointerUp(vm::ui::pointOnSlider(*throttle, 0.6f));
  ASSERT_TRUE(capture.skip(kFrame, kFrame, step));
  ASSERT_FLOAT_EQ(0.6f, throttle->value());

  // Unheard up to some way before the station's volume, then heard.
  vm::GameObject* rig = e.world().find("TrainCamera");
  vm::GameObject* volume = e.world().findWithTag("Brellow");
  ASSERT_TRUE(rig && volume);
  const auto gap = [&] {
    return vm::math::distance(rig->transform().position(), volume->transform().position());
  };
  ASSERT_TRUE(capture.skip(3000 * kFrame, kFrame, step, [&] { return gap() > 25; }));
  ASSERT_LE(gap(), 25) << "the train never came near the first station";
  ASSERT_FALSE(playedAt(e, "NextStationEnglish")) << "announced before the volume";
  const double from = e.time().time;
  ASSERT_TRUE(capture.run(6, kFrame, step)) << "the mixer stalled";

  const auto leadIn = playedAt(e, "NextStationEnglish");
  const auto station = playedAt(e, "brellow");
  ASSERT_TRUE(leadIn && station) << "no announcement while passing the volume";
  EXPECT_EQ("Brellow Vale", e.world().find("StationNameText")->getComponent<vm::Text>()->text);

  const auto onsets = findOnsets(capture.samples(), capture.device().frequency);
  ASSERT_EQ(2u, onsets.size()) << "expected the lead-in and the station clip alone";
  EXPECT_NEAR(onsets[1] - onsets[0], 1.6, capture.bufferSeconds());
  // What the engine started is what was heard: the same delay in game time.
  EXPECT_NEAR(*station - *leadIn, 1.6, kFrame);
  EXPECT_GT(from + onsets[0], *leadIn - kFrame);
  for (const std::string& line : vm::Debug::lines())
    EXPECT_EQ(std::string::npos, line.find("sound")) << line;
}

}  // namespace
