#include "levels/LevelTrial.h"

#include <algorithm>
#include <random>

#include "core/CameraScript.h"
#include "core/GameManager.h"
#include "elements/ball/BallScript.h"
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

bool IsOver() { return UIManager::state != GameState::gameView; }

bool IsInView(Vec2 point) {
  constexpr Rect kView{{-0.02f, 0.0f}, {1.02f, 1.0f}};  // a shaky finger may slip off the side
  return kView.Contains(CameraScript::instance->camera().WorldToViewport({point, 0.0f}));
}

bool IsBallDestroyed(const Handle<BallScript>& ball) {
  return !ball->object().active() || ball->object().layer() == LayerNumber::Hidden;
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

std::optional<double> LevelTrial::Play(const Strokes& strokes) {
  Start();
  const double start = player_.clock.Elapsed();
  for (const LevelSource::Stroke& stroke : strokes) {
    player_.Wait(stroke.wait);
    if (IsOver() || stroke.dig.empty()) continue;
    if (!std::ranges::all_of(stroke.dig, IsInView)) throw ScriptError("a stroke leaves the screen");
    player_.Dig(stroke.dig);
  }
  player_.WaitUntil(IsOver, kPatience);
  if (UIManager::state != GameState::levelCompletedView) return std::nullopt;
  return player_.clock.Elapsed() - start;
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
  Start();
  player_.Wait(kFirstLook);
  for (const auto& ball : level_.record.ballItems) player_.Dig({ball->startPos, ball->basketPos});
  return !player_.WaitForSolve(kPatience);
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
