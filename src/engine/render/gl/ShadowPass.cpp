/*
 * Draws the depths of the shadow casters, seen along the light, into a small map and blurs it.
 * Draw first has FitMap choose the map's size and the matrix toMap_, then renders the casters
 * through that matrix, then runs Blur twice, across and down. The second run writes back into
 * map_, so BindMap hands out the blurred result. Framebuffer, viewport and blend state are left
 * changed, and the caller must set its own afterwards.
 */
#include "engine/render/gl/ShadowPass.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace {

constexpr float kFrontDepth = -4.0f;  // the depths that the map tells apart
constexpr float kBackDepth = 10.0f;
constexpr float kTexel = 1.0f / 3.0f;   // units; a shadow's edge is about six of them wide
constexpr float kLargestSide = 512.0f;  // texels
constexpr float kSideStep = 16.0f;      // texels; keeps the size steady while the camera moves
constexpr float kMargin = 2.0f;         // units
constexpr float kLeastForward = 0.3f;   // of the light's direction

constexpr std::string_view kCasterVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 4) in mat4 model;
uniform mat4 _ToShadowMap;
out float vDepth;

void main() {
  vec3 onMap = (_ToShadowMap * (model * vec4(position, 1.0))).xyz;
  vDepth = onMap.z;
  gl_Position = vec4(onMap.xy * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr std::string_view kCasterFragmentShader = R"(
in float vDepth;
out vec4 pixel;

void main() { pixel = vec4(vDepth); })";

// Needs no vertex buffer: ids 0, 1 and 2 give (0, 0), (2, 0) and (0, 2), one triangle that covers
// the whole map.
constexpr std::string_view kBlurVertexShader = R"(
out vec2 vUv;

void main() {
  vUv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
  gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
})";

// The weights add up to 2 * 0.33 + 2 * 0.17 = 1, so an even depth comes through unchanged.
constexpr std::string_view kBlurFragmentShader = R"(
uniform sampler2D _MainTex;
uniform vec2 _Texel;
in vec2 vUv;
out vec4 pixel;

// Each tap falls between two texels, and takes in both.
float Pair(float reach) {
  return texture(_MainTex, vUv - reach * _Texel).r + texture(_MainTex, vUv + reach * _Texel).r;
}

void main() {
  pixel = vec4(0.33 * Pair(0.65) + 0.17 * Pair(2.4));
})";

bool CastsShadow(const FramePlan::Call& call) {
  const Material& material = *call.material;
  return !call.isShape && material.castShadows && material.shading == Shading::Lit &&
         FramePlan::StageOf(material) == FramePlan::Stage::Opaque &&
         material.dissolveProgress < 0.5f;
}

}  // namespace

ShadowPass::ShadowPass(RenderStats& stats)
    : stats_(stats),
      caster_(kCasterVertexShader, kCasterFragmentShader),
      blur_(kBlurVertexShader, kBlurFragmentShader) {}

void ShadowPass::Draw(const FramePlan& plan, const Camera& camera, Vec3 lightDirection) {
  const glm::ivec2 size = FitMap(camera, lightDirection);
  map_.Begin(size);
  // White is depth 1, the back of the range, so where no caster lands nothing is in shadow.
  Gl::Clear(kWhite);
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  // The smallest depth wins in whatever order the casters come, so the map needs no depth buffer.
  glBlendEquation(GL_MIN);
  glUseProgram(caster_);
  glUniformMatrix4fv(caster_.Uniform("_ToShadowMap"), 1, GL_FALSE, &toMap_[0][0]);
  for (const FramePlan::Call& call : plan.calls()) {
    if (CastsShadow(call)) plan.Draw(call);
  }
  glBlendEquation(GL_FUNC_ADD);

  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glUseProgram(blur_);
  glBindVertexArray(noVertices_);
  // A sampler left on unit 0 would override the canvas texture's own filtering.
  glBindSampler(0, 0);
  Blur(map_, halfBlurred_, size, {1.0f, 0.0f});
  Blur(halfBlurred_, map_, size, {0.0f, 1.0f});
}

glm::ivec2 ShadowPass::FitMap(const Camera& camera, Vec3 lightDirection) {
  const Vec3 light = Unit(lightDirection);
  // How far a ray moves sideways per unit of depth. Light (0.6, 0, 0.8) gives 0.75, so a point at
  // x = 5, z = 4 lands at x = 2 on the plane z = 0. The lower limit on light.z keeps a nearly
  // sideways light from stretching the map without end.
  const Vec2 slant = Vec2(light) / std::max(light.z, kLeastForward);
  Vec2 low(std::numeric_limits<float>::max());
  Vec2 high = -low;
  for (const float z : {0.0f, kBackDepth}) {
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
      const Vec2 point = Vec2(camera.ViewportToWorld(corner, z)) - slant * z;
      low = glm::min(low, point - kMargin);
      high = glm::max(high, point + kMargin);
    }
  }
  const Vec2 span = high - low;
  const float texel = std::max({kTexel, span.x / kLargestSide, span.y / kLargestSide});
  // A span of 30 units at 1/3 unit a texel is 90 texels, rounded up to 96. Very wide views get
  // coarser texels rather than a larger map.
  const Vec2 size = glm::ceil(span / texel / kSideStep) * kSideStep;
  // On whole texels, or the edges would crawl as the camera scrolls.
  const Vec2 origin = glm::floor(low / texel) * texel;

  const Vec3 scale = 1.0f / Vec3(size * texel, kBackDepth - kFrontDepth);
  // The third column shears x and y by the slant. Depth becomes (z + 4) / 14, so z = 0 maps to
  // about 0.29.
  toMap_ = glm::mat4(Vec4(scale.x, 0, 0, 0), Vec4(0, scale.y, 0, 0),
                     Vec4(Vec3(-slant, 1.0f) * scale, 0.0f),
                     Vec4(-Vec3(origin, kFrontDepth) * scale, 1.0f));
  return size;
}

void ShadowPass::Blur(const Gl::Canvas& from, Gl::Canvas& to, glm::ivec2 size, Vec2 way) {
  to.Begin(size);
  from.BindTexture(0);
  const Vec2 texel = way / Vec2(size);
  glUniform2f(blur_.Uniform("_Texel"), texel.x, texel.y);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++stats_.drawCalls;
}
