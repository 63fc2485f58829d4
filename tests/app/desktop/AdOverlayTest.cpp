// The desktop's answer to a video ad: which control ends it how.
#include <gtest/gtest.h>

#include <string>

#include "app/desktop/AdOverlay.h"
#include "engine/services/AdService.h"

namespace {

using app::AdOverlay;

class Shown : public ::testing::Test {
 protected:
  // A desktop service with one unit on screen from t = 1.5 s.
  Shown() : ads_(false) {
    // Each request is followed by a later tick, so the unit is initialised, loaded and on screen,
    // in that order, before a test body runs.
    ads_.initialize("game", true, nullptr);
    tick(0.6f);
    ads_.load("unit", nullptr);
    tick(1.2f);
    ads_.show("unit", nullptr);
    tick(1.5f);
  }
  void tick(float t) {
    now_ = t;
    ads_.tick(t);
  }
  // The last notification the service delivered, with its detail.
  std::string last() const {
    const auto& h = ads_.history();
    // An event with no detail keeps the joining space, hence "show-start " in the expectations.
    return h.empty() ? "" : h.back().event + " " + h.back().detail;
  }
  static vm::Vec2 centre(vm::Vec2 a, vm::Vec2 b) { return (a + b) * 0.5f; }

  vm::AdService ads_;
  float now_ = 0;
};

TEST_F(Shown, LeavingEarlySkipsAndClosingAfterTheEndCompletes) {
  ASSERT_TRUE(AdOverlay::showing(ads_));
  // The video began at 1.5 s, so at 2.5 s one second of it has gone.
  EXPECT_FLOAT_EQ(AdOverlay::remaining(ads_, 2.5f), ads_.videoSeconds() - 1);
  struct Case {
    float intoVideo;  // seconds
    const char* expected;
  };
  for (const Case c :
       {Case{0.5f, "show-complete SKIPPED"}, Case{18.5f, "show-complete COMPLETED"}}) {
    SCOPED_TRACE(c.intoVideo);
    // The first case closes the fixture's video at 2.0 s, so the second loads at 2.0, shows at 3.0
    // and ticks to 3.1.
    if (!AdOverlay::showing(ads_)) {
      ads_.load("unit", nullptr);
      tick(now_ + 1);
      ads_.show("unit", nullptr);
      tick(now_ + 0.1f);
    }
    // Read before the press, which takes the unit off the screen and leaves no showing to ask.
    const float startedAt = ads_.showing()->startedAt;
    const auto l = AdOverlay::layout(900, 700);
    AdOverlay::press(ads_, centre(l.closeMin, l.closeMax), 900, 700, startedAt + c.intoVideo);
    EXPECT_FALSE(AdOverlay::showing(ads_));
    // The tick comes before last() is read, so that the outcome of the press has been delivered.
    tick(startedAt + c.intoVideo);
    EXPECT_EQ(last(), c.expected);
  }
}

TEST_F(Shown, TheLinkClicksAndTheRestOfTheVideoIgnoresPresses) {
  const auto l = AdOverlay::layout(1280, 720);
  AdOverlay::press(ads_, {640, 300}, 1280, 720, 2);
  tick(2);
  EXPECT_TRUE(AdOverlay::showing(ads_));
  EXPECT_EQ(last(), "show-start ");
  AdOverlay::press(ads_, centre(l.linkMin, l.linkMax), 1280, 720, 2.1f);
  tick(2.1f);
  EXPECT_TRUE(AdOverlay::showing(ads_));
  EXPECT_EQ(last(), "show-click ");
}

TEST_F(Shown, TheBackKeyLeavesLikeTheCloseControl) {
  // Half a second into the video, so leaving counts as skipped.
  AdOverlay::back(ads_, 2);
  tick(2);
  EXPECT_EQ(last(), "show-complete SKIPPED");
  AdOverlay::back(ads_, 3);  // nothing on screen: nothing happens
  tick(3);
  EXPECT_EQ(last(), "show-complete SKIPPED");
}

}  // namespace
