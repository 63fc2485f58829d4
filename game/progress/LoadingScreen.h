#pragma once
// The level and mode selection (scene 1): the mode panel, the level buttons opened by the saved
// scores of the chosen mode, and the loading screen with its progress bar while a level loads.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "game/progress/LoadingScreenFlags.h"

namespace vm {
class AudioSource;
class Button;
class GameObject;
class Slider;
class Text;
struct AsyncOperation;
}  // namespace vm

namespace game {

class MainGamePlay;

class LoadingScreen : public vm::Behaviour, public LoadingScreenFlags {
 public:
  using Object = vm::GameObject*;

  std::shared_ptr<vm::AsyncOperation> ao;  // the level load in progress
  Object loadingScreenBG = nullptr;
  vm::Slider* progBar = nullptr;
  vm::Text* loadingText = nullptr;  // the percentage, then "Done!"
  Object loadingtxt = nullptr;      // the loading caption
  vm::Button* ButtonL2 = nullptr;
  vm::Button* ButtonL3 = nullptr;
  vm::Button* ButtonL4 = nullptr;
  vm::Text* RandomText = nullptr;     // the tip shown while loading
  std::vector<std::string> RandText;  // the tips
  MainGamePlay* MGP = nullptr;        // not used
  vm::AudioSource* Click = nullptr;
  Object modeSelect = nullptr;
  vm::Text* modes = nullptr;  // "Timer Mode" or "Free Mode"

  void awake() override;
  void start() override;

  void timerMode();
  void freeMode();
  void BackToMode();
  void BackBtn();
  void LoadLevel();
  void LoadLevel2();
  void LoadLevel3();
  void LoadLevel4();

  static constexpr float kLoadDelay = 1;  // seconds before the load begins
  static constexpr float kHeldProgress = 0.9f;

 private:
  void refreshButtons();
  void startLevel(int level);  // 1 .. 4
  vm::Routine loading(int buildIndex);
};

}  // namespace game
