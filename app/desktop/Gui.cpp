/*
 * Runs Dear ImGui for drawing alone. Each frame goes through beginFrame(), then drawing into
 * drawList(), then render(), which needs a current GL context.
 */
#include "app/desktop/Gui.h"

#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

#include <stdexcept>

#include "app/desktop/AssetFiles.h"

namespace app {

Gui::Gui(UiFonts fonts) : fonts_(std::move(fonts)) {
  IMGUI_CHECKVERSION();
  ImGui::CreateContext(fonts_.atlas.get());
  ImGuiIO& io = ImGui::GetIO();
  // Null names keep ImGui from writing its settings and log files into the working directory.
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  for (const auto& file : fonts_.missing) reportMissingAsset(file);
  regular_ = fonts_.regular;
  bold_ = fonts_.bold;
  if (!ImGui_ImplOpenGL3_Init("#version 330 core")) {
    ImGui::DestroyContext();
    throw std::runtime_error("the canvas renderer does not start");
  }
}

Gui::~Gui() {
  // The renderer keeps its state in the context, so it shuts down first.
  ImGui_ImplOpenGL3_Shutdown();
  ImGui::DestroyContext();
}

void Gui::beginFrame(int width, int height, float seconds) {
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = ImVec2(float(width), float(height));
  io.DisplayFramebufferScale = ImVec2(1, 1);
  // ImGui requires a positive step, so a zero one becomes 1/60 s.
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
