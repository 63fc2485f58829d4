/*
 * Puts the tools tray on the level canvas and wires the front-end components to scene objects
 * looked up by name. buildToolsTray creates the tray pieces; wireLevelFrontend then adds
 * components to the canvas, fills their references and routes button clicks to them. The named
 * objects must exist before the wiring runs, and the frame counter before the tray is built, or it
 * is not hidden.
 */
#include "scenes/builders/LevelFrontend.h"

#include <iterator>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frontend/Blink.h"
#include "game/frontend/Buttons.h"
#include "game/frontend/EnableDisable.h"
#include "game/frontend/FPS.h"
#include "game/frontend/FlashLight.h"
#include "game/progress/SceneIndex.h"
#include "game/route/MainGamePlay.h"
#include "scenes/builders/BadgeWiring.h"
#include "scenes/builders/Finder.h"
#include "scenes/builders/HudNames.h"
#include "scenes/builders/LevelHud.h"
#include "scenes/builders/Names.h"

namespace scenes {

namespace {

using namespace hud;
namespace pal = ui::palette;

// The level number counts from 1: level 1 reads kLevels[0]. Zero would wrap to a huge index in the
// cast, so callers must pass a number within the table.
void buttons(const Finder& f, vm::GameObject& holder, int level) {
  auto& b = holder.addComponent<game::Buttons>();
  b.pauseBtn = f.obj(kPauseButton);
  b.resumeBtn = f.obj(panels::kResumeButton);
  b.banner = f.obj(panels::kPausePanel);
  b.RandomText = f.get<vm::Text>(panels::kPauseTip);
  b.RandText.assign(std::begin(texts::kTips), std::end(texts::kTips));
  b.GameLevel = game::scene_index::kLevels[static_cast<std::size_t>(level - 1)];
  b.keepeye = f.get<vm::Text>(kKeepEye);
  b.GO = f.obj(panels::kGameOverPanel);
  b.LevelComplete = f.obj(panels::kLevelCompletePanel);
  b.TrainCam = f.obj(names::kTrainCamera);

  // The click handlers keep this raw pointer after the function returns, so the component must
  // outlive them and stay at its address.
  game::Buttons* p = &b;
  f.onClick(kPauseButton, [p] { p->pause(); });
  f.onClick(panels::kResumeButton, [p] { p->resume(); });
  f.onClick(panels::kHomeButton, [p] { p->HomePlayBtn(); });
  f.onClick(panels::kLevelSelectButton, [p] { p->LevelSelectBtn(); });
}

void tools(const Finder& f, vm::GameObject& holder) {
  auto& t = holder.addComponent<game::EnableDisable>();
  t.disableBtn = f.obj(kToolsHideButton);
  t.enableBtn = f.obj(kToolsButton);
  t.m = f.obj(kSlowMotionButton);
  t.x = f.obj(kNormalSpeedButton);
  t.um = f.obj(kFpsCounter);
  t.ux = f.obj(kToolsTray);
  game::EnableDisable* e = &t;
  f.onClick(kToolsButton, [e] { e->Enabled(); });
  f.onClick(kToolsHideButton, [e] { e->Disabled(); });
  f.onClick(kSlowMotionButton, [e] { e->SlowDown(); });
  f.onClick(kNormalSpeedButton, [e] { e->Normal(); });

  holder.addComponent<game::FPS>().fpscounter = f.get<vm::Text>(kFpsCounter);
}

}  // namespace

void buildToolsTray(vm::World& w, vm::GameObject& c) {
  using namespace ui;
  constexpr vm::Vec2 kBottomRight{1, 0};
  button(w, kToolsButton, c, kBottomRight, {-270, 20}, {90, 50}, texts::kTools, pal::kNeutral, 20);
  // Shares the show button's rectangle, so just one of the two should be active at a time.
  button(w, kToolsHideButton, c, kBottomRight, {-270, 20}, {90, 50}, texts::kHideTools, pal::kGold,
         20)
      .gameObject()
      .setActive(false);
  // The frame counter shows with the tray.
  if (vm::GameObject* fps = w.findAny(kFpsCounter)) fps->setActive(false);
  vm::GameObject& tray = node(w, kToolsTray, c, kBottomRight, {-250, 80}, {210, 70});
  // Passing false lets clicks pass through the backdrop.
  image(tray, pal::kBox, false);
  tray.setActive(false);
  // These buttons are children of the canvas, not the tray, so hiding the tray leaves them alone
  // and each needs its own switch. Offsets 100 apart with a width of 90 leave a gap of 10.
  for (auto [name, caption, x] : {std::tuple{kSlowMotionButton, texts::kSlowMotion, -360.0f},
                                  std::tuple{kNormalSpeedButton, texts::kNormalSpeed, -260.0f}})
    button(w, name, c, kBottomRight, {x, 90}, {90, 50}, caption, pal::kButton, 20)
        .gameObject()
        .setActive(false);
}

void wireLevelFrontend(vm::World& w, int level) {
  const Finder f{w};
  vm::GameObject* canvas = f.obj(names::kCanvas);
  // Without a canvas nothing is wired, the badge board included.
  if (!canvas) return;
  buttons(f, *canvas, level);
  tools(f, *canvas);

  auto& blink = canvas->addComponent<game::Blink>();
  blink.imageToToggle = f.get<vm::Text>(kOverSpeed);
  canvas->addComponent<game::FlashLight>().Flash = f.obj(kTouchFlash);

  if (auto* route = f.get<game::MainGamePlay>(names::kTrainCamera))
    route->achvScript = f.obj(panels::kAchievementScript);
  wireBadgeBoard(w, BadgeBoardAt::LastLevel);
}

}  // namespace scenes
