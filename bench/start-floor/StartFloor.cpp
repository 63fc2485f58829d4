// The floor under the game's first frame: a bare SDL window with an OpenGL 3.3 core context
// that links N programs of the scene's kind (instanced, lit, fogged, textured), draws one
// triangle with each, swaps and says how long each step took and how long after exec the frame
// was on screen, as `veldmark --first-frame-exit` does. A software driver compiles each program
// at its first draw, so with its shader cache off (MESA_SHADER_CACHE_DISABLE=true) the figure
// is the least a first launch can cost before the game's own work.
//
//   veldmark_start_floor [PROGRAMS]     (default 1)
#include <SDL.h>
#include <epoxy/gl.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "app/desktop/StartClock.h"

namespace {

const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 aModel;
layout(location = 7) in vec4 aColor;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
flat out vec4 vColor;
void main() {
  vec4 world = aModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = mat3(aModel) * aNormal;
  vUv = aUv;
  vColor = aColor;
  gl_Position = uViewProjection * world;
}
)";

// Each program a little different, so that none is served from another's compile.
std::string fragment(int which) {
  return "#version 330 core\n#define VARIANT " + std::to_string(which) + R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
flat in vec4 vColor;
uniform sampler2D uTexture;
uniform vec3 uLightDir;
uniform vec3 uCamera;
uniform float uFogDensity;
out vec4 outColor;
void main() {
  vec4 base = vColor * texture(uTexture, vUv) * float(VARIANT + 1);
  float diffuse = max(dot(normalize(vNormal), -uLightDir), 0.0);
  vec3 lit = base.rgb * (0.4 + diffuse);
  float d = length(vWorld - uCamera) * uFogDensity;
  outColor = vec4(mix(vec3(0.6, 0.7, 0.8), lit, clamp(exp(-d * d), 0.0, 1.0)), base.a);
}
)";
}

GLuint shader(GLenum kind, const char* source) {
  GLuint s = glCreateShader(kind);
  glShaderSource(s, 1, &source, nullptr);
  glCompileShader(s);
  return s;
}

GLuint program(int which) {
  const std::string fs = fragment(which);
  GLuint p = glCreateProgram();
  GLuint v = shader(GL_VERTEX_SHADER, kVertex), f = shader(GL_FRAGMENT_SHADER, fs.c_str());
  glAttachShader(p, v);
  glAttachShader(p, f);
  glLinkProgram(p);
  glDeleteShader(v);
  glDeleteShader(f);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    std::fprintf(stderr, "veldmark_start_floor: the program does not link\n");
    std::exit(1);
  }
  return p;
}

// One triangle with per-vertex position, normal and uv, and one instance.
void geometry() {
  GLuint vao = 0, buffers[2] = {};
  glGenVertexArrays(1, &vao);
  glBindVertexArray(vao);
  glGenBuffers(2, buffers);
  const float vertices[] = {-0.5f, -0.5f, 0, 0, 0, -1,   0, 0, 0.5f, -0.5f, 0, 0,
                            0,     -1,    1, 0, 0, 0.5f, 0, 0, 0,    -1,    0, 1};
  glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
  glBufferData(GL_ARRAY_BUFFER, sizeof vertices, vertices, GL_STATIC_DRAW);
  const GLsizei stride = 8 * sizeof(float);
  for (GLuint a = 0; a < 3; ++a) glEnableVertexAttribArray(a);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(12));
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(24));
  const float instance[] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 1, 1, 1, 1};
  glBindBuffer(GL_ARRAY_BUFFER, buffers[1]);
  glBufferData(GL_ARRAY_BUFFER, sizeof instance, instance, GL_STATIC_DRAW);
  for (GLuint c = 0; c < 5; ++c) {
    glEnableVertexAttribArray(3 + c);
    glVertexAttribPointer(3 + c, 4, GL_FLOAT, GL_FALSE, sizeof instance,
                          reinterpret_cast<void*>(std::size_t(c) * 16));
    glVertexAttribDivisor(3 + c, 1);
  }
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
  GLuint linked[64] = {};
  for (int i = 0; i < programs; ++i) linked[i] = program(i);
  glFinish();
  const double link = now();

  glViewport(0, 0, 1280, 720);
  glClearColor(0.1f, 0.1f, 0.12f, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  for (int i = 0; i < programs; ++i) {
    glUseProgram(linked[i]);
    glUniformMatrix4fv(glGetUniformLocation(linked[i], "uViewProjection"), 1, GL_FALSE, identity);
    glUniform3f(glGetUniformLocation(linked[i], "uLightDir"), 0.3f, -0.8f, 0.5f);
    glUniform1f(glGetUniformLocation(linked[i], "uFogDensity"), 0.01f);
    glDrawArraysInstanced(GL_TRIANGLES, 0, 3, 1);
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
