/*
 * Turns each request into an entry with a due time on a single queue and answers it from tick().
 * initialize(), load() and show() judge the request by the current state and post the expected
 * outcome; deliver() later applies the state change and notifies the listener. Initialisation has
 * to be delivered before a load can succeed, and a load before its unit can be shown. The clock
 * moves only in tick(), so requests made between ticks carry the time of the last one.
 */
#include "engine/services/AdService.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace vm {

namespace {

// Frame times are summed in float: a delay of 0.5 s must end on the frame that reaches it.
constexpr float kDueSlack = 1e-4f;

}  // namespace

const char* toString(ShowCompletionState s) {
  switch (s) {
    case ShowCompletionState::COMPLETED:
      return "COMPLETED";
    case ShowCompletionState::SKIPPED:
      return "SKIPPED";
    case ShowCompletionState::UNKNOWN:
      return "UNKNOWN";
  }
  // Reached only by a value outside the enumerators. With no default case, compilers can warn here
  // when an enumerator is added.
  return "UNKNOWN";
}

const char* toString(InitializationError e) {
  switch (e) {
    case InitializationError::UNKNOWN:
      return "UNKNOWN";
    case InitializationError::INTERNAL_ERROR:
      return "INTERNAL_ERROR";
    case InitializationError::INVALID_ARGUMENT:
      return "INVALID_ARGUMENT";
    case InitializationError::AD_BLOCKER_DETECTED:
      return "AD_BLOCKER_DETECTED";
  }
  return "UNKNOWN";
}

const char* toString(LoadError e) {
  switch (e) {
    case LoadError::UNKNOWN:
      return "UNKNOWN";
    case LoadError::INITIALIZE_FAILED:
      return "INITIALIZE_FAILED";
    case LoadError::INTERNAL_ERROR:
      return "INTERNAL_ERROR";
    case LoadError::INVALID_ARGUMENT:
      return "INVALID_ARGUMENT";
    case LoadError::NO_FILL:
      return "NO_FILL";
  }
  return "UNKNOWN";
}

const char* toString(ShowError e) {
  switch (e) {
    case ShowError::UNKNOWN:
      return "UNKNOWN";
    case ShowError::NOT_INITIALIZED:
      return "NOT_INITIALIZED";
    case ShowError::NOT_READY:
      return "NOT_READY";
    case ShowError::VIDEO_PLAYER_ERROR:
      return "VIDEO_PLAYER_ERROR";
    case ShowError::INVALID_ARGUMENT:
      return "INVALID_ARGUMENT";
    case ShowError::NO_CONNECTION:
      return "NO_CONNECTION";
    case ShowError::ALREADY_SHOWING:
      return "ALREADY_SHOWING";
    case ShowError::INTERNAL_ERROR:
      return "INTERNAL_ERROR";
  }
  return "UNKNOWN";
}

// The video length starts at 1 s headless and 5 s on the desktop; setVideoSeconds() changes it for
// shows that start afterwards.
AdService::AdService(bool headless)
    : headless_(headless), videoSeconds_(headless ? kHeadlessVideoSeconds : kDesktopVideoSeconds) {}

AdService::~AdService() = default;

void AdService::record(std::string event, std::string unitId, std::string detail) {
  history_.push_back({now_, std::move(event), std::move(unitId), std::move(detail)});
}

// The sequence number grows with each entry. It breaks ties between equal due times and lets
// tick() tell entries posted during delivery from earlier ones, so entries have to join the queue
// through here.
void AdService::post(Pending p) {
  p.seq = nextSeq_++;
  queue_.push_back(std::move(p));
}

void AdService::postShow(float due, Kind kind, const std::string& unitId, IShowListener* listener,
                         int code) {
  Pending p(due, kind, unitId);
  p.show = listener;
  p.code = code;
  post(std::move(p));
}

void AdService::initialize(const std::string& gameId, bool testMode, IInitListener* listener) {
  record("initialize", {}, testMode ? "test mode" : "");
  Pending p(now_, Kind::InitDone, {});
  p.init = listener;
  // A call during a pending start shares its due time and result, and its game id and test mode
  // are ignored. When already Ready the entry keeps due = now_ and simply confirms success; after
  // a failure the start is tried afresh.
  if (init_ == Init::Pending) {
    p.due = initDue_;
  } else if (init_ != Init::Ready) {
    gameId_ = gameId;
    testMode_ = testMode;
    init_ = Init::Pending;
    initDue_ = now_ + kInitSeconds;
    // The result is fixed now, so a scripted failure set later does not affect this start. An
    // empty game id takes precedence over the script.
    initResult_ = gameId.empty()
                      ? InitFailure{InitializationError::INVALID_ARGUMENT, "the game id is empty"}
                      : initFailure_;
    p.due = initDue_;
  }
  post(std::move(p));
}

