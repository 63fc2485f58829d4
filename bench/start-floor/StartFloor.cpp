// The floor under the game's first frame: a bare SDL window with an OpenGL 3.3 core context
// that links N programs (the scene's own two, then copies of them), draws one triangle with each,
// swaps and says how long each step took and how long after exec the frame was on screen, as
// `veldmark --first-frame-exit` does. A software driver compiles each program at its first draw, so
// with its shader cache off (MESA_SHADER_CACHE_DISABLE=true) the figure is the least a first launch
// can cost before the game's own work.
//
//   veldmark_start_floor [PROGRAMS]     (default 1)
#include <SDL.h>
#include <epoxy/gl.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/desktop/GlProgram.h"
#include "app/desktop/SceneRenderer.h"
#include "app/desktop/StartClock.h"

namespace {

// The scene's programs first, then copies of them that differ by a line, so that none is served
// from another's compile.
std::vector<app::GlProgram> link(int count) {
  const std::vector<app::SceneRenderer::ProgramSource> scene = app::SceneRenderer::programSources();
  std::vector<app::GlProgram> programs;
  for (int i = 0; i < count; ++i) {
    const app::SceneRenderer::ProgramSource& source = scene[std::size_t(i) % scene.size()];
    std::string fragment = source.fragment;
    if (i >= int(scene.size()))
      fragment.insert(fragment.find('\n') + 1, "#define COPY " + std::to_string(i) + "\n");
    programs.emplace_back(source.vertex, fragment.c_str());
  }
  return programs;
}

// One triangle and one instance, laid out as the scene's are: position, normal and uv a vertex;
// model matrix, normal scale, colour and texture transform an instance, read by the vertex
// stage from a buffer texture on unit 1.
void geometry() {
  GLuint vao = 0, buffers[2] = {};
  glGenVertexArrays(1, &vao);
  glBindVertexArray(vao);
  glGenBuffers(2, buffers);
  // clang-format off
  const float vertices[] = {-0.5f, -0.5f, 0,  0, 0, -1,  0, 0,
                             0.5f, -0.5f, 0,  0, 0, -1,  1, 0,
                             0,     0.5f, 0,  0, 0, -1,  0, 1};
  // clang-format on
  glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
  glBufferData(GL_ARRAY_BUFFER, sizeof vertices, vertices, GL_STATIC_DRAW);
  const GLsizei stride = 8 * sizeof(float);
  for (GLuint a = 0; a < 3; ++a) glEnableVertexAttribArray(a);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(12));
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(24));
  // clang-format off
  const float instance[28] = {1, 0, 0, 0,  0, 1, 0, 0,  0, 0, 1, 0,  0, 0, 0, 1,  // model
                              1, 1, 1, 0,                                         // normal scale
                              1, 1, 1, 1,                                         // colour
                              0, 0, 1, 1};                                        // texture
  // clang-format on
  glBindBuffer(GL_TEXTURE_BUFFER, buffers[1]);
  glBufferData(GL_TEXTURE_BUFFER, sizeof instance, instance, GL_STATIC_DRAW);
  GLuint instances = 0;
  glGenTextures(1, &instances);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_BUFFER, instances);
  glTexBuffer(GL_TEXTURE_BUFFER, GL_RGBA32F, buffers[1]);
  glActiveTexture(GL_TEXTURE0);
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  const unsigned char texels[16] = {255, 255, 255, 255, 200, 200, 200, 255,
                                    200, 200, 200, 255, 255, 255, 255, 255};
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 2, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
}

double now() {
  return std::chrono::duration<double, std::milli>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

int main(int argc, char** argv) {
  const int programs = argc > 1 ? std::atoi(argv[1]) : 1;
  if (programs < 1 || programs > 64) {
    std::fprintf(stderr, "usage: veldmark_start_floor [PROGRAMS 1..64]\n");
    return 2;
  }
  const double start = now();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "veldmark_start_floor: no display (%s)\n", SDL_GetError());
    return 2;
  }
  const double video = now();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_Window* window = SDL_CreateWindow("start floor", SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, 1280, 720, SDL_WINDOW_OPENGL);
  SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
  if (!context) {
    std::fprintf(stderr, "veldmark_start_floor: no OpenGL 3.3 core context (%s)\n", SDL_GetError());
    return 2;
  }
  SDL_GL_SetSwapInterval(0);
  const double opened = now();

  geometry();
  std::vector<app::GlProgram> linked;
  try {
    linked = link(programs);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "veldmark_start_floor: %s\n", e.what());
    return 1;
  }
  glFinish();
  const double link = now();

  glViewport(0, 0, 1280, 720);
  glClearColor(0.1f, 0.1f, 0.12f, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  for (const app::GlProgram& p : linked) {
    glUseProgram(p.id());
    glUniformMatrix4fv(p.uniform("uViewProjection"), 1, GL_FALSE, identity);
    glUniform3f(p.uniform("uLightDir"), 0.3f, -0.8f, 0.5f);
    glUniform1i(p.uniform("uFog"), 1);
    glUniform1f(p.uniform("uFogDensity"), 0.01f);
    glUniform1i(p.uniform("uInstances"), 1);
    glUniform1i(p.uniform("uVertexCount"), 3);
    glDrawArrays(GL_TRIANGLES, 0, 3);
  }
  glFinish();
  const double drawn = now();
  SDL_GL_SwapWindow(window);
  glFinish();
  const double swapped = now();

  const std::optional<double> sinceExec = app::secondsSinceProcessStart();
  std::printf(
      "exec to main %ld ms, video %.0f ms, window and context %.0f ms, link %.0f ms, "
      "first draw of %d program%s %.0f ms, swap %.0f ms\n",
      sinceExec ? std::lround(*sinceExec * 1000 - (swapped - start)) : -1L, video - start,
      opened - video, link - opened, programs, programs == 1 ? "" : "s", drawn - link,
      swapped - drawn);
  if (sinceExec) std::printf("first frame: %ld ms after exec\n", std::lround(*sinceExec * 1000));
  std::fflush(stdout);
  std::_Exit(0);
}
