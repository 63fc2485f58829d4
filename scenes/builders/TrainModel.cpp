/*
 * Assembles train cars out of plain blocks. A shared shell gives each car its body, stripe,
 * windows and lamps. The driven car adds separate door leaves with marks for their open and closed
 * places, while the cars seen from outside get shut doors drawn on. The caller receives pointers
 * to the parts that are to move or be shown later. Car parts are placed from an origin at rail
 * level, with the front towards +Z.
 */
#include "scenes/builders/TrainModel.h"

#include "engine/anim/Animator.h"
#include "scenes/builders/Animations.h"
#include "scenes/builders/Props.h"
#include "scenes/builders/StationNames.h"
#include "scenes/builders/TrainNames.h"

namespace scenes {

using namespace train;

namespace {

constexpr vm::Color kPaint{0.85f, 0.86f, 0.9f, 1};
constexpr vm::Color kPurpleStripe{0.45f, 0.2f, 0.65f, 1};
constexpr vm::Color kGreenStripe{0.1f, 0.55f, 0.3f, 1};
constexpr vm::Color kLeaf{0.7f, 0.72f, 0.78f, 1};
constexpr vm::Vec3 kBodySize{3, 3.4f, 20};
constexpr float kFloor = 1.1f;             // level with the platforms
constexpr float kDoorways[] = {-6, 0, 6};  // along the car, from the rig
constexpr float kLeafWidth = 0.7f, kLeafHeight = 2.1f;
constexpr vm::Color kGlass{0.12f, 0.16f, 0.22f, 1};
constexpr vm::Color kLamp{1.0f, 0.95f, 0.7f, 1};
constexpr vm::Color kTailLamp{0.8f, 0.1f, 0.1f, 1};
constexpr vm::Color kUnderframe{0.15f, 0.15f, 0.17f, 1};

// Windows along both sides, lamps at the front (+Z), a dark underframe, and a windscreen on a
// car no cab camera looks out of.
void livery(vm::World& w, vm::GameObject& car, bool windscreen) {
  // A centimetre beyond the body's end, so that the thin blocks placed here stand out of the paint
  // instead of sharing its surface. Negated, it serves the back end as well.
  const float front = kBodySize.z / 2 + 0.01f;
  // One block through the whole car makes the windows of both sides: it is 0.04 m wider than the
  // body and so shows 0.02 m on each.
  props::block(w, "TrainWindows", &car, {0, kFloor + 1.95f, 0},
               {kBodySize.x + 0.04f, 0.8f, kBodySize.z - 2.4f}, kGlass);
  if (windscreen)
    props::block(w, "TrainWindscreen", &car, {0, kFloor + 1.95f, front},
                 {kBodySize.x - 0.6f, 1.0f, 0.04f}, kGlass);
  for (float x : {-1.0f, 1.0f})
    props::block(w, "TrainHeadlamp", &car, {x, kFloor + 0.7f, front}, {0.35f, 0.2f, 0.05f}, kLamp);
  // The back end, which the view from behind the train looks at.
  props::block(w, "TrainRearWindow", &car, {0, kFloor + 1.95f, -front},
               {kBodySize.x - 0.6f, 1.0f, 0.04f}, kGlass);
  for (float x : {-1.0f, 1.0f})
    props::block(w, "TrainTailLamp", &car, {x, kFloor + 0.7f, -front}, {0.3f, 0.2f, 0.05f},
                 kTailLamp);
  props::block(w, "TrainUnderframe", &car, {0, 0.45f, 0},
               {kBodySize.x - 0.5f, 0.5f, kBodySize.z - 3}, kUnderframe);
}

DoorSet doorSet(vm::World& w, vm::GameObject& car, bool rightSet) {
  DoorSet d;
  const float side = rightSet ? 1 : -1;
  // The leaves are 0.06 m thick, so this puts their inner faces on the body's side at 1.5 m and
  // their outer faces clear of the windows.
  const float x = side * (kBodySize.x / 2 + 0.03f);
  d.root = &props::mark(w, rightSet ? kRightDoors : kDoors, &car, {0, 0, 0});
  const float y = kFloor + kLeafHeight / 2;
  // The three doorways here match kDoorways, the name suffixes and the first index of the DoorSet
  // arrays.
  for (int i = 0; i < 3; ++i) {
    const float z = kDoorways[i];
    const char* roles[2][3] = {{kLeafLeft, kOpenLeft, kClosedLeft},
                               {kLeafRight, kOpenRight, kClosedRight}};
    for (int leaf = 0; leaf < 2; ++leaf) {
      const float dir = leaf == 0 ? -1 : 1;
      // Closed leaves meet at the doorway's middle and open ones stand one leaf width further out.
      // For the doorway at z = 6 the closed centres are 5.65 and 6.35, the open ones 4.95 and
      // 7.05, which leaves a gap of 1.4 m.
      const vm::Vec3 closed{x, y, z + dir * kLeafWidth / 2};
      const vm::Vec3 open{x, y, z + dir * kLeafWidth * 1.5f};
      d.closedMarks[i][leaf] =
          &props::mark(w, doorName(roles[leaf][2], i, rightSet).c_str(), d.root, closed);
      d.openMarks[i][leaf] =
          &props::mark(w, doorName(roles[leaf][1], i, rightSet).c_str(), d.root, open);
      // Marks and leaves share one parent and so one local space, and the leaf starts exactly on
      // its closed mark.
      d.leaves[i][leaf] = &props::block(w, doorName(roles[leaf][0], i, rightSet).c_str(), d.root,
                                        closed, {0.06f, kLeafHeight, kLeafWidth}, kLeaf);
    }
  }
  return d;
}

// Body, stripe and livery; the doorways' leaves drawn shut on both sides.
void shell(vm::World& w, vm::GameObject& car, const char* bodyName, bool windscreen, bool leaves,
           vm::Color stripe) {
  // The body's middle is at 2.2 m, so it spans 0.5 to 3.9 m above the rails, with its underside
  // 0.6 m below the floor.
  props::block(w, bodyName, &car, {0, kFloor + kBodySize.y / 2 - 0.6f, 0}, kBodySize, kPaint);
  props::block(w, "TrainStripe", &car, {0, kFloor + 0.3f, 0},
               {kBodySize.x + 0.02f, 0.25f, kBodySize.z + 0.02f}, stripe);
  livery(w, car, windscreen);
  if (!leaves) return;
  for (float side : {-1.0f, 1.0f})
    for (float z : kDoorways)
      props::block(w, "TrainDoorsShut", &car,
                   {side * (kBodySize.x / 2 + 0.03f), kFloor + kLeafHeight / 2, z},
                   {0.06f, kLeafHeight, 2 * kLeafWidth}, kLeaf);
}

}  // namespace

vm::Color lineStripe(int level) {
  return level == 2 || level == 4 ? kGreenStripe : kPurpleStripe;
}

vm::GameObject& buildTrainShell(vm::World& w, const char* name, vm::GameObject& parent,
                                vm::Color stripe) {
  vm::GameObject& car = props::mark(w, name, &parent, {0, 0, 0});
  shell(w, car, "TrainShellBody", true, true, stripe);
  return car;
}

std::string doorName(const char* role, int doorway, bool rightSet) {
  // The doorway counts from 0 and must be below 3. The first has an empty suffix, so the second
  // set's first left leaf is "RDoorL".
  return std::string(rightSet ? kRightSetPrefix : "") + role + kDoorwaySuffix[doorway];
}

TrainModel buildTrainModel(vm::World& w, vm::GameObject& rig, vm::Color stripe) {
  TrainModel t;
  vm::GameObject& car = props::mark(w, kModel, &rig, {0, 0, 0});
  t.body = &car;
  // No drawn doors here, because the two door sets below supply leaves that can move.
  shell(w, car, kBody, false, false, stripe);
  t.left = doorSet(w, car, false);
  t.right = doorSet(w, car, true);

  vm::GameObject& seated = props::mark(w, station::kSeated, &car, {0, kFloor, 0});
  // The riders alternate sides at z = -8, -3, 2 and 7. Their parent is at floor height, so half
  // their height of 1.2 m stands them on the floor.
  for (int i = 0; i < 4; ++i)
    props::block(w, ("Seated" + std::to_string(i + 1)).c_str(), &seated,
                 {i % 2 ? 0.9f : -0.9f, 0.6f, -8.0f + 5.0f * static_cast<float>(i)},
                 {0.45f, 1.2f, 0.45f}, stripe);

  vm::GameObject& cut = props::mark(w, kCutScene, &rig, {0, 0, 0});
  shell(w, cut, "Train2Body", true, true, stripe);
  cut.addComponent<vm::Animator>(cutSceneTrainController());
  // Hidden until something activates it through the returned pointer.
  cut.setActive(false);
  t.cutScene = &cut;
  return t;
}

}  // namespace scenes
