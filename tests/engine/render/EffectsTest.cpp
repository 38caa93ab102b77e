/*
 * Tests liquid sprites, lines, trails and particles by drawing them and reading the colour seen at
 * chosen points of the world. The points lie just inside and just outside the expected shape, so
 * that both a missing part and an excess show up. Effects that change with time are advanced by
 * frames or seconds between the looks. The last test runs without a picture and checks only the
 * particle system's clock and count.
 */
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Stage.h"
#include "engine/render/TrailRenderer.h"

namespace {

using Effects = Stage;

TEST_F(Effects, DropsMeltIntoOneEvenBodyThatSolidsHide) {
  const SpriteDef drop{
      .size = Vec2(6), .color = WithAlpha(kBlue, 0.5f), .shading = Shading::Liquid};
  const int dry = Cost().drawCalls;
  // Three drops lie on one another at x = 3.3, yet the colour there must be that of a single one
  // at half opacity. All four drops together may cost only two draw calls.
  for (const float x : {-3.3f, 3.3f, 3.3f, 3.3f}) At({x, 0, 1}).Add<SpriteRenderer>(drop);
  EXPECT_EQ(Cost().drawCalls, dry + 2);
  EXPECT_THAT(Seen({3.3f, 0, 1}), Shows(Color(0, 0, 0.5f, 1)));
  // The drops end at -0.3 and 0.3, so this point lies in the gap between them, which has to be
  // filled as they melt together.
  EXPECT_GT(Seen({-0.1f, 0, 1}).b, 0.45f);
  EXPECT_THAT(Seen({-8, 0, 1}), Shows(kBlack));
  // The square at z = 0 stands in front of the liquid at z = 1 and must cover it.
  Square({3.3f, 0, 0}, 2, {.color = kRed});
  EXPECT_THAT(Seen({3.3f, 0, 1}), Shows(kRed));
}

// The middle point is given twice, and the segment of zero length must not spoil the join. With a
// width of 6 the joins and ends are circles of radius 3: (1.7, -1.7) is 2.4 from the corner and
// inside, while (2.7, -2.7) is 3.8 away and outside, though a mitred corner would cover it. The
// points near x = -12 tell a round end from a square one in the same way.
TEST_F(Effects, ALineHasRoundJoinsAndEnds) {
  At({}).Add<LineRenderer>(
      LineDef{.points = {{-10, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 10, 0}}, .width = 6});
  for (const Vec3& inside :
       {Vec3(-5, 2, 0), Vec3(1.7f, -1.7f, 0), Vec3(-12.4f, 0, 0), Vec3(0, 12.4f, 0)}) {
    EXPECT_THAT(Seen(inside), Shows(kWhite));
  }
  for (const Vec3& outside : {Vec3(-5, 4, 0), Vec3(2.7f, -2.7f, 0), Vec3(-12.7f, 2.7f, 0)}) {
    EXPECT_THAT(Seen(outside), Shows(kBlack));
  }
}

TEST_F(Effects, ATrailFollowsItsObjectAndLastsAsLongAsItIsTold) {
  auto& trail = At({}).Add<TrailRenderer>(TrailDef{.width = 2, .endWidth = 2, .endColor = kWhite});
  for (int x = 0; x <= 10; ++x) {
    trail.object().SetXY(Vec2(x, 0));
    RunFrames();
  }
  // The duration applies to points already laid down: without a limit they outlast the second, and
  // at 0.2 s they are too old and go in the next frame.
  trail.SetDuration(std::numeric_limits<float>::infinity());
  RunFor(1);
  EXPECT_THAT(Seen({5, 0, 0}), Shows(kWhite));
  trail.SetDuration(0.2f);
  RunFrames();
  EXPECT_THAT(Seen({5, 0, 0}), Shows(kBlack));
}

TEST_F(Effects, ParticlesAreEmittedPausedAndLiveOutTheirTime) {
  auto& smoke = At({}).Add<ParticleSystem>(ParticleDef{.rate = 20, .burst = 5, .lifetime = 2});
  smoke.Play();
  RunFor(1);
  // A burst of 5 and one second at 20 per second make 25. The tolerance of 1 allows for where the
  // frames fall.
  EXPECT_NEAR(smoke.particleCount(), 25, 1);
  smoke.Pause();
  // The pause is longer than the lifetime of 2 s, so particles that aged meanwhile would be gone
  // when the count is taken again.
  RunFor(5);
  smoke.Play();
  RunFrames();
  smoke.Stop();
  RunFor(0.5);
  // Stop ends the emission only. The oldest particles are about 1.5 s old here and live on until
  // their 2 s are over.
  EXPECT_NEAR(smoke.particleCount(), 25, 1);
  RunFor(2);
  EXPECT_EQ(smoke.particleCount(), 0u);
}

TEST_F(Effects, ParticlesFlyFromTheirEmitterAndOnlyLocalOnesFollowIt) {
  for (const bool worldSpace : {true, false}) {
    auto& jet = At({}).SetAngle(90).Add<ParticleSystem>(ParticleDef{.emitter = Emitter::Cone(0, 0),
                                                                    .lifetime = 9,
                                                                    .speed = 10,
                                                                    .size = 2,
                                                                    .colors = {kRed},
                                                                    .worldSpace = worldSpace});
    jet.Emit(1);
    RunFor(1);
    jet.object().SetXY({5, 0});
    // A cone without spread on an emitter turned by 90 degrees sends its particle straight up, 10
    // units in the second. The emitter then moves 5 to the right: a particle in world space stays
    // at x = 0, a local one moves along.
    EXPECT_THAT(Seen({worldSpace ? 0 : 5, 10, 0}), Shows(kRed));
    jet.object().DestroyNow();
  }
}

// The box spans x from -8 to 8 and y from -1 to 1. Particles of size 2 add 1 around it, so y = 3
// stays empty.
TEST_F(Effects, ParticlesCoverTheSurfaceOfAMesh) {
  const ParticleDef def{.emitter = Emitter::Surface(Meshes::UnitBox(), {16, 2, 1}), .size = 2};
  At({}).Add<ParticleSystem>(def).Emit(300);
  EXPECT_THAT(Seen({-7, 0, 0}), Shows(kWhite));
  EXPECT_THAT(Seen({7, 0, 0}), Shows(kWhite));
  EXPECT_THAT(Seen({0, 3, 0}), Shows(kBlack));
}

TEST(WithoutAWindow, ParticlesKeepTimeButNoneIsMade) {
  TestEngine test;
  auto& sparks = test.scene.Create("Sparks").Add<ParticleSystem>(
      ParticleDef{.rate = 100, .duration = 1.0f, .playOnEnable = true});
  test.RunFor(0.9);
  EXPECT_TRUE(sparks.playing());
  // At 100 per second there would be about 90 by now, but without a window none is made. The
  // duration of 1 s still runs, so playing ends between 0.9 and 1.1 s.
  EXPECT_EQ(sparks.particleCount(), 0u);
  test.RunFor(0.2);
  EXPECT_FALSE(sparks.playing());
}

}  // namespace
