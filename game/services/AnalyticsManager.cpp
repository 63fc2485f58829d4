/*
 * Fetches the analytics client from the running engine for each call, so without an engine every
 * step here does nothing. Off iOS, start() initialises the client before it sends the start event.
 * On iOS it sends the event alone, and initialisation waits for onTrackingConsent to bring an
 * answer.
 */
#include "game/services/AnalyticsManager.h"

#include "engine/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/services/Services.h"

namespace game {

namespace {

vm::Analytics* client() {
  vm::Engine* e = vm::Engine::currentOrNull();
  return e ? &e->services().analytics() : nullptr;
}

void initialize() {
  if (vm::Analytics* a = client()) a->initialize();
}

}  // namespace

void AnalyticsManager::start() {
  if (vm::Application::platform() != vm::RuntimePlatform::IPhonePlayer) initialize();
  if (vm::Analytics* a = client()) a->progressionEvent(vm::ProgressionStatus::Start, kGameStarts);
}

void AnalyticsManager::NotDetermined() {
  initialize();
}
void AnalyticsManager::Restricted() {
  initialize();
}
void AnalyticsManager::Denied() {
  initialize();
}
void AnalyticsManager::Authorized() {
  initialize();
}

void AnalyticsManager::onTrackingConsent(vm::TrackingConsent answer) {
  switch (answer) {
    case vm::TrackingConsent::NotDetermined:
      NotDetermined();
      return;
    case vm::TrackingConsent::Restricted:
      Restricted();
      return;
    case vm::TrackingConsent::Denied:
      Denied();
      return;
    case vm::TrackingConsent::Authorized:
      Authorized();
      return;
    // No consent question applies, so this answer initialises nothing; off iOS start() does that.
    case vm::TrackingConsent::NotApplicable:
      return;
  }
}

}  // namespace game