void AdService::load(const std::string& unitId, ILoadListener* listener) {
  record("load", unitId);
  Pending p(now_, Kind::LoadFail, unitId);
  p.load = listener;
  if (unitId.empty()) {
    p.code = static_cast<int>(LoadError::INVALID_ARGUMENT);
    p.message = "the unit id is empty";
  } else if (init_ == Init::None || init_ == Init::Failed) {
    p.code = static_cast<int>(LoadError::INITIALIZE_FAILED);
    p.message = "the ad service is not initialised";
  } else {
    // A load asked for while the service starts waits for it.
    p.due = std::max(now_ + kLoadSeconds, init_ == Init::Pending ? initDue_ : 0.0f);
    ++loadRequests_;
    // Flaky fails the even requests: 1 fills, 2 fails, 3 fills. Loads refused above are not
    // counted, but those failed by the script are.
    const bool unfilled = availability_ == AdAvailability::None ||
                          (availability_ == AdAvailability::Flaky && loadRequests_ % 2 == 0);
    if (loadFailure_ || unfilled) {
      const LoadFailure failure = loadFailure_.value_or(LoadFailure{});
      p.code = static_cast<int>(failure.error);
      p.message = failure.message;
    } else {
      p.kind = Kind::LoadDone;
    }
  }
  post(std::move(p));
}

void AdService::show(const std::string& unitId, IShowListener* listener) {
  record("show", unitId);
  Pending p(now_, Kind::ShowFail, unitId);
  p.show = listener;
  // Moves p into the queue, so it may run only once per call; each use returns at once.
  auto refuse = [&](ShowError e, std::string message) {
    p.code = static_cast<int>(e);
    p.message = std::move(message);
    post(std::move(p));
  };
  if (unitId.empty()) return refuse(ShowError::INVALID_ARGUMENT, "the unit id is empty");
  if (init_ != Init::Ready)
    return refuse(ShowError::NOT_INITIALIZED, "the ad service is not initialised");
  // showPending_ covers the gap between show() and the delivery of ShowStart, when active_ is
  // still empty. This check precedes the loaded check because the unit on screen has already left
  // loaded_ and would otherwise be reported as NOT_READY.
  if (active_ || showPending_) return refuse(ShowError::ALREADY_SHOWING, "an ad is on screen");
  if (!isLoaded(unitId)) return refuse(ShowError::NOT_READY, "unit " + unitId + " is not loaded");

  loaded_.erase(unitId);  // one show per load
  // A scripted failure comes after the erase, so it uses up the load too. Otherwise the completion
  // state travels in code through ShowStart to the ShowEnd posted there.
  if (headless_) {
    if (const auto* failure = std::get_if<ShowFailure>(&outcome_))
      return refuse(failure->error, failure->message);
    p.code = static_cast<int>(std::get<ShowCompletionState>(outcome_));
  }
  p.kind = Kind::ShowStart;
  showPending_ = true;
  activeListener_ = listener;
  post(std::move(p));
}

void AdService::clickShow() {
  if (!active_) return;
  postShow(now_, Kind::ShowClick, active_->unitId, activeListener_);
}

void AdService::finishShow(ShowCompletionState state) {
  if (!active_) return;
  // The player's answer replaces whatever end the headless script had planned.
  std::erase_if(queue_, [](const Pending& p) { return p.kind == Kind::ShowEnd; });
  // The completion is queued, but the show is over at once: showing() is empty and a second call
  // does nothing. A show() made now is not refused as already showing, and its start follows this
  // end by sequence number.
  postShow(now_, Kind::ShowEnd, active_->unitId, activeListener_, static_cast<int>(state));
  active_.reset();
  activeListener_ = nullptr;
}

// Only the listener is cleared. The entry stays queued because delivering it still settles init_,
// or fills loaded_ in the load case.
void AdService::cancelNotifications(const IInitListener* listener) {
  for (auto& p : queue_)
    if (p.init == listener) p.init = nullptr;
}

void AdService::cancelNotifications(const ILoadListener* listener) {
  for (auto& p : queue_)
    if (p.load == listener) p.load = nullptr;
}

