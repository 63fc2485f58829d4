#pragma once
// The panels of a level scene, over the HUD: pause, failure (crash or derailment), the offer
// to continue after a video, time up, licence burned, level complete, the badge board after
// the last level, and the last-station banner, all hidden as the scene loads.
#include "engine/scene/World.h"
#include "scenes/builders/Hud.h"

namespace scenes {

void buildLevelPanels(vm::World& world, const Hud& hud);

// The panel of a level whose line was refused (shown): the message and the way back.
vm::GameObject& buildLineErrorPanel(vm::World& world, vm::GameObject& canvas);

// The badge board (hidden): the four saved scores, their total, the badge, its message and
// the reset and close buttons. Shared by the main menu and the last level.
vm::GameObject& buildBadgeBoard(vm::World& world, vm::GameObject& parent);

// Empty holders of the badge, video-ad and ad-service components, found by name.
vm::GameObject& buildAchievementHolder(vm::World& world);
vm::GameObject& buildVideoAdsHolder(vm::World& world);

}  // namespace scenes
