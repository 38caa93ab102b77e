/*
 * Holds the programs, vertex layout and streamed buffers for flat 2D drawing; the texture cache
 * and the statistics are references that must outlive the pass.
 */
#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/gl/Gl.h"
#include "engine/render/gl/TextureCache.h"

// Blends a DrawList over what the window holds.
class OverlayPass {
 public:
  OverlayPass(TextureCache& textures, RenderStats& stats);

  void Draw(const DrawList& list, glm::ivec2 screenSize);

 private:
  TextureCache& textures_;
  RenderStats& stats_;
  Gl::Program plain_;
  Gl::Program textured_;
  Gl::VertexArray layout_;
  Gl::StreamBuffer vertices_{GL_ARRAY_BUFFER};
  Gl::StreamBuffer indices_{GL_ELEMENT_ARRAY_BUFFER};
};