void AdService::cancelNotifications(const IShowListener* listener) {
  for (auto& p : queue_)
    if (p.show == listener) p.show = nullptr;
  // Later clicks and the desktop ending take their listener from here, so clearing the queue alone
  // would leave them a stale pointer.
  if (activeListener_ == listener) activeListener_ = nullptr;
}

void AdService::tick(float now) {
  now_ = now;
  // What a listener asks for while being notified is answered from the next tick on.
  const std::uint64_t limit = nextSeq_;
  // Picks the earliest due entry, then the lowest sequence number, and searches again after each
  // delivery, since a listener may add, remove or change entries and invalidate iterators.
  while (true) {
    auto next = queue_.end();
    for (auto it = queue_.begin(); it != queue_.end(); ++it) {
      // With the slack, an entry due at 0.5 s goes out when the clock reads 0.49995.
      if (it->seq >= limit || it->due > now_ + kDueSlack) continue;
      if (next == queue_.end() || it->due < next->due ||
          (it->due == next->due && it->seq < next->seq))
        next = it;
    }
    if (next == queue_.end()) break;
    // Taken out before delivery, so the entry stays valid while listeners change the queue.
    Pending p = std::move(*next);
    queue_.erase(next);
    deliver(p);
  }
}

void AdService::deliver(Pending& p) {
  switch (p.kind) {
    case Kind::InitDone:
      // Of several entries sharing one start, the first settles the state and records it; the
      // others only notify.
      if (init_ == Init::Pending) {
        init_ = initResult_ ? Init::Failed : Init::Ready;
        if (initResult_)
          record("initialization-failed", {}, toString(initResult_->error));
        else
          record("initialized");
      }
      if (!p.init) return;
      if (init_ == Init::Ready)
        p.init->onInitializationComplete();
      else
        p.init->onInitializationFailed(initResult_->error, initResult_->message);
      return;
    case Kind::LoadDone:
      // The load was accepted while the start was pending, and the start then failed. It is
      // delivered again as LoadFail, which recurses no further.
      if (init_ != Init::Ready) {
        p.kind = Kind::LoadFail;
        p.code = static_cast<int>(LoadError::INITIALIZE_FAILED);
        p.message = "the ad service failed to initialise";
        deliver(p);
        return;
      }
      loaded_.insert(p.unitId);
      record("loaded", p.unitId);
      if (p.load) p.load->onAdLoaded(p.unitId);
      return;
    case Kind::LoadFail: {
      auto e = static_cast<LoadError>(p.code);
      record("load-failed", p.unitId, toString(e));
      if (p.load) p.load->onAdFailedToLoad(p.unitId, e, p.message);
      return;
    }
    // On the desktop no end is queued, so the show stays active until finishShow(). Headless, the
    // click and end are queued before the callback, so a listener that cancels itself in
    // onShowStart is cleared from them as well. Even with a video length of 0 they wait for a
    // later tick.
    case Kind::ShowStart: {
      showPending_ = false;
      active_ = ActiveShow{p.unitId, now_, videoSeconds_};
      activeListener_ = p.show;
      record("show-start", p.unitId);
      if (headless_) {
        if (scriptedClick_) postShow(now_ + videoSeconds_ / 2, Kind::ShowClick, p.unitId, p.show);
        postShow(now_ + videoSeconds_, Kind::ShowEnd, p.unitId, p.show, p.code);
      }
      if (p.show) p.show->onShowStart(p.unitId);
      return;
    }
    case Kind::ShowClick:
      record("show-click", p.unitId);
      if (p.show) p.show->onShowClick(p.unitId);
      return;
    case Kind::ShowEnd: {
      active_.reset();
      activeListener_ = nullptr;
      auto state = static_cast<ShowCompletionState>(p.code);
      record("show-complete", p.unitId, toString(state));
      if (p.show) p.show->onShowComplete(p.unitId, state);
      return;
    }
    case Kind::ShowFail: {
      auto e = static_cast<ShowError>(p.code);
      record("show-failed", p.unitId, toString(e));
      if (p.show) p.show->onShowFailure(p.unitId, e, p.message);
      return;
    }
  }
}

// An empty history gives an empty array, not null.
nlohmann::json AdService::historyJson() const {
  auto out = nlohmann::json::array();
  for (const auto& r : history_)
    out.push_back({{"t", r.t}, {"event", r.event}, {"unit", r.unitId}, {"detail", r.detail}});
  return out;
}

}  // namespace vm
