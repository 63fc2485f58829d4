#pragma once
// The local video-ad service: an engine-side stand-in for a phone ad network. Initialisation and
// loading complete after a short delay of unscaled time; a loaded unit can be shown once. All
// notifications reach their listeners during tick() at the start of a later frame, never inside
// initialize(), load() or show(), and also while game time is stopped.
// Headless, a show plays for a short video time and ends as scripted; on the desktop the front
// end plays a full-screen test video (see showing()) and reports how it ended (finishShow()).
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace vm {

enum class ShowCompletionState { COMPLETED, SKIPPED, UNKNOWN };

// The control that leaves a video early, as the desktop labels it and run scripts tap it.
inline constexpr const char* kSkipControl = "Skip";
enum class InitializationError { UNKNOWN, INTERNAL_ERROR, INVALID_ARGUMENT, AD_BLOCKER_DETECTED };
enum class LoadError { UNKNOWN, INITIALIZE_FAILED, INTERNAL_ERROR, INVALID_ARGUMENT, NO_FILL };
enum class ShowError {
  UNKNOWN,
  NOT_INITIALIZED,
  NOT_READY,
  VIDEO_PLAYER_ERROR,
  INVALID_ARGUMENT,
  NO_CONNECTION,
  ALREADY_SHOWING,
  INTERNAL_ERROR,
};

// The error's name as the service reports it ("NOT_READY", ...).
const char* toString(ShowCompletionState s);
const char* toString(InitializationError e);
const char* toString(LoadError e);
const char* toString(ShowError e);

class IInitListener {
 public:
  virtual ~IInitListener() = default;
  virtual void onInitializationComplete() = 0;
  virtual void onInitializationFailed(InitializationError error, const std::string& message) = 0;
};

class ILoadListener {
 public:
  virtual ~ILoadListener() = default;
  virtual void onAdLoaded(const std::string& unitId) = 0;
  virtual void onAdFailedToLoad(const std::string& unitId, LoadError error,
                                const std::string& message) = 0;
};

class IShowListener {
 public:
  virtual ~IShowListener() = default;
  virtual void onShowStart(const std::string& unitId) = 0;
  virtual void onShowClick(const std::string& unitId) = 0;
  virtual void onShowComplete(const std::string& unitId, ShowCompletionState state) = 0;
  virtual void onShowFailure(const std::string& unitId, ShowError error,
                             const std::string& message) = 0;
};

struct ShowFailure {
  ShowError error = ShowError::VIDEO_PLAYER_ERROR;
  std::string message = "the video could not be played";
};
// How a headless show ends: with a completion state, or failing instead of starting.
using ShowOutcome = std::variant<ShowCompletionState, ShowFailure>;

struct LoadFailure {
  LoadError error = LoadError::NO_FILL;
  std::string message = "no ad to fill the unit";
};

// How often loads fill: always, never, or every other one (the first fills, the second fails,
// ...). A configuration of the service, for the front ends and for runs that test failures.
enum class AdAvailability { Ready, None, Flaky };

struct InitFailure {
  InitializationError error = InitializationError::INTERNAL_ERROR;
  std::string message = "the ad service could not start";
};

// One request or outcome, for tests and run summaries. Game identifiers are never recorded.
struct AdRecord {
  float t = 0;        // unscaled seconds
  std::string event;  // "initialize", "initialized", "load", "loaded", "show", "show-start", ...
  std::string unitId;
  std::string detail;  // a completion state or an error name
};

// The video being shown, from its start until it ends.
struct ActiveShow {
  std::string unitId;
  float startedAt = 0;  // unscaled seconds
  float length = 0;     // seconds of video
};

class AdService {
 public:
  static constexpr float kInitSeconds = 0.5f;
  static constexpr float kLoadSeconds = 0.5f;
  static constexpr float kHeadlessVideoSeconds = 1.0f;
  static constexpr float kDesktopVideoSeconds = 5.0f;

  explicit AdService(bool headless);
  ~AdService();
  AdService(const AdService&) = delete;
  AdService& operator=(const AdService&) = delete;

  void initialize(const std::string& gameId, bool testMode, IInitListener* listener);
  bool isInitialized() const { return init_ == Init::Ready; }
  void load(const std::string& unitId, ILoadListener* listener);
  void show(const std::string& unitId, IShowListener* listener);
  // Loaded and not yet shown.
  bool isLoaded(const std::string& unitId) const { return loaded_.count(unitId) != 0; }

  // Delivers the notifications that are due; called once a frame with the unscaled clock.
  void tick(float now);

  // Drops the pending notifications of a listener that is going away.
  void cancelNotifications(const IInitListener* listener);
  void cancelNotifications(const ILoadListener* listener);
  void cancelNotifications(const IShowListener* listener);

  // Headless scripting.
  void setScriptedOutcome(ShowOutcome outcome) { outcome_ = std::move(outcome); }
  void setScriptedClick(bool click) { scriptedClick_ = click; }  // a click halfway through
  void setScriptedLoadFailure(std::optional<LoadFailure> f) { loadFailure_ = std::move(f); }
  void setScriptedInitFailure(std::optional<InitFailure> f) { initFailure_ = std::move(f); }
  void setAvailability(AdAvailability a) { availability_ = a; }
  AdAvailability availability() const { return availability_; }
  void setVideoSeconds(float s) { videoSeconds_ = s; }
  float videoSeconds() const { return videoSeconds_; }

  // Desktop front end: the video on screen, if any; a click on it; how the player left it.
  const std::optional<ActiveShow>& showing() const { return active_; }
  void clickShow();
  void finishShow(ShowCompletionState state);

  bool testMode() const { return testMode_; }
  // The identifier the service was initialised with; held for the service, never logged.
  const std::string& gameId() const { return gameId_; }

  const std::vector<AdRecord>& history() const { return history_; }
  void clearHistory() { history_.clear(); }
  nlohmann::json historyJson() const;

 private:
  enum class Init { None, Pending, Ready, Failed };
  enum class Kind { InitDone, LoadDone, LoadFail, ShowStart, ShowClick, ShowEnd, ShowFail };
  struct Pending {
    Pending(float due, Kind kind, std::string unitId)
        : due(due), kind(kind), unitId(std::move(unitId)) {}
    float due;
    std::uint64_t seq = 0;
    Kind kind;
    std::string unitId;
    IInitListener* init = nullptr;
    ILoadListener* load = nullptr;
    IShowListener* show = nullptr;
    int code = 0;  // an error or completion state, by kind
    std::string message;
  };

  void post(Pending p);
  void postShow(float due, Kind kind, const std::string& unitId, IShowListener* listener,
                int code = 0);
  void deliver(Pending& p);
  void record(std::string event, std::string unitId = {}, std::string detail = {});

  bool headless_;
  float now_ = 0;
  Init init_ = Init::None;
  float initDue_ = 0;
  std::optional<InitFailure> initResult_;  // the failure the pending initialisation ends with
  std::string gameId_;
  bool testMode_ = false;
  std::set<std::string> loaded_;
  std::optional<ActiveShow> active_;
  IShowListener* activeListener_ = nullptr;
  bool showPending_ = false;  // shown, start not yet delivered
  std::uint64_t nextSeq_ = 0;
  std::vector<Pending> queue_;
  ShowOutcome outcome_ = ShowCompletionState::COMPLETED;
  bool scriptedClick_ = false;
  std::optional<LoadFailure> loadFailure_;
  std::optional<InitFailure> initFailure_;
  AdAvailability availability_ = AdAvailability::Ready;
  std::uint64_t loadRequests_ = 0;  // loads of units that could fill, for the flaky setting
  float videoSeconds_;
  std::vector<AdRecord> history_;
};

}  // namespace vm
