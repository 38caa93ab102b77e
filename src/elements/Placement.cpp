/*
 * Gives obstacles their depth and scale and has the game cut the pockets around them, for the
 * rules that each type supplies. The methods can be const because they change the object and the
 * game, not the placement.
 */
#include "elements/Placement.h"

#include "core/Field.h"
#include "core/GameManager.h"
#include "engine/physics/Body.h"
#include "records/GameGlobals.h"

namespace {
constexpr float kSmallestBallRadius = 0.5f;
}  // namespace

void Placement::SetDepth(float z) const { object.SetPosition({object.xy(), z}); }

void Placement::CutRound(float radius) const { Game().CutRoundHoleAt(record.pos, radius); }

void Placement::CutPaddedBox(Vec2 center, Vec2 size, float degrees) const {
  // Padding counts on both sides: a 4 by 1 box with a padding of 0.1 cuts 4.2 by 1.2.
  Game().CutBoxHoleAt(center, size + 2 * padding, degrees);
}

void Placement::CutRoundedHole() const {
  const float radius = record.radius;
  const Vec2 size{record.length, record.height()};
  const Vec2 along = Direction(record.rotation) * size.x / 2.0f;
  const Vec2 across = Direction(record.rotation + 90) * size.y / 2.0f;
  const Vec2 pos = record.pos + Vec2(0, record.special ? main_dy : 0);
  object.SetLocalScale({size + 2 * radius, 1});
  if (!GameGlobals::cutHoleHeight) {
    Game().CutRoundedLine(pos - along, pos + along, radius);
    return;
  }
  Game().CutRoundedLine(pos - along - across, pos + along - across, radius);
  Game().CutRoundedLine(pos + along + across, pos - along + across, radius);
  // The two lines round the long edges and this fills the middle. A 6 by 2 hole with radius 0.5
  // has its lines at 1 to either side and a 7 by 2 box between them, 7 by 3 in all, which matches
  // the scale set above.
  Game().CutBoxHoleAt(pos, {size.x + std::max(0.0f, 2 * radius), size.y}, record.rotation);
}

float Placement::SizeAsBall() const {
  // A record's radius of 0.3 becomes 0.5, so the scale is never below 1.
  const float radius = std::max(kSmallestBallRadius, record.ballRadius());
  SetDepth(Field::kBallDepth);
  object.SetLocalScale(2 * radius);
  object.Get<Body>()->SetContinuous(!Game().levelData->discreteBalls);
  return radius;
}
