// The menu's analytics start-up and its share, rate and more-games buttons, through the
// platform service: links as one argument, offline only a message.
#include "FlowFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Platform.h"
#include "engine/services/Analytics.h"
#include "engine/services/Services.h"
#include "game/progress/CryptograpicEncryption.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/ShareAndRate.h"

using namespace flow_test;

namespace {

// Taps the menu's buttons and reads back what the game handed to the platform and analytics
// services. The fixture stores a name, loads the menu, waits, opens the settings and waits again;
// a test then taps a button and looks at the recorded links, the shares or the notice text. Tests
// that need another platform, or an engine that is not headless, build a second vm::Engine with
// its own data directory. They end with engine.makeCurrent(), so that the fixture's engine is the
// current one again.
class ShareAndRate : public Flow {
 protected:
  ShareAndRate() {
    // Stored before the load, so the menu finds the name already there when it starts.
    game::CryptograpicEncryption::SetString("DNameKey", "Ilse");
    load("menu");
    seconds(8.1f);
    tap("SettingsButton");
    seconds(1);
  }
  vm::PlatformServices& platform() { return engine.services().platform(); }
};

TEST_F(ShareAndRate, TheMenuStartsTheClientAndReportsTheGameStartOncePerVisit) {
  vm::Analytics& a = engine.services().analytics();
  EXPECT_TRUE(a.isInitialized());
  // The quotes are part of the search, so an event whose name merely contains GameStarts is not
  // counted.
  auto starts = [&a] {
    return std::count_if(a.lines().begin(), a.lines().end(), [](const std::string& l) {
      return l.find("\"GameStarts\"") != std::string::npos;
    });
  };
  // The fixture has already run the menu for over nine seconds, so a report made on each frame
  // would count far more than one.
  EXPECT_EQ(starts(), 1);
  // The same engine keeps adding to the same lines: one start from the fixture's load and one from
  // this load make 2.
  load("menu");
  frames(1);
  EXPECT_EQ(starts(), 2);
}

TEST_F(ShareAndRate, OnIosTheClientWaitsForAConsentAnswerAndAnyAnswerStartsIt) {
  for (const vm::TrackingConsent answer :
       {vm::TrackingConsent::NotDetermined, vm::TrackingConsent::Restricted,
        vm::TrackingConsent::Denied, vm::TrackingConsent::Authorized}) {
    SCOPED_TRACE(vm::toString(answer));
    vm::EngineConfig c;
    // A directory for each answer keeps anything saved in one pass from reaching the next.
    c.dataDir = dir / "ios" / vm::toString(answer);
    vm::Engine phone(c);
    // Must come before the load, because the client starts with the menu: without the override it
    // would be initialized by now, as in the test above.
    phone.services().platform().setPlatformOverride(vm::RuntimePlatform::IPhonePlayer);
    phone.scenes().loadNow("menu");
    phone.step(kFrame);
    EXPECT_FALSE(phone.services().analytics().isInitialized());
    EXPECT_EQ(phone.services().analytics().queued(), 1u);  // "GameStarts" waits
    auto* manager = phone.world().findAny("MenuCanvas")->getComponent<game::AnalyticsManager>();
    // The answer is delivered by hand. Denied must start the client just as Authorized does, and
    // the queue goes from 1 to 0 each time.
    manager->onTrackingConsent(answer);
    EXPECT_TRUE(phone.services().analytics().isInitialized());
    EXPECT_EQ(phone.services().analytics().queued(), 0u);
  }
  engine.makeCurrent();
}

// Rate asks for the store app's page of the game; with no store app here, the browser opens
// the same page on the store's web site. Each link goes to the opener as one argument.
TEST_F(ShareAndRate, RateAndMoreGamesOpenTheStorePagesAsOneArgument) {
  ASSERT_TRUE(tap("RateButton"));
  ASSERT_TRUE(tap("MoreGamesButton"));
  const auto& opened = platform().openedUrls();
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[0].url, "market://details?id=com.northgaterail.veldmarkmetro");
  EXPECT_EQ(opened[1].url,
            "https://apps.veldmark.example/store/apps/dev?id=Northgate+Rail+Studio&hl=en");
  const char* spawned[] = {
      "https://apps.veldmark.example/store/apps/details?id=com.northgaterail.veldmarkmetro",
      opened[1].url.c_str()};
  for (std::size_t i = 0; i < 2; ++i) {
    // Two entries, the opener and the link. The more-games link contains an &, at which a shell
    // would cut the command, so it must arrive whole in argv[1].
    ASSERT_EQ(opened[i].argv.size(), 2u);
    EXPECT_EQ(opened[i].argv[1], spawned[i]);
  }
}

TEST_F(ShareAndRate, OnAndroidRateOpensTheStoreApp) {
  // Set after the menu has loaded, so the kind of link has to be chosen at the tap and not at
  // start-up.
  platform().setPlatformOverride(vm::RuntimePlatform::Android);
  ASSERT_TRUE(tap("RateButton"));
  ASSERT_EQ(platform().openedUrls().size(), 1u);
  EXPECT_EQ(platform().openedUrls()[0].argv[1],
            "market://details?id=com.northgaterail.veldmarkmetro");
}

