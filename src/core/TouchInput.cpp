// GameManager: from fingers to digging.

#include <algorithm>

#include "core/CameraScript.h"
#include "core/Field.h"
#include "core/GameManager.h"
#include "core/scenery/TutorialHand.h"
#include "elements/ball/BallScript.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/widgets/UiSystem.h"
#include "platform/Input.h"
#include "ui/OptimizeFPS.h"
#include "ui/hud/GameView.h"
#include "ui/publisher/FullScreenAd.h"
#include "util/Log.h"

namespace Pobrix {
namespace {

// A touch that began on a control digs only once it has moved this far, in pixels.
constexpr float kTapSlop = 10.0f;

// Every screen shows this much of the field clear of its buttons, so a hint can be traced there.
constexpr Rect kDiggableArea{{0.0f, 9.5f}, {Field::kWidth, 71.0f}};

constexpr double kLongestIdle = 15.0;  // seconds
constexpr double kIdleCountsAs = 5.0;

constexpr float kTraceTolerance = 3.0f;  // world units
constexpr int kTracedCutsWithCrumbs = 2;

constexpr float kAboveEveryBall = 1000.0f;

const Camera& MainCamera() { return CameraScript::instance->camera(); }

}  // namespace

void GameManager::HandleTouch(const Touch& touch) {
  if (physicsPaused && !isPlayingSolution && !isRecordingSolution) return;
  if (engine().ui().BeganOnWindow(touch.finger)) return;
  if (FullScreenAd::instance->active()) return;

  if (touch.phase == TouchPhase::Began) {
    fromTouchPos_ = touch.position;
    touchReachedLevel_ = false;
  }
  if (glm::distance(touch.position, fromTouchPos_) < kTapSlop &&
      engine().ui().IsPointerOverUi(touch.position)) {
    return tutHand_->SetPressed(false);
  }

  if (touch.IsLifting()) return EndTouch();
  if (touch.phase == TouchPhase::Stationary) return tutHand_->SetPressed(false);
  // A stroke from the top edge begins on a button, and touches the level only once it digs.
  if (!std::exchange(touchReachedLevel_, true)) BeginTouch();

  const auto onField = [this](Vec2 screenPos) -> Vec2 {
    return MainCamera().ScreenToWorld(isRecordingSolution ? LimitPosInsideDiggableArea(screenPos)
                                                          : screenPos);
  };
  const Vec2 finger = onField(touch.position);
  if (isPlayingSolution) return FollowStroke(finger);
  if (isRecordingSolution) CurrentSection()->dragList.emplace_back(finger);

  const Vec2 from =
      touch.phase == TouchPhase::Began ? finger : onField(touch.position - touch.delta);
  tutHand_->ShowAt(finger);
  tutHand_->SetPressed(
      CutRoundedLine(from, finger, GameGlobals::cutRadius, OptimizeFPS::instance->throwsCrumbs()));
}

void GameManager::BeginTouch() {
  strokeOpen_ = true;
  if (GetTouchCount() == 1 && (isRecordingSolution || isPlayingSolution)) PausePhysics();
  GameView::instance->LevelTouched();
}

void GameManager::EndTouch() {
  double timeSpent = time().now - std::exchange(lastActiveTime_, time().now);
  if (timeSpent > kLongestIdle) {
    Log::Debug("too long idle, cap time");
    timeSpent = kIdleCountsAs;
  }
  localDB->AddTimeSpent(playerData->level_id, static_cast<float>(timeSpent));
  tutHand_->Hide();
  // Fingers that lift in the same frame end one stroke, not one each.
  if (std::ranges::all_of(engine().input().touches(), &Touch::IsLifting) &&
      std::exchange(strokeOpen_, false)) {
    StrokeEnded();
  }
}

// Digs the recorded stroke, not the finger's own, for as far as the finger is near it.
void GameManager::FollowStroke(Vec2 finger) {
  const std::span<const DragPos> stroke = StrokeToTrace();
  for (int i = 0; i < std::ssize(stroke); ++i) {
    const Vec2 from = stroke[i].position();
    const Vec2 to = i + 1 < std::ssize(stroke) ? stroke[i + 1].position() : from;
    if (glm::distance(from, stroke.front().position()) >= kTraceTolerance ||
        glm::distance(to, finger) >= kTraceTolerance) {
      return;
    }
    ++solutionDragIndex_;
    const bool animated = i < kTracedCutsWithCrumbs && OptimizeFPS::instance->throwsCrumbs();
    tutHand_->SetPressed(CutRoundedLine(from, to, GameGlobals::cutRadius, animated));
  }
}

int GameManager::GetTouchCount() const { return std::ssize(engine().input().touches()); }

Vec2 GameManager::LimitPosInsideDiggableArea(Vec2 screenPos) const {
  const Vec2 limited = kDiggableArea.ClosestPoint(MainCamera().ScreenToWorld(screenPos));
  return MainCamera().WorldToScreen({limited, 0.0f});
}

float GameManager::GetLowestBallPos() const {
  if (ballList.empty()) return 0.0f;
  std::optional<float> lowest;
  for (const Handle<BallScript>& ball : ballList) {
    if (ball && !ball->inBasket()) {
      lowest = std::min(lowest.value_or(kAboveEveryBall), ball->object().xy().y);
    }
  }
  return lowest.value_or(CameraScript::instance->targetY());
}

}  // namespace Pobrix
