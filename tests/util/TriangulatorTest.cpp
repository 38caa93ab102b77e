/*
 * Checks a triangulation by its geometry and not by fixed indices, so another valid way to cut up
 * the outline still passes.
 */
#include "util/Triangulator.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

TEST(TriangulatorTest, CoversAConcaveOutlineWithClockwiseTrianglesEitherWayRound) {
  std::vector<Vec2> outline = {{0, 0}, {2, 0}, {4, 0}, {4, 4}, {3, 1}, {1, 1}, {0, 4}};
  for (const float signedArea : {7.0f, -7.0f}) {
    Triangulator triangulator(outline);
    const std::vector<int> indices = triangulator.Triangulate();
    EXPECT_EQ(triangulator.area, signedArea);
    float covered = 0.0f;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
      const Vec2 a = outline[indices[i]];
      // Cross takes the third corner first, which makes a clockwise triangle's area positive.
      const float area = Cross(outline[indices[i + 2]] - a, outline[indices[i + 1]] - a) / 2;
      // Strictly greater, so a flat triangle such as (0,0), (2,0), (4,0) fails.
      EXPECT_GT(area, 0);
      covered += area;
    }
    EXPECT_EQ(covered, 7);
    // The second pass walks the same shape the other way round, hence -7.
    std::ranges::reverse(outline);
  }
}

TEST(TriangulatorTest, GivesUpOnWhatHasNoInside) {
  EXPECT_THAT(Triangulator({{0, 0}, {1, 1}}).Triangulate(), testing::IsEmpty());
  EXPECT_THAT(Triangulator({{0, 0}, {1, 1}, {2, 2}, {3, 3}}).Triangulate(), testing::IsEmpty());
}

}  // namespace
