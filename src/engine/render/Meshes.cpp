/*
 * Generates the vertices and triangles of simple shapes. Lathe sweeps a profile about y and
 * Extrusion gives an outline depth; both use Corners to turn points into normals, mitres and
 * running distances, lay their vertices in rows for AddGrid and fill flat ends with AddCap. Round
 * shapes mostly just choose a profile for Lathe. New triangles are wound by AddFace from the
 * vertex normals, so those must be right before any face is added.
 */
#include "engine/render/Meshes.h"

#include <algorithm>

#include "util/Triangulator.h"

namespace Meshes {
namespace {

constexpr Vec3 kTowardsCamera{0.0f, 0.0f, -1.0f};
constexpr int kBevelSteps = 3;
constexpr int kTubeSegments = 12;
constexpr float kLongestMitre = 2.0f;  // in bevels
constexpr float kSamePoint = 1e-4f;

// A point of a profile or an outline. A crease has two, one for each side.
struct Corner {
  Vec2 point;
  Vec2 normal;
  Vec2 mitre;      // moves both its edges outwards by 1
  float distance;  // from the start
};

// With `closed`, a last point that repeats the first goes too, so each point of the ring is there
// once.
std::vector<Vec2> WithoutRepeats(std::vector<Vec2> points, bool closed) {
  const auto same = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < kSamePoint; };
  points.erase(std::unique(points.begin(), points.end(), same), points.end());
  if (closed && points.size() > 1 && same(points.front(), points.back())) points.pop_back();
  return points;
}

// A closed line ends with its first corner once more.
std::vector<Corner> Corners(const std::vector<Vec2>& points, bool closed, float creaseAngle) {
  std::vector<Corner> corners;
  const std::size_t count = points.size();
  if (count < 2) return corners;
  // A closed square visits points 0, 1, 2, 3 and 0 again. The second visit carries the full length
  // as its distance, so a texture can end there instead of running backwards to 0.
  const std::size_t last = closed ? count : count - 1;
  const auto edge = [&](std::size_t i) { return points[(i + 1) % count] - points[i % count]; };
  float distance = 0.0f;
  for (std::size_t i = 0; i <= last; ++i) {
    // Normals point to the right of the way the line runs. An open line's two ends have one edge
    // each and use it for both sides. Adding count - 1 steps back by one without taking an
    // unsigned 0 below zero.
    const Vec2 in = -Perpendicular(edge(closed || i > 0 ? i + count - 1 : i));
    const Vec2 out = -Perpendicular(edge(closed || i < last ? i : i - 1));
    const float bend = glm::dot(Unit(in), Unit(out));
    // Dividing by 1 + bend makes the mitre reach 1 along either normal: (1, 0) and (0, 1) give (1,
    // 1). Its length is sqrt(2 / (1 + bend)), so the floor of 0.5 under the divisor holds it to 2
    // where the line turns by more than 120 degrees.
    const Vec2 mitre =
        (Unit(in) + Unit(out)) / std::max(1.0f + bend, 2.0f / (kLongestMitre * kLongestMitre));
    if (bend >= std::cos(Radians(creaseAngle))) {
      // The longer edge weighs more, so a flat face stays flat up to its rounded rim.
      corners.push_back({points[i % count], Unit(in + out), mitre, distance});
    } else {
      // On a closed line the crease at the seam is split: its outgoing side comes first in the
      // list and its incoming side last.
      if (i > 0) corners.push_back({points[i % count], Unit(in), mitre, distance});
      if (i < last) corners.push_back({points[i % count], Unit(out), mitre, distance});
    }
    distance += glm::length(out);
  }
  return corners;
}

// Winds the triangle to face the way its normals do, and leaves it out if it has no area.
void AddFace(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  // The cross product points out of the front of a, b, c, so a negative dot product with the
  // normals means that two corners must swap. Faces that shrink to nothing, as where a lathe's
  // profile touches the axis, end here.
  const auto& at = mesh.positions;
  const float facing = glm::dot(glm::cross(at[b] - at[a], at[c] - at[a]),
                                mesh.normals[a] + mesh.normals[b] + mesh.normals[c]);
  if (std::abs(facing) < kSamePoint * kSamePoint) return;
  facing > 0.0f ? mesh.AddTriangle(a, b, c) : mesh.AddTriangle(a, c, b);
}

// Covers the vertices from `first` on, which come in rows of `width`.
void AddGrid(Mesh& mesh, std::size_t first, std::size_t width) {
  // Runs to the end of the mesh, so call it before adding vertices that are not part of the grid.
  // The last vertex of each row starts no cell: with a width of 3, the first row has cells at 0
  // and 1 but not at 2.
  for (std::size_t i = first; i + width + 1 < mesh.positions.size(); ++i) {
    if ((i - first + 1) % width == 0) continue;
    const auto here = static_cast<std::uint32_t>(i);
    const auto above = static_cast<std::uint32_t>(i + width);
    AddFace(mesh, here, above, here + 1);
    AddFace(mesh, here + 1, above, above + 1);
  }
}

// Fills an outline; `addVertex` puts each of its points into the mesh.
template <class AddVertex>
void AddCap(Mesh& mesh, const std::vector<Vec2>& outline, AddVertex addVertex) {
  // The triangulator's indices count from the outline's first point, so `addVertex` must add
  // exactly one vertex a call.
  const auto first = static_cast<std::uint32_t>(mesh.positions.size());
  for (const Vec2& point : outline) addVertex(point);
  const std::vector<int> indices = Triangulator(outline).Triangulate();
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    AddFace(mesh, first + indices[i], first + indices[i + 1], first + indices[i + 2]);
  }
}

