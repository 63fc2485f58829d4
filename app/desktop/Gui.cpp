#include "app/desktop/Gui.h"

#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

#include <filesystem>
#include <stdexcept>

#include "app/desktop/AssetFiles.h"

namespace app {

namespace {

// Glyphs are rasterised once at this size and scaled to each label's size.
constexpr float kAtlasPixels = 48;

ImFont* loadFont(const char* file) {
  const std::filesystem::path candidates[] = {
      assetsDir() / "fonts" / file,
      std::filesystem::path("/usr/share/fonts/truetype/dejavu") / file};
  for (const auto& p : candidates)
    if (std::filesystem::exists(p))
      if (ImFont* f = ImGui::GetIO().Fonts->AddFontFromFileTTF(p.string().c_str(), kAtlasPixels))
        return f;
  reportMissingAsset(candidates[1]);
  return nullptr;
}

}  // namespace

Gui::Gui() {
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  regular_ = loadFont("DejaVuSans.ttf");
  bold_ = loadFont("DejaVuSans-Bold.ttf");
  if (!regular_) {
    ImFontConfig cfg;
    cfg.SizePixels = kAtlasPixels / 3;
    regular_ = io.Fonts->AddFontDefault(&cfg);
  }
  if (!bold_) bold_ = regular_;
  if (!ImGui_ImplOpenGL3_Init("#version 330 core")) {
    ImGui::DestroyContext();
    throw std::runtime_error("the canvas renderer does not start");
  }
}

Gui::~Gui() {
  ImGui_ImplOpenGL3_Shutdown();
  ImGui::DestroyContext();
}

void Gui::beginFrame(int width, int height, float seconds) {
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = ImVec2(float(width), float(height));
  io.DisplayFramebufferScale = ImVec2(1, 1);
  io.DeltaTime = seconds > 0 ? seconds : 1.0f / 60.0f;
  ImGui_ImplOpenGL3_NewFrame();
  ImGui::NewFrame();
}

ImDrawList& Gui::drawList() const {
  return *ImGui::GetForegroundDrawList();
}

void Gui::render() {
  ImGui::Render();
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace app
