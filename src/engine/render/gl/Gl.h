#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "util/Math.h"

struct RenderStats;

// Owners for OpenGL's objects, and the few things that every pass does with them.
namespace Gl {

template <auto Generate, auto Delete>
class Object {
 public:
  Object() { Generate(1, &name_); }
  ~Object() { Delete(1, &name_); }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  operator GLuint() const { return name_; }

 private:
  GLuint name_ = 0;
};

using Buffer = Object<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Object<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Object<glGenRenderbuffers, glDeleteRenderbuffers>;
using Sampler = Object<glGenSamplers, glDeleteSamplers>;
using Texture = Object<glGenTextures, glDeleteTextures>;
using VertexArray = Object<glGenVertexArrays, glDeleteVertexArrays>;

class Program {
 public:
  // `shared` goes before both sources. What does not compile is logged, and draws nothing.
  Program(std::string_view vertex, std::string_view fragment, std::string_view shared = "");
  ~Program() { glDeleteProgram(name_); }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  operator GLuint() const { return name_; }
  GLint Uniform(const char* name) const { return glGetUniformLocation(name_, name); }

 private:
  GLuint name_ = glCreateProgram();
};

// A buffer that is filled anew for each frame, but uploaded only when its contents differ.
class StreamBuffer {
 public:
  explicit StreamBuffer(GLenum target) : target_(target) {}

  // Leaves the buffer bound.
  template <class T>
  void Fill(const std::vector<T>& items, RenderStats& stats) {
    FillBytes(std::as_bytes(std::span(items)), stats);
  }

  operator GLuint() const { return buffer_; }

 private:
  void FillBytes(std::span<const std::byte> bytes, RenderStats& stats);

  GLenum target_;
  Buffer buffer_;
  std::vector<std::byte> uploaded_;
};

// A small picture of one channel, to draw into and then to read.
class Canvas {
 public:
  // Makes it the target of what is drawn next.
  void Begin(glm::ivec2 size);
  void BindTexture(GLuint unit) const;

 private:
  Framebuffer framebuffer_;
  Texture texture_;
  glm::ivec2 size_{0};
};

inline const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// Feeds a shader input from the bound buffer. Bytes arrive as 0..1.
void Attribute(GLuint location, int count, GLenum type, std::size_t stride, std::size_t offset);

void SetEnabled(GLenum capability, bool enabled);
void Clear(Color color, GLbitfield buffers = GL_COLOR_BUFFER_BIT);

// From the bound vertex array, whose indices have 32 bits.
void DrawTriangles(std::size_t firstIndex, std::size_t indexCount, RenderStats& stats,
                   std::size_t copies = 1);

}  // namespace Gl
