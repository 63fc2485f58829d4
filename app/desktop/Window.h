#pragma once
// The SDL window and its OpenGL 3.3 core context.
#include <optional>
#include <string>

struct SDL_Window;

namespace app {

class Window {
 public:
  // Opens the window, or returns null and sets `why` (no display, no OpenGL 3.3).
  static std::optional<Window> open(int width, int height, bool fullscreen, bool vsync, bool hidden,
                                    std::string& why);
  Window(Window&& other) noexcept;
  Window& operator=(Window&&) = delete;
  Window(const Window&) = delete;
  ~Window();

  SDL_Window* sdl() const { return window_; }
  // The size GL draws at, in px.
  void drawableSize(int& width, int& height) const;
  void toggleFullscreen();
  void swap();

 private:
  Window(SDL_Window* window, void* context) : window_(window), context_(context) {}
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace app
