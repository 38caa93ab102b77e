#pragma once

#include <map>

#include "engine/render/gl/FramePlan.h"
#include "engine/render/gl/ScreenTarget.h"
#include "engine/render/gl/ShadowPass.h"
#include "engine/render/gl/SurfaceShader.h"
#include "engine/render/gl/TextureCache.h"

class Renderer;

// Draws a frame's queue into the window, through the renderer's camera and by its lights.
class WorldPass {
 public:
  WorldPass(const Renderer& renderer, TextureCache& textures, RenderStats& stats);

  void Draw(DrawQueue& queue, glm::ivec2 screenSize);

 private:
  void PrepareLighting(glm::ivec2 screenSize);
  void DrawLiquidField(glm::ivec2 screenSize);
  void DrawSurface(const FramePlan::Call& call);
  unsigned FeaturesOf(const Material& material) const;
  const SurfaceShader& Shader(unsigned features);

  const Renderer& renderer_;
  TextureCache& textures_;
  RenderStats& stats_;
  FramePlan plan_;
  ShadowPass shadows_;
  ScreenTarget target_;
  Gl::Canvas liquidField_;
  std::vector<FrameUniforms> uniforms_{1};
  Gl::StreamBuffer uniformBuffer_{GL_UNIFORM_BUFFER};
  std::map<unsigned, SurfaceShader> shaders_;  // by features, compiled when first needed
  bool shadowed_ = false;
  bool spotLit_ = false;
};
