/*
 * Draws the part of a hint stroke that is still to be traced, as a line, a row of dots, a start
 * mark and an arrowhead. UpdateArrow1 clears the old arrow, has ArrowDots compute the dots for the
 * whole stroke, and passes them to PlaceDots, which creates pictures only for the untraced ones.
 * All of it hangs under one object, so switching that off hides everything, and OnFrame then has
 * nothing to animate.
 */
#include "core/scenery/SolutionScript.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "util/TQMath.h"

namespace {

constexpr float kDotDepth = -0.7f;
constexpr float kLineDepth = -1.0f;

constexpr float kSamePoint = 0.01f;
constexpr float kFineStep = 0.1f;
constexpr float kLongestLeg = 200.0f;  // a stored hint can claim anything
constexpr float kDotSpacing = 2.0f;
constexpr float kClosestDots = 1.0f;

constexpr float kDotSize = 1.15f;
constexpr float kStartSize = 5.6f;
constexpr float kHeadSize = 4.2f;
constexpr float kLineWidth = 1.9f;
constexpr Color kLineColor = Rgb(0xff4f7b, 0.6f);

// The start beats, and each beat runs along the dots to show the way.
constexpr double kBeatTime = 1.1;  // seconds
constexpr float kBeatSwell = 0.18f;
constexpr float kDotSwell = 0.45f;
constexpr double kDotsPerBeat = 12.0;

// 1 on the beat, falling to 0 between two.
float Beat(double beats) {
  const auto wave = static_cast<float>(0.5 + 0.5 * std::cos(2 * kPi * beats));
  // Squaring narrows the peak: a quarter beat away the result is 0.25 instead of 0.5.
  return wave * wave;
}

SceneObject& AddPicture(SceneObject& parent, std::string_view name, std::string_view texture,
                        float size, int sortOrder) {
  SceneObject& picture = parent.AddChild(name).SetLocalPosition({0, 0, kDotDepth});
  picture.Add<SpriteRenderer>(
      SpriteDef{.texture = parent.scene().engine().renderer().LoadTexture(texture),
                .size = Vec2(size),
                .sortOrder = sortOrder,
                .alwaysOnTop = true});
  return picture;
}

}  // namespace

// Lays fine points along the stroke, then picks dots from them by distance. The whole stroke is
// used whatever `fromIndex` is, so dots keep their places as the finger advances. The list must
// not be empty.
ArrowDots::ArrowDots(std::span<const DragPos> dragList, std::size_t fromIndex) {
  std::vector<Vec2> fine{dragList.front().position()};
  std::size_t fineTraced = 0;
  float length = 0.0f;
  for (std::size_t i = 0; i < dragList.size(); ++i) {
    const Vec2 from = fine.back();
    const Vec2 to = dragList[i].position();
    if (const float leg = glm::distance(from, to); leg > kSamePoint) {
      // The cap bounds the work to under 2000 points a leg. Whole units count, so a leg of 2.7
      // gets points up to 1.9 and then its end.
      const int steps = static_cast<int>(std::min(leg, kLongestLeg)) * 10;
      for (int k = 1; k < steps; ++k) fine.push_back(from + k * kFineStep * Unit(to - from));
      fine.push_back(to);
      length += leg;
    }
    if (i == fromIndex) fineTraced = fine.size();
  }

  // Spreads part of the remainder over the gaps: a length of 21 leaves 1, so the spacing is 2.5.
  // It stays from 2 to just under 3.
  const float spacing = kDotSpacing + std::fmod(length, kDotSpacing) / 2;
  dots = {fine.front()};
  for (std::size_t i = 0; i + 1 < fine.size(); ++i) {
    if (glm::distance(fine[i], dots.back()) > spacing) dots.push_back(fine[i]);
    if (i <= fineTraced) traced = dots.size();
  }
  dots.push_back(dragList.back().position());
}

void SolutionScript::OnCreate() {
  arrow_ = object().AddChild("Arrow").SetActive(false);
  line_ = arrow_->Add<LineRenderer>(LineDef{.width = kLineWidth, .color = kLineColor});
  line_->material().alwaysOnTop = true;
  dots_ = arrow_->AddChild("Dots");
  start_ = AddPicture(*arrow_, "Start", "Hint/Start", kStartSize, 2);
  head_ = AddPicture(*arrow_, "Head", "Hint/Head", kHeadSize, 2);
}

void SolutionScript::OnFrame() {
  if (!arrow_->active()) return;
  double beats = time().real / kBeatTime;
  start_->SetLocalScale(1 + kBeatSwell * Beat(beats));
  for (const auto& dot : dots_->children()) {
    // Each dot lags a twelfth of a beat behind the one before, about 0.09 seconds, which makes the
    // swell travel towards the head.
    beats -= 1 / kDotsPerBeat;
    dot->SetLocalScale(1 + kDotSwell * Beat(beats));
  }
  head_->SetLocalScale(1 + kBeatSwell * Beat(beats));
}

void SolutionScript::UpdateArrow1(std::span<const DragPos> dragList, std::size_t fromIndex) {
  // Only the index is compared, so a different stroke at the same index shows up only after
  // CleanUp, which forgets the index.
  if (fromIndex == lastDragIndex_) return;
  CleanUp();
  lastDragIndex_ = fromIndex;
  // An index past the end leaves the arrow hidden, and also keeps an empty list away from
  // ArrowDots.
  if (fromIndex >= dragList.size()) return;

  arrow_->SetActive(true);
  start_->SetXY(dragList[fromIndex].position());
  PlaceDots(ArrowDots(dragList, fromIndex));
  for (const DragPos& point : dragList.subspan(fromIndex)) {
    line_->points().emplace_back(point.position(), kLineDepth);
  }
}

void SolutionScript::CleanUp() {
  arrow_->SetActive(false);
  dots_->DestroyChildrenNow();
  line_->points().clear();
  lastDragIndex_.reset();
}

void SolutionScript::PlaceDots(const ArrowDots& arrow) {
  const Vec2 tip = arrow.dots.back();
  Vec2 lastPlaced{0.0f};
  Vec2 arrival{0.0f};
  for (std::size_t i = 0; i < arrow.dots.size(); ++i) {
    const Vec2 dot = arrow.dots[i];
    if (glm::distance(dot, lastPlaced) <= kClosestDots) continue;
    lastPlaced = dot;
    // Ends up as the direction from the last kept dot at least 1 away from the tip. Traced dots
    // count too, so the head does not turn as they vanish.
    if (glm::distance(dot, tip) >= kClosestDots) arrival = tip - dot;
    if (i >= arrow.traced) AddPicture(*dots_, "Dot", "Hint/Dot", kDotSize, 1).SetXY(dot);
  }
  head_->SetActive(arrow.dots.size() > 2);
  head_->SetPose(tip, TQMath::GetAngle(arrival.x, arrival.y, false));
}
