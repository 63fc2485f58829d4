#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/headless/RunRecords.h"
#include "engine/Engine.h"
#include "game/RunEvents.h"

namespace {

using game::announce;
using game::RunEvent;

// The list keeps its own copy of every text: the announcer's string may change or go.
TEST(RunEvents, TheListKeepsTextsAndHandsEachEventToItsListenersInOrder) {
  vm::Engine engine;
  std::vector<std::string> heard;
  engine.events().subscribe([&](const vm::Announcement& e) { heard.emplace_back(e.text); });
  std::string name = "Brellow Vale";
  announce(RunEvent::StationAhead, 0, name);
  name = "overwritten";
  announce(RunEvent::Judgement, -100, "Lost", "Passenger Not Boarded");
  announce(RunEvent::StationAhead, 0, "Brellow Vale");

  const auto& events = engine.events().events();
  ASSERT_EQ(3u, events.size());
  EXPECT_EQ("Brellow Vale", events[0].text);
  EXPECT_EQ(events[0].text.data(), events[2].text.data());  // one copy of a repeated text
  EXPECT_EQ(-100, events[1].amount);
  EXPECT_EQ("Passenger Not Boarded", events[1].detail);
  EXPECT_EQ((std::vector<std::string>{"Brellow Vale", "Lost", "Brellow Vale"}), heard);
  EXPECT_EQ(2u, engine.events().ofKind(static_cast<int>(RunEvent::StationAhead)).size());
}

TEST(RunEvents, WithoutAnEngineAnnouncingDoesNothing) {
  EXPECT_EQ(nullptr, game::runEvents());
  announce(RunEvent::Arrival, 4);  // must not crash
}

// Door times and verdicts complete the latest arrival; before the first they are dropped.
TEST(RunRecords, StopsAreFoldedFromTheEventsInOrder) {
  vm::Engine engine;
  announce(RunEvent::DoorsOpened);
  announce(RunEvent::Verdict, 0, "Passenger Boarded");
  announce(RunEvent::StationAhead, 0, "Corrindel Town");
  announce(RunEvent::Arrival, 4);
  announce(RunEvent::DoorsOpened);
  announce(RunEvent::StationAhead, 0, "Dunvasse");  // the next station's volume, doors still open
  announce(RunEvent::DoorsClosed);
  announce(RunEvent::Verdict, 0, "Baby Not Boarded");
  announce(RunEvent::Arrival, 7);

  const auto stops = app::stopRecords(engine.events());
  ASSERT_EQ(2u, stops.size());
  EXPECT_EQ("Corrindel Town", stops[0].station);
  EXPECT_EQ(4, stops[0].arrivalReadout);
  EXPECT_TRUE(stops[0].doorsOpenedAt && stops[0].doorsClosedAt);
  EXPECT_EQ("Baby Not Boarded", stops[0].verdict);
  EXPECT_EQ("Dunvasse", stops[1].station);
  EXPECT_FALSE(stops[1].doorsOpenedAt);
  EXPECT_EQ("", stops[1].verdict);
  EXPECT_EQ("Dunvasse", app::stationAhead(engine.events()));
  const auto json = app::toJson(stops);
  EXPECT_TRUE(json[1]["doors_closed_at"].is_null());
  EXPECT_EQ("Baby Not Boarded", json[0]["verdict"]);
}

}  // namespace
