// GameManager: the level-wide side of what elements do.

#include "core/GameManager.h"
#include "elements/ObstacleScript.h"
#include "elements/ball/BallScript.h"
#include "elements/ball/BasketScript.h"
#include "elements/bombs/Explosion.h"
#include "util/Log.h"

namespace Pobrix {
namespace {

// The points and the notches of a blast's star-shaped hole, at scale 1.
constexpr float kBlastOuterRadius = 8.0f;
constexpr float kBlastInnerRadius = 5.5f;

constexpr Vec2 kBumperHole{6.0f, 5.0f};
// Along the bumper's own up direction, from its position to the middle of the hole.
constexpr float kBumperHoleDistance = 3.0f;
constexpr Vec2 kHammerHole{7.4f, 2.2f};

}  // namespace

// The order matters to the elements: the hole is cut before they hear of the blast, and the
// effects are added after that. Obstacles, balls and cups are told; the soil root is not.
void GameManager::TriggerBombExplosion(const ObstacleScript& bomb, float scale) {
  const Blast blast{bomb.object(), scale};
  Explode(blast);
  for (const auto& root : {obstaclesParent, ballsParent, basketsParent}) {
    root->Broadcast(&Element::BombDidExplode, blast);
  }
  ShowExplosion(blast);
  RecordEvent(bomb, PlaybackAction::Explode);
}

// Cuts and shows the same blast as a bomb at scale 1, but neither tells the other elements nor
// adds an entry to the hint.
void GameManager::TriggerBallExplosion(const BallScript& ball) {
  const Blast blast{ball.object(), 1.0f};
  Explode(blast);
  ShowExplosion(blast);
}

void GameManager::TriggerBalloonExplosion(const ObstacleScript& balloon) {
  Log::Debug("trigger balloon explosion");
  // Recording is all that happens here: no sand is cut and no other element is told.
  RecordEvent(balloon, PlaybackAction::Explode);
}

void GameManager::TriggerPinkBallExplosion(const ObstacleScript& ball) {
  Log::Debug("trigger PinkBall explosion");
  RecordEvent(ball, PlaybackAction::Explode);
}

void GameManager::TriggerBumper(const ObstacleScript& bumper) {
  const Obstacle& record = bumper.record();
  // Measured from the recorded position, while the direction comes from the object as it stands.
  // An upright bumper at (10, 10) cuts its hole around (10, 13), with crumbs and sound.
  CutBoxHoleAt(record.pos + kBumperHoleDistance * bumper.object().up(), kBumperHole,
               record.rotation, true);
  RecordEvent(bumper, PlaybackAction::Bump);
}

void GameManager::TriggerPowerUp(const ObstacleScript& powerUp, int ballIndex) {
  Log::Debug("trigger powerUp");
  // The ball's index travels in the field that other entries use for the angle, so a reader of
  // this entry must turn it back into an index.
  RecordEvent({PlaybackItem::obstacle, powerUp.index(), powerUp.object().xy(),
               static_cast<float>(ballIndex), PlaybackAction::PowerUp});
}

void GameManager::TriggerCoin(const ObstacleScript& coin) {
  Log::Debug("trigger coin");
  playerData->CollectCoin(coin.index(), coin.record().coinValue());
  RecordEvent(coin, PlaybackAction::Pickup);
}

void GameManager::TriggerFire(const SceneObject& burner, PlaybackAction action) {
  // Starts out as a ball's entry, so the branch for balls only has to fill in the index, while
  // obstacles and cups change the kind as well.
  SolutionPlayback entry(PlaybackItem::ball, 0, burner.xy(), burner.angle(), action);
  if (const auto* obstacle = burner.Get<ObstacleScript>()) {
    entry.item = PlaybackItem::obstacle;
    entry.i = obstacle->index();
  } else if (const auto* ball = burner.Get<BallScript>()) {
    entry.i = ball->index();
  } else if (const auto* cup = burner.Get<BasketScript>()) {
    entry.item = PlaybackItem::basket;
    entry.i = cup->index();
  }
  RecordEvent(entry);
}

void GameManager::SledgeHammerHeadHitsSand(const SceneObject& head) {
  // The quarter turn sets the long side of the hole across the head's own x axis: a head at angle
  // 0 cuts a hole 7.4 high and 2.2 wide. It is not animated, so no crumbs fly.
  CutBoxHoleAt(head.xy(), kHammerHole, head.angle() + 90.0f);
}

void GameManager::Explode(const Blast& blast) {
  Log::Debug("trigger bomb explosion");
  // Both radii grow with the scale, so the star keeps its shape: scale 2 gives 16 and 11.
  CutExplosionHoleAt(blast.source.xy(), kBlastOuterRadius * blast.scale,
                     kBlastInnerRadius * blast.scale);
}

void GameManager::ShowExplosion(const Blast& blast) {
  const Vec3 point = blast.source.position();
  // Both effects are added to the level and not to the source, at its full position, depth
  // included.
  AddToLevel("Explosion", point).Get<Explosion>()->Show(blast.scale);
  AddToLevel("BombParty", point).Get<BombParty>()->Show(blast.scale);
}

void GameManager::RecordEvent(const ObstacleScript& obstacle, PlaybackAction action) {
  // Takes the position and angle of the object at this moment, not those in the level's record.
  RecordEvent({PlaybackItem::obstacle, obstacle.index(), obstacle.object().xy(),
               obstacle.object().angle(), action});
}

}  // namespace Pobrix
