/*
 * Runs the game in a window, from the command line to the exit code. runDesktop checks the scene,
 * scripts and settings before it opens the window, then builds a Session, whose run method loads
 * the scene and loops: events, game steps, drawing, pictures, swap. Game steps go through play,
 * both in the loop and in fastForward, so scripts, autopilot, recorder and report samples see the
 * same order of calls. Scene loads are noticed by comparing load counts, since a step may change
 * the scene. The Session uses the window's OpenGL context and must be gone before the window is.
 */
#include "app/desktop/Desktop.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <imgui.h>

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <optional>

#include "app/autopilot/Autopilot.h"
#include "app/autopilot/InputRecorder.h"
#include "app/autopilot/Recording.h"
#include "app/desktop/AdOverlay.h"
#include "app/desktop/AssetFiles.h"
#include "app/desktop/BareFrame.h"
#include "app/desktop/CanvasPainter.h"
#include "app/desktop/FrameStats.h"
#include "app/desktop/Gui.h"
#include "app/desktop/KeyboardShortcuts.h"
#include "app/desktop/ReportOverlay.h"
#include "app/desktop/SceneRenderer.h"
#include "app/desktop/Scenery.h"
#include "app/desktop/Screenshot.h"
#include "app/desktop/Snapshots.h"
#include "app/desktop/SoundModule.h"
#include "app/desktop/StartClock.h"
#include "app/desktop/TextureCache.h"
#include "app/desktop/UiFonts.h"
#include "app/desktop/Window.h"
#include "app/headless/RunSamples.h"
#include "app/headless/RunScript.h"
#include "app/headless/RunScriptWriter.h"
#include "app/headless/ScriptDriver.h"
#include "app/headless/Sim.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/platform/DataDir.h"
#include "engine/platform/Platform.h"
#include "engine/record/RunRecords.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/AdService.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "game/progress/DigestSettings.h"
#include "scenes/builders/HudNames.h"
#include "scenes/builders/Registry.h"
#include "scenes/lines/LineFile.h"

namespace app {

namespace {

// Exit codes: 2 for what is refused before play begins and for script errors, 1 for a run that
// fails later.
constexpr int kUsageError = 2;
constexpr int kRunError = 1;
// Frames left out of the figures while caches fill.
constexpr int kBenchWarmUp = 10;

int fail(const std::string& why, int code = kUsageError) {
  std::cerr << "veldmark: " << why << "\n";
  return code;
}

// Works beside engineKeyFor and not instead of it: Up is both a throttle shortcut and an engine
// key, and Session::key passes it to both.
std::optional<Shortcut> shortcutFor(SDL_Keycode k) {
  switch (k) {
    case SDLK_UP:
    case SDLK_w:
      return Shortcut::ThrottleUp;
    case SDLK_DOWN:
    case SDLK_s:
      return Shortcut::ThrottleDown;
    case SDLK_SPACE:
      return Shortcut::Brake;
    case SDLK_LEFT:
    case SDLK_a:
      return Shortcut::LeverLeft;
    case SDLK_RIGHT:
    case SDLK_d:
      return Shortcut::LeverRight;
    case SDLK_h:
      return Shortcut::Horn;
    case SDLK_c:
      return Shortcut::Camera;
    case SDLK_o:
      return Shortcut::DoorOpen;
    case SDLK_k:
      return Shortcut::DoorClose;
    case SDLK_p:
      return Shortcut::Pause;
    default:
      return std::nullopt;
  }
}

std::optional<vm::Key> engineKeyFor(SDL_Keycode k) {
  switch (k) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return vm::Key::Back;
    case SDLK_UP:
      return vm::Key::Up;
    case SDLK_DOWN:
      return vm::Key::Down;
    case SDLK_LEFT:
      return vm::Key::Left;
    case SDLK_RIGHT:
      return vm::Key::Right;
    case SDLK_w:
      return vm::Key::W;
    case SDLK_s:
      return vm::Key::S;
    case SDLK_a:
      return vm::Key::A;
    case SDLK_d:
      return vm::Key::D;
    case SDLK_SPACE:
      return vm::Key::Space;
    case SDLK_h:
      return vm::Key::H;
    case SDLK_c:
      return vm::Key::C;
    case SDLK_o:
      return vm::Key::O;
    case SDLK_k:
      return vm::Key::K;
    case SDLK_p:
      return vm::Key::P;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return vm::Key::Return;
    case SDLK_BACKSPACE:
      return vm::Key::Backspace;
    case SDLK_F11:
      return vm::Key::F11;
    default:
      return std::nullopt;
  }
}

// A level number wins over a scene name. The fallback asks which scenes are registered, so
// registration has to come first; a bad level number comes out as an exception.
std::string startScene(const DesktopOptions& o) {
  if (o.level) return levelSceneName(*o.level);
  if (!o.scene.empty()) return o.scene;
  return vm::SceneManager::has("menu") ? "menu" : "test-track";
}

// Everything that lives while the window is open.
class Session {
 public:
  Session(const DesktopOptions& o, Window& window, std::optional<ScriptDriver> driver,
          Snapshots snapshots, UiFonts fonts)
      : o_(o),
        window_(window),
        driver_(std::move(driver)),
        snapshots_(std::move(snapshots)),
        engine_(config(o, window)),
        gui_(std::move(fonts)),
        renderer_(textures_),
        painter_(gui_, textures_),
        recording_(autopilot::recordingHeading(startScene(o), 60, o.seed)) {
    if (o.autopilot) pilot_.emplace();
    if (!o.recordFile.empty()) recorder_.emplace(recording_);
    engine_.audio().setRecording(false);
    report_.watch(engine_);
    applyPlayOptions(engine_, o.play);
    // SDL returns 0 on success, which the hook turns into true.
    engine_.services().platform().setClipboardHook(
        [](const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; });
  }

