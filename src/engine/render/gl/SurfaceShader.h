#pragma once

#include <glm/mat4x4.hpp>

#include "engine/render/Material.h"
#include "engine/render/gl/Gl.h"

// What all surfaces of a frame have in common, laid out as the shaders' uniform block.
struct FrameUniforms {
  glm::mat4 viewProjection;
  glm::mat4 toShadowMap;
  glm::mat4 toSpot;  // to a space where the cone is |xy| < z
  Vec4 eye;
  Vec4 lightDirection;
  Vec4 modellingLight;  // toward a light further aside, which models the shapes
  Vec4 highlight;       // the same all over the screen, so that no flat face ever glares
  Vec4 lightColor;
  Vec4 spotColor;
  Vec4 pixelSize;  // as a share of the screen
};

// One variant of the shader that draws the world. A software rasteriser pays for every line on
// every pixel, so what a material does not use is left out rather than branched over.
class SurfaceShader {
 public:
  enum Feature : unsigned {
    kTextured = 1 << 0,
    kDecal = 1 << 1,
    kLit = 1 << 2,
    kGlossy = 1 << 3,
    kShadowed = 1 << 4,
    kSpotLit = 1 << 5,
    kDissolving = 1 << 6,
    kGradient = 1 << 7,
    kBlended = 1 << 8,
    kLiquidDrop = 1 << 9,
    kLiquidBody = 1 << 10,
  };

  enum Unit : GLuint { kMainUnit, kDecalUnit, kShadowUnit, kLiquidUnit };

  explicit SurfaceShader(unsigned features);

  // The textures and the uniform block, at binding 0, are the caller's to bind.
  void Use(const Material& material, bool withRim) const;

 private:
  Gl::Program program_;
  GLint color_ = program_.Uniform("_Color");
  GLint emissionColor_ = program_.Uniform("_EmissionColor");
  GLint textureTransform_ = program_.Uniform("_MainTex_ST");
  GLint finish_ = program_.Uniform("_Finish");
  GLint dissolveProgress_ = program_.Uniform("_DissolveProgress");
  GLint topColor_ = program_.Uniform("_TopColor");
  GLint bottomColor_ = program_.Uniform("_BottomColor");
};
