/*
 * Renders the 3D world for a frame and resolves it into the window. Draw builds the plan first,
 * since the shadow, liquid and surface steps take their calls from it. PrepareLighting comes next:
 * it draws the shadow map, fills the uniform block that the later shaders read, and sets shadowed_
 * and spotLit_, which FeaturesOf consults. Both offscreen maps are finished before the screen
 * target is bound. DrawSurface then sets the state for a call, picks a shader variant by the
 * material's features and draws.
 */
#include "engine/render/gl/WorldPass.h"

#include <glm/matrix.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Lights.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace {

// By RenderQuality. The software rasteriser takes 2 samples as 4, and they double what each pixel
// costs it, so the step below High goes without.
constexpr int kSamples[] = {4, 0, 0};
// Below 300 there is neither spotlight nor rim; from 600 on there may be shadows too.
constexpr int kLodForAccents = 300;
constexpr int kLodForShadows = 600;
constexpr int kPixelsPerLiquidTexel = 3;
// Multiplies the sideways part of the light: direction (0.6, 0, 0.8) becomes (1.2, 0, 0.8), which
// reversed and at unit length is about (-0.83, 0, -0.55).
constexpr float kModellingAside = 2.0f;
constexpr float kHighlightAside = 4.5f;

// Shapes are modelled by light from further aside than the one that casts their shadows.
Vec3 ToLight(Vec3 direction, float aside) { return -Unit(direction * Vec3(aside, aside, 1.0f)); }

glm::mat4 ToSpot(const SpotLight& spot) {
  glm::mat4 narrowing(1.0f);
  // Scales z so that the cone's edge lies where |xy| equals it. An angle of 60 degrees gives tan
  // 30 = 0.58, so 10 units along the axis the edge is 5.8 away from it.
  narrowing[2][2] = std::tan(Radians(spot.def().angle / 2.0f));
  return narrowing * glm::inverse(spot.object().DrawMatrix());
}

}  // namespace

WorldPass::WorldPass(const Renderer& renderer, TextureCache& textures, RenderStats& stats)
    : renderer_(renderer), textures_(textures), stats_(stats), plan_(stats), shadows_(stats) {}

void WorldPass::Draw(DrawQueue& queue, glm::ivec2 screenSize) {
  plan_.Build(queue);
  PrepareLighting(screenSize);
  if (plan_.liquidDrops()) DrawLiquidField(screenSize);

  target_.Begin(screenSize, kSamples[static_cast<int>(renderer_.quality())]);
  // glClear respects the depth mask, which a blended surface of the last frame may have left off.
  glDepthMask(GL_TRUE);
  Gl::Clear(WithAlpha(renderer_.camera()->background(), 1.0f),
            GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDepthFunc(GL_LEQUAL);
  // Set anew here, because the liquid field blends by plain addition.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  for (const FramePlan::Call& call : plan_.calls()) DrawSurface(call);
  target_.CopyToWindow();
}

void WorldPass::PrepareLighting(glm::ivec2 screenSize) {
  const Camera& camera = *renderer_.camera();
  const DirectionalLightDef light =
      renderer_.light() ? renderer_.light()->def() : DirectionalLightDef{.shadows = false};
  const SpotLight* spot = renderer_.spotLight();
  shadowed_ = light.shadows && renderer_.quality() == RenderQuality::High &&
              renderer_.shaderLod() >= kLodForShadows;
  spotLit_ = spot && renderer_.shaderLod() >= kLodForAccents;

  if (shadowed_) {
    shadows_.Draw(plan_, camera, light.direction);
    shadows_.BindMap(SurfaceShader::kShadowUnit);
  }
  // Filled after the shadow pass, whose Draw works out the matrix that toMap returns. Without
  // shadows that matrix is an old one or the identity, and the variants then chosen do not sample
  // the map.
  uniforms_.front() = {
      .viewProjection = camera.DrawViewProjection(),
      .toShadowMap = shadows_.toMap(),
      .toSpot = spot ? ToSpot(*spot) : glm::mat4(1.0f),
      .eye = camera.object().DrawMatrix()[3],
      .lightDirection = Vec4(light.direction, 0.0f),
      .modellingLight = Vec4(ToLight(light.direction, kModellingAside), 0.0f),
      .highlight =
          Vec4(Unit(ToLight(light.direction, kHighlightAside) + Vec3(0.0f, 0.0f, -1.0f)), 0.0f),
      .lightColor = light.color,
      .spotColor = spot ? spot->def().color * spot->def().intensity : kClear,
      .pixelSize = Vec4(1.0f / Vec2(screenSize), 0.0f, 0.0f)};
  uniformBuffer_.Fill(uniforms_, stats_);
  glBindBufferBase(GL_UNIFORM_BUFFER, 0, uniformBuffer_);
}

// Each drop adds a soft hill; the liquid is wherever their sum stands above its shore.
void WorldPass::DrawLiquidField(glm::ivec2 screenSize) {
  // A window of 1920 by 1080 gets a field of 640 by 360. The lower bound matters for a side under
  // 3 pixels, which would divide to 0.
  liquidField_.Begin(glm::max(screenSize / kPixelsPerLiquidTexel, 1));
  Gl::Clear(kClear);
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE);
  Shader(SurfaceShader::kLiquidDrop).Use(*plan_.liquidDrops()->material, false);
  plan_.Draw(*plan_.liquidDrops());
  liquidField_.BindTexture(SurfaceShader::kLiquidUnit);
}

void WorldPass::DrawSurface(const FramePlan::Call& call) {
  const Material& material = *call.material;
  Gl::SetEnabled(GL_DEPTH_TEST, !material.alwaysOnTop);
  Gl::SetEnabled(GL_BLEND, material.blend != Blend::Opaque);
  // Blended surfaces are tested against depth but do not write it, so they cannot hide what is
  // drawn after them.
  glDepthMask(material.blend == Blend::Opaque);
  if (material.mainTex) textures_.Bind(material.mainTex, SurfaceShader::kMainUnit, material.repeat);
  if (material.decal) textures_.Bind(material.decal, SurfaceShader::kDecalUnit, false);
  Shader(FeaturesOf(material)).Use(material, renderer_.shaderLod() >= kLodForAccents);
  plan_.Draw(call);
}

unsigned WorldPass::FeaturesOf(const Material& material) const {
  using enum SurfaceShader::Feature;
  if (material.shading == Shading::Liquid) return kLiquidBody | kBlended;

  const bool lit = material.shading == Shading::Lit;
  const bool inTheLight = material.shading != Shading::Unlit && !material.alwaysOnTop;
  unsigned features = 0;
  if (material.mainTex) features |= kTextured;
  if (material.decal) features |= kDecal;
  if (lit) features |= kLit;
  if (lit && (material.gloss > 0.0f || material.rim > 0.0f)) features |= kGlossy;
  if (lit && spotLit_) features |= kSpotLit;
  // Gradient surfaces take shadows too, though gloss and spotlight need a lit one. A textured,
  // lit, opaque material in shadow comes to 1 + 4 + 16 = 21.
  if (inTheLight && shadowed_ && material.receiveShadows) features |= kShadowed;
  if (material.dissolveProgress > 0.0f) features |= kDissolving;
  if (material.shading == Shading::Gradient) features |= kGradient;
  if (material.blend != Blend::Opaque) features |= kBlended;
  return features;
}

const SurfaceShader& WorldPass::Shader(unsigned features) {
  // The bits serve as both key and constructor argument, so a variant is compiled at its first use
  // and reused from then on.
  return shaders_.try_emplace(features, features).first->second;
}
