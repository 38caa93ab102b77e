/*
 * Gives the world multisampled renderbuffers to be drawn into, which Begin binds and reallocates
 * when the size or sample count changes, and which CopyToWindow resolves into the window.
 */
#include "engine/render/gl/ScreenTarget.h"

ScreenTarget::ScreenTarget() {
  // Samples can only be resolved into a picture of the very same format.
  GLint alphaBits = 0;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
  if (alphaBits == 0) colorFormat_ = GL_RGB8;
}

void ScreenTarget::Begin(glm::ivec2 size, int samples) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, size.x, size.y);
  if (size == size_ && samples == samples_) return;
  size_ = size;
  samples_ = samples;
  const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  };
  attach(color_, colorFormat_, GL_COLOR_ATTACHMENT0);
  attach(depth_, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

void ScreenTarget::CopyToWindow() const {
  // Resolving samples needs equal source and target rectangles, so the copy is one to one at the
  // size last given to Begin.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
}
