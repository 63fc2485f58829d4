/*
 * Runs the ad service on 0.1 s frames and checks which notification reaches a listener, in what
 * order and at what unscaled time. Initialize, load and show only place a request; the answer
 * comes in a later frame, when the Recorder writes it down as a time-stamped string. Tests then
 * compare the whole list of strings, so a late, extra or misplaced answer fails them. Scripted
 * outcomes and availability settings choose how requests end. A headless engine ends its shows by
 * itself, while the desktop fixture has to close them as a front end would.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/services/AdService.h"
#include "engine/services/Services.h"

using namespace vm;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Writes down every notification as "<unscaled time> <what> <unit> <detail>".
struct Recorder : IInitListener, ILoadListener, IShowListener {
  std::vector<std::string> events;
  // This hook and the next run after the event is written down and let a test make new requests
  // from inside a notification.
  std::function<void(const std::string&)> afterLoaded;
  std::function<void(const std::string&, ShowCompletionState)> afterComplete;

  void add(std::string what) {
    char t[16];
    // One decimal matches the 0.1 s frame and hides the rounding that builds up when float times
    // are summed.
    std::snprintf(t, sizeof t, "%.1f ", Time::unscaledTime());
    events.push_back(t + what);
  }
  void onInitializationComplete() override { add("init-complete"); }
  void onInitializationFailed(InitializationError e, const std::string&) override {
    add(std::string("init-failed ") + toString(e));
  }
  void onAdLoaded(const std::string& unit) override {
    add("loaded " + unit);
    if (afterLoaded) afterLoaded(unit);
  }
  void onAdFailedToLoad(const std::string& unit, LoadError e, const std::string& m) override {
    // The message must not be empty, but its text is not recorded, so tests do not depend on the
    // wording.
    EXPECT_FALSE(m.empty());
    add("load-failed " + unit + " " + toString(e));
  }
  void onShowStart(const std::string& unit) override { add("start " + unit); }
  void onShowClick(const std::string& unit) override { add("click " + unit); }
  void onShowComplete(const std::string& unit, ShowCompletionState s) override {
    add("complete " + unit + " " + toString(s));
    if (afterComplete) afterComplete(unit, s);
  }
  void onShowFailure(const std::string& unit, ShowError e, const std::string& m) override {
    EXPECT_FALSE(m.empty());
    add("show-failed " + unit + " " + toString(e));
  }
};

constexpr float kFrame = 0.1f;
const std::string kRewarded = "Rewarded_Android";

class AdServiceTest : public ::testing::Test {
 protected:
  explicit AdServiceTest(bool headless = true) : engine(config(headless)) {}
  // Static because the constructor calls it to build the engine, before the members exist.
  static EngineConfig config(bool headless) {
    EngineConfig c;
    c.headless = headless;
    return c;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.step(kFrame);
  }
  // Initialised, with `unit` loaded; the notifications so far are forgotten.
  void ready(const std::string& unit) {
    ads().initialize("111111111111", true, &rec);
    ads().load(unit, &rec);
    // Startup and a load each take 0.5 s, and a load asked for during startup runs alongside it,
    // so six frames cover both. That also holds when a test calls this again on a started service.
    frames(6);
    ASSERT_TRUE(ads().isLoaded(unit));
    rec.events.clear();
  }
  AdService& ads() { return engine.services().ads(); }

  Engine engine;
  Recorder rec;
};

class AdTimelineTest : public AdServiceTest, public ::testing::WithParamInterface<float> {};

TEST_P(AdTimelineTest, InitialiseLoadShowInUnscaledTime) {
  // The parameter is the time scale. At 0 the game clock stands still, yet every time below must
  // come out the same.
  Time::setTimeScale(GetParam());
  ads().initialize("111111111111", true, &rec);
  EXPECT_THAT(rec.events, IsEmpty());  // never inside the call
  // Four frames reach 0.4 s, one short of the 0.5 s that startup takes.
  frames(4);
  EXPECT_THAT(rec.events, IsEmpty());
  EXPECT_FALSE(ads().isInitialized());
  frames(1);
  EXPECT_THAT(rec.events, ElementsAre("0.5 init-complete"));
  EXPECT_TRUE(ads().isInitialized());

  // Asked for at 0.5, so it fills at 1.0: still missing after four frames, there after the fifth.
  ads().load(kRewarded, &rec);
  frames(4);
  EXPECT_FALSE(ads().isLoaded(kRewarded));
  frames(1);
  EXPECT_TRUE(ads().isLoaded(kRewarded));

  ads().show(kRewarded, &rec);
  EXPECT_FALSE(ads().isLoaded(kRewarded));  // one show per load
  // Still only the init and load events: show() has used up the fill but notified nobody yet.
  EXPECT_EQ(rec.events.size(), 2u);
  frames(1);
  ASSERT_TRUE(ads().showing());
  EXPECT_EQ(ads().showing()->unitId, kRewarded);
  // The headless video lasts 1.0 s, so a show that starts at 1.1 ends at 2.1.
  frames(10);
  EXPECT_FALSE(ads().showing());

  ads().show(kRewarded, &rec);  // not loaded again
  frames(1);
  EXPECT_THAT(rec.events,
              ElementsAre("0.5 init-complete", "1.0 loaded Rewarded_Android",
                          "1.1 start Rewarded_Android", "2.1 complete Rewarded_Android COMPLETED",
                          "2.2 show-failed Rewarded_Android NOT_READY"));
  // Exact comparison works because multiplying by 1 or 0 does not round.
  EXPECT_EQ(engine.time().time, GetParam() * engine.time().unscaledTime);
}

INSTANTIATE_TEST_SUITE_P(TimeScales, AdTimelineTest, ::testing::Values(1.0f, 0.0f),
                         [](const auto& info) { return info.param == 0 ? "Stopped" : "Running"; });

TEST_F(AdServiceTest, ScriptedOutcomesEndTheShow) {
  // An outcome is either a completion state or a failure. A failure replaces the whole show, so
  // its case expects no start event.
  struct Case {
    const char* name;
    ShowOutcome outcome;
    bool click;
    std::vector<std::string> expected;
  } const cases[] = {
      {"completed", ShowCompletionState::COMPLETED, false, {"start u", "complete u COMPLETED"}},
      {"skipped", ShowCompletionState::SKIPPED, false, {"start u", "complete u SKIPPED"}},
      {"unknown", ShowCompletionState::UNKNOWN, false, {"start u", "complete u UNKNOWN"}},
      {"clicked",
       ShowCompletionState::COMPLETED,
       true,
       {"start u", "click u", "complete u COMPLETED"}},
      {"failed", ShowFailure{}, false, {"show-failed u VIDEO_PLAYER_ERROR"}},
      {"no connection",
       ShowFailure{ShowError::NO_CONNECTION, "offline"},
       false,
       {"show-failed u NO_CONNECTION"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each show uses up its fill, so the unit is loaded again for every case on the same engine.
    ready("u");
    ads().setScriptedOutcome(c.outcome);
    // Set on every pass, so a click asked for by one case cannot carry over into the next.
    ads().setScriptedClick(c.click);
    ads().show("u", &rec);
    // The show starts in the first frame and ends ten frames later, in the eleventh; the twelfth
    // is spare.
    frames(12);
    std::vector<std::string> got;
    // Cuts off the time stamp, since the cases share one running clock: "0.7 start u" becomes
    // "start u".
    for (const auto& e : rec.events) got.push_back(e.substr(e.find(' ') + 1));
    EXPECT_EQ(got, c.expected);
    // A failed show uses up the fill just as a completed one does.
    EXPECT_FALSE(ads().isLoaded("u"));
    EXPECT_FALSE(ads().showing());
  }
}

TEST_F(AdServiceTest, RequestsThatCannotBeServedFailOnTheNextFrame) {
  // Nothing has been initialized, so both requests are refused after one frame, in the order they
  // were made.
  ads().show(kRewarded, &rec);
  ads().load(kRewarded, &rec);
  EXPECT_THAT(rec.events, IsEmpty());
  frames(1);
  EXPECT_THAT(rec.events, ElementsAre("0.1 show-failed Rewarded_Android NOT_INITIALIZED",
                                      "0.1 load-failed Rewarded_Android INITIALIZE_FAILED"));

  rec.events.clear();
  ads().initialize("", true, &rec);  // no game id
  frames(5);
  // Startup has already failed by now, so this load is refused in the next frame instead of
  // waiting.
  ads().load(kRewarded, &rec);
  frames(1);
  EXPECT_THAT(rec.events, ElementsAre("0.6 init-failed INVALID_ARGUMENT",
                                      "0.7 load-failed Rewarded_Android INITIALIZE_FAILED"));

  rec.events.clear();
  ads().setScriptedInitFailure(InitFailure{});
  ads().initialize("111111111111", true, &rec);  // a failed start may be retried
  ads().load(kRewarded, &rec);                   // waits for the start, then fails with it
  // Both answers come at 1.2, five frames after the requests at 0.7; the load does not fail
  // earlier than the startup it depends on.
  frames(5);
  EXPECT_THAT(rec.events, ElementsAre("1.2 init-failed INTERNAL_ERROR",
                                      "1.2 load-failed Rewarded_Android INITIALIZE_FAILED"));

  rec.events.clear();
  // Lifts the scripted failure so that this third attempt can succeed.
  ads().setScriptedInitFailure(std::nullopt);
  ads().initialize("111111111111", true, &rec);
  frames(5);
  ads().setScriptedLoadFailure(LoadFailure{});
  ads().load(kRewarded, &rec);
  // Refused in the next frame, at 1.8, so it is answered before the load above, which runs its
  // full 0.5 s until 2.2.
  ads().load("", &rec);
  frames(5);
  EXPECT_THAT(rec.events, ElementsAre("1.7 init-complete", "1.8 load-failed  INVALID_ARGUMENT",
                                      "2.2 load-failed Rewarded_Android NO_FILL"));
  EXPECT_FALSE(ads().isLoaded(kRewarded));
}

TEST_F(AdServiceTest, AvailabilityDecidesWhichLoadsFill) {
  ads().initialize("111111111111", true, &rec);
  frames(5);
  rec.events.clear();
  // Flaky: every second load fails, counted over both units.
  ads().setAvailability(AdAvailability::Flaky);
  // The order tells a shared count from a separate one. Shared, loads 2 and 4 fail, as expected
  // below; counted per unit, the first Rewarded_Android load would fill and the second would fail.
  for (const char* unit :
       {"Interstitial_Android", "Rewarded_Android", "Rewarded_Android", "Interstitial_Android"}) {
    ads().load(unit, &rec);
    frames(5);
  }
  ads().setAvailability(AdAvailability::None);
  ads().load(kRewarded, &rec);
  frames(5);
  EXPECT_THAT(
      rec.events,
      ElementsAre("1.0 loaded Interstitial_Android", "1.5 load-failed Rewarded_Android NO_FILL",
                  "2.0 loaded Rewarded_Android", "2.5 load-failed Interstitial_Android NO_FILL",
                  "3.0 load-failed Rewarded_Android NO_FILL"));
  // A failed load leaves an earlier fill in place.
  EXPECT_TRUE(ads().isLoaded("Interstitial_Android"));
  // This fill dates from 2.0 and survives the failure at 3.0.
  EXPECT_TRUE(ads().isLoaded(kRewarded));
}

TEST_F(AdServiceTest, LoadsAskedForDuringStartupWaitForItAndListenersAreNotifiedInOrder) {
  ads().initialize("111111111111", true, &rec);
  ads().load("Interstitial_Android", &rec);
  frames(1);
  // Asked for at 0.1 and answered at 0.6: a load's 0.5 s counts from the request, not from the end
  // of startup. The one asked for at 0 is therefore ready together with startup.
  ads().load(kRewarded, &rec);
  frames(6);
  EXPECT_THAT(rec.events, ElementsAre("0.5 init-complete", "0.5 loaded Interstitial_Android",
                                      "0.6 loaded Rewarded_Android"));
  // A second initialize of a started service only answers its listener.
  Recorder late;
  ads().initialize("other", false, &late);
  frames(1);
  EXPECT_THAT(late.events, ElementsAre("0.8 init-complete"));
  // The second call passed false, but the mode set by the first one stands.
  EXPECT_TRUE(ads().testMode());
}

TEST_F(AdServiceTest, RequestsFromInsideANotificationAreAnsweredInALaterFrame) {
  // The game shows as soon as a unit loads, and loads again when a show completes.
  rec.afterLoaded = [&](const std::string& unit) { ads().show(unit, &rec); };
  rec.afterComplete = [&](const std::string& unit, ShowCompletionState) {
    // Stops the reload from showing again, which would repeat without end. It is cleared from the
    // other hook, so no function is destroyed while it runs.
    rec.afterLoaded = nullptr;
    ads().load(unit, &rec);
    ads().show(unit, &rec);  // nothing loaded yet
  };
  ads().initialize("111111111111", true, &rec);
  ads().load(kRewarded, &rec);
  // Reaches 2.2, one frame past the last answer. The unit loads at 0.5, starts at 0.6 and
  // completes at 1.6; the reload asked for then fills at 2.1.
  frames(22);
  EXPECT_THAT(
      rec.events,
      ElementsAre("0.5 init-complete", "0.5 loaded Rewarded_Android", "0.6 start Rewarded_Android",
                  "1.6 complete Rewarded_Android COMPLETED",
                  "1.7 show-failed Rewarded_Android NOT_READY", "2.1 loaded Rewarded_Android"));
}

TEST_F(AdServiceTest, ASecondShowWhileOneIsOnScreenIsRefused) {
  ready(kRewarded);
  ads().load("Interstitial_Android", &rec);
  frames(5);
  ads().show(kRewarded, &rec);
  // Requested before the first show has started, yet still refused, because the requests are
  // answered in order and the first one takes the screen.
  ads().show("Interstitial_Android", &rec);
  frames(1);
  // Answers come in the order of the requests.
  EXPECT_THAT(rec.events,
              ElementsAre("1.1 loaded Interstitial_Android", "1.2 start Rewarded_Android",
                          "1.2 show-failed Interstitial_Android ALREADY_SHOWING"));
  EXPECT_TRUE(ads().isLoaded("Interstitial_Android"));  // a refused show uses nothing up
}

TEST_F(AdServiceTest, CancelledListenersHearNothingButTheServiceGoesOn) {
  {
    // Destroyed at the end of this block, before any frame has answered its requests. Both must be
    // cancelled by then, or the service would call a dead object.
    Recorder gone;
    ads().initialize("111111111111", true, &gone);
    ads().load(kRewarded, &gone);
    // Recorder is three listeners in one, so each cast names the role to withdraw. It was
    // registered in two of them.
    ads().cancelNotifications(static_cast<IInitListener*>(&gone));
    ads().cancelNotifications(static_cast<ILoadListener*>(&gone));
  }
  frames(5);
  EXPECT_TRUE(ads().isInitialized());
  EXPECT_TRUE(ads().isLoaded(kRewarded));
}

TEST_F(AdServiceTest, HistoryRecordsRequestsAndOutcomesWithoutTheGameId) {
  // An id that is easy to search for, so the check below can prove it is absent from the exported
  // history.
  ads().initialize("secret-game-id-42", true, &rec);
  ads().load(kRewarded, &rec);
  frames(5);
  ads().setScriptedOutcome(ShowCompletionState::SKIPPED);
  ads().show(kRewarded, &rec);
  // The show starts at 0.6 and its 1.0 s video ends at 1.6, in the eleventh frame.
  frames(11);
  std::vector<std::string> got;
  // Both separators are written even when a field is empty, which explains the double and trailing
  // spaces in the expected strings.
  for (const auto& r : ads().history()) got.push_back(r.event + " " + r.unitId + " " + r.detail);
  EXPECT_THAT(
      got, ElementsAre("initialize  test mode", "load Rewarded_Android ", "initialized  ",
                       "loaded Rewarded_Android ", "show Rewarded_Android ",
                       "show-start Rewarded_Android ", "show-complete Rewarded_Android SKIPPED"));
  EXPECT_FLOAT_EQ(ads().history().back().t, 1.6f);
  const std::string json = ads().historyJson().dump();
  EXPECT_EQ(json.find("secret-game-id-42"), std::string::npos);
  EXPECT_EQ(ads().historyJson().size(), 7u);
}

class DesktopAdTest : public AdServiceTest {
 protected:
  // Turns headless off, so the service no longer ends the video itself.
  DesktopAdTest() : AdServiceTest(false) {}
};

TEST_F(DesktopAdTest, TheFrontEndPlaysTheVideoAndReportsHowItEnded) {
  ready(kRewarded);
  ads().show(kRewarded, &rec);
  EXPECT_FALSE(ads().showing());
  frames(1);
  // Stops the test if nothing is showing, because the next lines dereference the result.
  ASSERT_TRUE(ads().showing());
  EXPECT_EQ(ads().showing()->length, AdService::kDesktopVideoSeconds);
  EXPECT_FLOAT_EQ(ads().showing()->startedAt, 0.7f);
  // Takes the clock from 0.7 to 10.7 with no completion reported.
  frames(100);  // the player may sit through the end: only the front end closes it
  ASSERT_TRUE(ads().showing());
  // Reported in the next frame, at 10.8, like the other answers.
  ads().clickShow();
  frames(1);
  // Takes the video off at once, while the listener hears of it a frame later, at 10.9. Only this
  // first result is reported.
  ads().finishShow(ShowCompletionState::SKIPPED);
  EXPECT_FALSE(ads().showing());
  ads().finishShow(ShowCompletionState::COMPLETED);  // no video any more: ignored
  frames(1);
  EXPECT_THAT(rec.events, ElementsAre("0.7 start Rewarded_Android", "10.8 click Rewarded_Android",
                                      "10.9 complete Rewarded_Android SKIPPED"));
}

}  // namespace
