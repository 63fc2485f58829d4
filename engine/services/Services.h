#pragma once
// The engine's outside-world services: saved preferences, the ad service, the analytics client
// and the platform (links, sharing, network, quitting). One set per engine; the static facades
// (PlayerPrefs, Application, ...) reach the current engine's.
#include <filesystem>
#include <memory>

namespace vm {

class Engine;
class PrefsStore;
class AdService;
class Analytics;
class PlatformServices;

class Services {
 public:
  explicit Services(Engine& engine);
  ~Services();
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;

  // Once a frame, right after time advances: runs the unscaled clock and delivers the ad
  // service's notifications that are due.
  void tick(float unscaledDt);
  // Unscaled seconds summed over the ticks so far.
  float now() const { return clock_; }

  bool headless() const;
  // The engine's data directory, resolved (and created) on first use.
  const std::filesystem::path& dataDir();

  PrefsStore& prefs();  // <data dir>/prefs.db, opened on first use
  AdService& ads() { return *ads_; }
  Analytics& analytics() { return *analytics_; }
  PlatformServices& platform() { return *platform_; }

 private:
  Engine& engine_;
  float clock_ = 0;
  std::filesystem::path dataDir_;
  std::unique_ptr<PlatformServices> platform_;
  std::unique_ptr<PrefsStore> prefs_;
  std::unique_ptr<AdService> ads_;
  std::unique_ptr<Analytics> analytics_;
};

}  // namespace vm