// A lathe's axis is y; this lays it along z.
Mesh FacingCamera(const Mesh& turned) {
  Mesh mesh;
  // The turn carries +z up to +y, so a sweep from +x towards +z becomes counter-clockwise to the
  // camera. Append turns the normals along with the points.
  mesh.Append(turned, {.rotation = {-90.0f, 0.0f, 0.0f}});
  return mesh;
}

float Fraction(int step, int steps) { return static_cast<float>(step) / static_cast<float>(steps); }

}  // namespace

const MeshPtr& UnitQuad() {
  static const MeshPtr mesh = Share(Quad(Vec2(1.0f)));
  return mesh;
}

const MeshPtr& UnitBox() {
  static const MeshPtr mesh = Share(Box(Vec3(1.0f)));
  return mesh;
}

const MeshPtr& UnitSphere() {
  static const MeshPtr mesh = Share(Sphere(0.5f));
  return mesh;
}

Mesh Quad(Vec2 size) {
  Mesh mesh;
  // Two rows of two, the lower first, as AddGrid expects. The uv also gives the place: on a quad
  // of 4 by 2, (1, 1) lands at (2, 1).
  for (const Vec2& uv : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
    mesh.AddVertex({(uv - 0.5f) * size, 0.0f}, kTowardsCamera, uv);
  }
  AddGrid(mesh, 0, 2);
  return mesh;
}

Mesh Disc(float radius, int segments) {
  Mesh mesh;
  const std::uint32_t center = mesh.AddVertex(Vec3(0.0f), kTowardsCamera, Vec2(0.5f));
  // The arc repeats its first point at 360 degrees, which closes the disc. At the first rim vertex
  // i - 1 is the centre itself, and AddFace drops that empty triangle.
  for (const Vec2& rim : Arc(Vec2(0.0f), 1.0f, 0.0f, 360.0f, segments)) {
    const std::uint32_t i = mesh.AddVertex({rim * radius, 0.0f}, kTowardsCamera, rim * 0.5f + 0.5f);
    AddFace(mesh, center, i - 1, i);
  }
  return mesh;
}

Mesh Box(Vec3 size) { return RoundedBox(size, 0.0f); }

