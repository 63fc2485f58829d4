// The game's ad layer over the engine's local ad service: start-up, the loaded flags, what each
// notification logs and reports, the watch-video button, the continuations after a watched
// video, interstitials and quitting.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/ScratchDir.h"
#include "engine/services/AdService.h"
#include "engine/services/Analytics.h"
#include "engine/services/Services.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "game/RunEvents.h"
#include "game/progress/cTimer.h"
#include "game/route/MainGamePlay.h"
#include "game/services/VexaAdvertisement.h"
#include "game/services/VideoAds.h"
#include "game/speed/SpeedLimit.h"
#include "support/GameStatics.h"

namespace {

using game::VexaAdvertisement;
using game::VideoAds;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr float kFrame = 0.1f;
const std::string kRewarded = "Rewarded_Android";
const std::string kInterstitial = "Interstitial_Android";

struct AdEvent {
  std::string action, type, placement;
  // Compares all three fields, which is what lets the matchers and EXPECT_EQ work on whole events.
  bool operator==(const AdEvent&) const = default;
};
// GoogleTest finds this by argument-dependent lookup when an expectation fails, so it must stay in
// the same namespace as AdEvent. Without it a failure would print raw bytes.
void PrintTo(const AdEvent& e, std::ostream* os) {
  *os << "{" << e.action << ", " << e.type << ", " << e.placement << "}";
}

class AdsTest : public ::testing::Test {
 protected:
  // The log and the game's flags are static and outlive a single test, so they are reset before
  // the engine exists and nothing from an earlier test can reach the new one.
  void SetUp() override {
    vm::Debug::resetStatics();
    vm::Debug::setEcho(false);
    vmtest::resetGameStatics();
    vm::EngineConfig cfg;
    cfg.dataDir = dir.path();
    engine = std::make_unique<vm::Engine>(cfg);
  }
  void TearDown() override {
    // The engine goes first, so that whatever its shutdown still writes to the statics is cleared
    // by the resets after it.
    engine.reset();
    vmtest::resetGameStatics();
    vm::Debug::resetStatics();
  }

  // The pieces of a level scene the ad layer touches.
  void build() {
    vm::World& w = engine->world();
    // The parts are made and wired between beginBuild and activate, so the components find their
    // references in place when the scene comes alive. A field set after activate could come too
    // late for them.
    w.beginBuild();
    train = &w.create("TrainCamera");
    route = &train->addComponent<game::MainGamePlay>();
    auto text = [&](const char* name) { return &w.create(name).addComponent<vm::Text>(); };
    // Nothing here hands this text to the route, yet a resumed crash is expected to clear it. The
    // object's name is the only link, so it must stay as it is.
    errorMsg = text("errorMsg");
    errorMsg->setText("Crashed!");
    ads = &w.create("videoAdsObj").addComponent<VideoAds>();
    ads->TrainCam = train;
    ads->rewardText = text("SaveMeMessage");
    ads->rewardTextEx = text("GameOverMessage");
    ads->rewardsBtn = &w.create("WatchVideoButton");
    ads->IntBtn = &w.create("RetryButton");
    ads->rewardsBtnEx = &w.create("GameOverWatchVideoButton");
    ads->IntBtnEx = &w.create("GameOverRetryButton");
    // The starting state of both panels: the watch button is shown and the retry button hidden.
    // ShowVideo swaps them when no video can play.
    ads->IntBtn->setActive(false);
    ads->IntBtnEx->setActive(false);
    vexa = &w.create("VexaAdvertisement").addComponent<VexaAdvertisement>();
    w.activate();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine->step(kFrame);
  }
  // Built, started, both units loaded; the records so far are forgotten.
  void ready() {
    build();
    frames(12);
    // These use ASSERT because nothing after them makes sense without both loads. A failure leaves
    // only ready(), not the test that called it.
    ASSERT_TRUE(vexa->isReady);
    ASSERT_TRUE(vexa->isReadyInterstitial);
    vm::Debug::clear();
    // The log can be emptied but the analytics lines are kept, so their count is remembered and
    // adEvents starts reading from there.
    seenAnalytics = analytics().lines().size();
  }
  vm::AdService& service() { return engine->services().ads(); }
  vm::Analytics& analytics() { return engine->services().analytics(); }
  // The ad events sent since ready().
  std::vector<AdEvent> adEvents() const {
    std::vector<AdEvent> out;
    const auto& lines = engine->services().analytics().lines();
    for (size_t i = seenAnalytics; i < lines.size(); ++i) {
      auto j = nlohmann::json::parse(lines[i]);
      // Other kinds of event share the same lines, such as the progression sent on quitting, and
      // are passed over.
      if (j["event"] != "ad") continue;
      EXPECT_EQ(j["network"], "vexaads");
      out.push_back({j["action"], j["type"], j["placement"]});
    }
    return out;
  }
  // Gives the unit ids of one kind of request, in order, over the engine's whole life. Unlike
  // adEvents it does not forget what happened before ready(), so a test that repeats a request has
  // to compare counts.
  std::vector<std::string> requests(const std::string& what) const {
    std::vector<std::string> out;
    for (const vm::AdRecord& r : engine->services().ads().history())
      if (r.event == what) out.push_back(r.unitId);
    return out;
  }

