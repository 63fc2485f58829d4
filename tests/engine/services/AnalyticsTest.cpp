/*
 * Sends analytics events through a real engine and compares what reaches analytics.jsonl, the
 * in-memory queue and the captured log. The fixture gives each test its own scratch directory, and
 * engines built by start() write there, so a second engine in one test carries on with the first
 * one's file. Events sent before initialize() wait in the queue with the time they were sent, and
 * initialising writes them out ahead of later ones. The last test leaves the file alone and checks
 * how a tracking consent request is answered.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "../platform/ScratchDir.h"
#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/services/Analytics.h"
#include "engine/services/Services.h"

using namespace vm;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

class AnalyticsTest : public ::testing::Test {
 protected:
  // Debug keeps its captured lines in static state that outlives an engine. Resetting on both
  // sides of a test means the log searched for keys holds that test's lines and nothing leaks into
  // the next.
  void SetUp() override {
    Debug::resetStatics();
    Debug::setEcho(false);
  }
  void TearDown() override { Debug::resetStatics(); }
  std::unique_ptr<Engine> start(bool headless = true) {
    EngineConfig cfg;
    cfg.dataDir = dir.path();
    cfg.headless = headless;
    return std::make_unique<Engine>(cfg);
  }
  // Parses the file line by line. A blank or broken line makes parse() throw, which fails the
  // test, so this also checks that each line is one complete JSON value.
  std::vector<nlohmann::json> fileLines() {
    std::vector<nlohmann::json> out;
    std::istringstream in(vmtest::readFile(dir / "analytics.jsonl"));
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
    return out;
  }
  vmtest::ScratchDir dir;
};

TEST_F(AnalyticsTest, EventsWaitForInitialisationAndKeepTheirTime) {
  auto engine = start();
  Analytics& a = engine->services().analytics();
  // With the scale at 0, scaled time would stand still and give equal times. Unscaled, five steps
  // of 0.1 s put the first event at 0.5, five more put the second at 1.0, and the 0.25 s step puts
  // the rest at 1.25.
  Time::setTimeScale(0);  // the clock of the events is unscaled
  for (int i = 0; i < 5; ++i) engine->step(0.1f);
  a.progressionEvent(ProgressionStatus::Start, "GameStarts");
  for (int i = 0; i < 5; ++i) engine->step(0.1f);
  a.adEvent(AdAction::Loaded, AdType::RewardedVideo, "vexaads", "Rewarded ID");
  EXPECT_FALSE(std::filesystem::exists(dir / "analytics.jsonl"));
  EXPECT_EQ(a.queued(), 2u);

  engine->step(0.25f);
  // Flushes the two waiting events under their old times. The four events after it go straight
  // out, so the queue is empty without another step.
  a.initialize();
  a.designEvent("Menu:Share");
  a.progressionEvent(ProgressionStatus::Fail, "Game Level Failed");
  a.adEvent(AdAction::FailedShow, AdType::Interstitial, "vexaads", "");
  a.progressionEvent(ProgressionStatus::Complete, "GameEnds On Quit");
  EXPECT_EQ(a.queued(), 0u);

  using J = nlohmann::json;
  // A json object compares equal whatever the order of its keys, so this list proves the contents
  // and the order of the lines, but not the order of fields within a line. The raw text check
  // below covers that.
  EXPECT_THAT(fileLines(), ElementsAre(J{{"t", 0.5},
                                         {"event", "progression"},
                                         {"status", "start"},
                                         {"progression", "GameStarts"}},
                                       J{{"t", 1.0},
                                         {"event", "ad"},
                                         {"action", "loaded"},
                                         {"type", "rewarded_video"},
                                         {"network", "vexaads"},
                                         {"placement", "Rewarded ID"}},
                                       J{{"t", 1.25}, {"event", "design"}, {"id", "Menu:Share"}},
                                       J{{"t", 1.25},
                                         {"event", "progression"},
                                         {"status", "fail"},
                                         {"progression", "Game Level Failed"}},
                                       J{{"t", 1.25},
                                         {"event", "ad"},
                                         {"action", "failed_show"},
                                         {"type", "interstitial"},
                                         {"network", "vexaads"},
                                         {"placement", ""}},
                                       J{{"t", 1.25},
                                         {"event", "progression"},
                                         {"status", "complete"},
                                         {"progression", "GameEnds On Quit"}}));
  // Lines start with the time and the event, one object each.
  EXPECT_THAT(vmtest::readFile(dir / "analytics.jsonl"),
              ::testing::StartsWith("{\"t\":0.5,\"event\":\"progression\""));
  // Two events from the queue plus four sent directly: lines() counts both kinds.
  EXPECT_EQ(a.lines().size(), 6u);
}

TEST_F(AnalyticsTest, KeysAreNeverWrittenOrLogged) {
  {
    auto engine = start();
    Analytics& a = engine->services().analytics();
    a.settings().gameKey = "GAMEKEY-abcdef";
    a.settings().secretKey = "";
    // Sent before the refused start, this event must survive it and still be written by the second
    // initialize(). With "x" and, from the later run, "y", that makes the three lines expected
    // below.
    a.progressionEvent(ProgressionStatus::Start, "GameStarts");
    a.initialize();  // refused: a key is missing
    EXPECT_FALSE(a.isInitialized());
    EXPECT_EQ(a.queued(), 1u);
    a.settings().secretKey = "SECRET-123456";
    a.initialize();
    EXPECT_TRUE(a.isInitialized());
    a.designEvent("x");
  }
  auto again = start();  // a later run appends
  again->services().analytics().initialize();
  again->services().analytics().designEvent("y");

  const std::string text = vmtest::readFile(dir / "analytics.jsonl");
  EXPECT_EQ(fileLines().size(), 3u);
  std::string logged;
  for (const auto& l : Debug::lines()) logged += l + "\n";
  EXPECT_THAT(logged, HasSubstr("not started"));
  // Looks for the keys set above and for the default ones, in the file and in the log alike. The
  // log has to include the refusal message, which is the likeliest place for a key to slip out.
  for (const std::string& secret : {std::string("GAMEKEY-abcdef"), std::string("SECRET-123456"),
                                    AnalyticsSettings{}.gameKey, AnalyticsSettings{}.secretKey}) {
    EXPECT_THAT(text, Not(HasSubstr(secret)));
    EXPECT_THAT(logged, Not(HasSubstr(secret)));
  }
}

// Collects answers in the order they arrive. The request is given a plain pointer, so the listener
// must outlive the call.
struct Consent : ITrackingConsentListener {
  std::vector<TrackingConsent> answers;
  void onTrackingConsent(TrackingConsent a) override { answers.push_back(a); }
};

TEST_F(AnalyticsTest, TrackingConsentIsAnsweredAtOnce) {
  auto engine = start(false);
  Consent c;
  // The answer is read with no engine step in between, so it has to arrive inside the request
  // itself. Without a platform override it is NotApplicable; once the platform is IPhonePlayer,
  // the scripted Denied comes back.
  engine->services().analytics().requestTrackingConsent(&c);
  EXPECT_THAT(c.answers, ElementsAre(TrackingConsent::NotApplicable));

  engine->services().platform().setPlatformOverride(RuntimePlatform::IPhonePlayer);
  engine->services().analytics().setScriptedConsent(TrackingConsent::Denied);
  engine->services().analytics().requestTrackingConsent(&c);
  EXPECT_THAT(c.answers, ElementsAre(TrackingConsent::NotApplicable, TrackingConsent::Denied));
}

}  // namespace