  int run(const std::string& scene);
  // Plays the options' fast-forward seconds before the first drawn frame.
  void fastForward();

 private:
  static vm::EngineConfig config(const DesktopOptions& o, Window& w) {
    vm::EngineConfig c;
    c.seed = o.seed;
    c.dataDir = o.dataDir;
    c.headless = false;
    w.drawableSize(c.screenWidth, c.screenHeight);
    return c;
  }
  // Runs that take pictures or measure frames must go on without the focus, so setFocus ignores
  // them.
  bool interactive() const { return !o_.screenshotAfter && !o_.benchFrames && snapshots_.empty(); }
  vm::Vec2 toScreen(int x, int y) const;
  void handle(const SDL_Event& ev);
  void key(const SDL_KeyboardEvent& k, bool down);
  void setFocus(bool focused);
  void render(int width, int height, double realSeconds);
  // Takes the picture that is due, if any; false when it cannot be written.
  bool snapshot(int width, int height, std::string& why);
  void sceneChanged();
  FrameSummary benchBareFrame();
  // The first frame is on screen: says how long that took since exec and ends the process
  // without tearing anything down, so that the process's own run time is that figure too.
  [[noreturn]] void reportFirstFrame();
  // The sound device, opened between frames where no one-shot sounds, with every clip the
  // scene already plays taken up where it is.
  void openSound();
  // One frame of play: the script, the autopilot and the recorder see it, then it is stepped.
  void play(double scriptTime, float dt);
  void toggleAutopilot();
  void saveRecording();
  // A scene has loaded: the report's samples start again and its buttons are bound.
  void sceneLoaded();
  void openReport() { report_.open(report_.recordOf(engine_, *samples_)); }

