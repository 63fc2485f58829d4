#pragma once
// A registered game on a fresh data directory, driven by taps and the back key as a player
// would, a frame at a time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/ScratchDir.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/track/GameManagerAD.h"
#include "scenes/builders/Registry.h"
#include "support/GameStatics.h"

namespace flow_test {

inline constexpr float kFrame = 1.0f / 60;

class Flow : public ::testing::Test {
 protected:
  Flow() : engine(config(dir)) {
    vmtest::resetGameStatics();
    scenes::registerAll();
  }
  ~Flow() override { vmtest::resetGameStatics(); }

  static vm::EngineConfig config(const vmtest::ScratchDir& d) {
    vm::EngineConfig c;
    c.dataDir = d.path();
    return c;
  }

  void load(const char* scene) { engine.scenes().loadNow(scene); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.step(kFrame);
  }
  void seconds(float s) { frames(static_cast<int>(s / kFrame + 0.5f)); }

  vm::GameObject* obj(const std::string& name) const { return engine.world().findAny(name); }
  bool shown(const std::string& name) const {
    vm::GameObject* o = obj(name);
    return o && o->activeInHierarchy();
  }
  std::string text(const std::string& name) const {
    vm::GameObject* o = obj(name);
    auto* t = o ? o->getComponent<vm::Text>() : nullptr;
    return t ? t->text : "<no text " + name + ">";
  }
  vm::Button& button(const std::string& name) const {
    vm::GameObject* o = obj(name);
    auto* b = o ? o->getComponent<vm::Button>() : nullptr;
    if (!b) throw std::runtime_error("no button " + name);
    return *b;
  }
  // A tap at the control's centre, through the pointer path; true when the button clicked.
  bool tap(const std::string& name) { return tapIn(engine, name); }
  static bool tapIn(vm::Engine& engine, const std::string& name) {
    vm::GameObject* o = engine.world().findAny(name);
    if (!o) {
      ADD_FAILURE() << "no object " << name;
      return false;
    }
    int clicks = 0;
    auto* b = o->getComponent<vm::Button>();
    vm::Event<>::Id id = 0;
    if (b) id = b->onClick.addListener([&clicks] { ++clicks; });
    const long loads = engine.scenes().loadCount();
    const vm::Vec2 p = vm::ui::screenPointOf(*o->getComponent<vm::RectTransform>());
    engine.input().pointerDown(p);
    engine.step(kFrame);
    engine.input().pointerUp(p);
    engine.step(kFrame);
    // A tap that changed the scene took the button with it.
    if (b && engine.scenes().loadCount() == loads) b->onClick.removeListener(id);
    return clicks > 0;
  }
  void type(const std::string& s) {
    engine.input().typeText(s);
    engine.step(kFrame);
  }
  // The back key held for `s` seconds, then let go.
  void holdBack(float s) {
    engine.input().keyDown(vm::Key::Back);
    seconds(s);
    engine.input().keyUp(vm::Key::Back);
    engine.step(kFrame);
  }
  // Presses the throttle, drags it to `v` and lets go.
  void throttle(float v) {
    auto* t = obj("Throttle")->getComponent<vm::Slider>();
    engine.input().pointerDown(vm::ui::pointOnSlider(*t, t->value()));
    engine.input().pointerMove(vm::ui::pointOnSlider(*t, v));
    engine.input().pointerUp(vm::ui::pointOnSlider(*t, v));
    engine.step(kFrame);
  }
  // On L1 from its start to the first station's stop marker, as the first-stop script drives.
  bool driveToFirstStop() {
    seconds(17.6f);
    throttle(1);
    seconds(9);
    throttle(0.5f);
    seconds(3);
    throttle(0.05f);
    for (int i = 0; i < 60 * 60 && !game::GameManagerAD::isTrainStopped; ++i) frames(1);
    return game::GameManagerAD::isTrainStopped;
  }
  int scene() const { return engine.scenes().activeSceneIndex(); }
  // Which of the selection scene's four level buttons take a tap.
  std::vector<bool> openLevels() const {
    std::vector<bool> out;
    for (const char* n : {"Level1Button", "Level2Button", "Level3Button", "Level4Button"})
      out.push_back(button(n).interactable);
    return out;
  }

  vmtest::ScratchDir dir;
  mutable vm::Engine engine;
};

}  // namespace flow_test
