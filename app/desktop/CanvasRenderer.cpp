/*
 * Uploads ImGui's draw lists into one vertex and one index buffer and draws them with two shader
 * programs, one that reads a texture and one that does not. The constructor records the vertex
 * layout once; draw sets the state and projection, uploads one list at a time and passes its
 * commands to drawCommand, which splits them into runs by program. The two methods share `bound`,
 * the program now in use, so the program is switched only where the kind of run changes. An OpenGL
 * context must be current from construction to destruction.
 */
#include "app/desktop/CanvasRenderer.h"

#include <epoxy/gl.h>
#include <imgui.h>

#include <cstdint>

namespace app {

namespace {

// ImGui's own OpenGL 3 shaders, word for word, with fixed attribute places.
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 Position;
layout(location = 1) in vec2 UV;
layout(location = 2) in vec4 Color;
uniform mat4 ProjMtx;
out vec2 Frag_UV;
out vec4 Frag_Color;
void main() {
  Frag_UV = UV;
  Frag_Color = Color;
  gl_Position = ProjMtx * vec4(Position.xy, 0, 1);
}
)";

const char* kTextured = R"(#version 330 core
uniform sampler2D Texture;
in vec2 Frag_UV;
in vec4 Frag_Color;
out vec4 Out_Color;
void main() { Out_Color = Frag_Color * texture(Texture, Frag_UV.st); }
)";

const char* kPlain = R"(#version 330 core
in vec2 Frag_UV;
in vec4 Frag_Color;
out vec4 Out_Color;
void main() { Out_Color = Frag_Color; }
)";

// ImGui can be built with 16 or 32 bit indices; the type told to OpenGL has to follow, or it would
// misread the index buffer.
constexpr GLenum kIndexType = sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;

// Grows the bound buffer to hold `bytes` and fills it.
void upload(GLenum target, std::size_t& capacity, std::size_t bytes, const void* data) {
  // Storage is replaced only when too small: after a list of 40,000 bytes, one of 10,000 reuses
  // the same storage. `capacity` must belong to the buffer bound at `target`. Growing drops the
  // old contents, which are no longer needed.
  if (capacity < bytes) {
    capacity = bytes;
    glBufferData(target, GLsizeiptr(capacity), nullptr, GL_STREAM_DRAW);
  }
  glBufferSubData(target, 0, GLsizeiptr(bytes), data);
}

}  // namespace

CanvasRenderer::Pass::Pass(const char* fragment) : program(kVertex, fragment) {
  projection = program.uniform("ProjMtx");
  texture = program.uniform("Texture");
}

CanvasRenderer::CanvasRenderer() : textured_(kTextured), plain_(kPlain) {
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glGenBuffers(1, &ibo_);
  // The vertex array is bound first because it remembers the index buffer bound after it, and its
  // attributes remember the vertex buffer bound when each pointer is set. draw therefore binds
  // vbo_ again just for uploading.
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  const auto stride = GLsizei(sizeof(ImDrawVert));
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(IM_OFFSETOF(ImDrawVert, pos)));
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(IM_OFFSETOF(ImDrawVert, uv)));
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        reinterpret_cast<const void*>(IM_OFFSETOF(ImDrawVert, col)));
  glBindVertexArray(0);
}

CanvasRenderer::~CanvasRenderer() {
  glDeleteVertexArrays(1, &vao_);
  glDeleteBuffers(1, &vbo_);
  glDeleteBuffers(1, &ibo_);
}

