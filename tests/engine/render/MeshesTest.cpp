/*
 * Tests the shape of generated meshes by calculation and the camera's mapping between screen and
 * world, without drawing anything. Each solid is checked triangle by triangle for its winding,
 * then as a whole for its volume and for gaps. The camera tests compare one direction with
 * trigonometry and send a point there and back.
 */
#include "engine/render/Stage.h"

namespace {

TEST(Meshes, SolidsAreClosedAndFaceOutwards) {
  // The outline runs clockwise, so the extrusion has to turn it round for its faces to point
  // outwards. Its area is 4 - 1 = 3, which at a depth of 2 gives the volume of 6.
  const std::vector<Vec2> clockwiseL{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
  const struct {
    const char* name;
    Mesh mesh;
    // The exact volume of the ideal solid. For the rounded box it is a core of 1, six slabs of
    // 0.5, twelve quarter cylinders with 0.75 pi in all, and eight corners that make one sphere of
    // pi / 6.
    float volume;
  } solids[] = {
      {"box", Meshes::Box({1, 2, 3}), 6},
      {"rounded box", Meshes::RoundedBox({2, 2, 2}, 0.5f), 1 + 3 + 0.75f * kPi + kPi / 6},
      {"sphere", Meshes::Sphere(1), 4 * kPi / 3},
      {"cylinder", Meshes::Cylinder(1, 2), 2 * kPi},
      {"bevelled cylinder", Meshes::Cylinder(1, 2, 0.1f), 2 * kPi},
      {"cone", Meshes::Cone(1, 3), kPi},
      {"half torus", Meshes::Torus(2, 1, 180), 2 * kPi * kPi},
      {"quarter lathe", Meshes::Lathe({.profile = {{0, 0}, {2, 0}, {2, 1}, {0, 1}}, .sweep = 90}),
       kPi},
      {"extrusion", Meshes::Extrusion({.outline = clockwiseL, .depth = 2, .bevel = 0.1f}), 6},
      {"mirrored", Mesh().Append(Meshes::Box(Vec3(1)), {.scale = {-2, 1, 1}}), 2},
  };
  for (const auto& [name, mesh, expected] : solids) {
    SCOPED_TRACE(name);
    float volume = 0.0f;
    Vec3 opening(0.0f);
    const auto& indices = mesh.submeshes.at(0);
    for (std::size_t i = 0; i < indices.size(); i += 3) {
      const Vec3 a = mesh.positions[indices[i]];
      const Vec3 face =
          glm::cross(mesh.positions[indices[i + 1]] - a, mesh.positions[indices[i + 2]] - a);
      // The winding must agree with the stored normal, also for the mirrored box, where the
      // negative scale would turn the triangles inside out.
      ASSERT_GT(glm::dot(face, mesh.normals[indices[i]]), 0.0f);
      // Adds the signed volume of the tetrahedron between the face and the origin. The parts
      // outside the solid cancel out, and a mesh turned inside out would give a negative sum.
      volume += glm::dot(a, face) / 6;
      // The area vectors of a closed surface add up to zero, so what is left over measures a hole.
      opening += face;
    }
    // Flat facets and bevels take a little off the ideal volume, hence a ratio with 6 percent of
    // play.
    EXPECT_NEAR(volume / expected, 1.0f, 0.06f);
    EXPECT_NEAR(glm::length(opening), 0.0f, 1e-3f);
  }
}

TEST(Meshes, RecalculatedNormalsPointOutOfTheFront) {
  // The edges run along z and then x, and z cross x is +y, the expected normal.
  Mesh mesh{.positions = {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}}, .submeshes = {{0, 1, 2}}};
  mesh.RecalculateNormals();
  EXPECT_THAT(mesh.normals, testing::Each(Vec3(0, 1, 0)));
}

TEST(Camera, ScreenAndWorldAgreeEvenWhenItIsTilted) {
  TestEngine test;
  auto& camera = test.scene.Create("Camera").SetPosition({20, 38, -100}).Add<Camera>();
  // This pixel is 22.5 degrees above the view axis, and the plane z = 0 is 100 ahead of the
  // camera, so the point lies 41.4 above the camera's height of 38. Screen y therefore grows
  // upwards.
  EXPECT_NEAR(camera.ScreenToWorld({270, 960}).y, 38 + 100 * std::tan(Radians(22.5f)), 1e-3f);
  EXPECT_GT(camera.ScreenToWorld({540, 0}).x, 20);

  camera.object().SetRotation(Euler({-20, 0, 0}));
  const Vec2 screen{100, 700};
  // With the camera tilted the way to the world and back must still end at the same pixel.
  EXPECT_NEAR(glm::distance(camera.WorldToScreen(camera.ScreenToWorld(screen, 4)), screen), 0,
              0.01);
}

}  // namespace
