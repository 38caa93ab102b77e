/*
 * Computes what a drag makes of a position or an obstacle and returns it, leaving the level to the
 * caller. Both points count from the centre at the grab, so sizes follow from the ratio between
 * them and angles from the turn between them. Each result is then limited, where it has a range,
 * and rounded to a step that depends on snapping.
 */
#include "editor/handles/HandleDrag.h"

#include <algorithm>

#include "editor/LevelEdits.h"
#include "util/TQMath.h"

namespace {

// The steps while snapping, and the one otherwise.
constexpr double kUnitStep = 1.0;
constexpr double kWidthStep = 0.5;
constexpr double kBalloonStep = 0.45;
constexpr double kAngleStep = 5.0;  // degrees
constexpr double kFineStep = 0.01;

struct Range {
  float least;
  float most;
};
constexpr Range kWidths{0.0f, 100.0f};
constexpr Range kHoleHeights{0.0f, 30.0f};
constexpr Range kSolidHeights{0.01f, 30.0f};  // their record reads 0 as "the same as the width"
constexpr Range kBallRadii{1.0f, 9.0f};
constexpr Range kRadii{0.3f, 30.0f};

constexpr float kLeastArm = 1e-3f;      // world units; a grab nearer the centre has no direction
constexpr float kSizeOfNothing = 1.0f;  // what a size of 0 grows from

float Rounded(const HandleDrag& drag, float value, double step) {
  return LevelEdits::RoundToStep(value, drag.snapping ? step : kFineStep);
}

// How far out the pointer is along the direction of the grab; 1 where it began.
float Ratio(const HandleDrag& drag) {
  const float arm = glm::length(drag.grab);
  // Projects the pointer on the grab direction: a grab at (2, 0) and a pointer at (3, 1) give 6 /
  // 4 = 1.5. Sideways movement has no effect, and past the centre the ratio is negative.
  return arm < kLeastArm ? 1.0f : glm::dot(drag.pointer, drag.grab) / (arm * arm);
}

// Degrees counter-clockwise since the grab, give or take a full turn.
float Turn(const HandleDrag& drag) {
  // Close to the centre an angle would jump about, so the obstacle keeps the one it had.
  if (std::min(glm::length(drag.grab), glm::length(drag.pointer)) < kLeastArm) return 0.0f;
  return TQMath::GetAngle(drag.grab.x, drag.grab.y, true) -
         TQMath::GetAngle(drag.pointer.x, drag.pointer.y, true);
}

float Resized(const HandleDrag& drag, float size, Range range, double step) {
  // No ratio can enlarge a size of 0, so it grows by the excess over 1: a ratio of 1.5 gives 0.5.
  const float wanted = size > 0.0f ? Ratio(drag) * size : (Ratio(drag) - 1.0f) * kSizeOfNothing;
  const float limited = std::clamp(wanted, range.least, range.most);
  const float rounded = Rounded(drag, limited, step);
  // Rounding can undercut the limit just applied. A snapped balloon radius of 1 rounds to 0.9,
  // below the least of 1, and is raised one step to 1.35.
  return rounded < range.least ? Rounded(drag, rounded + static_cast<float>(step), step) : rounded;
}

// Corrects by one turn at most: -30 becomes 330 and 370 becomes 10. Exactly 360 is kept, so an arc
// can be a full circle.
float WithinFullTurn(float degrees) {
  if (degrees < 0.0f) degrees += 360.0f;
  return degrees > 360.0f ? degrees - 360.0f : degrees;
}

}  // namespace

Vec2 HandleDrag::Moved(Vec2 from) const {
  const Vec2 to = from + (pointer - grab);
  // Rounds the place reached and not the distance, so a point that began off the grid lands on it:
  // 2.4 moved by 1.3 is 3.7 and snaps to 4.
  return {Rounded(*this, to.x, kUnitStep), Rounded(*this, to.y, kUnitStep)};
}

Obstacle HandleDrag::Reshaped(const Obstacle& atGrab, EditorHandleState grip) const {
  Obstacle shaped = atGrab;
  switch (grip) {
    using enum EditorHandleState;
    case width: {
      const bool hammer = atGrab.type == ObstacleType::Sledgehammer;
      // With a single width grip the height follows the length. A hole too thin for a height grip
      // has the same handle type but keeps its own height.
      const bool uniform =
          HandleShapes::TypeOf(atGrab) == EditorHandleType::PosRotWidth && !atGrab.IsHole();
      shaped.length = Resized(*this, atGrab.length, kWidths, hammer ? kUnitStep : kWidthStep);
      if (uniform) shaped._height = shaped.length;
      break;
    }
    case height:
      shaped.SetHeight(Resized(*this, atGrab.height(),
                               atGrab.IsHole() ? kHoleHeights : kSolidHeights, kUnitStep));
      break;
    case scale:
      shaped.SetBallRadius(
          Resized(*this, atGrab.ballRadius(), kBallRadii,
                  atGrab.type == ObstacleType::Balloon ? kBalloonStep : kUnitStep));
      break;
    case rotate:
      shaped.rotation = Rounded(*this, atGrab.rotation + Turn(*this), kAngleStep);
      // Turns the obstacle about its centre by shifting the record. A trapdoor of length 4 turned
      // from 0 to 90 degrees has its offset go from (2, 0) to (0, 2), so pos changes by (2, -2).
      shaped.pos += HandleShapes::CentreOffset(atGrab) - HandleShapes::CentreOffset(shaped);
      break;
    case radius:
      shaped.radius = Resized(*this, atGrab.radius, kRadii, kUnitStep);
      break;
    case offset:
      shaped.offset = std::clamp((glm::dot(pointer, grab) + 1.0f) / 2, 0.0f, 1.0f);
      break;
    case arcLength:
      // An arc wall's length is an angle in degrees, so it is turned and not scaled.
      shaped.length = Rounded(*this, WithinFullTurn(atGrab.length + Turn(*this)), kAngleStep);
      break;
    case idle:
    case move:
      break;
  }
  return shaped;
}
