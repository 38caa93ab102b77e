// What three lit, textured, multisampled layers over the whole screen cost with no engine at all.

#include <GLES3/gl3.h>

#include <vector>

#include "Bench.h"
#include "platform/Window.h"

namespace {

constexpr glm::ivec2 kSize{540, 960};
constexpr int kSamples = 4;
constexpr int kLayers = 3;
constexpr int kTextureSide = 512;
constexpr int kFrames = 200;

// Covers the screen without any vertex buffer: vertices 0 to 3 give uv (0,0), (1,0), (0,1) and
// (1,1), which map to the corners from (-1,-1) to (1,1).
constexpr const char* kVertexShader = R"(#version 300 es
out vec2 uv;
out vec3 normal;
void main() {
  uv = vec2(gl_VertexID % 2, gl_VertexID / 2);
  normal = vec3(uv - 0.5, -1.0);
  gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
})";

// The brightness never falls below 0.4. In mid-screen, where the normal is (0, 0, -1), the dot
// product is 0.93 and the factor 0.4 + 0.6 * 0.93 = 0.958.
constexpr const char* kFragmentShader = R"(#version 300 es
precision mediump float;
uniform sampler2D picture;
in vec2 uv;
in vec3 normal;
out vec4 color;
void main() {
  float light = max(dot(normalize(normal), vec3(-0.2, 0.3, -0.93)), 0.0);
  color = vec4(texture(picture, uv).rgb * (0.4 + 0.6 * light), 1.0);
})";

// The window's context takes all of these with it.

void UseProgram() {
  const GLuint program = glCreateProgram();
  for (const auto& [kind, source] : {std::pair(GL_VERTEX_SHADER, kVertexShader),
                                     std::pair(GL_FRAGMENT_SHADER, kFragmentShader)}) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
  }
  glLinkProgram(program);
  // A program that failed to link raises a GL error here, which frame_floor picks up after its
  // first draw.
  glUseProgram(program);
}

void BindTexture() {
  const std::vector<std::uint32_t> texels(kTextureSide * kTextureSide, 0xff70b0f0);
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kTextureSide, kTextureSide, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               texels.data());
  // The default minifying filter reads mipmaps, so without the full set the texture would be
  // incomplete and sample as black.
  glGenerateMipmap(GL_TEXTURE_2D);
}

// Makes a framebuffer with colour and depth and leaves it bound. With 0 samples it is the plain
// kind that a multisampled picture can be resolved into.
GLuint Target(int samples) {
  GLuint target = 0;
  glGenFramebuffers(1, &target);
  glBindFramebuffer(GL_FRAMEBUFFER, target);
  for (const auto& [attachment, format] : {std::pair(GL_COLOR_ATTACHMENT0, GL_RGBA8),
                                           std::pair(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24)}) {
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, kSize.x, kSize.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  }
  return target;
}

void frame_floor(benchmark::State& state) {
  const Window window({.size = kSize, .offscreen = true});
  UseProgram();
  BindTexture();
  const GLuint target = Target(kSamples);
  const GLuint resolved = Target(0);
  glViewport(0, 0, kSize.x, kSize.y);
  glEnable(GL_DEPTH_TEST);
  // All the layers lie at the same depth. With the default GL_LESS the second and third would fail
  // the test and go unshaded.
  glDepthFunc(GL_LEQUAL);

  const auto draw = [&] {
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (int layer = 0; layer < kLayers; ++layer) glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved);
    glBlitFramebuffer(0, 0, kSize.x, kSize.y, 0, 0, kSize.x, kSize.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    // Waits for the drawing to finish; otherwise little more than the queueing of commands would
    // be timed.
    glFinish();
  };
  // An untimed first round. The check after it also catches errors from the setup above, as GL
  // holds an error until asked.
  draw();
  if (glGetError() != GL_NO_ERROR) return state.SkipWithError("the floor cannot be drawn here");
  for (auto _ : state) Timed(state, draw);
}
POBRIX_BENCH(frame_floor, kFrames, kMillisecond);

}  // namespace