  // Held by reference: the options and the window must outlive the session.
  const DesktopOptions& o_;
  Window& window_;
  std::optional<ScriptDriver> driver_;
  Snapshots snapshots_;
  vm::Engine engine_;
  // After the engine: it goes first. Opened once the first frame is on screen, since opening
  // the audio device can take longer than everything else before that frame.
  std::unique_ptr<SoundOutput> sound_;
  bool soundOpened_ = false;  // tried once; null after that: silent
  Gui gui_;
  TextureCache textures_;
  SceneRenderer renderer_;
  CanvasPainter painter_;
  KeyboardShortcuts shortcuts_;
  bool running_ = true;
  bool suspended_ = false;
  // Separate from reportLoads_, because the scenery is rebuilt just before drawing while the
  // report's state is renewed right after the step that loaded the scene. Starting at -1 makes the
  // first sceneChanged build the scenery.
  long sceneLoads_ = -1;
  // True only for a press the engine was given, so that a click taken by an overlay sends it no
  // move or release.
  bool mouseHeld_ = false;
  DrawFigures figures_;
  std::optional<autopilot::Autopilot> pilot_;
  RunScriptWriter recording_;
  std::optional<autopilot::InputRecorder> recorder_;
  long recordedFrames_ = 0;  // fixed frames stepped while recording
  double unplayed_ = 0;      // real seconds not yet stepped while recording
  std::optional<scenes::lines::Line> line_;
  // Holds a value from the start, with no line, so that it can be used without a test.
  std::optional<RunSamples> samples_{std::in_place, nullptr};
  ReportOverlay report_;
  long reportLoads_ = -1;
};

void Session::sceneLoaded() {
  vm::forgetRunRecords(engine_);
  report_.newRun(engine_);
  line_.reset();
  const std::string& scene = engine_.scenes().activeSceneName();
  if (scene.size() == 2 && scene[0] == 'L') {
    try {
      line_ = scenes::lines::loadBuiltinLine(scene[1] - '0');
    } catch (const std::exception&) {
      // The scene shows its own line error; the report has no zones then.
    }
  }
  // The samples are given a pointer into line_, so they must be made anew whenever line_ changes,
  // as here after the reset above.
  samples_.emplace(line_ ? &*line_ : nullptr);
  for (const char* name : scenes::panels::kReportButtons)
    if (vm::GameObject* o = engine_.world().findAny(name))
      if (auto* b = o->getComponent<vm::Button>()) b->onClick.addListener([this] { openReport(); });
}

void Session::play(double scriptTime, float dt) {
  // Input is put in before the step that is to react to it, and the recorder comes after the
  // script and the autopilot so that it sees what they did in this frame.
  if (driver_) driver_->apply(engine_, scriptTime);
  if (pilot_) pilot_->frame(engine_, scriptTime);
  // The autopilot and a run script sit the video out to its end and close it, as a player does
  // (a script leaves it early only with `tap Skip`), so a scripted window run continues as sim's.
  if ((pilot_ && pilot_->engaged()) || driver_) {
    vm::AdService& ads = engine_.services().ads();
    const float now = engine_.services().now();
    if (AdOverlay::showing(ads) && AdOverlay::remaining(ads, now) <= 0) AdOverlay::back(ads, now);
  }
  if (recorder_) recorder_->frame(engine_, scriptTime);
  engine_.step(dt);
  // The step may have loaded a scene, so this comes before afterFrame: the first sample of the new
  // scene must go into the new samples.
  if (engine_.scenes().loadCount() != reportLoads_) {
    reportLoads_ = engine_.scenes().loadCount();
    sceneLoaded();
  }
  samples_->afterFrame(engine_);
}

void Session::toggleAutopilot() {
  // The first toggle creates the autopilot, as the start option does; later ones switch it on and
  // off. Held shortcuts are let go whenever it takes over, so the player's keys do not work
  // against it.
  if (!pilot_) {
    pilot_.emplace();
    shortcuts_.releaseAll(engine_);
    return;
  }
  if (!pilot_->engaged()) shortcuts_.releaseAll(engine_);
  pilot_->setEngaged(engine_, !pilot_->engaged());
}

void Session::saveRecording() {
  if (!recorder_) return;
  // Ends held input at the time of the last stepped frame, so 600 frames end at 10 s. A failed
  // save is printed but does not change the exit code.
  recorder_->letGo(static_cast<double>(recordedFrames_) / 60);
  try {
    recording_.save(o_.recordFile);
  } catch (const ScriptError& e) {
    std::cerr << "veldmark: " << e.what() << "\n";
  }
}

// Turns window units, y down, into drawable pixels, y up. With a window of 1280x720 and a drawable
// of 2560x1440, (100, 50) becomes (200, 1440 - 100) = (200, 1340). The lower bound of 1 avoids a
// division by zero.
vm::Vec2 Session::toScreen(int x, int y) const {
  int ww = 1, wh = 1, dw = 1, dh = 1;
  SDL_GetWindowSize(window_.sdl(), &ww, &wh);
  window_.drawableSize(dw, dh);
  const float sx = float(dw) / float(std::max(ww, 1)), sy = float(dh) / float(std::max(wh, 1));
  return {float(x) * sx, float(dh) - float(y) * sy};
}

// Losing the focus suspends the game as a phone does in the background: no frame is stepped
// (game time, routines and sounds stand still) and every held key and press is let go, so
// nothing stays pressed on return. The pause panel stays the player's own choice.
void Session::setFocus(bool focused) {
  if (!interactive()) return;
  if (!focused && !suspended_) {
    shortcuts_.releaseAll(engine_);
    if (recorder_) recorder_->letGo(static_cast<double>(recordedFrames_) / 60);
    engine_.input().releaseAll();
    mouseHeld_ = false;
  }
  suspended_ = !focused;
  if (sound_) sound_->suspend(suspended_);
}

void Session::key(const SDL_KeyboardEvent& k, bool down) {
  const SDL_Keycode code = k.keysym.sym;
  if (code == SDLK_F11) {
    if (down && !k.repeat) window_.toggleFullscreen();
    return;
  }
  // The order decides who gets a key: the video first, then the report, then the game. The first
  // two swallow what they do not use, so the game is not driven from behind them.
  vm::AdService& ads = engine_.services().ads();
  if (AdOverlay::showing(ads)) {
    if (down && !k.repeat && code == SDLK_ESCAPE) AdOverlay::back(ads, engine_.services().now());
    return;
  }
  if (report_.showing()) {
    if (down && !k.repeat && (code == SDLK_ESCAPE || code == SDLK_r)) report_.close();
    return;
  }
  const bool typing = engine_.ui().focusedField() != nullptr;
  if (auto ek = engineKeyFor(code)) {
    const bool editKey = *ek == vm::Key::Backspace || *ek == vm::Key::Left ||
                         *ek == vm::Key::Right || *ek == vm::Key::Return;
    // Key repeats reach the engine only for editing keys in a text field, so a held Backspace goes
    // on deleting while a held Return outside a field counts once.
    if (down && (!k.repeat || (typing && editKey)))
      engine_.input().keyDown(*ek);
    else if (!down)
      engine_.input().keyUp(*ek);
  }
  if (typing) return;  // letters are text while a field has the focus
  if (code == SDLK_t || code == SDLK_r) {
    if (down && !k.repeat) code == SDLK_t ? toggleAutopilot() : openReport();
    return;
  }
  if (auto s = shortcutFor(code)) {
    if (down)
      shortcuts_.keyDown(engine_, *s, k.repeat != 0, mouseHeld_);
    else
      shortcuts_.keyUp(engine_, *s);
  }
}

void Session::handle(const SDL_Event& ev) {
  vm::InputState& in = engine_.input();
  vm::AdService& ads = engine_.services().ads();
  switch (ev.type) {
    case SDL_QUIT:
      running_ = false;
      break;
    case SDL_WINDOWEVENT:
      if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) setFocus(false);
      if (ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) setFocus(true);
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (ev.button.button != SDL_BUTTON_LEFT) break;
      if (AdOverlay::showing(ads)) {
        int dw = 1, dh = 1;
        window_.drawableSize(dw, dh);
        const vm::Vec2 p = toScreen(ev.button.x, ev.button.y);
        // The overlay counts y from the top, so the flip made by toScreen is undone: at a height
        // of 1440, 1340 becomes 100 again.
        AdOverlay::press(ads, {p.x, float(dh) - p.y}, dw, dh, engine_.services().now());
        break;
      }
      if (report_.showing()) {
        report_.close();
        break;
      }
      // A shortcut is using the engine's pointer; a mouse press now would disturb its hold.
      if (shortcuts_.holdsPointer()) break;
      mouseHeld_ = true;
      in.pointerDown(toScreen(ev.button.x, ev.button.y));
      break;
    case SDL_MOUSEMOTION:
      if (mouseHeld_) in.pointerMove(toScreen(ev.motion.x, ev.motion.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (ev.button.button != SDL_BUTTON_LEFT || !mouseHeld_) break;
      mouseHeld_ = false;
      in.pointerUp(toScreen(ev.button.x, ev.button.y));
      break;
    case SDL_TEXTINPUT:
      if (!AdOverlay::showing(ads)) in.typeText(ev.text.text);
      break;
    case SDL_KEYDOWN:
      key(ev.key, true);
      break;
    case SDL_KEYUP:
      key(ev.key, false);
      break;
    default:
      break;
  }
}

void Session::render(int width, int height, double realSeconds) {
  // Drawn from back to front: scene, canvas, report, video, then the pause veil. The figures are
  // kept for run's measurements.
  figures_ = renderer_.draw(engine_, width, height);
  gui_.beginFrame(width, height, float(realSeconds));
  painter_.draw(engine_, gui_.drawList(), double(SDL_GetTicks()) / 1000.0);
  report_.draw(gui_, gui_.drawList(), width, height);
  AdOverlay::draw(engine_.services().ads(), gui_, gui_.drawList(), width, height,
                  engine_.services().now());
  if (suspended_) {
    // Standing still while the window is in the background.
    ImDrawList& list = gui_.drawList();
    list.AddRectFilled({0, 0}, {float(width), float(height)}, IM_COL32(0, 0, 0, 110));
    // The tighter side sets the size: 48 pixels at 1280x720, 72 at 1920x1080, and still 48 at
    // 1920x720.
    const float px = 48 * std::min(float(width) / 1280, float(height) / 720);
    const char* text = "Paused";
    const ImVec2 size = gui_.bold()->CalcTextSizeA(px, FLT_MAX, 0, text);
    list.AddText(gui_.bold(), px, {(float(width) - size.x) / 2, (float(height) - size.y) / 2},
                 IM_COL32(255, 255, 255, 255), text);
  }
  gui_.render();
  painter_.readWorldTextDepths();
}

void Session::fastForward() {
  if (o_.fastForward <= 0) return;
  int width = 1, height = 1;
  window_.drawableSize(width, height);
  engine_.ui().setScreenSize(width, height);
  constexpr double kFrame = 1.0 / 60;
  // Rounded to whole frames, so 2.5 s plays 150. The times are counted from the frame number,
  // which keeps rounding errors from adding up.
  const long frames = std::lround(o_.fastForward / kFrame);
  std::string why;
  for (long f = 0; f < frames && running_; ++f) {
    play(static_cast<double>(f) * kFrame, static_cast<float>(kFrame));
    if (engine_.services().platform().quitRequested()) running_ = false;
    if (!snapshot(width, height, why)) throw std::runtime_error(why);
  }
  // The live loop goes on numbering from here: after 2 s the frames 0 to 119 are played and the
  // next recorded one is 120, at 2.0 s.
  recordedFrames_ = frames;
}

void Session::sceneChanged() {
  if (engine_.scenes().loadCount() == sceneLoads_) return;
  sceneLoads_ = engine_.scenes().loadCount();
  shortcuts_.releaseAll(engine_);
  renderer_.setScenery(buildScenery(engine_.world()));
}

bool Session::snapshot(int width, int height, std::string& why) {
  const std::string* file = snapshots_.due(engine_.time().unscaledTime);
  if (!file) return true;
  // fastForward does not look for scene changes itself, so a picture taken there could otherwise
  // show a new scene with the old scenery.
  sceneChanged();
  render(width, height, 1.0 / 60);
  glFinish();
  // A picture counts as taken only once it is written. Drawing is finished first, so that the file
  // holds the whole frame.
  if (!writeScreenshot(*file, width, height, why)) return false;
  snapshots_.taken();
  return true;
}

// The bare frame's figures, drawn the same way (unthrottled, after the same warm-up) in the
// same window before the scene.
FrameSummary Session::benchBareFrame() {
  BareFrame bare;
  FrameStats stats;
  const Uint64 frequency = SDL_GetPerformanceFrequency();
  Uint64 last = SDL_GetPerformanceCounter();
  double lastCpu = FrameStats::cpuNow();
  // For 100 measured frames it draws 110 and leaves the first 10 out. Events are still polled, so
  // the window can be closed meanwhile.
  for (int frame = 0; frame < *o_.benchFrames + kBenchWarmUp && running_; ++frame) {
    SDL_Event ev;
    while (SDL_PollEvent(&ev))
      if (ev.type == SDL_QUIT) running_ = false;
    int width = 1, height = 1;
    window_.drawableSize(width, height);
    bare.draw(width, height);
    window_.swap();
    const Uint64 now = SDL_GetPerformanceCounter();
    const double cpu = FrameStats::cpuNow();
    if (frame >= kBenchWarmUp)
      stats.add(double(now - last) / double(frequency), 1, 1, 0, cpu - lastCpu);
    last = now;
    lastCpu = cpu;
  }
  return stats.summary();
}

void Session::openSound() {
  // Called after each swap until it gets past this test, so opening waits for one-shots to end.
  // The flag is set before the attempt, which keeps a failure from being tried again every frame.
  if (soundOpened_ || oneShotsSounding(engine_.world())) return;
  soundOpened_ = true;
  sound_ = openSoundModule(engine_, assetsDir());
  if (!sound_) return;
  // The focus may have been lost while there was no device to suspend, so the state is handed over
  // now.
  sound_->suspend(suspended_);
  sound_->adoptPlaying(engine_.world());
}

void Session::reportFirstFrame() {
  glFinish();
  if (const std::optional<double> s = secondsSinceProcessStart())
    std::cout << "first frame: " << std::lround(*s * 1000) << " ms after exec\n";
  else
    std::cout << "first frame: the system does not say when the process started\n";
  // _Exit flushes no streams, so without this the line could be lost.
  std::cout.flush();
  std::_Exit(0);
}

int Session::run(const std::string& scene) {
  FrameSummary bare;
  if (o_.benchFrames) bare = benchBareFrame();
  engine_.scenes().loadNow(scene);
  // Noted before the first step; otherwise play would take this load for a new one and set
  // everything up twice.
  reportLoads_ = engine_.scenes().loadCount();
  sceneLoaded();
  fastForward();
  FrameStats stats;
  int benchFrames = 0;
  double lastCpu = FrameStats::cpuNow();
  const Uint64 frequency = SDL_GetPerformanceFrequency();
  Uint64 last = SDL_GetPerformanceCounter();
  SDL_StartTextInput();
  while (running_) {
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) handle(ev);
    if (!running_) break;
    const Uint64 now = SDL_GetPerformanceCounter();
    const double dt = double(now - last) / double(frequency);
    last = now;
    int width = 1, height = 1;
    window_.drawableSize(width, height);
    engine_.ui().setScreenSize(width, height);

    if (!suspended_) {
      if (recorder_) {
        // Fixed frames, as sim steps them, as many as the real time asks for.
        constexpr double kFrame = 1.0 / 60;
        constexpr int kMostFramesAtOnce = 8;
        // Time left over waits for the next pass: 20 ms plays one frame and keeps about 3.3 ms. A
        // stall of half a second is cut to 8 frames, about 133 ms, so that catching up cannot
        // cause the next stall.
        unplayed_ = std::min(unplayed_ + dt, kMostFramesAtOnce * kFrame);
        for (; unplayed_ >= kFrame; unplayed_ -= kFrame)
          play(static_cast<double>(recordedFrames_++) * kFrame, static_cast<float>(kFrame));
      } else {
        play(engine_.time().unscaledTime, float(dt));
      }
      if (sound_) sound_->update();
      if (engine_.services().platform().quitRequested()) running_ = false;
      sceneChanged();
    }
    render(width, height, dt);
    if (std::string why; !snapshot(width, height, why)) return fail(why, kRunError);

    // The small tolerance accepts a time that summing has left a hair short of the one asked for.
    // The picture is written before the swap, after which the back buffer's contents are
    // undefined.
    if (o_.screenshotAfter && engine_.time().unscaledTime >= *o_.screenshotAfter - 1e-6) {
      std::string why;
      glFinish();
      // Saved ahead of the picture, so that a failure to write the picture does not lose the
      // recording.
      saveRecording();
      if (!writeScreenshot(o_.screenshot, width, height, why)) return fail(why, kRunError);
      engine_.quit();
      return 0;
    }
    window_.swap();
    if (o_.firstFrameExit) reportFirstFrame();
    openSound();
    if (o_.benchFrames) {
      const double cpu = FrameStats::cpuNow();
      if (benchFrames >= kBenchWarmUp)
        stats.add(dt, figures_.drawCalls, figures_.triangles, figures_.culled, cpu - lastCpu);
      lastCpu = cpu;
      if (++benchFrames >= *o_.benchFrames + kBenchWarmUp) {
        std::cout << "bare " << width << "x" << height << ": " << FrameStats::describe(bare) << "\n"
                  << "bench " << scene << " " << width << "x" << height << ": "
                  << FrameStats::describe(stats.summary()) << "\n"
                  << FrameStats::compare(stats.summary(), bare) << "\n";
        break;
      }
    }
    // Waits without taking the event off the queue, so the loop above still handles it. A window
    // in the background is thus redrawn about ten times a second at most, unless events arrive.
    if (suspended_) SDL_WaitEventTimeout(nullptr, 100);
  }
  SDL_StopTextInput();
  saveRecording();
  engine_.quit();
  return 0;
}

}  // namespace

