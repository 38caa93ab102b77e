/*
 * Sets up a small scene with a camera, a directional light and a screen of 200 by 200 pixels, for
 * tests that judge rendering by the colour of single pixels. A test places objects with At or
 * Square, changes them through the references it gets back, and then calls Seen or Cost, which
 * each draw anew and so show the changes made up to then.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/TestEngine.h"
#include "engine/render/Camera.h"
#include "engine/render/Lights.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"
#include "engine/render/Renderer.h"

constexpr Color kRed = Rgb(0xff0000);
constexpr Color kGreen = Rgb(0x00ff00);
constexpr Color kBlue = Rgb(0x0000ff);

MATCHER_P(Shows, color, "") {
  // The conversion to Vec3 drops alpha, so just red, green and blue are compared.
  const Vec3 error = glm::abs(Vec3(arg) - Vec3(color));
  *result_listener << "which is " << arg.r << ", " << arg.g << ", " << arg.b;
  return std::max({error.r, error.g, error.b}) < 0.03f;
}

// A lit, black scene about 33 units across, with the origin in its middle.
class Stage : public testing::Test, public TestEngine {
 protected:
  Stage() : TestEngine(glm::ivec2(200, 200)) {}

  SceneObject& At(Vec3 position) { return scene.Create("Thing").SetPosition(position); }

  MeshRenderer& Square(Vec3 position, float side, const Material& material) {
    return At(position).SetLocalScale(side).Add<MeshRenderer>(Meshes::UnitQuad(), material);
  }

  // Draws a frame, and gives its colour where this point is.
  Color Seen(Vec3 point) {
    const Bitmap frame = *engine.CaptureScreen();
    const glm::ivec2 pixel = camera.WorldToScreen(point);
    // WorldToScreen counts y upwards while the rows of a bitmap run downwards: in this frame, y =
    // 0 is row 199.
    return ToColor(frame.at(pixel.x, frame.size().y - 1 - pixel.y));
  }

  RenderStats Cost() {
    engine.Draw();
    return renderer.stats();
  }

  Renderer& renderer = engine.renderer();
  Camera& camera = At({0, 0, -40}).Add<Camera>();
  DirectionalLight& light = At({}).Add<DirectionalLight>();
};

// One row of pixels.
inline TexturePtr Stripes(std::initializer_list<Color> colors) {
  Bitmap bitmap({static_cast<int>(colors.size()), 1});
  std::ranges::transform(colors, bitmap.pixels().begin(), ToPixel);
  return std::make_shared<Texture>(bitmap);
}
