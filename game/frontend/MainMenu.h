#pragma once
// The main menu (scene 0): splash and title, the driver's name, the settings bar, sound on and
// off, the info, about, name and badge panels, and the quit confirmation on the back key.
#include "engine/scene/Behaviour.h"
#include "game/frontend/MainMenuFlags.h"

namespace vm {
class AudioSource;
class Button;
class GameObject;
class InputField;
class Text;
}  // namespace vm

namespace game {

class MainMenu : public vm::Behaviour, public MainMenuFlags {
 public:
  using Object = vm::GameObject*;

  Object SettingBar = nullptr;
  Object SettingBarPosUp = nullptr;  // where SettingDown() slides the bar (open)
  Object SettingBarPosDown = nullptr;
  bool isSettingBarUp = false;
  bool isSettingBarDown = false;
  Object SettingBtn = nullptr;
  Object SettingBtnHL = nullptr;
  Object MuteBtn = nullptr;
  Object UnMuteBtn = nullptr;
  Object info = nullptr;
  Object about = nullptr;
  Object user = nullptr;  // the driver-name panel
  Object InfoBtn = nullptr;
  Object AboutBtn = nullptr;
  Object UserBtn = nullptr;
  Object AchievementsBtn = nullptr;
  vm::Text* DN = nullptr;  // the driver's name
  vm::Button* playBtn = nullptr;
  vm::Text* SetDN = nullptr;  // the greeting line
  vm::Button* submitBtn = nullptr;
  vm::InputField* input = nullptr;
  vm::Text* CN = nullptr;
  vm::Text* CNA = nullptr;
  vm::Text* NewName = nullptr;
  Object LeaderBoard = nullptr;
  Object MainMenu1 = nullptr;    // the menu proper, shown after the splash
  Object SplashImage = nullptr;  // not used
  vm::AudioSource* bgMusic = nullptr;
  vm::Button* UserCloseBtn = nullptr;
  vm::AudioSource* click = nullptr;
  Object Exit = nullptr;      // the quit confirmation
  bool isButtonExit = false;  // a panel opened by its button is up: the back key closes it first

  void start() override;
  void update() override;

  void HomePlayBtn();
  void SettingUP();
  void SettingDown();
  void Mute();
  void UnMute();
  void Info();
  void About();
  void User();
  void InfoClose();
  void AboutClose();
  void UserClose();
  void openLB();
  void closeLBE();
  void AutoCloseLB();
  void DriverNameSet(vm::InputField* userField);
  void ExitGame();
  void NoExitGame();
  void SetExit();
  void Splash();
  void Titlebg();
  void Mainmenu();

  // Return in the name field: submits as the submit button does, when it would take a press.
  void submitFromField();

  // The menu buttons it finds by name when it starts.
  static constexpr const char* kUserBtnName = "UserBtn";
  static constexpr const char* kInfoBtnName = "InfoBtn";
  static constexpr const char* kAboutBtnName = "AboutBtn";
  static constexpr const char* kAchievementsBtnName = "AchievementsBtn";

  static constexpr float kSplashSeconds = 4;
  static constexpr float kMusicDelay = 1;
  static constexpr float kBadgeBoardSeconds = 3;  // the board shown after the first name
  static constexpr float kBackKeyGrace = 0.2f;
  static constexpr float kSettingBarRate = 8;

 private:
  void playClick();
  void openPanel(Object panel);
  void closePanel(Object panel);
  void showBoardOnFirstName();
  void closeOnBackKey(Object panel);
  bool panelUp() const;
  void refreshSubmit();
};

}  // namespace game
