/*
 * Builds shader programs, streams buffers, keeps an off-screen canvas and wraps a few GL calls.
 * Shader errors are logged and not thrown, so a Program exists even if it failed to link. Uploads
 * through StreamBuffer and draws through DrawTriangles are counted in the caller's RenderStats.
 */
#include "engine/render/gl/Gl.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "engine/render/Renderer.h"
#include "util/Log.h"

namespace Gl {
namespace {

// Has to open the source, as GLSL allows nothing but blanks and comments before the version.
constexpr std::string_view kPreamble = "#version 300 es\nprecision highp float;\n";

using InfoLog = std::array<char, 2048>;

void Attach(GLuint program, GLenum stage, std::string_view shared, std::string_view body) {
  const std::string source = std::string(kPreamble).append(shared).append(body);
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (!compiled) {
    InfoLog log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    Log::Error("Cannot compile a shader: {}", log.data());
  }
  glAttachShader(program, shader);
  // Only marks the shader: GL keeps it for as long as it is attached to the program.
  glDeleteShader(shader);
}

}  // namespace

Program::Program(std::string_view vertex, std::string_view fragment, std::string_view shared) {
  Attach(name_, GL_VERTEX_SHADER, shared, vertex);
  Attach(name_, GL_FRAGMENT_SHADER, shared, fragment);
  glLinkProgram(name_);
  GLint linked = GL_FALSE;
  glGetProgramiv(name_, GL_LINK_STATUS, &linked);
  if (!linked) {
    InfoLog log{};
    glGetProgramInfoLog(name_, log.size(), nullptr, log.data());
    Log::Error("Cannot link a shader: {}", log.data());
  }
}

void StreamBuffer::FillBytes(std::span<const std::byte> bytes, RenderStats& stats) {
  // Binds even when nothing is sent, since callers count on it, as when an index buffer is tied to
  // the bound vertex array.
  glBindBuffer(target_, buffer_);
  // The bytes sent last are kept for comparison, so a scene that stands still uploads nothing. An
  // empty fill leaves the old contents in place.
  if (bytes.empty() || (bytes.size() == uploaded_.size() &&
                        std::memcmp(bytes.data(), uploaded_.data(), bytes.size()) == 0)) {
    return;
  }
  uploaded_.assign(bytes.begin(), bytes.end());
  // Replaces the whole storage, so the driver need not wait for draws that still read the old one.
  glBufferData(target_, std::ssize(bytes), bytes.data(), GL_STREAM_DRAW);
  stats.uploadedBytes += bytes.size();
}

void Canvas::Begin(glm::ivec2 size) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, size.x, size.y);
  // Stores the new size and compares the old one, so the texture is made anew only when the size
  // changes. The framebuffer stays bound either way, for the caller to draw into.
  if (std::exchange(size_, size) == size) return;
  // The texture bound to the active unit is put back at the end, so that callers find it as they
  // left it.
  GLint bound = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size.x, size.y, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
  // The default filter expects mipmaps, and without them the texture would be incomplete and read
  // as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
}

void Canvas::BindTexture(GLuint unit) const {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, texture_);
}

void Attribute(GLuint location, int count, GLenum type, std::size_t stride, std::size_t offset) {
  glEnableVertexAttribArray(location);
  // Only bytes are normalised, so a colour value of 255 reaches the shader as 1.0.
  glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE,
                        static_cast<GLsizei>(stride), Offset(offset));
}

void SetEnabled(GLenum capability, bool enabled) {
  enabled ? glEnable(capability) : glDisable(capability);
}

void Clear(Color color, GLbitfield buffers) {
  glClearColor(color.r, color.g, color.b, color.a);
  glClear(buffers);
}

void DrawTriangles(std::size_t firstIndex, std::size_t indexCount, RenderStats& stats,
                   std::size_t copies) {
  glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                          Offset(firstIndex * sizeof(GLuint)), static_cast<GLsizei>(copies));
  // Counts one call, however many copies it draws.
  ++stats.drawCalls;
}

}  // namespace Gl
