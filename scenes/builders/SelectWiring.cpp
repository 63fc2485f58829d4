/*
 * Puts the selection logic on the canvas object, fills its fields with widgets found by name and
 * binds the buttons to its methods. The layout has to be built before this runs.
 */
#include "scenes/builders/SelectWiring.h"

#include <iterator>

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/frontend/BackBtn.h"
#include "game/frontend/LockMark.h"
#include "game/progress/LoadingScreen.h"
#include "scenes/builders/Finder.h"
#include "scenes/builders/HudNames.h"
#include "scenes/builders/Sounds.h"

namespace scenes {

using namespace selection;

void wireSelect(vm::World& w) {
  const Finder f{w};
  vm::GameObject* holder = f.obj(kCanvas);
  // Without the canvas nothing is wired, so no button gets an action.
  if (!holder) return;
  auto& s = holder->addComponent<game::LoadingScreen>();
  s.loadingScreenBG = f.obj(kLoadingScreen);
  s.progBar = f.get<vm::Slider>(kLoadingProgress);
  s.loadingText = f.get<vm::Text>(kLoadingPercent);
  s.loadingtxt = f.obj(kLoadingCaption);
  // The button array counts from 0, so entry 1 is level 2. Level 1 has no field here, as it is
  // never locked.
  s.ButtonL2 = f.get<vm::Button>(kLevelButtons[1]);
  s.ButtonL3 = f.get<vm::Button>(kLevelButtons[2]);
  s.ButtonL4 = f.get<vm::Button>(kLevelButtons[3]);
  s.RandomText = f.get<vm::Text>(kLoadingTip);
  s.RandText.assign(std::begin(texts::kTips), std::end(texts::kTips));
  s.Click = soundSource(w, "Click");
  s.modeSelect = f.obj(kModeSelect);
  s.modes = f.get<vm::Text>(kModeCaption);

  // Level 1 has no padlock, so the locks run one behind the buttons: i = 1 pairs level 2's button
  // with lock 0.
  for (int i = 1; i < 4; ++i)
    if (vm::GameObject* b = f.obj(kLevelButtons[i]))
      b->addComponent<game::LockMark>().lock = f.obj(kLevelLocks[i - 1]);

  // The back key leads home from here.
  holder->addComponent<game::BackBtn>();

  // The click actions copy this plain pointer, so the component must outlive the buttons' use.
  game::LoadingScreen* l = &s;
  f.onClick(kTimerModeButton, [l] { l->timerMode(); });
  f.onClick(kFreeModeButton, [l] { l->freeMode(); });
  f.onClick(kBackToMode, [l] { l->BackToMode(); });
  f.onClick(kModeBack, [l] { l->BackBtn(); });
  f.onClick(kLevelButtons[0], [l] { l->LoadLevel(); });
  f.onClick(kLevelButtons[1], [l] { l->LoadLevel2(); });
  f.onClick(kLevelButtons[2], [l] { l->LoadLevel3(); });
  f.onClick(kLevelButtons[3], [l] { l->LoadLevel4(); });
}

}  // namespace scenes
