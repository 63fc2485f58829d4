/*
 * Checks the station announcements heard when the rig drives through a trigger volume: a lead-in
 * at once, the station clip 1.6 s after entry and, for marked rows, the vacate clip at 6 s. The
 * volume carries the key as its tag or its name, and take(t) lists the audio records relative to
 * the entry time. Whole lists are compared, so an extra sound fails as surely as a missing one. At
 * a terminus LastPassenger must also be switched off.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "SoundFixture.h"
#include "game/audio/Announcements.h"

using namespace soundfixture;

namespace {

// One drive-through: byTag puts the key in the volume's tag, otherwise it becomes the volume's
// name. An empty heard list means the key must match nothing.
struct Case {
  bool byTag;
  const char* key;
  Lines heard;  // seconds after the entry
  bool terminus;
};

// First and last rows of each line, the odd lead-ins and station clips, and keys compared on
// the wrong side (a name key as a tag, a tag key as a name), which announce nothing.
const Case kCases[] = {
    {true, "Brellow", {"0.0 NextStationEnglish play", "1.6 brellow play"}, false},
    {true, "Corrin", {"0.0 NextStationVeldic play", "1.6 corrin play", "6.0 vacate play"}, false},
    {true, "Ivorsend", {"0.0 NextStationVeldic play", "1.6 Ivorsendia play"}, false},
    {false, "NextPellmarchRoadTr", {"0.0 NextStationVeldic play", "1.6 PellmarchRoad play"}, true},
    {false, "C (2)", {"0.0 NextStationVeldic play", "1.6 HWTown4 play", "6.0 vacate play"}, false},
    {false,
     "NextCalderbyRoadTr",
     {"0.0 NextStationEnglish play", "1.6 CalderbyRoad4 play", "6.0 vacate play"},
     false},
    {false,
     "NextJunivaleGreenTr",
     {"0.0 NextStationEnglish play", "1.6 JunivaleGreen4 play"},
     false},
    {false, "NextQuenvaleTr", {"0.0 NextStationEnglish play", "1.6 Quenvale4 play"}, true},
    {false,
     "NextOakvessenTownTr3",
     {"0.0 NextStationEnglish play", "1.6 OakvessenTown play", "6.0 vacate play"},
     false},
    {false, "NextAshvarnTr3", {"0.0 NextStationVeldic play", "1.6 ashvarn play"}, true},
    {false, "NextRosswickTr4", {"0.0 NextStationVeldic play", "1.6 Rosswyck4 play"}, false},
    {false,
     "NextJunivaleGreenTr4",
     {"0.0 NextStationEnglish play", "1.6 JunivalePurple play", "6.0 vacate play"},
     false},
    {false,
     "NextIslavernTr4",
     {"0.0 NextStationEnglish play", "1.6 Islavern4 play", "6.0 vacate play"},
     true},
    {false, "Brellow", {}, false},
    {true, "NextPellmarchRoadTr", {}, false},
};

}  // namespace

TEST(Announcements, LeadInAtOnceStationClipAfterTheLeadInVacateWhereMarked) {
  for (const Case& c : kCases) {
    // A fresh scene per case keeps pending clips and a hidden LastPassenger from carrying over.
    SoundScene scene;
    vm::GameObject& v = c.byTag ? scene.volume("StationVolume", c.key) : scene.volume(c.key);
    // Drops the records made so far, so only the drive is compared.
    scene.take();
    const float t = scene.enter(v);
    scene.run(8);
    EXPECT_EQ(scene.take(t), c.heard) << c.key;
    EXPECT_EQ(scene.lastPassenger->activeSelf(), !c.terminus) << c.key;
  }
}

// Every row of every level, each in a scene of its own: the volume announces its own station
// only, from wired sources, and no key appears twice across the tables.
TEST(Announcements, EveryRowOfEveryLevelAnnouncesItsOwnStationOnly) {
  std::set<std::string> keys;
  int rows = 0;
  for (const game::AnnouncementTable& table : game::announcementTables()) {
    // Bound by reference because the terminus check compares the address of a with that of the
    // table's last row; a copy would never match.
    for (const game::Announcement& a : table.rows) {
      const bool byTag = a.trigger.by == game::TriggerKey::By::Tag;
      const std::string key(a.trigger.key);
      // Tag and name keys share one set, so a key used once as each also counts as a duplicate.
      EXPECT_TRUE(keys.insert(key).second) << key;
      ++rows;
      SoundScene scene;
      vm::GameObject& v = byTag ? scene.volume("StationVolume", key) : scene.volume(key);
      vm::AudioSource* lead = scene.sounds->*a.leadIn;
      vm::AudioSource* station = scene.sounds->*a.station;
      // Ends the test on an unwired source, which would otherwise be dereferenced below.
      ASSERT_NE(lead, nullptr) << key;
      ASSERT_NE(station, nullptr) << key;
      scene.take();
      const float t = scene.enter(v);
      scene.run(6.5f);
      Lines heard = {"0.0 " + lead->gameObject().name() + " play",
                     "1.6 " + station->gameObject().name() + " play"};
      if (a.vacate) heard.push_back("6.0 vacate play");
      EXPECT_EQ(scene.take(t), heard) << "level " << table.level << " " << key;
      EXPECT_EQ(scene.lastPassenger->activeSelf(), &a != &table.rows.back()) << key;
    }
  }
  // Pins the total at 78, since the loops alone would also pass on tables that were empty or had
  // lost rows.
  EXPECT_EQ(rows, 16 + 23 + 16 + 23);
}

TEST(Announcements, TheDelaysRunInGameTime) {
  SoundScene scene;
  vm::GameObject& v = scene.volume("StationVolume", "Corrin");
  const float t = scene.enter(v);
  vm::Time::setTimeScale(0);
  // Ten seconds of stopped time must not bring the station clip closer. The 2 s of game time that
  // follow take it past 1.6, and the last 5 s reach the vacate clip at 6.0.
  scene.run(10);
  vm::Time::setTimeScale(0.2f);
  scene.run(10);  // 2 s of game time
  vm::Time::setTimeScale(1);
  scene.run(5);
  EXPECT_EQ(scene.take(t),
            (Lines{"0.0 NextStationVeldic play", "1.6 corrin play", "6.0 vacate play"}));
}