TEST_F(ShareAndRate, OfflineTheLinksOnlySaySo) {
  platform().setReachabilityOverride(vm::NetworkReachability::NotReachable);
  ASSERT_TRUE(tap("RateButton"));
  ASSERT_TRUE(tap("MoreGamesButton"));
  EXPECT_TRUE(platform().openedUrls().empty());
  EXPECT_TRUE(shown("ShareNotice"));
  EXPECT_EQ(text("ShareNotice"), game::ShareAndRate::kOffline);
  // The notice is up straight after the taps and must be gone 3.1 s later.
  seconds(3.1f);
  EXPECT_FALSE(shown("ShareNotice"));
}

// On a desktop with no browser to hand the link to, the button must not look dead.
TEST_F(ShareAndRate, ALinkWithNoBrowserToOpenItSaysSo) {
  vm::EngineConfig c = config(dir);
  c.dataDir = dir / "desk";
  c.headless = false;
  vm::Engine desk(c);
  desk.services().platform().setUrlOpener("veldmark-no-such-opener");
  // Forces a network whatever the test machine has; otherwise the offline message could come up in
  // place of the one tested here.
  desk.services().platform().setReachabilityOverride(
      vm::NetworkReachability::ReachableViaLocalAreaNetwork);
  game::CryptograpicEncryption::SetString("DNameKey", "Ilse");
  desk.scenes().loadNow("menu");
  // The fixture's waits are repeated by hand for this engine: 540 steps are 9 s at 60 a second,
  // past the fixture's 8.1 s, and 60 more follow the tap.
  for (int i = 0; i < 9 * 60; ++i) desk.step(kFrame);
  ASSERT_TRUE(tapIn(desk, "SettingsButton"));
  for (int i = 0; i < 60; ++i) desk.step(kFrame);
  for (const char* link : {"RateButton", "MoreGamesButton"}) {
    SCOPED_TRACE(link);
    ASSERT_TRUE(tapIn(desk, link));
    auto* notice = desk.world().findAny("ShareNotice");
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->activeInHierarchy());
    EXPECT_EQ(notice->getComponent<vm::Text>()->text, game::ShareAndRate::kNoBrowser);
  }
  engine.makeCurrent();
}

TEST_F(ShareAndRate, ShareHandsTheSubjectAndTextToThePlatform) {
  ASSERT_TRUE(tap("ShareButton"));
  frames(1);
  ASSERT_EQ(platform().shared().size(), 1u);
  EXPECT_EQ(platform().shared()[0].subject, "Veldmark Metro by Northgate Rail Studio");
  EXPECT_EQ(platform().shared()[0].type, "text/plain");
  EXPECT_EQ(platform().shared()[0].title, "Share Via");
  // Only the store id is looked for, so the wording around it can change without breaking the
  // test.
  EXPECT_NE(platform().shared()[0].text.find("details?id=com.northgaterail.veldmarkmetro"),
            std::string::npos);
  EXPECT_EQ(text("ShareNotice"), game::ShareAndRate::kCopied);
}

// On the desktop the text goes to the clipboard; the line under the bar says whether it did.
TEST_F(ShareAndRate, OnTheDesktopTheNoticeSaysWhetherTheClipboardTookTheText) {
  for (const bool takes : {true, false}) {
    SCOPED_TRACE(takes ? "clipboard" : "no clipboard");
    vm::EngineConfig c;
    c.dataDir = dir / (takes ? "desk" : "desk-none");
    c.headless = false;
    vm::Engine desk(c);
    std::vector<std::string> clipboard;
    // The hook stands in for the clipboard, and its return value tells the platform service
    // whether the text was taken.
    desk.services().platform().setClipboardHook([&](const std::string& text) {
      if (takes) clipboard.push_back(text);
      return takes;
    });
    desk.scenes().loadNow("menu");
    desk.step(kFrame);
    // The handler is called directly because this engine has run a single frame and its settings
    // were never opened.
    desk.world()
        .findAny("MenuCanvas")
        ->getComponent<game::ShareAndRate>()
        ->OnAndroidTextSharingClick();
    desk.step(kFrame);
    EXPECT_EQ(clipboard.size(), takes ? 1u : 0u);
    const auto* notice = desk.world().findAny("ShareNotice")->getComponent<vm::Text>();
    EXPECT_EQ(notice->text, takes ? game::ShareAndRate::kCopied : game::ShareAndRate::kNotCopied);
  }
  engine.makeCurrent();
}

TEST_F(ShareAndRate, EveryButtonClicks) {
  auto* click = obj("MenuCanvas")->getComponent<game::ShareAndRate>()->click;
  ASSERT_NE(click, nullptr);
  for (const char* b : {"ShareButton", "RateButton", "MoreGamesButton"}) {
    // Silenced before each tap, so a click still sounding from the previous button cannot pass for
    // this one.
    click->stop();
    ASSERT_TRUE(tap(b)) << b;
    EXPECT_TRUE(click->isPlaying()) << b;
  }
}

TEST_F(ShareAndRate, TheIosShareButtonOnlyClicks) {
  auto* sr = obj("MenuCanvas")->getComponent<game::ShareAndRate>();
  sr->click->stop();
  sr->OniOSTextSharingClick();
  // The share test above sees its result after one frame, so two frames are enough for a share
  // made here to show.
  frames(2);
  EXPECT_TRUE(sr->click->isPlaying());
  EXPECT_TRUE(platform().shared().empty());
  EXPECT_TRUE(platform().openedUrls().empty());
}

}  // namespace
