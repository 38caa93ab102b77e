/*
 * Builds the solid walls and floor that hold the field in, and the meshes drawn around them.
 * SweepRoundField drags a section of Ridge points along the left side, the floor and the right
 * side, while a callback decides what each point's shade and texture coordinates mean. OnCreate
 * makes everything once; SetColors recolours the moulding and wallpaper through the handles kept
 * there, so it has to run later.
 */
#include "core/scenery/BoardFrame.h"

#include <span>

#include "core/Field.h"
#include "core/Layers.h"
#include "core/sand/Poly.h"
#include "elements/Looks.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Meshes.h"

namespace {

using Field::kWidth;

constexpr float kHeight = 2000.0f;    // above the tallest level, and the highest throw
constexpr float kSolidWidth = 20.0f;  // too thick for anything to be pushed through
constexpr float kBack = Pobrix::Poly::depth;

// The moulding's section from the field outwards: how far out, how deep, and how bright.
struct Ridge {
  float out;
  float z;
  float shade;
};
constexpr Ridge kSection[] = {{0.0f, kBack, 0.75f}, {0.0f, -0.5f, 0.9f},  {0.2f, -0.8f, 1.25f},
                              {0.6f, -0.8f, 1.25f}, {0.8f, -0.5f, 0.6f},  {1.0f, -1.0f, 0.95f},
                              {1.5f, -1.3f, 1.1f},  {3.0f, -1.3f, 1.05f}, {3.5f, -1.0f, 0.9f},
                              {3.8f, -0.2f, 0.65f}, {3.8f, kBack, 0.5f}};
// Must equal the last `out` in kSection. The shadow and wallpaper start there, and the moulding's
// outer side runs 0.2 behind them, so no gap shows.
constexpr float kFrameWidth = 3.8f;
constexpr float kGrainSize = 16.0f;

constexpr float kWallReach = 400.0f;  // beyond the edge of the widest window
constexpr float kWallDepth = kBack - 0.2f;
constexpr float kPatternSize = 36.0f;
constexpr float kPatternAlpha = 0.25f;
constexpr float kShadowWidth = 14.0f;
constexpr float kShadowAlpha = 0.4f;

// Runs down the left side, along the floor and up the right, mitred at the corners.
Mesh SweepRoundField(std::span<const Ridge> section,
                     void (*addPoint)(Mesh&, const Ridge&, Vec2 at, Vec2 along)) {
  constexpr Vec2 kCorners[] = {{0, kHeight}, {0, 0}, {kWidth, 0}, {kWidth, kHeight}};
  // The diagonal entries move a bottom corner sideways and down at once: an `out` of 3.8 takes (0,
  // 0) to (-3.8, -3.8), the point where both adjoining sides end.
  constexpr Vec2 kOutwards[] = {{-1, 0}, {-1, -1}, {1, -1}, {1, 0}};
  Mesh mesh;
  for (int side = 0; side < 3; ++side) {
    const Vec2 along = Unit(kCorners[side + 1] - kCorners[side]);
    for (const auto& ridge : section) {
      const auto first = static_cast<std::uint32_t>(mesh.positions.size());
      for (const int end : {side, side + 1}) {
        addPoint(mesh, ridge, kCorners[end] + ridge.out * kOutwards[end], along);
      }
      if (&ridge == &section[0]) continue;
      // Joins this ridge's two points to the previous ridge's, so addPoint must add exactly one
      // vertex per call. On the second ridge `first` is 2, which gives (0, 1, 2) and (2, 1, 3).
      mesh.AddTriangle(first - 2, first - 1, first);
      mesh.AddTriangle(first, first - 1, first + 1);
    }
  }
  return mesh;
}

Mesh Moulding() {
  Mesh mesh = SweepRoundField(kSection, [](Mesh& mesh, const Ridge& ridge, Vec2 at, Vec2 along) {
    // Measuring along the side turns the grain with the frame. Adding z keeps the texture from
    // smearing on a face that runs only in depth, such as the first.
    mesh.AddVertex({at, ridge.z}, {}, Vec2(ridge.out + ridge.z, glm::dot(at, along)) / kGrainSize);
    mesh.colors.emplace_back(Vec3(ridge.shade), 1.0f);
  });
  mesh.RecalculateNormals();
  return mesh;
}

// On the wall, fading outwards.
Mesh Shadow() {
  // The opacity is 0.4 at the frame, about 0.13 a third of the way out and 0 at the end, so it
  // drops fast and then trails off.
  constexpr Ridge kFade[] = {{kFrameWidth, kWallDepth, kShadowAlpha},
                             {kFrameWidth + kShadowWidth / 3, kWallDepth, kShadowAlpha / 3},
                             {kFrameWidth + kShadowWidth, kWallDepth, 0.0f}};
  return SweepRoundField(kFade, [](Mesh& mesh, const Ridge& ridge, Vec2 at, Vec2) {
    mesh.AddVertex({at, ridge.z}, {0, 0, -1}, {});
    mesh.colors.push_back(Rgb(0x0c0820, ridge.shade));
  });
}

Mesh Wallpaper() {
  constexpr Ridge kWall[] = {{kFrameWidth, kWallDepth, 1}, {kWallReach, kWallDepth, 1}};
  return SweepRoundField(kWall, [](Mesh& mesh, const Ridge& ridge, Vec2 at, Vec2) {
    // Only the position sets the texture coordinates, so the pattern runs on unbroken across the
    // mitres.
    mesh.AddVertex({at, ridge.z}, {0, 0, -1}, at / kPatternSize);
  });
}

}  // namespace

void BoardFrame::OnCreate() {
  AddSolid("Left", {{-kSolidWidth, 0}, {0, kHeight}});
  AddSolid("Right", {{kWidth, 0}, {kWidth + kSolidWidth, kHeight}});
  AddSolid("Floor", {{-kSolidWidth, -kSolidWidth}, {kWidth + kSolidWidth, 0}});

  moulding_ = Looks::AddModel(object(), Share(Moulding()),
                              {.mainTex = Looks::Picture(object(), "Surfaces/Frame")}, "Moulding");
  Material onWall{.shading = Shading::Unlit, .blend = Blend::Alpha, .sortOrder = -1};
  Looks::AddModel(object(), Share(Shadow()), onWall, "Shadow");
  onWall.mainTex = Looks::Picture(object(), "Surfaces/Wallpaper");
  wallpaper_ = Looks::AddModel(object(), Share(Wallpaper()), onWall, "Wallpaper");
}

// Green alone decides whether the sky counts as light. On a light sky a channel of 0.8 becomes
// 0.41; on a dark one 0.2 becomes 0.44.
void BoardFrame::SetColors(Color color, Color sky) {
  moulding_->material().color = color;
  // Tone on tone: deeper than a light sky, paler than a dark one.
  const Color tone = sky.y > 0.5f ? sky * sky * sky * sky : glm::mix(sky, kWhite, 0.3f);
  wallpaper_->material().color = WithAlpha(tone, kPatternAlpha);
}

void BoardFrame::AddSolid(std::string_view name, const Rect& solid) {
  object().AddChild(name).SetTag(Tag::Wall).Add<BoxCollider>(
      BoxDef{.size = solid.size(), .center = solid.center()});
}
