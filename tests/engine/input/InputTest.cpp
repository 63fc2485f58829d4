#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/input/Input.h"

using namespace vm;

namespace {

// What the static facade showed to game code in each frame's update().
struct Seen {
  bool down, held, up;
  int touches;
  Vec3 position;
  bool keyDown, key, keyUp;
  std::string text;
};

struct Watcher : Behaviour {
  std::vector<Seen> frames;
  std::function<void()> during;
  void update() override {
    frames.push_back({Input::getMouseButtonDown(0), Input::getMouseButton(0),
                      Input::getMouseButtonUp(0), Input::touchCount(), Input::mousePosition(),
                      Input::getKeyDown(Key::Back), Input::getKey(Key::Back),
                      Input::getKeyUp(Key::Back), std::string(Input::inputString())});
    if (during) during();
  }
};

class InputTest : public ::testing::Test {
 protected:
  InputTest() : watcher(engine.world().create("W").addComponent<Watcher>()) {
    engine.step(1.0f / 60);  // start()
    watcher.frames.clear();
  }
  const Seen& frame() {
    engine.step(1.0f / 60);
    return watcher.frames.back();
  }
  Engine engine;
  InputState& in = engine.input();
  Watcher& watcher;
};

}  // namespace

TEST_F(InputTest, PointerEdgesLastOneFrameAndHoldingLastsUntilRelease) {
  in.pointerDown({10, 20});
  Seen s = frame();
  EXPECT_TRUE(s.down && s.held && !s.up);
  EXPECT_EQ(s.touches, 1);
  EXPECT_EQ(s.position, Vec3(10, 20, 0));
  in.pointerMove({30, 40});
  s = frame();
  EXPECT_TRUE(!s.down && s.held && !s.up);
  EXPECT_EQ(s.position, Vec3(30, 40, 0));
  in.pointerUp({35, 45});
  s = frame();
  EXPECT_TRUE(!s.down && !s.held && s.up);
  EXPECT_EQ(s.touches, 1);
  s = frame();
  EXPECT_TRUE(!s.down && !s.held && !s.up);
  EXPECT_EQ(s.touches, 0);
  EXPECT_EQ(s.position, Vec3(35, 45, 0));  // the pointer stays where it was let go
  EXPECT_FALSE(Input::getMouseButton(1));
}

TEST_F(InputTest, DownAndUpInOneFrameGiveBothEdges) {
  in.pointerDown({5, 5});
  in.pointerUp({6, 6});
  Seen s = frame();
  EXPECT_TRUE(s.down && !s.held && s.up);
  EXPECT_EQ(s.touches, 1);
  s = frame();
  EXPECT_TRUE(!s.down && !s.up);
}

TEST_F(InputTest, RepeatedDownsAndStrayUpsOnlyMoveThePointer) {
  in.pointerUp({1, 1});  // not held
  in.pointerDown({2, 2});
  in.pointerDown({3, 3});  // already held
  frame();
  const auto ev = in.events();
  ASSERT_EQ(ev.size(), 0u);  // cleared at the end of the frame
  in.pointerUp({4, 4});
  in.pointerUp({5, 5});
  in.pointerDown({6, 6});
  in.keyDown(Key::Back);
  in.keyDown(Key::Back);  // auto-repeat
  in.keyUp(Key::Space);   // never pressed
  // Look at the applied events from inside the frame.
  std::vector<InputEventType> types;
  watcher.during = [&] {
    for (const InputEvent& e : in.events()) types.push_back(e.type);
  };
  Seen s = frame();
  using T = InputEventType;
  EXPECT_EQ(types, (std::vector<T>{T::PointerUp, T::PointerMove, T::PointerDown, T::KeyDown}));
  EXPECT_TRUE(s.down && s.held && s.up);
  EXPECT_TRUE(s.keyDown && s.key);
}

TEST_F(InputTest, KeysGoDownStayHeldAndComeUpAcrossFrames) {
  in.keyDown(Key::Back);
  Seen s = frame();
  EXPECT_TRUE(s.keyDown && s.key && !s.keyUp);
  s = frame();
  EXPECT_TRUE(!s.keyDown && s.key && !s.keyUp);
  in.keyUp(Key::Back);
  s = frame();
  EXPECT_TRUE(!s.keyDown && !s.key && s.keyUp);
  s = frame();
  EXPECT_TRUE(!s.keyDown && !s.key && !s.keyUp);
  // Tapped within one frame.
  in.keyDown(Key::Back);
  in.keyUp(Key::Back);
  s = frame();
  EXPECT_TRUE(s.keyDown && !s.key && s.keyUp);
  // Other keys are separate.
  in.keyDown(Key::F11);
  frame();
  EXPECT_TRUE(in.keyHeld(Key::F11));
  EXPECT_FALSE(in.keyHeld(Key::Back));
}

TEST_F(InputTest, TypedTextIsThisFramesOnly) {
  in.typeText("Ve");
  in.typeText("ld");
  EXPECT_EQ(frame().text, "Veld");
  EXPECT_EQ(frame().text, "");
}

TEST_F(InputTest, EventsQueuedDuringAFrameApplyInTheNext) {
  watcher.during = [&] {
    if (watcher.frames.size() == 1) in.keyDown(Key::Back);
  };
  Seen s = frame();
  EXPECT_FALSE(s.keyDown);
  s = frame();
  EXPECT_TRUE(s.keyDown);
}

TEST_F(InputTest, ReleaseAllLetsGoOfEverything) {
  in.keyDown(Key::W);
  in.pointerDown({1, 1});
  frame();
  in.typeText("queued");
  in.releaseAll();
  Seen s = frame();
  EXPECT_FALSE(s.held);
  EXPECT_FALSE(in.keyHeld(Key::W));
  EXPECT_EQ(s.text, "");
  // The pointer is let go by a cancelled up where it was, which the UI sees as a release.
  EXPECT_TRUE(s.up);
  EXPECT_EQ(s.position, Vec3(1, 1, 0));
  // Nothing held: nothing to let go.
  in.releaseAll();
  EXPECT_FALSE(frame().up);
}

// A further finger reaches the UI only: the game's pointer reads stay the primary touch's.
TEST_F(InputTest, FurtherTouchesLeaveThePrimaryStateAndAreLetGoToo) {
  in.pointerDown({5, 5}, 2);
  in.pointerDown({6, 6}, kTouchCount);  // no such finger: dropped
  Seen s = frame();
  EXPECT_FALSE(s.down || s.held);
  EXPECT_EQ(s.touches, 0);
  in.releaseAll();
  in.beginFrame();
  ASSERT_EQ(in.events().size(), 1u);
  EXPECT_EQ(in.events()[0].type, InputEventType::PointerUp);
  EXPECT_EQ(in.events()[0].touch, 2);
  EXPECT_TRUE(in.events()[0].cancelled);
  in.endFrame();
  in.releaseAll();  // let go already: nothing more
  in.beginFrame();
  EXPECT_TRUE(in.events().empty());
  in.endFrame();
}