  vmtest::ScratchDir dir;
  std::unique_ptr<vm::Engine> engine;
  vm::GameObject* train = nullptr;
  game::MainGamePlay* route = nullptr;
  vm::Text* errorMsg = nullptr;
  VideoAds* ads = nullptr;
  VexaAdvertisement* vexa = nullptr;
  size_t seenAnalytics = 0;
};

TEST_F(AdsTest, TheFirstInstanceStartsTheServiceAndEveryScenesStartLoadsBothUnits) {
  build();
  EXPECT_EQ(VexaAdvertisement::instance, vexa);
  EXPECT_TRUE(vexa->gameObject().persistent());
  EXPECT_EQ(vexa->_gameId, "111111111111");
  EXPECT_EQ(vexa->Rewarded_adId, kRewarded);
  frames(12);
  // The exact order is part of the check: the interstitial is asked for before initialisation is
  // reported complete and the rewarded unit after it, and the two loads finish in that same order.
  EXPECT_THAT(vm::Debug::lines(), ElementsAre("Interstitial Loading Ad: Interstitial_Android",
                                              "Vexa Ads initialization complete.",
                                              "Rewarded Loading Ad: Rewarded_Android",
                                              "Ad Loaded: Interstitial Interstitial_Android",
                                              "Ad Loaded: reward Rewarded_Android"));
  EXPECT_TRUE(vexa->isReadyRewarded());
  EXPECT_TRUE(vexa->IsReadyInterstitial());
  EXPECT_THAT(adEvents(), ElementsAre(AdEvent{"loaded", "interstitial", "Interstitial ID"},
                                      AdEvent{"loaded", "rewarded_video", "Rewarded ID"}));

  // A later one in another scene takes no part: its object goes, nothing starts again.
  auto& second = engine->world().create("VexaAdvertisement").addComponent<VexaAdvertisement>();
  // The removal of the second object gets a frame to happen. From here on the reference to its
  // component must not be used.
  frames(1);
  EXPECT_EQ(VexaAdvertisement::instance, vexa);
  EXPECT_EQ(engine->world().find("VexaAdvertisement"), &vexa->gameObject());
  // A single entry means the service was initialised once, although two components were made.
  EXPECT_THAT(requests("initialize"), ElementsAre(""));
  (void)second;
}

TEST_F(AdsTest, OnIosTheIosIdentifiersAreUsed) {
  // Has to come before build(), because the component has already chosen its identifiers by the
  // time build() returns.
  engine->services().platform().setPlatformOverride(vm::RuntimePlatform::IPhonePlayer);
  build();
  EXPECT_EQ(vexa->_gameId, "222222222222");
  EXPECT_EQ(vexa->Rewarded_adId, "Rewarded_iOS");
  EXPECT_EQ(vexa->Interstitial_adId, "Interstitial_iOS");
}

struct NotificationCase {
  const char* what;
  // A plain function pointer, so the lambdas in the table can capture nothing; the component comes
  // in as the argument.
  void (*notify)(VexaAdvertisement&);
  std::vector<std::string> log;
  std::vector<AdEvent> events;
  // Both flags are raised before each case, so a false here means that this notification lowered
  // the flag, and a true that it left it alone.
  bool readyAfter, interstitialAfter;
};

TEST_F(AdsTest, EachNotificationLogsClearsItsUnitsFlagAndReportsAnAdEvent) {
  using S = vm::ShowCompletionState;
  const std::vector<NotificationCase> cases = {
      {"load failed, rewarded",
       [](VexaAdvertisement& v) {
         v.OnVexaAdsFailedToLoad("Rewarded_Android", vm::LoadError::NO_FILL, "empty");
       },
       {"Error loading Ad Unit Rewarded_Android: NO_FILL - empty"},
       {{"failed_show", "rewarded_video", "Rewarded_Android"}},
       false,
       true},
      {"load failed, interstitial (reported as a rewarded video)",
       [](VexaAdvertisement& v) {
         v.OnVexaAdsFailedToLoad("Interstitial_Android", vm::LoadError::NO_FILL, "empty");
       },
       {"Error loading Ad Unit Interstitial_Android: NO_FILL - empty"},
       {{"failed_show", "rewarded_video", "Interstitial_Android"}},
       true,
       false},
      {"load failed, unknown unit counts as the interstitial",
       [](VexaAdvertisement& v) { v.OnVexaAdsFailedToLoad("X", vm::LoadError::UNKNOWN, "m"); },
       {"Error loading Ad Unit X: UNKNOWN - m"},
       {{"failed_show", "rewarded_video", "X"}},
       true,
       false},
      {"show started, rewarded",
       [](VexaAdvertisement& v) { v.OnVexaAdsShowStart("Rewarded_Android"); },
       {"Rewarded ads showing"},
       {{"show", "rewarded_video", "Rewarded_Android"}},
       true,
       true},
      {"show started, interstitial",
       [](VexaAdvertisement& v) { v.OnVexaAdsShowStart("Interstitial_Android"); },
       {"Interstitial ads showing"},
       {{"show", "interstitial", "Interstitial_Android"}},
       true,
       true},
      {"clicked, rewarded",
       [](VexaAdvertisement& v) { v.OnVexaAdsShowClick("Rewarded_Android"); },
       {},
       {{"clicked", "rewarded_video", "Rewarded_Android"}},
       false,
       true},
      {"show started, a unit of neither id counts as the interstitial",
       [](VexaAdvertisement& v) { v.OnVexaAdsShowStart("X"); },
       {"Interstitial ads showing"},
       {{"show", "interstitial", "X"}},
       true,
       true},
      {"clicked, interstitial",
       [](VexaAdvertisement& v) { v.OnVexaAdsShowClick("Interstitial_Android"); },
       {},
       {{"clicked", "interstitial", "Interstitial_Android"}},
       true,
       false},
      {"show failed, rewarded",
       [](VexaAdvertisement& v) {
         // A failed show is reported under the type of its own unit, unlike a failed load, which
         // is reported as a rewarded video whichever unit it was.
         v.OnVexaAdsShowFailure("Rewarded_Android", vm::ShowError::NOT_READY, "gone");
       },
       {"Error showing Ad Unit Rewarded_Android: NOT_READY - gone"},
       {{"failed_show", "rewarded_video", "Rewarded_Android"}},
       false,
       true},
      {"show failed, interstitial",
       [](VexaAdvertisement& v) {
         v.OnVexaAdsShowFailure("Interstitial_Android", vm::ShowError::NOT_READY, "gone");
       },
       {"Error showing Ad Unit Interstitial_Android: NOT_READY - gone"},
       {{"failed_show", "interstitial", "Interstitial_Android"}},
       true,
       false},
      {"interstitial complete: reloaded",
       [](VexaAdvertisement& v) { v.OnVexaAdsShowComplete("Interstitial_Android", S::COMPLETED); },
       {"Interstitial Loading Ad: Interstitial_Android"},
       {{"undefined", "interstitial", "Interstitial_Android"}},
       true,
       false},
      {"rewarded skipped: nothing continues, the interstitial is reloaded",
       [](VexaAdvertisement& v) { v.OnVexaAdsShowComplete("Rewarded_Android", S::SKIPPED); },
       {"Interstitial Loading Ad: Interstitial_Android"},
       {{"undefined", "interstitial", "Rewarded_Android"}},
       true,
       false},
      {"rewarded ended undetermined: as a skip",
       [](VexaAdvertisement& v) { v.OnVexaAdsShowComplete("Rewarded_Android", S::UNKNOWN); },
       {"Interstitial Loading Ad: Interstitial_Android"},
       {{"undefined", "interstitial", "Rewarded_Android"}},
       true,
       false},
      {"rewarded watched: continued, rewarded, reloaded",
       [](VexaAdvertisement& v) { v.OnVexaAdsShowComplete("Rewarded_Android", S::COMPLETED); },
       {"Vexa Ads Rewarded Ad Completed", "ResumeFromStation Not Rewarded",
        "Rewarded Loading Ad: Rewarded_Android"},
       {{"reward_received", "rewarded_video", "Rewarded_Android"}},
       false,
       true},
  };
  ready();
  // One started scene serves every case, so the flags, the log and the analytics mark are set
  // afresh each time; otherwise a case would see the output of the one before.
  for (const NotificationCase& c : cases) {
    SCOPED_TRACE(c.what);
    vexa->isReady = vexa->isReadyInterstitial = true;
    vm::Debug::clear();
    seenAnalytics = analytics().lines().size();
    // No frame runs between this call and the checks. A reload therefore shows only as its
    // "Loading" line, and the flag stays down because the load has not finished yet.
    c.notify(*vexa);
    EXPECT_EQ(vm::Debug::lines(), c.log);
    EXPECT_EQ(adEvents(), c.events);
    EXPECT_EQ(vexa->isReady, c.readyAfter);
    // Only a rewarded unit that was watched to the end takes the rewarded path. A skipped one
    // lands on the interstitial side: it lowers that flag, keeps isReady up and reports type
    // "interstitial" with Rewarded_Android as the placement.
    EXPECT_EQ(vexa->isReadyInterstitial, c.interstitialAfter);
  }
}

TEST_F(AdsTest, TheInitialisationNotificationsOnlyLog) {
  ready();
  vexa->OnInitializationFailed(vm::InitializationError::INTERNAL_ERROR, "down");
  EXPECT_THAT(vm::Debug::lines(),
              ElementsAre("Vexa Ads Initialization Failed: INTERNAL_ERROR - down"));
  // Unlike a failed load or show, a failed initialisation sends no ad event.
  EXPECT_THAT(adEvents(), IsEmpty());
}

struct WatchCase {
  const char* what;
  vm::NetworkReachability net;
  // The value given to isReady, not the state of the service. ready() has loaded both units, so
  // dropping the flag alone must be enough to keep the video from playing.
  bool loaded;
  const char* message;  // null: the video plays
};

TEST_F(AdsTest, TheWatchVideoButtonPlaysALoadedVideoOrSaysWhyNot) {
  using R = vm::NetworkReachability;
  // The offline case has a loaded video on purpose, which shows that the network is checked before
  // the flag. The case that plays comes last, so no show is under way while the others run.
  const WatchCase cases[] = {
      {"offline", R::NotReachable, true, "No Internet for Reward, Retry"},
      {"online, nothing loaded", R::ReachableViaLocalAreaNetwork, false,
       "Rewarded Video Not Available."},
      {"carrier data, loaded", R::ReachableViaCarrierDataNetwork, true, nullptr},
  };
  ready();
  for (const WatchCase& c : cases) {
    SCOPED_TRACE(c.what);
    engine->services().platform().setReachabilityOverride(c.net);
    vexa->isReady = c.loaded;
    // Each case changes the buttons and texts of both panels, so they are put back to the starting
    // state first.
    for (vm::GameObject* watch : {ads->rewardsBtn, ads->rewardsBtnEx}) watch->setActive(true);
    for (vm::GameObject* retry : {ads->IntBtn, ads->IntBtnEx}) retry->setActive(false);
    ads->rewardText->setText("");
    ads->rewardTextEx->setText("");
    // The history keeps the shows of earlier cases, so only the difference counts.
    const size_t shows = requests("show").size();

    ads->ShowVideo();
    const bool plays = c.message == nullptr;
    EXPECT_EQ(requests("show").size(), shows + (plays ? 1 : 0));
    EXPECT_EQ(ads->rewardText->text, plays ? "" : c.message);
    EXPECT_EQ(ads->rewardTextEx->text, plays ? "" : c.message);
    // The watch buttons stay up when the video plays. When it does not, they give way to the retry
    // buttons, on the resume panel and the game-over panel alike.
    for (vm::GameObject* watch : {ads->rewardsBtn, ads->rewardsBtnEx})
      EXPECT_EQ(watch->activeSelf(), plays);
    for (vm::GameObject* retry : {ads->IntBtn, ads->IntBtnEx})
      EXPECT_EQ(retry->activeSelf(), !plays);
    // Follows the network alone: in the second case it is true although no video played.
    EXPECT_EQ(VideoAds::isNetConnected, c.net != R::NotReachable);
  }
}

TEST_F(AdsTest, AWatchedVideoResumesTheCrashAndTheNextVideoLoads) {
  ready();
  // The flags are set by hand to the state a crash leaves behind, with the game stopped, so no
  // route or train is needed.
  game::MainGamePlay::explodedReward = true;
  game::MainGamePlay::Explode = true;
  vm::Time::setTimeScale(0);
  ads->ShowVideo();
  // Game time stands still here, so the video and the next load must advance without it. If they
  // ran on scaled time, the resume would never come.
  frames(20);  // the video, then the new load
  EXPECT_FALSE(game::MainGamePlay::explodedReward);
  EXPECT_FALSE(game::MainGamePlay::Explode);
  EXPECT_EQ(vm::Time::timeScale(), 1);
  EXPECT_EQ(errorMsg->text, "");
  // Contains compares whole lines, so "ResumeFromStation Not Rewarded", which is logged when no
  // failure is waiting, would not pass.
  EXPECT_THAT(vm::Debug::lines(), Contains("ResumeFromStation Rewarded"));
  EXPECT_THAT(adEvents(), Contains(AdEvent{"reward_received", "rewarded_video", kRewarded}));
  EXPECT_TRUE(vexa->isReady);  // loaded again
}

TEST_F(AdsTest, OneWatchedVideoContinuesEveryFailureWaitingForIt) {
  ready();
  ads->MainCam = &engine->world().create("MainCam");
  ads->MainCam->addComponent<game::cTimer>();
  // Placed on the train because that is the object the ad component holds as TrainCam; the timer
  // sits on MainCam for the same reason.
  auto& limits = train->addComponent<game::SpeedLimit>();
  // The new components get a frame before their values are set, so that nothing they do on
  // starting can overwrite those values.
  frames(1);
  game::cTimer::timeLeft = 0;
  limits.burn = 6;
  game::cTimer::timeUpReward = game::MainGamePlay::explodedReward = true;
  game::SpeedLimit::rewardPunched = true;

  // Called directly, without a show, so only the continuation itself is under test.
  ads->OnAdFinished();
  EXPECT_FALSE(game::cTimer::timeUpReward);
  EXPECT_FALSE(game::MainGamePlay::explodedReward);
  EXPECT_FALSE(game::SpeedLimit::rewardPunched);
  EXPECT_NEAR(game::cTimer::timeLeft, game::cTimer::kExtraTime, 0.5f);  // the extra minute
  EXPECT_EQ(limits.burn, 0);                                            // the licence back
  EXPECT_THAT(vm::Debug::lines(), Contains("ResumeFromStation Rewarded"));
  std::vector<std::string> continued;
  for (const auto& e : engine->events().ofKind(static_cast<int>(game::RunEvent::Continued)))
    continued.emplace_back(e.text);
  // One call continues all three failures in this fixed order, with one event for each.
  EXPECT_THAT(continued, ElementsAre("time-up", "crash", "licence burned"));
}

TEST_F(AdsTest, ASkippedVideoContinuesNothing) {
  ready();
  // Must be set before ShowVideo, so that the show started there ends as a skip.
  service().setScriptedOutcome(vm::ShowCompletionState::SKIPPED);
  game::MainGamePlay::explodedReward = true;
  vm::Time::setTimeScale(0);
  ads->ShowVideo();
  frames(12);
  EXPECT_TRUE(game::MainGamePlay::explodedReward);
  // The game stays stopped and the crash message stays up, since only a video watched to the end
  // resumes the run.
  EXPECT_EQ(vm::Time::timeScale(), 0);
  EXPECT_EQ(errorMsg->text, "Crashed!");
  EXPECT_TRUE(vexa->isReady);  // the flag stays up, though the service used the load
  EXPECT_THAT(requests("load"), Contains(kInterstitial));
}

TEST_F(AdsTest, QuittingShowsALoadedInterstitialFirst) {
  ready();
  ads->ExitGame();
  EXPECT_THAT(requests("show"), ElementsAre(kInterstitial));
  EXPECT_THAT(vm::Debug::lines(), ElementsAre("Showing Ad: Interstitial_Android", "Ads Showing"));
  // With an interstitial to show, the quit is not requested inside ExitGame but by the next frame,
  // so the show is started first.
  EXPECT_FALSE(vm::Application::quitRequested());
  frames(1);
  EXPECT_TRUE(vm::Application::quitRequested());

  // The first request is withdrawn, or the check after the second ExitGame would pass on the old
  // one.
  engine->services().platform().clearQuitRequest();
  vexa->isReadyInterstitial = false;
  ads->ExitGame();
  // With nothing to show, the quit is requested within the call itself, and no frame is needed.
  EXPECT_TRUE(vm::Application::quitRequested());
  EXPECT_THAT(requests("show"), ElementsAre(kInterstitial));  // no second show
}

TEST_F(AdsTest, TheGameEndingIsReportedOnQuit) {
  ready();
  engine->quit();
  // The report must be the last line written, and it is read while the engine is still alive;
  // TearDown destroys it later.
  auto last = nlohmann::json::parse(analytics().lines().back());
  EXPECT_EQ(last["event"], "progression");
  EXPECT_EQ(last["status"], "complete");
  EXPECT_EQ(last["progression"], "GameEnds On Quit");
}

// Asked for before any scene made one, the front makes its own holder, or takes the one there.
TEST_F(AdsTest, TheInstanceIsMadeOnFirstAskInTheHolderOfItsName) {
  for (const bool holderThere : {false, true}) {
    SCOPED_TRACE(holderThere ? "holder there" : "no holder");
    // The instance is static, so without a full restart the second pass would get the one made in
    // the first. Calling the pair by hand keeps the fixture balanced, as its own TearDown still
    // follows the last SetUp.
    TearDown();
    SetUp();
    // The holder is a bare object without the component, so GetInstance has to find it by name and
    // add the component there instead of making a second object.
    vm::GameObject* holder = holderThere ? &engine->world().create("VexaAdvertisement") : nullptr;
    VexaAdvertisement* made = VexaAdvertisement::GetInstance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(VexaAdvertisement::instance, made);
    EXPECT_EQ(made->gameObject().name(), "VexaAdvertisement");
    if (holder) {
      EXPECT_EQ(&made->gameObject(), holder);
    }
    EXPECT_TRUE(made->gameObject().persistent());
    // Asking again must give the same component, and the single "initialize" request below shows
    // that the service was not started twice.
    EXPECT_EQ(VexaAdvertisement::Instance(), made);
    EXPECT_THAT(requests("initialize"), ElementsAre(""));
  }
}

}  // namespace
