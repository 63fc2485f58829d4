/*
 * Checks how a slider and a scrollbar turn pointer positions into values and values back into
 * positions. Presses, moves and releases go in through the engine's input and take effect when a
 * frame is stepped, so assertions on them come after the step; setValue and setRange act directly.
 * Both fixtures log change notifications in order, which lets the tests tell a silent change from
 * a reported one. Round trips take a point from pointOnSlider or pointOnScrollbar, drag to it from
 * elsewhere and demand exactly the requested value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"

using namespace vm;
using vm::testing::screenOf;

namespace {

// Puts one slider on the canvas and records what its events report. A press at x 540 is 100 units
// in from the left edge, so it gives 100 / 400 = 0.25.
class SliderTest : public vm::testing::UiTest {
 protected:
  SliderTest() {
    auto& o = widget("Throttle", {640, 100}, {400, 40});  // x 440..840 at scale 1
    o.addComponent<Image>();
    slider = &o.addComponent<Slider>();
    slider->onValueChanged.addListener([this](float v) { values.push_back(v); });
    slider->onPointerUp.addListener([this] { ++releases; });
  }
  Slider* slider = nullptr;
  std::vector<float> values;
  int releases = 0;
};

}  // namespace

TEST_F(SliderTest, PressSetsTheValueAndDragsFollowUntilRelease) {
  down({540, 100});
  EXPECT_FLOAT_EQ(slider->value(), 0.25f);
  move({740, 130});  // off the rect across the direction still drags
  EXPECT_FLOAT_EQ(slider->value(), 0.75f);
  move({2000, 100});  // past the end: clamped
  EXPECT_FLOAT_EQ(slider->value(), 1.0f);
  up({2000, 100});
  EXPECT_EQ(releases, 1);
  move({440, 100});  // hovering after release does nothing
  EXPECT_FLOAT_EQ(slider->value(), 1.0f);
  // The release adds no fourth entry because it leaves the value at 1.
  EXPECT_EQ(values, (std::vector<float>{0.25f, 0.75f, 1.0f}));

  // All in one frame, as a run script does it.
  engine.input().pointerDown({440, 100});
  // No frame runs between the three events, yet both values must be reported: 0 from the press at
  // x 440 and 0.5 from the move to 640. Handling only the last position would lose the 0.
  engine.input().pointerMove({640, 100});
  engine.input().pointerUp({640, 100});
  frame();
  EXPECT_FLOAT_EQ(slider->value(), 0.5f);
  EXPECT_EQ(values, (std::vector<float>{0.25f, 0.75f, 1.0f, 0.0f, 0.5f}));
  EXPECT_EQ(releases, 2);
}

TEST_F(SliderTest, AHeldDragMovesNothingWhileTheSliderCannotTakeIt) {
  // The game locks the throttle (and sets it to 0) under the finger that holds it.
  auto& group = canvasObject->addComponent<CanvasGroup>();
  struct Case {
    const char* what;
    std::function<void(bool)> lock;
  };
  // Each entry blocks the slider in a different way when given true and undoes it when given
  // false.
  const Case cases[] = {
      {"not interactable", [&](bool on) { slider->interactable = !on; }},
      {"a group above refuses interaction", [&](bool on) { group.interactable = !on; }},
      {"disabled", [&](bool on) { slider->enabled = !on; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    down({540, 100});
    c.lock(true);
    // setValue still works on a locked slider; only the drag is refused. With the value at 0, a
    // move that got through would show as (740 - 440) / 400 = 0.75.
    slider->setValue(0);
    move({740, 100});
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
    c.lock(false);  // given back while still held: the drag takes it again
    move({640, 100});
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    up({640, 100});
  }
}

TEST_F(SliderTest, DirectionsAndWholeNumbers) {
  struct Case {
    Slider::Direction dir;
    Vec2 point;
    float expected;
  };
  // A square rect gives both axes 400 units. For the vertical cases y 0 is 100 above the bottom
  // edge at -100, so it reads 0.25 upwards and 1 - 0.25 = 0.75 downwards.
  slider->gameObject().getComponent<RectTransform>()->sizeDelta = {400,
                                                                   400};  // 440..840, -100..300
  const Case cases[] = {
      {Slider::Direction::LeftToRight, {540, 100}, 0.25f},
      {Slider::Direction::RightToLeft, {540, 100}, 0.75f},
      {Slider::Direction::BottomToTop, {640, 0}, 0.25f},
      {Slider::Direction::TopToBottom, {640, 0}, 0.75f},
  };
  for (const Case& c : cases) {
    slider->direction = c.dir;
    // Neighbouring cases expect different values, so a tap that did nothing would fail.
    tap(c.point);
    EXPECT_FLOAT_EQ(slider->value(), c.expected) << int(c.dir);
  }
  slider->direction = Slider::Direction::LeftToRight;
  slider->wholeNumbers = true;
  slider->setRange(0, 10);
  // 0.37 of the way along 0..10 is 3.7, which rounds to 4; truncation would give 3.
  tap({440 + 0.37f * 400, 100});
  EXPECT_EQ(slider->value(), 4.0f);
}

TEST_F(SliderTest, SetValueClampsAndNotifiesOnlyOnChange) {
  slider->setValue(0.5f);
  slider->setValue(0.5f);
  // 7 and -3 clamp to 1 and 0, and the listener gets the clamped numbers. The repeated 0.5 is not
  // reported, nor is the 0.25 set without notification.
  slider->setValue(7);
  slider->setValue(-3);
  slider->setValueWithoutNotify(0.25f);
  EXPECT_FLOAT_EQ(slider->value(), 0.25f);
  slider->setRange(0.5f, 2);  // re-clamps, and says so
  EXPECT_FLOAT_EQ(slider->value(), 0.5f);
  EXPECT_EQ(values, (std::vector<float>{0.5f, 1.0f, 0.0f, 0.5f}));

  // Values and points that are no numbers change nothing.
  slider->setValue(std::nanf(""));
  // Infinity is ignored like NaN, not clamped to the maximum as 7 was.
  slider->setValue(INFINITY);
  // The press has finite coordinates and gives 0.5 + 0.25 * (2 - 0.5) = 0.875. The NaN move and
  // release must keep that value and report nothing.
  down({540, 100});
  move({NAN, 100});
  up({NAN, NAN});
  EXPECT_FLOAT_EQ(slider->value(), 0.875f);  // a quarter of 0.5..2
  EXPECT_EQ(values, (std::vector<float>{0.5f, 1.0f, 0.0f, 0.5f, 0.875f}));
}

TEST_F(SliderTest, FillAndHandleFollowTheValue) {
  auto& fill = world.create("Fill", &slider->transform()).addComponent<RectTransform>();
  auto& handle = world.create("Handle", &slider->transform()).addComponent<RectTransform>();
  slider->fillRect = &fill;
  slider->handleRect = &handle;
  slider->setValue(0.3f);
  // The fill spans from the slider's start to the value and the handle sits at the value, both as
  // anchor fractions of the parent rect.
  EXPECT_FLOAT_EQ(fill.anchorMin.x, 0);
  EXPECT_FLOAT_EQ(fill.anchorMax.x, 0.3f);
  EXPECT_FLOAT_EQ(handle.anchorMin.x, 0.3f);
  slider->direction = Slider::Direction::TopToBottom;
  slider->setValue(0.25f);
  // Top to bottom measures from the upper edge while anchors count from the lower one, so 0.25
  // puts the handle at 1 - 0.25 = 0.75 and the fill over 0.75..1.
  EXPECT_FLOAT_EQ(fill.anchorMin.y, 0.75f);
  EXPECT_FLOAT_EQ(fill.anchorMax.y, 1);
  EXPECT_FLOAT_EQ(handle.anchorMax.y, 0.75f);
}

// pointOnSlider gives a point whose press lands on exactly the value asked for, across
// screen sizes, directions, ranges and odd rect sizes.
TEST(SliderRoundTrip, PressAtPointOnSliderGivesExactlyThatValue) {
  const Vec2 screens[] = {{1280, 720}, {1920, 1080}, {1366, 768}, {2400, 1080}, {853, 480}};
  const Slider::Direction dirs[] = {Slider::Direction::LeftToRight, Slider::Direction::RightToLeft,
                                    Slider::Direction::BottomToTop, Slider::Direction::TopToBottom};
  struct Range {
    float min, max;
    std::vector<float> values;
  };
  const Range ranges[] = {
      {0, 1, {0, 0.04f, 0.3f, 0.6f, 0.99f, 1, 0.125f, 0.333f, 0.05f, 0.7f}},
      {-1, 1, {-1, -0.3f, 0, 0.04f, 0.6f, 0.99f, 1}},
      {0, 120, {0, 0.5f, 37.5f, 80, 99.9f, 120}},
  };
  for (Vec2 s : screens) {
    Engine engine(screenOf(int(s.x), int(s.y)));
    auto& root = engine.world().create("Canvas");
    root.addComponent<Canvas>();
    auto& o = engine.world().create("S", &root.transform());
    // The fractional offset and size bring rounding into the conversion, and the checks below use
    // EXPECT_EQ, which allows no float tolerance.
    o.addComponent<RectTransform>().place({0.5f, 0}, {13.3f, 77.7f}, {333.3f, 211.1f});
    o.addComponent<Image>();
    auto& slider = o.addComponent<Slider>();
    for (auto dir : dirs) {
      slider.direction = dir;
      for (const Range& r : ranges) {
        slider.setRange(r.min, r.max);
        for (float v : r.values) {
          SCOPED_TRACE(::testing::Message() << s.x << "x" << s.y << " dir " << int(dir) << " ["
                                            << r.min << "," << r.max << "] " << v);
          // Starts at an end that differs from v, so the drag has to change the value: for 0.6 in
          // 0..1 it starts at 0, for 0.3 at 1. Starting at v would pass even if the move were
          // lost.
          slider.setValueWithoutNotify(v > (r.min + r.max) / 2 ? r.min : r.max);  // elsewhere
          const Vec2 p = ui::pointOnSlider(slider, v);
          // Tests the mapping without any input first, which separates a geometry failure from one
          // in the pointer handling below.
          EXPECT_EQ(slider.valueAt(p), v);
          engine.input().pointerDown(ui::pointOnSlider(slider, slider.value()));
          engine.input().pointerMove(p);
          engine.input().pointerUp(p);
          engine.step(1.0f / 60);
          EXPECT_EQ(slider.value(), v);
        }
      }
    }
  }
}

TEST(SliderRoundTrip, PointsOutsideTheRangeClampToTheEnds) {
  Engine engine;
  auto& root = engine.world().create("Canvas");
  root.addComponent<Canvas>();
  auto& o = engine.world().create("S", &root.transform());
  o.addComponent<RectTransform>().place({0, 0}, {200, 100}, {200, 20});
  auto& slider = o.addComponent<Slider>();
  EXPECT_EQ(ui::pointOnSlider(slider, 5), Vec2(400, 110));  // x 200..400, y 100..120
  EXPECT_EQ(ui::pointOnSlider(slider, -5), Vec2(200, 110));
}

namespace {

// Holds a vertical scrollbar whose handle centre runs from y 280 to 520, half a handle in from
// either end, so a pointer at y gives (y - 280) / 240. The listener is added after the size is
// set, so values starts empty.
class ScrollbarTest : public vm::testing::UiTest {
 protected:
  ScrollbarTest() {
    auto& o = widget("SwitchLever", {100, 400}, {60, 300});  // y 250..550
    o.addComponent<Image>();
    bar = &o.addComponent<Scrollbar>();
    bar->direction = Scrollbar::Direction::BottomToTop;
    bar->setSize(0.2f);  // a 60-unit handle, 240 units of travel
    bar->onValueChanged.addListener([this](float v) { values.push_back(v); });
  }
  Scrollbar* bar = nullptr;
  std::vector<float> values;
};

}  // namespace

TEST_F(ScrollbarTest, ThePressCentresTheHandleOnThePointer) {
  down({100, 400});
  EXPECT_FLOAT_EQ(bar->value(), 0.5f);
  move({100, 280});  // handle centre as low as it goes
  EXPECT_FLOAT_EQ(bar->value(), 0.0f);
  // Past the lowest handle centre the raw result is -20 / 240, clamped to 0. The value was already
  // 0, so values gains no entry; the next move gives 180 / 240 = 0.75.
  move({100, 260});
  move({100, 460});
  EXPECT_FLOAT_EQ(bar->value(), 0.75f);
  up({100, 460});
  EXPECT_EQ(values, (std::vector<float>{0.5f, 0.0f, 0.75f}));

  bar->numberOfSteps = 3;
  // Three steps allow 0, 0.5 and 1, and (350 - 280) / 240 is the 0.29 that gets rounded.
  tap({100, 350});  // 0.29: nearest step 0.5
  EXPECT_FLOAT_EQ(bar->value(), 0.5f);
  bar->setValue(4);
  EXPECT_FLOAT_EQ(bar->value(), 1.0f);
  bar->setValue(NAN);
  EXPECT_FLOAT_EQ(bar->value(), 1.0f);
}

TEST_F(ScrollbarTest, HandleFollowsValueAndSize) {
  auto& handle = world.create("Handle", &bar->transform()).addComponent<RectTransform>();
  bar->handleRect = &handle;
  bar->setValue(0.5f);
  // The handle takes 0.2 of the bar and moves within the other 0.8, so its lower anchor is 0.5 *
  // 0.8 = 0.4 and its upper one 0.4 + 0.2.
  EXPECT_FLOAT_EQ(handle.anchorMin.y, 0.4f);
  EXPECT_FLOAT_EQ(handle.anchorMax.y, 0.6f);
  bar->direction = Scrollbar::Direction::TopToBottom;
  bar->setValue(1);
  EXPECT_FLOAT_EQ(handle.anchorMin.y, 0.0f);
  EXPECT_FLOAT_EQ(handle.anchorMax.y, 0.2f);
}

TEST_F(ScrollbarTest, PointOnScrollbarRoundTripsAndAFullHandleHasNoTravel) {
  for (auto dir : {Scrollbar::Direction::BottomToTop, Scrollbar::Direction::TopToBottom,
                   Scrollbar::Direction::LeftToRight, Scrollbar::Direction::RightToLeft}) {
    // The horizontal directions run across the 60-unit width, where a 12-unit handle has 48 units
    // of travel.
    bar->direction = dir;
    for (float v : {0.0f, 0.04f, 0.3f, 0.6f, 0.99f, 1.0f, 0.5f}) {
      SCOPED_TRACE(::testing::Message() << int(dir) << " " << v);
      // Starts at the opposite end, so the drag must really move the value.
      bar->setValueWithoutNotify(v < 0.5f ? 1 : 0);
      const Vec2 p = ui::pointOnScrollbar(*bar, v);
      down(ui::pointOnScrollbar(*bar, bar->value()));
      move(p);
      up(p);
      EXPECT_EQ(bar->value(), v);
    }
  }
  bar->direction = Scrollbar::Direction::BottomToTop;
  bar->setValue(0.3f);
  // A handle as long as the bar leaves zero travel to divide the pointer offset by, so the tap
  // must keep 0.3 and not yield NaN or jump to an end.
  bar->setSize(1);
  tap({100, 260});
  EXPECT_FLOAT_EQ(bar->value(), 0.3f);
}
