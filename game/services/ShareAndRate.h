#pragma once
// The menu's share, rate and more-games buttons. Sharing hands the text to the platform (the
// desktop copies it to the clipboard); the store pages open in the system's browser, and only
// when the network is there: offline the player is told so and nothing else happens.
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/time/Routine.h"

namespace vm {
class AudioSource;
class Text;
}  // namespace vm

namespace game {

class ShareAndRate : public vm::Behaviour {
 public:
  std::string subject;  // the shared message's subject line
  std::string body;     // the shared text, with the game's page
  vm::AudioSource* click = nullptr;
  vm::Text* notice = nullptr;  // a line that says what happened (copied, offline)

  ShareAndRate();

  // Where there is no store app, the rate link opens on the store's web site.
  void awake() override;

  void OnAndroidTextSharingClick();
  void OniOSTextSharingClick();
  void RateUs();
  void MoreGames();
  void hideNotice();

  static constexpr const char* kOffline = "No internet connection: try again once you are online.";
  static constexpr const char* kNoBrowser = "The link could not be opened on this computer.";
  static constexpr const char* kCopied = "Copied to the clipboard: paste it to share the game.";
  static constexpr const char* kNotCopied = "Could not copy to the clipboard: nothing was shared.";
  static constexpr float kNoticeSeconds = 3;
  static constexpr const char* kTextType = "text/plain";
  static constexpr const char* kChooserTitle = "Share Via";

 private:
  vm::Routine ShareAndroidText();
  void playClick();
  bool online();
  void say(const char* text);
};

}  // namespace game
