/*
 * Builds one atlas with both UI fonts and their texels, falling back to the system's DejaVu files
 * and then to ImGui's built-in font.
 */
#include "app/desktop/UiFonts.h"

#include <imgui.h>

#include "app/desktop/AssetFiles.h"

namespace app {

void UiFonts::Free::operator()(ImFontAtlas* atlas) const {
  IM_DELETE(atlas);
}

namespace {

ImFont* loadFont(ImFontAtlas& atlas, const char* file,
                 std::vector<std::filesystem::path>& missing) {
  const std::filesystem::path candidates[] = {
      assetsDir() / "fonts" / file,
      std::filesystem::path("/usr/share/fonts/truetype/dejavu") / file};
  // A file that exists but does not load falls through to the next candidate; if both fail, only
  // the system path is recorded.
  for (const auto& p : candidates)
    if (std::filesystem::exists(p))
      if (ImFont* f = atlas.AddFontFromFileTTF(p.string().c_str(), kUiFontPixels)) return f;
  missing.push_back(candidates[1]);
  return nullptr;
}

}  // namespace

UiFonts makeUiFonts() {
  UiFonts fonts;
  fonts.atlas.reset(IM_NEW(ImFontAtlas)());
  ImFontAtlas& atlas = *fonts.atlas;
  fonts.regular = loadFont(atlas, "DejaVuSans.ttf", fonts.missing);
  fonts.bold = loadFont(atlas, "DejaVuSans-Bold.ttf", fonts.missing);
  if (!fonts.regular) {
    ImFontConfig cfg;
    cfg.SizePixels = kUiFontPixels / 3;
    fonts.regular = atlas.AddFontDefault(&cfg);
  }
  // Comes after the regular font's own fallback, so bold is not left null when both files are
  // missing.
  if (!fonts.bold) fonts.bold = fonts.regular;
  // The texels the GL renderer uploads, made here rather than in the first frame.
  unsigned char* pixels = nullptr;
  int width = 0, height = 0;
  // Builds the atlas, so every font has to be added before this call.
  atlas.GetTexDataAsRGBA32(&pixels, &width, &height);
  return fonts;
}

// Without launch::async the work could be deferred until the caller asks for the result, losing
// the overlap.
std::future<UiFonts> startUiFonts() {
  return std::async(std::launch::async, makeUiFonts);
}

}  // namespace app
