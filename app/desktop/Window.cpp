/*
 * Opens an SDL window with an OpenGL 3.3 core context and ties both to the life of one movable
 * object. Opening goes in a fixed order: video startup, context attributes, window, context, then
 * a check of the version the driver really gave. A refusal puts its reason in `why` and yields
 * null. The destructor releases context, window and video in that order, and the other methods
 * need an object that has not been moved from.
 */
#include "app/desktop/Window.h"

#include <SDL.h>
#include <epoxy/gl.h>

namespace app {

namespace {

// One SDL video session per process; the window is the only user.
bool startVideo(std::string& why) {
  if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
  const bool asked = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
  // A variable that is set but empty counts as not set here.
  auto set = [](const char* v) { return SDL_getenv(v) && *SDL_getenv(v); };
  if (!asked && !set("DISPLAY") && !set("WAYLAND_DISPLAY")) {
    why = "no display (DISPLAY and WAYLAND_DISPLAY are not set)";
    return false;
  }
  // Without this hint SDL may minimise a fullscreen window when another window takes the focus.
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    why = std::string("no display (") + SDL_GetError() + ")";
    return false;
  }
  // Without a display SDL may fall back on an off-screen or console driver; a player would see
  // nothing, so that counts as no display unless the driver was asked for by name.
  const char* driver = SDL_GetCurrentVideoDriver();
  // The driver name can be null, and a std::string must not be built from a null pointer.
  const std::string name = driver ? driver : "";
  if (!asked && name != "x11" && name != "wayland" && name != "windows" && name != "cocoa") {
    // Startup succeeded at this point, so it has to be undone before the refusal.
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    why = "no display (only the " + name + " video driver is available)";
    return false;
  }
  return true;
}

}  // namespace

std::optional<Window> Window::open(int width, int height, bool fullscreen, bool vsync, bool hidden,
                                   std::string& why) {
  if (!startVideo(why)) return std::nullopt;
  // SDL reads these attributes when it creates the window and the context, so they must all be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (hidden) flags |= SDL_WINDOW_HIDDEN;
  SDL_Window* w = SDL_CreateWindow("Veldmark Metro", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   width, height, flags);
  if (!w) {
    why = std::string("no window (") + SDL_GetError() + ")";
    return std::nullopt;
  }
  SDL_GLContext ctx = SDL_GL_CreateContext(w);
  if (!ctx) {
    why = std::string("no OpenGL 3.3 core context (") + SDL_GetError() + ")";
    SDL_DestroyWindow(w);
    return std::nullopt;
  }
  // epoxy gives the version as ten times the major plus the minor number: 3.1 comes as 31, fails
  // the test and is printed as "3.1". It asks the current context, which SDL_GL_CreateContext has
  // just made current.
  if (epoxy_gl_version() < 33) {
    why = "OpenGL 3.3 is needed, the driver offers " + std::to_string(epoxy_gl_version() / 10) +
          "." + std::to_string(epoxy_gl_version() % 10);
    SDL_GL_DeleteContext(ctx);
    SDL_DestroyWindow(w);
    return std::nullopt;
  }
  // The interval belongs to the current context, so it is set after creation; 1 waits for the
  // vertical retrace, 0 does not wait.
  SDL_GL_SetSwapInterval(vsync ? 1 : 0);
  return Window(w, ctx);
}

// Takes over both handles and leaves nulls behind. open() moves its local result into the
// optional, and without the nulls the destructor of that temporary would destroy the window just
// opened.
Window::Window(Window&& other) noexcept : window_(other.window_), context_(other.context_) {
  other.window_ = nullptr;
  other.context_ = nullptr;
}

Window::~Window() {
  if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  if (window_) SDL_DestroyWindow(window_);
  if (window_ || context_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// The size is in pixels, which on a high-DPI screen can be more than the window's own units. Both
// values are kept at 1 or more, so 0 x 0 becomes 1 x 1 and an aspect ratio can be divided out.
void Window::drawableSize(int& width, int& height) const {
  SDL_GL_GetDrawableSize(window_, &width, &height);
  if (width < 1) width = 1;
  if (height < 1) height = 1;
}

void Window::toggleFullscreen() {
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::swap() {
  SDL_GL_SwapWindow(window_);
}

}  // namespace app
