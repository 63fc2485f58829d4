#pragma once
// The driving scene's pause and resume (with an interstitial on pause), the back key, and the
// navigation buttons of the pause, game-over and level-complete panels.
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/time/Routine.h"
#include "game/frontend/ButtonsFlags.h"

namespace vm {
class GameObject;
class Text;
}  // namespace vm

namespace game {

class Buttons : public vm::Behaviour, public ButtonsFlags {
 public:
  using Object = vm::GameObject*;

  Object pauseBtn = nullptr;
  Object resumeBtn = nullptr;
  Object banner = nullptr;            // the pause panel
  vm::Text* RandomText = nullptr;     // a tip on the pause panel
  std::vector<std::string> RandText;  // the tips
  int GameLevel = 0;                  // the scene BackButton() loads
  vm::Text* keepeye = nullptr;        // "Keep Eye on Max Speed Limit"
  Object GO = nullptr;                // the game-over panel
  Object LevelComplete = nullptr;
  Object TrainCam = nullptr;     // carries MainGamePlay
  Object videoAdsObj = nullptr;  // "videoAdsObj", found at start; carries VideoAds

  void awake() override;
  void start() override;
  void update() override;

  void pause();
  void resume();
  void HomePlayBtn();
  void LevelSelectBtn();
  void BackButton();
  void ResetAllGameData();

  static constexpr float kPauseAdDelay = 0.5f;  // game seconds before the interstitial freezes
  static constexpr const char* kKeepEye = "Keep Eye on Max Speed Limit";

 private:
  bool offerUp() const;
  void leaveTo(int scene);
  vm::Routine pauseAd();
};

}  // namespace game