int runDesktop(const DesktopOptions& o) {
  scenes::registerAll();
  std::string scene;
  try {
    scene = startScene(o);
  } catch (const std::invalid_argument& e) {
    return fail(e.what());
  }
  if (!vm::SceneManager::has(scene)) {
    std::string known;
    for (const auto& n : vm::SceneManager::sceneNames()) known += (known.empty() ? "" : ", ") + n;
    return fail("unknown scene '" + scene + "' (known: " + known + ")");
  }
  std::optional<ScriptDriver> driver;
  try {
    if (!o.inputFile.empty()) driver.emplace(loadRunScript(o.inputFile), o.inputFile);
    game::ProgressSettings::loadFrom(vm::resolveDataDir(o.dataDir) /
                                     game::DigestSettings::kFileName);
    // Tested before play, so that a bad path is reported now and not after the whole run.
    if (!o.recordFile.empty()) RunScriptWriter::checkWritable(o.recordFile);
  } catch (const ScriptError& e) {
    return fail(e.what());
  } catch (const std::invalid_argument& e) {
    return fail(e.what());
  }

  std::string why;
  std::optional<Snapshots> snapshots = Snapshots::parse(o.snapshots, why);
  if (!snapshots) return fail(why);
  // Started before the window opens and collected after it, so that the two can overlap.
  std::future<UiFonts> fonts = startUiFonts();
  // Waiting for the display would slow picture runs and hide the real frame cost in measurements.
  const bool vsync = !o.screenshotAfter && !o.benchFrames;
  std::optional<Window> window = Window::open(o.width, o.height, o.fullscreen, vsync, false, why);
  if (!window)
    return fail(why +
                "; the game needs a display with OpenGL 3.3; try `veldmark sim` to run "
                "without a window");
  try {
    // Built inside the try block, so the session is destroyed before any handler runs and before
    // the window, which is declared outside it.
    Session session(o, *window, std::move(driver), std::move(*snapshots), fonts.get());
    return session.run(scene);
  } catch (const ScriptError& e) {
    return fail(e.what());
  } catch (const std::exception& e) {
    return fail(e.what(), kRunError);
  }
}

int runDesktopCli(int argc, char** argv) {
  CLI::App cli{
      "Veldmark Metro: drive the metro of Veldmark. Without a command it opens the window; "
      "`veldmark sim` runs a scene without a window, `veldmark check-lines` checks line files "
      "and `veldmark report` draws a run's driving report (each takes --help)."};
  DesktopOptions o;
  addDesktopOptions(cli, o);
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return cli.exit(e);
  } catch (const CLI::ParseError& e) {
    std::string what = e.what();
    return fail(what.empty() ? "bad arguments" : what);
  }
  return runDesktop(o);
}

}  // namespace app
