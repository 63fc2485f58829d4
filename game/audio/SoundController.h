#pragma once
// The driving scene's sound decisions: announcements keyed to the volumes along the track,
// the door-sequence and mind-the-gap clips, the ambience loops, the horn, the jingles and the
// in-game mute buttons. Lives on "TrainCamera" beside the route controller.
#include <vector>

#include "engine/scene/Behaviour.h"
#include "game/audio/AnnouncementFlags.h"

namespace vm {
class AudioSource;
class GameObject;
}  // namespace vm

namespace game {

class SoundController : public vm::Behaviour, public AnnouncementFlags {
 public:
  using Source = vm::AudioSource*;
  using Sources = std::vector<vm::AudioSource*>;

  Source NextStationEnglish = nullptr;  // next-station lead-in, English
  Source NextStationVeldic = nullptr;   // next-station lead-in, regional language
  // Station-name clips, Purple line.
  Source ashvarn = nullptr;
  Source brellow = nullptr;
  Source corrin = nullptr;
  Source dunvasse = nullptr;
  Source elmarch = nullptr;
  Source FNRoad = nullptr;
  Source Glenvarro = nullptr;
  Source HarthHollow = nullptr;
  Source Ivorsendia = nullptr;
  Source JunivalePurple = nullptr;
  Source VeldmarkCity = nullptr;
  Source KestrowRoad = nullptr;
  Source Larkvane = nullptr;
  Source MillvarnTown = nullptr;
  Source Northelm = nullptr;
  Source OakvessenTown = nullptr;
  Source PellmarchRoad = nullptr;
  Sources standAway;  // doors opened
  Sources MindGap;
  Sources plzStandAway;            // after the doors closed
  Source vacate = nullptr;         // follows some announcements 6 s later
  Source trainAmbience = nullptr;  // loop while running overground
  Source stationAmb = nullptr;     // loop while standing at a station
  Source TunnelAmb = nullptr;      // loop while in the tunnel
  Sources GameOverSounds;
  Sources TimeupSounds;
  Sources levelCompleteSounds;
  vm::GameObject* MuteBtn = nullptr;
  vm::GameObject* UnMuteBtn = nullptr;
  // Station-name clips, Green line.
  Source Islavern4 = nullptr;
  Source HWTown4 = nullptr;
  Source Hollinbeck4 = nullptr;
  Source Gannetside4 = nullptr;
  Source FernhalTown4 = nullptr;
  Source SouthEndCircle4 = nullptr;
  Source Elderholt4 = nullptr;
  Source NationalCollege4 = nullptr;
  Source ZTMarket4 = nullptr;
  Source Drumvan4 = nullptr;
  Source JunivaleGreen4 = nullptr;
  Source CalderbyRoad4 = nullptr;
  Source Bexmoor4 = nullptr;
  Source AlderwyRoad4 = nullptr;
  Source Zennortown4 = nullptr;
  Source Yarrowby4 = nullptr;
  Source WexleyFactory4 = nullptr;
  Source Vantholm4 = nullptr;
  Source VTHIndustry4 = nullptr;
  Source Tavistrand4 = nullptr;
  Source TavistrandIndustry4 = nullptr;
  Source Saltmere4 = nullptr;
  Source Rosswyck4 = nullptr;
  Source Quenvale4 = nullptr;
  vm::GameObject* LastPassenger = nullptr;  // hidden when a line's terminus is announced
  Source horn = nullptr;

  void awake() override;
  void onTriggerEnter(vm::GameObject& other) override;

  void standAwaySounds();
  void plzStandAwaySounds();
  void MindGapRand();
  void TimeUPSounds();
  void LevelCompleteSounds();
  void GameOverSn();
  void PlayHorn();
  void StopHorn();
  void tramb();
  void Mute();
  void UnMute();

  static void resetStatics();
};

}  // namespace game
