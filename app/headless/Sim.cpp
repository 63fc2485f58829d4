/*
 * Checks the options, steps a scene at a fixed frame time without a window, and gathers what
 * happened into one JSON object. In each frame the script, the monkey and the autopilot give their
 * input before the engine steps; the monkey's checks and the samples follow the step. The summary
 * is read from the engine's events, audio records and world after the last frame, so the engine
 * has to live until it is built. Run state, progress settings and the debug log are reached
 * without going through the engine, and are set up before the scene loads.
 */
#include "app/headless/Sim.h"

#include <cmath>
#include <memory>
#include <optional>
#include <stdexcept>

#include "app/autopilot/Autopilot.h"
#include "app/autopilot/Recording.h"
#include "app/headless/FailureRecords.h"
#include "app/headless/Monkey.h"
#include "app/headless/RunRecords.h"
#include "app/headless/RunResults.h"
#include "app/headless/RunSamples.h"
#include "app/headless/RunScriptWriter.h"
#include "app/headless/ScriptDriver.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/platform/Log.h"
#include "engine/record/EventList.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Services.h"
#include "engine/ui/Text.h"
#include "game/GameConstants.h"
#include "game/RunState.h"
#include "game/progress/DigestSettings.h"
#include "game/progress/ScoreManager.h"
#include "game/track/SplineInterpolator.h"
#include "scenes/builders/Names.h"
#include "scenes/builders/Registry.h"
#include "scenes/lines/LineFile.h"

