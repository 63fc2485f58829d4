/*
 * Builds each event as a JSON line stamped with the current time and passes it to send(), which
 * keeps a copy in memory and then either queues it or appends it to the file. initialize()
 * switches from queueing to writing and empties the queue first-in, first-out. File trouble ends
 * in write(), which logs it and returns, so callers sending events are not told.
 */
#include "engine/services/Analytics.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/RotatingFile.h"
#include "engine/services/Services.h"

namespace vm {

const char* toString(ProgressionStatus s) {
  switch (s) {
    case ProgressionStatus::Start:
      return "start";
    case ProgressionStatus::Complete:
      return "complete";
    case ProgressionStatus::Fail:
      return "fail";
  }
  return "start";
}

const char* toString(AdAction a) {
  switch (a) {
    case AdAction::Undefined:
      return "undefined";
    case AdAction::Clicked:
      return "clicked";
    case AdAction::Show:
      return "show";
    case AdAction::FailedShow:
      return "failed_show";
    case AdAction::RewardReceived:
      return "reward_received";
    case AdAction::Request:
      return "request";
    case AdAction::Loaded:
      return "loaded";
  }
  return "undefined";
}

const char* toString(AdType t) {
  switch (t) {
    case AdType::Undefined:
      return "undefined";
    case AdType::Video:
      return "video";
    case AdType::RewardedVideo:
      return "rewarded_video";
    case AdType::Playable:
      return "playable";
    case AdType::Interstitial:
      return "interstitial";
    case AdType::OfferWall:
      return "offer_wall";
    case AdType::Banner:
      return "banner";
  }
  return "undefined";
}

const char* toString(TrackingConsent c) {
  switch (c) {
    case TrackingConsent::NotApplicable:
      return "not_applicable";
    case TrackingConsent::NotDetermined:
      return "not_determined";
    case TrackingConsent::Restricted:
      return "restricted";
    case TrackingConsent::Denied:
      return "denied";
    case TrackingConsent::Authorized:
      return "authorized";
  }
  return "not_applicable";
}

Analytics::Analytics(Services& services) : services_(services) {}

Analytics::~Analytics() = default;

std::filesystem::path Analytics::file() const {
  return services_.dataDir() / "analytics.jsonl";
}

void Analytics::initialize() {
  if (initialized_) return;
  // A refusal leaves initialized_ false and the queue intact, so a later call with both keys set
  // can still start the client.
  if (settings_.gameKey.empty() || settings_.secretKey.empty()) {
    Debug::log("Analytics: not started: the game key or the secret key is not set.");
    return;
  }
  initialized_ = true;
  while (!queue_.empty()) {
    write(queue_.front());
    queue_.pop_front();
  }
}

void Analytics::send(std::string line) {
  lines_.push_back(line);
  if (initialized_) {
    write(line);
    return;
  }
  // Trimming before the push keeps the queue at 1000 or fewer: event 1001 pushes out the first.
  // The copy in lines_ stays even when the queued one is dropped.
  if (queue_.size() == kMaxQueued) queue_.pop_front();
  queue_.push_back(std::move(line));
}

namespace {

// ordered_json keeps insertion order, so each line begins with t and event. Widening to double
// before rounding gives short decimals: 0.1f would print as 0.10000000149011612 but comes out as
// 0.1, and 1.23456 as 1.235.
nlohmann::ordered_json eventHead(float t, const char* event) {
  nlohmann::ordered_json j;
  j["t"] = std::round(static_cast<double>(t) * 1000.0) / 1000.0;  // to the millisecond
  j["event"] = event;
  return j;
}

// Text from the game goes out as given; bytes that are not UTF-8 are replaced, not refused.
std::string dump(const nlohmann::ordered_json& j) {
  // An indent of -1 puts everything on one line and JSON escapes newlines inside strings, so one
  // event is one line of the file. The default error handler would throw on invalid UTF-8.
  return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace

void Analytics::progressionEvent(ProgressionStatus status, std::string_view progression) {
  auto j = eventHead(services_.now(), "progression");
  j["status"] = toString(status);
  j["progression"] = progression;
  send(dump(j));
}

void Analytics::adEvent(AdAction action, AdType type, std::string_view network,
                        std::string_view placement) {
  auto j = eventHead(services_.now(), "ad");
  j["action"] = toString(action);
  j["type"] = toString(type);
  j["network"] = network;
  j["placement"] = placement;
  send(dump(j));
}

void Analytics::designEvent(std::string_view eventId) {
  auto j = eventHead(services_.now(), "design");
  j["id"] = eventId;
  send(dump(j));
}

// The listener is called before this returns, so it must be ready for the answer when it asks.
// Only IPhonePlayer gets the scripted answer; other platforms get NotApplicable. A null listener
// makes the call do nothing.
void Analytics::requestTrackingConsent(ITrackingConsentListener* listener) {
  const RuntimePlatform p = services_.platform().platform();
  const bool asks = p == RuntimePlatform::IPhonePlayer;
  if (listener)
    listener->onTrackingConsent(asks ? scriptedConsent_ : TrackingConsent::NotApplicable);
}

// The file is opened by the first line written, not by initialize(), so a start with an empty
// queue does not open it. After a failed open this line is given up, and the next one tries to
// open again.
void Analytics::write(const std::string& line) {
  if (!file_.isOpen()) {
    auto path = file();
    if (!file_.open(path)) {
      // One flag serves both open and append failures and is not reset, so at most one message is
      // logged however many lines fail.
      if (!reportedFailure_)
        Debug::log("Analytics: cannot open " + path.string() + ": " + std::strerror(errno));
      reportedFailure_ = true;
      return;
    }
  }
  if (!file_.append(line + "\n")) {
    if (!reportedFailure_)
      Debug::log(std::string("Analytics: cannot write: ") + std::strerror(errno));
    reportedFailure_ = true;
  }
}

}  // namespace vm
