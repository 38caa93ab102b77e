/*
 * Draws a list of 2D triangles straight into the window's framebuffer, with alpha blending and no
 * depth. The constructor ties the vertex layout to the vertex buffer once; Draw sets the state it
 * needs, refills both buffers and walks the batches in list order, so later ones cover earlier
 * ones. Two programs share one source, and a batch's texture decides which of them runs.
 */
#include "engine/render/gl/OverlayPass.h"

namespace {

// Positions are pixels from the bottom left: on a screen 800 wide, x = 200 becomes 200 / 800 * 2 -
// 1 = -0.5.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform vec2 _ScreenSize;
out vec2 vUv;
out vec4 vColor;

void main() {
  vUv = uv;
  // Not in the fragment shader, where Mesa's fast path for flat drawing loses the product.
  vColor = vec4(color.rgb * color.a, color.a);
  gl_Position = vec4(position / _ScreenSize * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr std::string_view kFragmentShader = R"(
uniform sampler2D _MainTex;
in vec2 vUv;
in vec4 vColor;
out vec4 pixel;

void main() {
  pixel = vColor;
#ifdef TEXTURED
  // The bias picks the larger of the two nearest mipmaps, which keeps icons crisp.
  pixel *= texture(_MainTex, vUv, -0.45);
#endif
})";

}  // namespace

OverlayPass::OverlayPass(TextureCache& textures, RenderStats& stats)
    : textures_(textures),
      stats_(stats),
      plain_(kVertexShader, kFragmentShader),
      textured_(kVertexShader, kFragmentShader, "#define TEXTURED\n") {
  using Vertex = DrawList::Vertex;
  glBindVertexArray(layout_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  Gl::Attribute(0, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
  Gl::Attribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
  Gl::Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
}

void OverlayPass::Draw(const DrawList& list, glm::ivec2 screenSize) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, screenSize.x, screenSize.y);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  for (const Gl::Program* program : {&plain_, &textured_}) {
    glUseProgram(*program);
    const Vec2 size = screenSize;
    glUniform2f(program->Uniform("_ScreenSize"), size.x, size.y);
  }
  // Bound before the fills, because the index buffer's binding is stored in the current vertex
  // array.
  glBindVertexArray(layout_);
  vertices_.Fill(list.vertices, stats_);
  indices_.Fill(list.indices, stats_);

  const Rect screen{Vec2(0.0f), Vec2(screenSize)};
  glEnable(GL_SCISSOR_TEST);
  for (const DrawList::Batch& batch : list.batches) {
    const Rect clip = batch.clip.value_or(screen);
    // Both corners are rounded, not the size, so clips that share an edge still meet. A clip from
    // 10.4 to 20.6 runs from pixel 10 up to 21, which is 11 wide.
    const glm::ivec2 from = glm::round(screen.ClosestPoint(clip.min));
    const glm::ivec2 size = glm::ivec2(glm::round(screen.ClosestPoint(clip.max))) - from;
    if (batch.indexCount == 0 || size.x <= 0 || size.y <= 0) continue;
    glScissor(from.x, from.y, size.x, size.y);
    glUseProgram(batch.texture ? textured_ : plain_);
    if (batch.texture) textures_.Bind(batch.texture, 0, false);
    Gl::DrawTriangles(batch.firstIndex, batch.indexCount, stats_);
  }
  // The scissor also limits clears and blits, so it must not stay on for the next frame.
  glDisable(GL_SCISSOR_TEST);
}