namespace app {

std::string levelSceneName(int level) {
  if (level < 1 || level > game::constants::kLevelCount)
    throw std::invalid_argument("--level must be 1, 2, 3 or 4");
  return "L" + std::to_string(level);
}

nlohmann::ordered_json runSim(const SimOptions& o) {
  if (o.fps < 1 || o.fps > 1000) throw std::invalid_argument("--fps must lie in 1..1000");
  // Written as a negated comparison so that NaN is refused as well: each comparison with NaN is
  // false, and a plain "< 0" would let it through to the frame count.
  if (!(o.seconds >= 0) || o.seconds > 24 * 3600)
    throw std::invalid_argument("--seconds must lie in 0..86400");
  // The scenes have to be registered before their names can be checked or listed below.
  scenes::registerAll();
  std::string scene = o.level ? levelSceneName(*o.level) : o.scene;
  if (!vm::SceneManager::has(scene)) {
    std::string known;
    for (const auto& n : vm::SceneManager::sceneNames()) known += (known.empty() ? "" : ", ") + n;
    throw std::invalid_argument("unknown scene '" + scene + "' (known: " + known + ")");
  }

  // A refused line ends a headless run with its reason; the window shows it on a panel.
  if (std::string why = scenes::refusedLine(scene); !why.empty()) throw std::invalid_argument(why);

  std::optional<ScriptDriver> driver;
  // The script is read before the engine exists, so a bad line ends the run before a scene is
  // loaded.
  if (!o.inputFile.empty()) driver.emplace(loadRunScript(o.inputFile), o.inputFile);
  std::optional<autopilot::Autopilot> pilot;
  RunScriptWriter recording(autopilot::recordingHeading(scene, o.fps, o.seed));
  if (o.autopilot) {
    if (!o.level) throw std::invalid_argument("--autopilot drives a level: give --level N");
    try {
      // An unreadable line is reported as std::invalid_argument, the type this function uses for
      // its other refused options.
      pilot.emplace(autopilot::RouteKnowledge::forLevel(*o.level));
    } catch (const scenes::lines::LineError& e) {
      throw std::invalid_argument(std::string("the autopilot cannot read its line: ") + e.what());
    }
    if (!o.recordFile.empty()) {
      // Tested before the first frame, because the file itself is written only after the last one.
      // A bad path would otherwise cost the whole run.
      RunScriptWriter::checkWritable(o.recordFile);
      pilot->recordTo(&recording);
    }
  } else if (!o.recordFile.empty()) {
    throw std::invalid_argument("--record in sim writes what the autopilot did: add --autopilot");
  }

  vm::EngineConfig cfg;
  cfg.seed = o.seed;
  cfg.dataDir = o.dataDir;
  cfg.headless = true;
  vm::Engine engine(cfg);
  // The summary copies vm::Debug::lines() at its end, so the log is cleared before the scene
  // loads.
  vm::Debug::clear();
  // Each run starts from the components' starting state and records its own changes and stops.
  game::resetRunState();
  // A settings file named by the caller has to exist, and a failed query counts as not found. The
  // default file in the data directory is not checked here.
  if (!o.settingsFile.empty()) {
    std::error_code ec;
    if (!std::filesystem::exists(o.settingsFile, ec))
      throw std::invalid_argument("settings file '" + o.settingsFile.string() + "' not found");
  }
  // The default path comes from the engine's services, which is why the settings are loaded after
  // the engine is built. They are in place before the scene loads.
  game::ProgressSettings::loadFrom(o.settingsFile.empty() ? engine.services().dataDir() /
                                                                game::DigestSettings::kFileName
                                                          : o.settingsFile);

  applyPlayOptions(engine, o.play);
  std::vector<TimerAtStop> timerAtStops;
  // Set up before the scene loads. The vector is declared after the engine and is read by
  // timerJson once the frames are over.
  watchTimerAtStops(engine, timerAtStops);
  engine.scenes().loadNow(scene);

  // Rounded, not cut off: 0.29 s at 100 fps multiplies to just under 29 in floating point, and
  // truncation would lose a frame. The largest allowed run, 86400 s at 1000 fps, is 86.4 million
  // frames and fits a 32-bit long.
  const long frames = std::lround(o.seconds * o.fps);
  const double dt = 1.0 / o.fps;
  // Owns the line for as long as samples uses the raw pointer taken from it. It stays null for a
  // scene chosen by name or a line that cannot be read.
  std::shared_ptr<const scenes::lines::Line> line;
  if (o.level) {
    try {
      line = scenes::lines::builtinLine(*o.level);
    } catch (const scenes::lines::LineError&) {
      // The level shows its own error panel; the record just has no zones.
    }
  }
  RunSamples samples(line.get());
  std::optional<Monkey> monkey;
  if (o.monkey) monkey.emplace(*o.monkey);
  long played = 0;
  for (; played < frames; ++played) {
    // Computed from the frame number instead of summed up, so rounding errors do not pile up over
    // a long run. This is the time at which the frame starts: at 60 fps, frame 90 starts at about
    // 1.5 s.
    const double t = static_cast<double>(played) * dt;
    // Input has to come before engine.step() so that this frame acts on it; after the step it
    // would be a frame late.
    if (driver) driver->apply(engine, t);
    if (monkey) monkey->act(engine, t);
    if (pilot) {
      pilot->frame(engine, t);
      // Leaves before the step, so the frame in which the autopilot reports that it is done is
      // neither played nor counted in "frames".
      if (pilot->done()) break;
    }
    engine.step(static_cast<float>(dt));
    if (monkey) monkey->check(engine, played);
    samples.afterFrame(engine);
  }
  // Saved whether the autopilot finished or the frames ran out. An exception from the loop skips
  // this, and the file then holds no new recording.
  if (pilot && !o.recordFile.empty()) recording.save(o.recordFile);

  nlohmann::ordered_json out;
  out["scene"] = scene;
  out["mode"] = o.play.mode;
  out["frames"] = played;
  out["game_time"] = engine.time().time;
  // Not every scene has a speedometer or a train camera. Each lookup may come back null, and the
  // summary then gets an empty readout or a path time of 0.
  auto* speedo = engine.world().find(scenes::names::kSpeedometer);
  auto* text = speedo ? speedo->getComponent<vm::Text>() : nullptr;
  out["readout"] = text ? text->text : "";
  auto* rig = engine.world().find(scenes::names::kTrainCamera);
  auto* interp = rig ? rig->getComponent<game::SplineInterpolator>() : nullptr;
  out["path_time"] = interp ? interp->mCurrentTime : 0.0f;
  // This key is present only when the scene has station names, so a reader of the summary must
  // allow for its absence.
  if (auto stations = scenes::levelStationNames(scene); !stations.empty())
    out["stations"] = stations;
  out["score"] = game::ScoreManager::score;
  out["judgements"] = toJson(judgements(engine.events()));
  // Every start and stop a player would hear, as it happened.
  auto sounds = nlohmann::ordered_json::array();
  for (const vm::AudioRecord& r : engine.audio().records()) {
    // Other audio actions are left out; only starts and stops reach the summary.
    if (r.action != vm::AudioAction::Play && r.action != vm::AudioAction::Stop) continue;
    sounds.push_back({{"time", r.time}, {"source", r.object}, {"action", vm::toString(r.action)}});
  }
  out["sounds"] = std::move(sounds);
  out["stops"] = toJson(stopRecords(engine.events()));
  const vm::EventList& events = engine.events();
  out["licence"] = licenceJson(events);
  out["timer"] = timerJson(events, timerAtStops);
  out["panels"] = panelsJson(events);
  out["ads"] = adsJson(events);
  out["time_scale"] = timeScaleJson(engine.time());
  out["result"] = resultJson(events);
  // How the run ended, when it did: the last outcome names the state.
  out["result"]["outcomes"] = outcomesJson(events);
  if (!out["result"]["outcomes"].empty()) {
    // The value is copied out first. Adding "state" can move the members of an ordered object, and
    // a reference into "outcomes" would then dangle. Without an outcome, this block leaves the
    // result alone.
    nlohmann::ordered_json last = out["result"]["outcomes"].back()["kind"];
    out["result"]["state"] = std::move(last);
  }
  out["saved"] = savedJson(events);
  out["log"] = vm::Debug::lines();
  // Names the components looked up and the scene lacked: empty in a well-built scene.
  out["missing"] = engine.missing().names();
  out["zones"] = samples.zonesPassed();
  out["samples"] = samples.samples();
  return out;
}

}  // namespace app