Mesh RoundedBox(Vec3 size, float radius) {
  const Vec3 half = size / 2.0f;
  // Beyond half the shortest side, the core would have a negative size.
  radius = std::min({radius, half.x, half.y, half.z});
  const Vec3 core = half - radius;
  // Lines across a face, closer where it is then wrapped round an edge.
  const auto lines = [&](int axis) -> std::vector<float> {
    if (radius <= 0.0f) return {-half[axis], half[axis]};
    // Each face covers its own 45 degrees of a rounded edge, and this line lies at 22.5, halfway.
    // With a half size of 1 and a radius of 0.2, the lines are at 0.8, about 0.883 and 1.
    const float bend = core[axis] + radius * std::tan(Radians(22.5f));
    return {-half[axis], -bend, -core[axis], core[axis], bend, half[axis]};
  };

  Mesh mesh;
  // The axes of u, of v and of the facing. Both sides of each get vertices of their own, so
  // texture and normals can break at the edges.
  for (const glm::ivec3& axes : {glm::ivec3(0, 1, 2), glm::ivec3(0, 2, 1), glm::ivec3(2, 1, 0)}) {
    const std::vector<float> columns = lines(axes.x);
    for (const float side : {-1.0f, 1.0f}) {
      const std::size_t first = mesh.positions.size();
      Vec3 facing(0.0f);
      facing[axes.z] = side;
      for (const float v : lines(axes.y)) {
        for (const float u : columns) {
          Vec3 point = facing * half;
          point[axes.x] = u;
          point[axes.y] = v;
          // The point lies on the sharp box; its nearest point in the core is the centre of the
          // rounding there. With a radius above 0 the two always differ along the facing axis, so
          // the normal has a direction.
          const Vec3 inner = glm::clamp(point, -core, core);
          const Vec3 normal = radius > 0.0f ? Unit(point - inner) : facing;
          // The floor keeps a box without thickness from dividing by zero.
          const Vec2 extent = glm::max(Vec2(size[axes.x], size[axes.y]), kSamePoint);
          mesh.AddVertex(inner + normal * radius, normal, Vec2(u, v) / extent + 0.5f);
        }
      }
      AddGrid(mesh, first, columns.size());
    }
  }
  return mesh;
}

// Starting at 90 degrees puts the seam at the far side, +z, and u = 0.5 at the near one. The
// crease angle of 180 lets no bend split.
Mesh Sphere(float radius, int segments) {
  Mesh mesh = Lathe({.profile = Arc(Vec2(0.0f), radius, -90.0f, 90.0f, segments / 2),
                     .start = 90.0f,
                     .segments = segments,
                     .creaseAngle = 180.0f});
  // The direction from the centre is the exact normal. At the poles Corners has only one edge to
  // go by, and its normal would lean.
  std::ranges::transform(mesh.positions, mesh.normals.begin(), Unit<Vec3>);
  return mesh;
}

Mesh Cylinder(float radius, float length, float bevel, int segments) {
  const float half = length / 2.0f;
  bevel = std::min({bevel, radius, half});
  // Runs from the axis out along one end, up the side and back to the axis, so its right is the
  // outside. With no bevel, each rim arc is one point repeated, which Lathe merges.
  std::vector<Vec2> profile{{0.0f, -half}};
  for (const float end : {-1.0f, 1.0f}) {
    const float from = end < 0.0f ? -90.0f : 0.0f;
    const auto rim =
        Arc({radius - bevel, end * (half - bevel)}, bevel, from, from + 90.0f, kBevelSteps);
    profile.insert(profile.end(), rim.begin(), rim.end());
  }
  profile.emplace_back(0.0f, half);

  Mesh mesh = FacingCamera(Lathe({.profile = profile, .segments = segments}));
  // Replaces the lathe's wrapped coordinates: x from -radius to radius becomes u from 0 to 1, and
  // y likewise v.
  std::ranges::transform(mesh.positions, mesh.uvs.begin(),
                         [&](Vec2 point) { return point / (2.0f * radius) + 0.5f; });
  return mesh;
}

Mesh Cone(float radius, float height, int segments) {
  const float half = height / 2.0f;
  // The normals turn by more than 90 degrees at the rim, past the default crease angle, so base
  // and side are shaded apart.
  return Lathe({.profile = {{0.0f, -half}, {radius, -half}, {0.0f, half}}, .segments = segments});
}

Mesh Torus(float radius, float tubeRadius, float sweep, int segments) {
  return FacingCamera(Lathe({.profile = Arc({radius, 0.0f}, tubeRadius, 0, 360.0f, kTubeSegments),
                             .sweep = sweep,
                             .segments = segments}));
}

