#pragma once

#include "engine/render/gl/Gl.h"

// The colour and depth that the world is drawn into, as large as the window.
class ScreenTarget {
 public:
  ScreenTarget();

  // Makes it the target of what is drawn next. No samples means no multisampling.
  void Begin(glm::ivec2 size, int samples);
  void CopyToWindow() const;

 private:
  Gl::Framebuffer framebuffer_;
  Gl::Renderbuffer color_;
  Gl::Renderbuffer depth_;
  GLenum colorFormat_ = GL_RGBA8;
  glm::ivec2 size_{0};
  int samples_ = 0;
};