void CanvasRenderer::draw(const ImDrawData& data) {
  const int width = int(data.DisplaySize.x * data.FramebufferScale.x);
  const int height = int(data.DisplaySize.y * data.FramebufferScale.y);
  // An empty display would also make the projection below divide by zero.
  if (width <= 0 || height <= 0 || data.CmdListsCount == 0) return;
  glEnable(GL_BLEND);
  glBlendEquation(GL_FUNC_ADD);
  // Alpha has its own factors so that coverage adds up: 0.5 over 0.5 gives 0.75, where the colour
  // factors would give 0.5.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_STENCIL_TEST);
  glEnable(GL_SCISSOR_TEST);
  glViewport(0, 0, width, height);
  const float l = data.DisplayPos.x, r = data.DisplayPos.x + data.DisplaySize.x;
  const float t = data.DisplayPos.y, b = data.DisplayPos.y + data.DisplaySize.y;
  // Column by column, maps the display rectangle to -1..1 with y turned over. For 1280x720 at the
  // origin, y = 0 gives 1 (top) and y = 720 gives -2 + 1 = -1 (bottom).
  const float projection[4][4] = {{2.0f / (r - l), 0, 0, 0},
                                  {0, 2.0f / (t - b), 0, 0},
                                  {0, 0, -1, 0},
                                  {(r + l) / (l - r), (t + b) / (b - t), 0, 1}};
  // The plain program comes last and so stays in use, which is what `bound` starts from; another
  // order would make drawCommand skip a switch it needs.
  for (const Pass* pass : {&textured_, &plain_}) {
    glUseProgram(pass->program.id());
    glUniformMatrix4fv(pass->projection, 1, GL_FALSE, &projection[0][0]);
    if (pass->texture >= 0) glUniform1i(pass->texture, 0);
  }
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  const Pass* bound = &plain_;  // the last one set up
  for (int n = 0; n < data.CmdListsCount; ++n) {
    const ImDrawList& list = *data.CmdLists[n];
    upload(GL_ARRAY_BUFFER, vertexBytes_, std::size_t(list.VtxBuffer.Size) * sizeof(ImDrawVert),
           list.VtxBuffer.Data);
    upload(GL_ELEMENT_ARRAY_BUFFER, indexBytes_,
           std::size_t(list.IdxBuffer.Size) * sizeof(ImDrawIdx), list.IdxBuffer.Data);
    for (const ImDrawCmd& cmd : list.CmdBuffer) {
      if (cmd.UserCallback) {
        if (cmd.UserCallback != ImDrawCallback_ResetRenderState) cmd.UserCallback(&list, &cmd);
        continue;
      }
      const ImVec2 lo{(cmd.ClipRect.x - data.DisplayPos.x) * data.FramebufferScale.x,
                      (cmd.ClipRect.y - data.DisplayPos.y) * data.FramebufferScale.y};
      const ImVec2 hi{(cmd.ClipRect.z - data.DisplayPos.x) * data.FramebufferScale.x,
                      (cmd.ClipRect.w - data.DisplayPos.y) * data.FramebufferScale.y};
      if (hi.x <= lo.x || hi.y <= lo.y) continue;
      // OpenGL counts from the bottom left: at height 720, a clip from y 100 to 300 starts at 720
      // - 300 = 420 and is 200 high.
      glScissor(int(lo.x), int(float(height) - hi.y), int(hi.x - lo.x), int(hi.y - lo.y));
      glBindTexture(GL_TEXTURE_2D, GLuint(reinterpret_cast<std::intptr_t>(cmd.GetTexID())));
      drawCommand(list, cmd, bound);
    }
  }
  glBindVertexArray(0);
  glUseProgram(0);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
}

// One command as runs of triangles alike: plain fills (on the atlas, every corner on its white
// texel) and the rest, each with its own program, in the command's order.
void CanvasRenderer::drawCommand(const ImDrawList& list, const ImDrawCmd& cmd, const Pass*& bound) {
  const ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
  const ImVec2 white = atlas.TexUvWhitePixel;
  const bool onAtlas = cmd.GetTexID() == atlas.TexID;
  const ImDrawIdx* idx = list.IdxBuffer.Data + cmd.IdxOffset;
  const ImDrawVert* vtx = list.VtxBuffer.Data + cmd.VtxOffset;
  auto plain = [&](unsigned i) {
    for (unsigned k = i; k < i + 3; ++k) {
      const ImVec2 uv = vtx[idx[k]].uv;
      if (uv.x != white.x || uv.y != white.y) return false;
    }
    return true;
  };
  for (unsigned from = 0; from < cmd.ElemCount;) {
    // Off the atlas the whole command is one textured run. On it, four triangles that are plain,
    // plain, textured, plain become the runs 0-6, 6-9 and 9-12. Runs are not merged across a gap,
    // since blending depends on the order.
    const bool kind = onAtlas && plain(from);
    unsigned to = from + 3;
    while (to < cmd.ElemCount && (!onAtlas || plain(to) == kind)) to += 3;
    const Pass* pass = kind ? &plain_ : &textured_;
    if (pass != bound) {
      glUseProgram(pass->program.id());
      bound = pass;
    }
    // Indices count from the command's own first vertex, so VtxOffset is added here just as `vtx`
    // adds it for the test above.
    glDrawElementsBaseVertex(
        GL_TRIANGLES, GLsizei(to - from), kIndexType,
        reinterpret_cast<const void*>((cmd.IdxOffset + from) * sizeof(ImDrawIdx)),
        GLint(cmd.VtxOffset));
    from = to;
  }
}

}  // namespace app
