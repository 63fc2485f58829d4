#pragma once
// The game-analytics client. Each event becomes one JSON line in <data dir>/analytics.jsonl
// (rotated at 1 MB, three old files kept):
// {"t":<unscaled seconds>,"event":...}. Events sent before initialize() wait in memory and are
// written, in order and with the time they were sent, when the client starts. The keys are
// settings with defaults; they are never logged nor written to the file.
#include <cstddef>
#include <deque>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/RotatingFile.h"

namespace vm {

class Services;

enum class ProgressionStatus { Start, Complete, Fail };
enum class AdAction { Undefined, Clicked, Show, FailedShow, RewardReceived, Request, Loaded };
enum class AdType { Undefined, Video, RewardedVideo, Playable, Interstitial, OfferWall, Banner };
// The platform's answer to a tracking-consent request; NotApplicable where there is no such
// question (the desktop).
enum class TrackingConsent { NotApplicable, NotDetermined, Restricted, Denied, Authorized };

const char* toString(ProgressionStatus s);  // "start", "complete", "fail"
const char* toString(AdAction a);           // "loaded", "failed_show", "reward_received", ...
const char* toString(AdType t);             // "rewarded_video", "interstitial", ...
const char* toString(TrackingConsent c);

class ITrackingConsentListener {
 public:
  virtual ~ITrackingConsentListener() = default;
  virtual void onTrackingConsent(TrackingConsent answer) = 0;
};

// Placeholders until the game is registered with an analytics backend.
struct AnalyticsSettings {
  std::string gameKey = "33333333333333333333333333333333";
  std::string secretKey = "4444444444444444444444444444444444444444";
  std::string build = "1.0";
};

class Analytics {
 public:
  // Events waiting for initialize() beyond this many are dropped, oldest first.
  static constexpr std::size_t kMaxQueued = 1000;

  explicit Analytics(Services& services);
  ~Analytics();
  Analytics(const Analytics&) = delete;
  Analytics& operator=(const Analytics&) = delete;

  AnalyticsSettings& settings() { return settings_; }

  // Starts the client (once) and writes the queued events. Refused while a key is empty.
  void initialize();
  bool isInitialized() const { return initialized_; }

  void progressionEvent(ProgressionStatus status, std::string_view progression);
  void adEvent(AdAction action, AdType type, std::string_view network, std::string_view placement);
  void designEvent(std::string_view eventId);

  // Asks the platform whether the player allows tracking. Answered at once where the question
  // does not arise; on a phone platform with the scripted answer.
  void requestTrackingConsent(ITrackingConsentListener* listener);
  void setScriptedConsent(TrackingConsent answer) { scriptedConsent_ = answer; }

  // Every event line sent so far (written or still queued), for tests and run summaries.
  const std::vector<std::string>& lines() const { return lines_; }
  void clearLines() { lines_.clear(); }
  std::size_t queued() const { return queue_.size(); }
  std::filesystem::path file() const;

 private:
  void send(std::string line);
  void write(const std::string& line);

  Services& services_;
  AnalyticsSettings settings_;
  bool initialized_ = false;
  std::deque<std::string> queue_;
  std::vector<std::string> lines_;
  RotatingFile file_;
  bool reportedFailure_ = false;
  TrackingConsent scriptedConsent_ = TrackingConsent::NotDetermined;
};

}  // namespace vm
