#pragma once
// The route scene with what the track's failures need: a switch point ahead of the station
// with its dead end off to the side (the danger target and its derailing volume), one reset
// volume and the target's pose, the crash check volume, the crash camera poses, the work-zone
// volumes with the animated train, and the panels' labels.
#include <fstream>
#include <sstream>
#include <string>

#include "RouteFixture.h"
#include "engine/anim/AnimatorController.h"
#include "engine/services/Analytics.h"
#include "engine/services/Services.h"

namespace routefixture {

inline constexpr float kSwitchZ = 200;  // between the station's volume and its stop marker
inline const vm::Vec3 kDeadEnd{40, 0, 280};
inline const vm::Vec3 kSecondPose{-60, 0, 1800};

struct FailureParts {
  vm::GameObject* switchPoint = nullptr;
  vm::GameObject* reset = nullptr;
  vm::GameObject* danger = nullptr;
  vm::GameObject* crash = nullptr;
  vm::GameObject* workView = nullptr;
  vm::GameObject* workSite = nullptr;
  vm::GameObject* cutRight = nullptr;
  vm::GameObject* cutLeft = nullptr;
  vm::GameObject* workReset = nullptr;
  vm::GameObject* train2 = nullptr;
  vm::GameObject* hint = nullptr;
  vm::GameObject* breakglass = nullptr;
  vm::GameObject* saveMe = nullptr;
  vm::GameObject* switchPrompt = nullptr;  // shown, as a station with a switch ahead leaves it
  vm::Text* expText = nullptr;
  vm::Text* rewardTxt = nullptr;
};

inline vm::GameObject& trackVolume(vm::World& w, const char* name, const char* tag, vm::Vec3 at) {
  vm::GameObject& v = w.create(name);
  if (tag) v.setTag(tag);
  v.transform().setPosition(at);
  v.addComponent<vm::BoxCollider>().size = {6, 4, 0.5f};
  return v;
}

inline vm::GameObject& pose(vm::World& w, const char* name, vm::Vec3 at) {
  vm::GameObject& p = w.create(name);
  p.transform().setPosition(at);
  return p;
}

// Builds the parts into the scene before it wakes.
inline RouteScene::Options withFailureParts(FailureParts& p, bool iswip = false) {
  RouteScene::Options o;
  o.beforeCreation = [&p, iswip](RouteScene& s) {
    vm::World& w = s.engine.world();
    p.switchPoint = &trackVolume(w, "BBBBB (0) TrackChange", "TrackChange", {0, 0, kSwitchZ});
    p.reset = &trackVolume(w, "BBBBB (8) TrackEndDangerReset2", nullptr, {300, 0, 0});
    p.danger = &pose(w, "TrackEndDanger", kDeadEnd);
    vm::GameObject& end = w.create("TrackEndDanger1", &p.danger->transform());
    end.addComponent<vm::BoxCollider>().size = {8, 6, 2};
    pose(w, "TrackEndDangerPos", kSecondPose);
    p.crash = &trackVolume(w, "ExplodedVolume", "Exploded", {300, 0, 10});
    pose(w, "XplodeCam", {5, 5, 5});
    pose(w, "UXplodeCam", {-5, -5, -5});

    p.workView = &trackVolume(w, "WIPCamVolume", "WIPCam", {300, 0, 20});
    p.cutRight = &trackVolume(w, "AnimVolume", "AnimTrigger", {300, 0, 30});
    p.cutLeft = &trackVolume(w, "AnimVolumeR", "AnimTriggerR", {300, 0, 40});
    p.workSite = &trackVolume(w, "workinprogress_Mesh", "WIPEnd", {300, 0, 50});
    p.workReset = &trackVolume(w, "AAAAAA (9) Limit15End", nullptr, {300, 0, 60});
    pose(w, "WIPSIGNTRACK_POS", {7, 0, 7});
    p.train2 = &w.create("CutSceneTrain");
    auto moves = std::make_shared<vm::AnimatorController>();
    moves->addState("Parked", nullptr);
    moves->addTrigger("MoveRight");
    moves->addTrigger("MoveLeft");
    p.train2->addComponent<vm::Animator>(moves);
    p.hint = &w.create("Hint");
    p.hint->setActive(false);
    p.breakglass = &w.create("BrokenGlass");
    p.breakglass->setActive(false);
    p.saveMe = &w.create("SaveMe");
    p.saveMe->setActive(false);
    p.switchPrompt = &w.create("SwitchTrackPrompt");
    p.expText = &w.create("Explanation", &s.canvas->transform()).addComponent<vm::Text>();
    p.rewardTxt = &w.create("GameOverLine", &s.canvas->transform()).addComponent<vm::Text>();

    game::MainGamePlay& r = *s.route;
    r.Spline = s.rig;
    r.Train1 = s.any("StationModel");
    r.Train2 = p.train2;
    r.CTHand = p.hint;
    r.breakglass = p.breakglass;
    r.SaveMe = p.saveMe;
    r.switchTrack = p.switchPrompt;
    r.expText = p.expText;
    r.rewardTxt = p.rewardTxt;
    r.WIP = &pose(w, "WIPSign", {0, 0, 0});
    r.iswip = iswip;
    // Events reach the analytics file as they would after the menu started the client.
    s.engine.services().analytics().initialize();
  };
  return o;
}

// Every line of the analytics file.
inline std::string analyticsFile(RouteScene& s) {
  std::ifstream in(s.engine.services().analytics().file());
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

// Presses the lever's handle and holds it at v, through the pointer path.
inline void holdLever(RouteScene& s, float v) {
  s.engine.input().pointerDown(vm::ui::pointOnScrollbar(*s.lever, s.lever->value()));
  s.engine.input().pointerMove(vm::ui::pointOnScrollbar(*s.lever, v));
  s.step();
}

}  // namespace routefixture
