#include "levels/LevelTrial.h"

#include <algorithm>
#include <random>

#include <fmt/core.h>

#include "core/CameraScript.h"
#include "core/GameManager.h"
#include "core/Layers.h"
#include "elements/ball/BallScript.h"
#include "engine/physics/Body.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "ui/PopupView.h"
#include "ui/UIManager.h"

namespace {

constexpr float kShakyReach = 0.3f;   // world units
constexpr float kShakyTiming = 0.1f;  // seconds

constexpr double kPatience = 20.0;  // seconds after the last stroke
constexpr double kLeftAlone = 10.0;
constexpr float kFirstLook = 0.5f;
constexpr int kTeachingLevels = 3;
// How far below each ball and above its cup a straight stroke may start and end, in world units. A
// ball's radius is 2.
constexpr float kClearances[] = {0.0f, 2.0f, 3.0f, 4.0f};
// Seconds after the view is still. A sweep begun a moment later meets the level's moving parts
// elsewhere, so a level must not lose to it only because they are in the way at first.
constexpr float kSweepStarts[] = {0.0f, 0.35f, 0.7f};

bool IsOver() { return UIManager::state != GameState::gameView; }

bool IsInView(Vec2 point) {
  constexpr Rect kView{{-0.02f, 0.0f}, {1.02f, 1.0f}};  // a shaky finger may slip off the side
  return kView.Contains(CameraScript::instance->camera().WorldToViewport({point, 0.0f}));
}

bool IsBallDestroyed(const Handle<BallScript>& ball) {
  return !ball->object().active() || ball->object().layer() == LayerNumber::Hidden;
}

// Sand aside, whatever a ball cannot pass through: all that is not air, water, a trigger or another
// ball.
bool IsOpenForABall(Vec2 point) {
  using namespace LayerNumber;
  constexpr float kBallRadius = 2.0f;
  static constexpr LayerMask kSolid = LayerMask::All().Without(
      Sand, Ball, Basket, Drag, Star, Hidden, Air, Goal, Wireframe, WaterParticle, Wetness);
  return Game().engine().physics().OverlapCircle(point, kBallRadius, kSolid).empty();
}

// A player digs once the view is still; on a tall level, where it follows the balls down at first,
// once they have come to rest and the view has caught up with them.
void WaitForTheView(ScriptedPlayer& player) {
  constexpr double kStillFor = 0.25;  // seconds
  constexpr double kLongestLook = 10.0;
  constexpr float kAtRest = 0.5f;  // world units/s
  const auto ballsAtRest = [] {
    return !CameraScript::instance->scrolls() ||
           std::ranges::all_of(Game().ballList, [](const Handle<BallScript>& ball) {
             return IsBallDestroyed(ball) || ball->body().speed() < kAtRest;
           });
  };
  Vec3 last = CameraScript::instance->object().position();
  std::int64_t stillSince = player.framesRun();
  player.WaitUntil(
      [&] {
        const Vec3 now = CameraScript::instance->object().position();
        if (glm::distance(now, last) > 1e-4f || !ballsAtRest()) stillSince = player.framesRun();
        last = now;
        return player.framesRun() - stillSince >= ScriptedPlayer::FramesIn(kStillFor);
      },
      kLongestLook);
}

LevelTrial::Strokes Shaken(LevelTrial::Strokes strokes, std::minstd_rand& random) {
  // By hand, because the standard distributions differ between libraries.
  const auto fraction = [&] { return static_cast<float>(random() % 10'001) / 10'000.0f; };
  for (LevelSource::Stroke& stroke : strokes) {
    if (stroke.wait > 0) stroke.wait += kShakyTiming * (2 * fraction() - 1);
    for (Vec2& point : stroke.dig) {
      const float reach = kShakyReach * std::sqrt(fraction());
      point += reach * Direction(360 * fraction());
    }
  }
  return strokes;
}

}  // namespace

LevelTrial::LevelTrial(ScriptedPlayer& player, LevelSource level)
    : player_(player), level_(std::move(level)) {
  Game().localDB->UpdateLevel({.id = level_.id(),
                               .stage_id = level_.place ? level_.place->stage : 0,
                               .leveldata = level_.record.ToJson()});
}

void LevelTrial::Start() {
  if (Game().isRecordingSolution) Game().EndRecordSolution(false);
  if (Game().isPlayingSolution) Game().RestartButtonTapped();
  PopupView::instance->Hide();  // an earlier try may have been the last level of its track
  player_.StartLevel(level_.id());
}

std::optional<double> LevelTrial::Play(const Strokes& strokes, Hand hand) {
  Start();
  if (hand.waitsForTheView) WaitForTheView(player_);
  const std::int64_t start = player_.framesRun();
  for (const LevelSource::Stroke& stroke : strokes) {
    player_.Wait(stroke.wait);
    if (IsOver()) continue;
    std::vector<Vec2> points = stroke.dig;
    if (hand.digsOnlyWhatItSees) {
      std::erase_if(points, [](Vec2 point) { return !IsInView(point); });
    } else if (!std::ranges::all_of(points, IsInView)) {
      throw ScriptError("a stroke leaves the screen");
    }
    if (!points.empty()) player_.Dig(points, hand.speed);
  }
  player_.WaitUntil(IsOver, kPatience);
  if (UIManager::state != GameState::levelCompletedView) return std::nullopt;
  return player_.SecondsSince(start);
}

int LevelTrial::CountShakySolves() {
  std::minstd_rand random(level_.id());
  int solves = 0;
  for (int i = 0; i < kShakyTries; ++i) solves += Play(Shaken(level_.strokes, random)).has_value();
  return solves;
}

bool LevelTrial::WaitsForThePlayer() {
  Start();
  return !player_.WaitUntil(IsOver, kLeftAlone) &&
         std::ranges::none_of(Game().ballList, IsBallDestroyed);
}

bool LevelTrial::NeedsThought() {
  const int number = LocalDB::GetLevelNumber(level_.id());
  if (number >= 1 && number <= kTeachingLevels) return true;
  for (const float clearance : kClearances) {
    Start();
    player_.Wait(kFirstLook);
    for (const auto& ball : level_.record.ballItems) {
      player_.Dig({ball->startPos - Vec2(0, clearance), ball->basketPos + Vec2(0, clearance)});
    }
    if (player_.WaitForSolve(kPatience)) return false;
  }
  return true;
}

std::optional<std::string> LevelTrial::SweepThatSolvesIt() {
  if (IsInFirstStage()) return std::nullopt;
  for (const float lookFirst : kSweepStarts) {
    for (CarelessPlay::Sweep& sweep : CarelessPlay::Sweeps(level_.record)) {
      sweep.strokes.front().wait += lookFirst;
      if (Play(sweep.strokes,
               {.speed = sweep.speed, .digsOnlyWhatItSees = true, .waitsForTheView = true})) {
        return lookFirst > 0 ? fmt::format("{}, begun {} s later", sweep.name, lookFirst)
                             : std::string(sweep.name);
      }
    }
  }
  return std::nullopt;
}

LevelTrial::CarelessSolves LevelTrial::CountCarelessSolves(int attempts) {
  CarelessSolves solves;
  for (int number = 0; number < attempts; ++number) {
    CarelessPlay::Attempt attempt(level_.id(), number);
    const bool solved = PlayCareless(attempt);
    (attempt.seesTheWay() ? solves.seen : solves.aimed) += solved;
    solves.seenAttempts += attempt.seesTheWay();
  }
  return solves;
}

bool LevelTrial::PlayCareless(CarelessPlay::Attempt& attempt) {
  if (attempt.seesTheWay()) {
    return Play(attempt.TheWaySeen(level_.strokes),
                {.digsOnlyWhatItSees = true, .waitsForTheView = true})
        .has_value();
  }
  Start();
  WaitForTheView(player_);
  const std::vector<Handle<BallScript>> balls = Game().ballList;
  int strokes = 0;
  for (const int index : attempt.Order(static_cast<int>(balls.size()))) {
    player_.Wait(attempt.WaitBefore(strokes++));
    if (IsOver()) break;
    const Handle<BallScript>& ball = balls[static_cast<std::size_t>(index)];
    if (!ball || IsBallDestroyed(ball) || ball->IsHome()) continue;
    std::vector<Vec2> points =
        attempt.Stroke(ball->object().xy(), ball->ballItem()->basketPos, IsOpenForABall);
    std::erase_if(points, [](Vec2 point) { return !IsInView(point); });
    if (!points.empty()) player_.Dig(points);
  }
  return player_.WaitForSolve(kPatience);
}

bool LevelTrial::IsInFirstStage() const {
  const std::vector<LocalDB::Stage> track = Game().localDB->GetStages(Rows::kMainTrack);
  return level_.place && !track.empty() && level_.place->stage == track.front().id;
}

std::optional<std::string> LevelTrial::RecordHint() {
  Start();
  if (!player_.RecordHint(level_.strokes)) return std::nullopt;
  return Game().localDB->GetLevelSolution(level_.id())->solution;
}

bool LevelTrial::FollowStoredHint() {
  Start();
  return player_.FollowHint();
}
