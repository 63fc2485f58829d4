#pragma once
// The UI fonts (regular and bold, rasterised once into one atlas), built on a thread of their
// own while the window and its GL context open: the glyphs take about as long as that, and
// neither needs the other.
#include <filesystem>
#include <future>
#include <memory>
#include <vector>

struct ImFont;
struct ImFontAtlas;

namespace app {

struct UiFonts {
  struct Free {
    void operator()(ImFontAtlas* atlas) const;
  };
  std::unique_ptr<ImFontAtlas, Free> atlas;  // built, with its RGBA texels made
  ImFont* regular = nullptr;
  ImFont* bold = nullptr;                      // the regular one when the bold file is missing
  std::vector<std::filesystem::path> missing;  // font files not found, for the caller to log
};

// Glyphs are rasterised once at this size and scaled to each label's size.
inline constexpr float kUiFontPixels = 48;

UiFonts makeUiFonts();
// makeUiFonts on a thread of its own.
std::future<UiFonts> startUiFonts();

}  // namespace app
