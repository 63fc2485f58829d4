#pragma once
// The ad components of a scene: the ad service's front on "VexaAdvertisement" and the scene's
// VideoAds on "videoAdsObj", and, in a level scene, the offer and failure panels' buttons.
#include "engine/scene/World.h"

namespace scenes {

// Both components on their holders (a scene without the holders gets neither).
void addAdComponents(vm::World& world);

// A level scene: the components, VideoAds' fields, and the panels' buttons. The offer's
// watch-video button puts the waiting failure's own panel behind the video, so that the
// continuation that hides it ends the failure and a skipped video leaves its retry and home
// buttons in view.
void wireAds(vm::World& world);

}  // namespace scenes