Mesh Lathe(const LatheDef& def) {
  const std::vector<Vec2> profile = WithoutRepeats(def.profile, true);
  // Only a profile whose last point meets its first loses one more here. The tube of a torus goes
  // from 13 points to 12 and so counts as closed.
  const bool closed = profile.size() < WithoutRepeats(def.profile, false).size();
  const std::vector<Corner> corners = Corners(profile, closed, def.creaseAngle);
  const auto turned = [](Vec2 point, float degrees) {
    const Vec2 way = Direction(degrees);
    return Vec3(point.x * way.x, point.y, point.x * way.y);
  };

  Mesh mesh;
  const int segments = std::max(def.segments, 1);
  // One more column than segments: after a full turn the last lies on the first, but with u = 1
  // instead of 0.
  for (int segment = 0; segment <= segments; ++segment) {
    const float u = Fraction(segment, segments);
    const float angle = def.start + u * def.sweep;
    for (const Corner& corner : corners) {
      mesh.AddVertex(turned(corner.point, angle), turned(corner.normal, angle),
                     {u, corner.distance / corners.back().distance});
    }
  }
  // Fewer than two distinct points make no surface, and the mesh stays empty.
  if (corners.empty()) return mesh;
  AddGrid(mesh, 0, corners.size());

  if (!def.capped || std::abs(def.sweep) >= 360.0f) return mesh;
  for (const float u : {0.0f, 1.0f}) {
    const float angle = def.start + u * def.sweep;
    // Points along the sweep at its end and against it at its start. With a start of 0 and a sweep
    // of 180, both cuts face -z.
    const Vec3 normal = turned({glm::sign(def.sweep) * (2.0f * u - 1.0f), 0.0f}, angle + 90.0f);
    AddCap(mesh, profile, [&](Vec2 point) {
      mesh.AddVertex(turned(point, angle), normal, {u, 0.5f});
    });
  }
  return mesh;
}

Mesh Extrusion(const ExtrusionDef& def) {
  Mesh mesh;
  std::vector<Vec2> outline = WithoutRepeats(def.outline, true);
  if (outline.size() < 3) return mesh;
  // Corners takes the right-hand side as outside, so the outline has to run the way that gives a
  // positive area.
  if (Triangulator(outline).Area() < 0.0f) std::ranges::reverse(outline);
  const std::vector<Corner> corners = Corners(outline, true, def.creaseAngle);
  const float half = def.depth / 2.0f;
  // Deeper bevels from front and back would pass each other.
  const float bevel = std::min(def.bevel, half);
  const auto add = [&](Vec2 point, float z, Vec3 normal) {
    mesh.AddVertex({point, z}, normal, point * def.uvScale + 0.5f);
  };

  // Rings from front to back. The x of a slope points outwards, its y into the screen.
  for (const float end : {-1.0f, 1.0f}) {
    const float from = end < 0.0f ? -90.0f : 0.0f;
    for (const Vec2& slope : bevel > 0.0f ? Arc(Vec2(0.0f), 1.0f, from, from + 90.0f, kBevelSteps)
                                          : std::vector{Vec2(1.0f, 0.0f)}) {
      for (const Corner& corner : corners) {
        // At slope (0, -1) the ring lies a full bevel inside the outline, at (1, 0) on it. With a
        // depth of 2 and a bevel of 0.2, z runs from -1 to -0.8, then from 0.8 to 1. Moving along
        // the mitre keeps the bevel equally wide on both edges of a corner.
        add(corner.point + corner.mitre * bevel * (slope.x - 1.0f),
            end * (half - bevel) + bevel * slope.y, {corner.normal * slope.x, slope.y});
      }
    }
  }
  AddGrid(mesh, 0, corners.size());

  std::vector<Vec2> face;
  // The same inset as the outermost rings, so the caps meet them. Creases and the closing corner
  // leave repeated points, which are removed before triangulating.
  for (const Corner& corner : corners) face.push_back(corner.point - corner.mitre * bevel);
  for (const float end : {-1.0f, 1.0f}) {
    AddCap(mesh, WithoutRepeats(face, true), [&](Vec2 point) {
      add(point, end * half, {0.0f, 0.0f, end});
    });
  }
  return mesh;
}

std::vector<Vec2> Arc(Vec2 center, float radius, float from, float to, int segments) {
  std::vector<Vec2> points;
  // Keeps Fraction from dividing by zero; the result has segments + 1 points.
  segments = std::max(segments, 1);
  for (int i = 0; i <= segments; ++i) {
    points.push_back(center + radius * Direction(glm::mix(from, to, Fraction(i, segments))));
  }
  return points;
}

}  // namespace Meshes
