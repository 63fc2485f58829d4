/*
 * Answers the menu buttons by playing the click sound, then sharing text or opening a link, and
 * shows the outcome on a timed notice line. The link buttons go through online() first; it puts up
 * the offline notice itself, so they just return on false. Both click and notice may be null, and
 * the buttons then work without sound or message.
 */
#include "game/services/ShareAndRate.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/services/Services.h"
#include "engine/ui/Text.h"
#include "game/services/StoreLinks.h"

namespace game {

ShareAndRate::ShareAndRate()
    : subject(std::string(store::kProductName) + " by " + std::string(store::kMakerName)),
      body("Drive the metro of Veldmark: I am enjoying " + std::string(store::kProductName) +
           ", download it and play! " + store::gamePage()) {}

void ShareAndRate::awake() {
  if (vm::Engine* e = vm::Engine::currentOrNull())
    e->services().platform().setStoreWebFallback(std::string(store::kStoreApp),
                                                 store::webDetails());
}

void ShareAndRate::playClick() {
  if (click) click->play();
}

void ShareAndRate::say(const char* text) {
  if (!notice) return;
  notice->setText(text);
  notice->gameObject().setActive(true);
  // Drops the hide still pending from an earlier notice. Otherwise a message put up 2 seconds
  // after another would vanish after 1 second instead of its full 3.
  cancelInvoke(&ShareAndRate::hideNotice);
  invoke(&ShareAndRate::hideNotice, kNoticeSeconds);
}

void ShareAndRate::hideNotice() {
  if (notice) notice->gameObject().setActive(false);
}

bool ShareAndRate::online() {
  if (vm::Application::internetReachability() != vm::NetworkReachability::NotReachable) return true;
  say(kOffline);
  return false;
}

void ShareAndRate::OnAndroidTextSharingClick() {
  playClick();
  startCoroutine(ShareAndroidText());
}

void ShareAndRate::OniOSTextSharingClick() {
  playClick();
}

// On a phone the share sheet takes the text; here the platform copies it to the clipboard.
vm::Routine ShareAndRate::ShareAndroidText() {
  co_await vm::endOfFrame();
  const bool copied = vm::Share::shareText(subject, body, kTextType, kChooserTitle);
  // Android gets no notice, whatever the call returned; elsewhere the result picks between the
  // copied and not-copied messages.
  if (vm::Application::platform() != vm::RuntimePlatform::Android)
    say(copied ? kCopied : kNotCopied);
}

void ShareAndRate::RateUs() {
  playClick();
  if (!online()) return;
  if (!vm::Application::openURL(store::rateLink())) say(kNoBrowser);
}

void ShareAndRate::MoreGames() {
  playClick();
  if (!online()) return;
  if (!vm::Application::openURL(store::makerPage())) say(kNoBrowser);
}

}  // namespace game
