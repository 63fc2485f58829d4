/*
 * Builds the report's samples and zones while the run is played. afterFrame reads the spline
 * position and the speedometer's text whenever a sample is due, and the furthest distance seen
 * there later decides which zones count as passed.
 */
#include "app/headless/RunSamples.h"

#include <algorithm>
#include <charconv>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/track/SplineInterpolator.h"
#include "scenes/builders/Names.h"
#include "scenes/builders/TrackMarkers.h"

namespace app {

void RunSamples::afterFrame(vm::Engine& engine) {
  const double now = engine.time().time;
  // The tolerance lets a frame that falls a rounding error short of its due time still count.
  if (now + 1e-9 < next_) return;
  // Looked up again only when a scene has loaded since.
  if (engine.scenes().loadCount() != loads_) {
    // The component pointers are kept between frames and renewed only when the load count changes;
    // either may be null if its object is absent.
    loads_ = engine.scenes().loadCount();
    auto* rig = engine.world().find(scenes::names::kTrainCamera);
    interp_ = rig ? rig->getComponent<game::SplineInterpolator>() : nullptr;
    auto* speedo = engine.world().find(scenes::names::kSpeedometer);
    text_ = speedo ? speedo->getComponent<vm::Text>() : nullptr;
  }
  const game::SplineInterpolator* interp = interp_;
  const vm::Text* text = text_;
  Sample s;
  s.time = static_cast<float>(now);
  s.distance = interp ? interp->mCurrentTime * scenes::kMetresPerPathSecond : 0;
  // Reads the leading digits of the displayed text; text that does not start with a number leaves
  // the readout at 0.
  if (text) std::from_chars(text->text.data(), text->text.data() + text->text.size(), s.readout);
  // A long frame yields one sample, not several: with next_ at 0.1 and now at 0.35, one is stored
  // and next_ moves on to 0.4.
  samples_.push_back(s);
  furthest_ = std::max(furthest_, s.distance);
  while (next_ <= now + 1e-9) next_ += kInterval;
}

nlohmann::ordered_json RunSamples::samples() const {
  auto out = nlohmann::ordered_json::array();
  for (const Sample& s : samples_)
    out.push_back(nlohmann::ordered_json::array({s.time, s.distance, s.readout}));
  return out;
}

nlohmann::ordered_json RunSamples::zonesPassed() const {
  auto out = nlohmann::ordered_json::array();
  if (!line_) return out;
  for (const scenes::lines::Zone& z : line_->zones) {
    // A zone that starts before the line's origin is reported from 0.
    const float from = std::max(z.from, 0.0f);
    if (from <= furthest_) out.push_back({{"limit", z.limit}, {"from", from}, {"to", z.to}});
  }
  return out;
}

}  // namespace app
