/*
 * Builds one engine's services and advances them each frame. The platform, ad and analytics
 * objects exist from construction; the data directory and the preferences store are made on first
 * request, the store asking for the directory.
 */
#include "engine/services/Services.h"

#include "engine/Engine.h"
#include "engine/platform/DataDir.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/services/AdService.h"
#include "engine/services/Analytics.h"

namespace vm {

// Members initialise in declaration order, so analytics, which receives *this, is built after the
// platform and ads.
Services::Services(Engine& engine)
    : engine_(engine),
      platform_(std::make_unique<PlatformServices>(engine.config().headless)),
      ads_(std::make_unique<AdService>(engine.config().headless)),
      analytics_(std::make_unique<Analytics>(*this)) {}

Services::~Services() = default;

bool Services::headless() const {
  return engine_.config().headless;
}

const std::filesystem::path& Services::dataDir() {
  if (dataDir_.empty()) dataDir_ = resolveDataDir(engine_.config().dataDir);
  return dataDir_;
}

PrefsStore& Services::prefs() {
  if (!prefs_)
    prefs_ = std::make_unique<PrefsStore>(dataDir() / "prefs.db", engine_.config().prefsMaxPages,
                                          engine_.config().prefsBusyTimeoutMs);
  return *prefs_;
}

void Services::tick(float unscaledDt) {
  // The clock moves first, so that ads are ticked with this frame's time.
  clock_ += unscaledDt;
  platform_->tick();
  ads_->tick(clock_);
}

}  // namespace vm
