/*
 * Clears the view and covers it with one flat-coloured triangle made in the vertex shader, without
 * a vertex buffer.
 */
#include "app/desktop/BareFrame.h"

#include <epoxy/gl.h>

namespace app {

namespace {

// Three vertices from their index alone: a triangle over the whole view.
const char* kVertex = R"(#version 330 core
void main() {
  vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
  gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* kFragment = R"(#version 330 core
out vec4 colour;
void main() { colour = vec4(0.45, 0.62, 0.80, 1.0); }
)";

}  // namespace

BareFrame::BareFrame() : program_(kVertex, kFragment) {
  // A core profile needs a vertex array bound to draw, even an empty one.
  glGenVertexArrays(1, &vao_);
}

BareFrame::~BareFrame() {
  glDeleteVertexArrays(1, &vao_);
}

void BareFrame::draw(int width, int height) {
  glViewport(0, 0, width, height);
  glClearColor(0.1f, 0.1f, 0.1f, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glUseProgram(program_.id());
  glBindVertexArray(vao_);
  // Indices 0, 1, 2 give (-1,-1), (3,-1), (-1,3); clipping leaves the full view.
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
}

}  // namespace app
