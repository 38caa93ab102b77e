/*
 * Checks what the renderer puts on the screen and what a frame costs. The surface tests change a
 * material, light, camera or object and read back pixels, whose expected colours follow from
 * simple sums of light and blending. The batching tests compare draw calls and uploaded bytes
 * between frames. Changes go through references to live objects and pile up within a test, so the
 * order of its steps matters.
 */
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Stage.h"

namespace {

using Surfaces = Stage;
using Batching = Stage;

TEST_F(Surfaces, FacingTheCameraShowsTheirColourInTheLightAtEveryQuality) {
  // Colour times light plus emission gives {0.8, 0.4, 0.6} * {1, 1, 0.5} + {0, 0.2, 0} = {0.8,
  // 0.6, 0.3}.
  Square({}, 10, {.color = {0.8f, 0.4f, 0.6f, 1}, .emissionColor = {0, 0.2f, 0, 1}});
  light.SetColor({1, 1, 0.5f, 1});
  camera.SetBackground(kBlue);
  for (const auto quality : {RenderQuality::High, RenderQuality::Medium, RenderQuality::Low}) {
    renderer.SetQuality(quality);
    EXPECT_THAT(Seen({}), Shows(Color(0.8f, 0.6f, 0.3f, 1)));
    EXPECT_THAT(Seen({8, 0, 0}), Shows(kBlue));
  }
}

TEST_F(Surfaces, ASphereIsLitFromTheUpperLeftAndGlossAddsAHighlight) {
  auto& ball = At({}).Add<MeshRenderer>(Share(Meshes::Sphere(10)), Material{.color = kRed});
  const Vec3 highlight = 10.0f * glm::normalize(Vec3(-0.26f, 0.42f, -0.87f));
  EXPECT_GT(Seen(highlight).r, Seen({5, -6, -6}).r + 0.25f);
  EXPECT_LT(Seen(highlight).g, 0.05f);
  ball.material().gloss = 1.0f;
  // The ball is pure red, so green at this point has to come from the highlight.
  EXPECT_GT(Seen(highlight).g, 0.6f);
}

TEST_F(Surfaces, TexturesScaleAndRepeatWhileTheDecalStaysUntinted) {
  Material& material =
      Square({}, 20, {.mainTex = Stripes({kRed, kRed, kGreen, kGreen})}).material();
  EXPECT_THAT(Seen({-5, 0, 0}), Shows(kRed));
  // Across the square u is (x + 10) / 20, then scaled and shifted. At x = 2.5 that is 0.625 * 2 +
  // 0.5 = 1.75, which repeats as 0.75, in the green half; at x = 7.5 it is 2.25, so 0.25, which is
  // red.
  material.textureScale = {2, 1};
  material.textureOffset = {0.5f, 0};
  EXPECT_THAT(Seen({2.5f, 0, 0}), Shows(kGreen));
  EXPECT_THAT(Seen({7.5f, 0, 0}), Shows(kRed));

  // Assigning a whole material also resets the texture, its scale and its offset. A decal
  // multiplied by this red would turn from blue to black.
  material = {.color = kRed, .decal = Stripes({kClear, kClear, kBlue, kBlue})};
  EXPECT_THAT(Seen({-5, 0, 0}), Shows(kRed));
  EXPECT_THAT(Seen({5, 0, 0}), Shows(kBlue));
}

TEST_F(Surfaces, AClearNeighbourLeavesNoDarkFringe) {
  camera.SetBackground(kWhite);
  // The middle lies halfway between the white and the clear texel. If black were mixed into the
  // colour there, grey 0.5 at alpha 0.5 over white would give 0.25 + 0.5 = 0.75.
  At({}).Add<SpriteRenderer>(SpriteDef{.texture = Stripes({kWhite, kClear}), .size = Vec2(20)});
  EXPECT_THAT(Seen({}), Shows(kWhite));
}

TEST_F(Surfaces, TheBackIsCulledUnlessDoubleSidedButAMirrorImageIsNot) {
  MeshRenderer& square = Square({}, 10, {.shading = Shading::Unlit});
  // A negative scale reverses the winding of the triangles, so culling must allow for it, or the
  // front would vanish here.
  square.object().SetLocalScale({-10, 10, 10});
  EXPECT_THAT(Seen({}), Shows(kWhite));
  square.object().SetRotation(Euler({0, 180, 0}));
  EXPECT_THAT(Seen({}), Shows(kBlack));
  square.material().doubleSided = true;
  EXPECT_THAT(Seen({}), Shows(kWhite));
}

TEST_F(Surfaces, BlendBySortOrderThenFromBackToFront) {
  auto& near = At({0, 0, 1}).Add<SpriteRenderer>(SpriteDef{.color = WithAlpha(kRed, 0.5f)});
  Material& far =
      Square({0, 0, 2}, 10, {.blend = Blend::Alpha, .color = WithAlpha(kBlue, 0.5f)}).material();
  // The farther blue is drawn first, though it was added last: 0.5 blue over black, then 0.5 red
  // on top, which halves the blue to 0.25.
  EXPECT_THAT(Seen({}), Shows(Color(0.5f, 0, 0.25f, 1)));
  // A higher order draws blue after red in spite of its depth, so now red is the one that is
  // halved.
  far.sortOrder = 1;
  EXPECT_THAT(Seen({}), Shows(Color(0.25f, 0, 0.5f, 1)));
  far.blend = Blend::Additive;
  EXPECT_THAT(Seen({}), Shows(Color(0.5f, 0, 0.5f, 1)));

  // This opaque square is nearer than both and hides them. Once the red one ignores depth, it
  // blends half and half with the green, while the blue stays hidden.
  Square({}, 10, {.color = kGreen});
  EXPECT_THAT(Seen({}), Shows(kGreen));
  near.material().alwaysOnTop = true;
  EXPECT_THAT(Seen({}), Shows(Color(0.5f, 0.5f, 0, 1)));
}

TEST_F(Surfaces, DissolveBitByBit) {
  // At 40 units the square overfills the view, so the share of bright pixels is the share that has
  // not dissolved yet.
  Material& material = Square({}, 40, {}).material();
  const auto shareLeft = [&](float progress) {
    material.dissolveProgress = progress;
    const Bitmap frame = *engine.CaptureScreen();
    const auto left = std::ranges::count_if(frame.pixels(), [](Pixel p) { return p.r > 128; });
    return static_cast<double>(left) / static_cast<double>(frame.pixels().size());
  };
  EXPECT_EQ(shareLeft(0.0f), 1.0);
  EXPECT_NEAR(shareLeft(0.5f), 0.5, 0.15);
  EXPECT_EQ(shareLeft(1.0f), 0.0);
}

TEST_F(Surfaces, AShadowFallsOnTheBackdropOnlyWhenEverythingAllowsIt) {
  Square({0, 0, 8}, 60, {.shading = Shading::Gradient});
  Material& caster = Square({}, 10, {}).material();
  // The line from the camera at z = -40 to this point crosses the caster's plane at y = -6.6 * 40
  // / 48 = -5.5. That is just below the caster's edge at -5, so the shaded backdrop is in view.
  const Vec3 shaded{2, -6.6f, 8};
  EXPECT_LT(Seen(shaded).r, 0.85f);
  EXPECT_THAT(Seen({-2, 7, 8}), Shows(kWhite));
  EXPECT_THAT(Seen({}), Shows(kWhite));

  const std::function<void(bool)> switches[] = {
      [&](bool on) { light.SetShadows(on); }, [&](bool on) { caster.castShadows = on; },
      [&](bool on) { renderer.SetShaderLod(on ? 1000 : 500); },
      [&](bool on) { renderer.SetQuality(on ? RenderQuality::High : RenderQuality::Medium); }};
  // Each switch is turned on again before the next goes off, so one switch alone must be enough to
  // remove the shadow.
  for (const auto& turn : switches) {
    turn(false);
    EXPECT_THAT(Seen(shaded), Shows(kWhite));
    turn(true);
  }
}

TEST_F(Surfaces, AGradientRunsFromBottomToTop) {
  Square({}, 20, {.shading = Shading::Gradient, .topColor = kRed, .bottomColor = kBlue});
  // The square reaches from -10 to 10, so y = 5 is three quarters of the way up.
  EXPECT_THAT(Seen({0, 5, 0}), Shows(Color(0.75f, 0, 0.25f, 1)));
}

TEST_F(Surfaces, TheSpotLightBrightensOnlyItsCone) {
  Square({}, 40, {.color = Color(0.5f)});
  auto& spot = camera.object().Add<SpotLight>(SpotLightDef{kWhite, 0.5f, 20.0f});
  // The two lights add up before the surface colour applies: 0.5 * (1 + 0.5) = 0.75.
  EXPECT_THAT(Seen({}), Shows(Color(0.75f)));
  EXPECT_THAT(Seen({10, 0, 0}), Shows(Color(0.5f)));
  spot.SetEnabled(false);
  EXPECT_THAT(Seen({}), Shows(Color(0.5f)));
}

TEST_F(Surfaces, HiddenLayersAndInactiveOrDestroyedObjectsAreNotDrawn) {
  SceneObject& square = Square({}, 10, {}).object();
  camera.SetDrawsLayer(17, false);
  square.SetLayer(17);
  EXPECT_THAT(Seen({}), Shows(kBlack));
  // Layer 3 is still drawn, so from here on being inactive is what hides the square.
  square.SetLayer(3).SetActive(false);
  EXPECT_THAT(Seen({}), Shows(kBlack));
  square.SetActive(true);
  EXPECT_THAT(Seen({}), Shows(kWhite));
  square.DestroyNow();
  RunFrames();
  EXPECT_THAT(Seen({}), Shows(kBlack));
}

TEST_F(Surfaces, EachSubmeshTakesItsOwnMaterial) {
  Mesh pair;
  // The vertex colour multiplies the material's: cyan times yellow leaves green.
  pair.Append(Meshes::Quad(Vec2(4)), {.position = {-5, 0, 0}})
      .Append(Meshes::Quad(Vec2(4)), {.position = {5, 0, 0}, .submesh = 1, .color = Rgb(0x00ffff)});
  At({}).Add<MeshRenderer>(
      MeshRendererDef{Share(pair), {{.color = kRed}, {.color = Rgb(0xffff00)}}});
  EXPECT_THAT(Seen({-5, 0, 0}), Shows(kRed));
  EXPECT_THAT(Seen({5, 0, 0}), Shows(kGreen));
}

TEST_F(Batching, DrawCallsDoNotGrowAndAStillFrameUploadsNothing) {
  const auto addSome = [&](int count) {
    for (int i = 0; i < count; ++i) {
      const Vec3 place(i % 10, i / 10, i % 3);
      At(place).Add<MeshRenderer>(MeshRendererDef{.mesh = Share(Meshes::Disc(1)), .batched = true});
      At(place).Add<MeshRenderer>(Meshes::UnitBox(), Material{.color = kRed});
      At(place).Add<SpriteRenderer>(SpriteDef{.color = Color(place / 10.0f, 1)});
    }
  };
  // One object of each kind sets the number of calls that a hundred more must not raise.
  addSome(1);
  const int calls = Cost().drawCalls;
  addSome(100);
  // This draw also uploads the new objects. It has to come first, so that the next one measures a
  // frame in which nothing changed.
  EXPECT_EQ(Cost().drawCalls, calls);
  EXPECT_EQ(Cost().uploadedBytes, 0u);
}

TEST_F(Batching, OnlyWhatChangedIsUploadedAndThePictureStaysRight) {
  std::vector<MeshRenderer*> tiles;
  for (int i = 0; i < 100; ++i) {
    // The tiles are as wide as their spacing and leave no gaps. Tile 55 lands on the origin, and
    // 56 to 59 follow it at x = 3, 6, 9 and 12.
    tiles.push_back(
        &At(Vec3(i % 10, i / 10, 0) * 3.0f - Vec3(15, 15, 0))
             .Add<MeshRenderer>(MeshRendererDef{Share(Meshes::Quad(Vec2(3))), {{}}, true}));
  }
  const std::size_t everything = Cost().uploadedBytes;
  MeshRenderer& middle = *tiles[55];
  middle.SetMesh(Meshes::Quad(Vec2(1)));
  // One tile in a hundred changed, so the upload must stay below the share of two tiles.
  EXPECT_LT(Cost().uploadedBytes, everything / 50);
  EXPECT_THAT(Seen({1, 1, 0}), Shows(kBlack));

  // Often enough to run out of room.
  for (int i = 0; i < 20; ++i) {
    middle.SetMesh(Meshes::Disc(0.5f));
    engine.Draw();
  }
  tiles[56]->object().SetActive(false);
  tiles[57]->material().color = kRed;
  tiles[58]->object().SetXY({100, 0});
  // At x = 1 the gap beside the small disc shows; 3 is inactive, 6 was recoloured and 9 has moved
  // away. The tiles at -3 and 12 must have survived the updates around them.
  const std::pair<float, Color> expected[] = {{-3, kWhite}, {0, kWhite}, {1, kBlack}, {3, kBlack},
                                              {6, kRed},    {9, kBlack}, {12, kWhite}};
  for (const auto& [x, color] : expected) EXPECT_THAT(Seen({x, 0, 0}), Shows(color)) << x;
}

}  // namespace
