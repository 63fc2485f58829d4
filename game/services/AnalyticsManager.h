#pragma once
// Starts the analytics client and reports that the game has started. On iOS the client starts
// only once the platform has answered a tracking-consent request, whatever the answer.
#include "engine/scene/Behaviour.h"
#include "engine/services/Analytics.h"

namespace game {

class AnalyticsManager : public vm::Behaviour, public vm::ITrackingConsentListener {
 public:
  void start() override;

  // The four answers a consent request can bring; each starts the client.
  void NotDetermined();
  void Restricted();
  void Denied();
  void Authorized();

  void onTrackingConsent(vm::TrackingConsent answer) override;

  static constexpr const char* kGameStarts = "GameStarts";
};

}  // namespace game
