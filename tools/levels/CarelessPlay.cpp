#include "levels/CarelessPlay.h"

#include <algorithm>
#include <limits>
#include <numbers>
#include <numeric>
#include <queue>

namespace CarelessPlay {
namespace {

// The band that strokes may dig in, a little inside the frame.
constexpr float kLeft = 1.5f;
constexpr float kRight = 38.5f;
constexpr float kTop = 71.0f;
constexpr float kBottom = 9.5f;
constexpr float kSweepGap = 5.0f;  // a finger digs 6 wide, so a sweep leaves no sand between rows

constexpr float kSteadyPace = 40.0f;  // world units/s
constexpr float kHastyPace = 60.0f;
constexpr float kLift = 0.3f;           // seconds between the strokes of a sweep
constexpr float kAroundTheBall = 3.0f;  // radius of the ring that frees a ball

// Where a careless stroke starts and ends, near the ball and above the cup.
constexpr float kAimSideways = 1.0f;
constexpr float kWaver = 1.2f;
constexpr float kWaverEvery = 6.0f;
constexpr float kSteeredStrokes = 0.7f;    // the share of strokes that steer round things
constexpr float kSeeingTheWay = 1.0f / 3;  // the share of attempts that dig the level's own ways

// The grid that a steered stroke finds its way on.
constexpr float kCell = 1.0f;  // world units
constexpr int kCellsPerPoint = 4;
constexpr int kStretch = 8;  // columns that share a weight
constexpr float kDearestStretch = 3.0f;
constexpr float kClimbing = 4.0f;  // how much dearer a cell is to climb into

std::vector<float> Spaced(float from, float to) {
  std::vector<float> values;
  const float step = from < to ? kSweepGap : -kSweepGap;
  for (float value = from; (to - value) * step > 0.5f * kSweepGap; value += step) {
    values.push_back(value);
  }
  values.push_back(to);
  return values;
}

// Each row or column as a stroke of its own, each from the same side.
Strokes OneByOne(const std::vector<std::pair<Vec2, Vec2>>& lines) {
  Strokes strokes;
  for (const auto& [from, to] : lines) strokes.push_back({.wait = kLift, .dig = {from, to}});
  return strokes;
}

// The same lines as one stroke that turns at each end.
Strokes Zigzag(const std::vector<std::pair<Vec2, Vec2>>& lines) {
  LevelSource::Stroke stroke;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const auto [from, to] = lines[i];
    stroke.dig.push_back(i % 2 == 0 ? from : to);
    stroke.dig.push_back(i % 2 == 0 ? to : from);
  }
  return {stroke};
}

std::vector<std::pair<Vec2, Vec2>> Rows(bool fromTheLeft) {
  std::vector<std::pair<Vec2, Vec2>> rows;
  const float start = fromTheLeft ? kLeft : kRight;
  const float end = fromTheLeft ? kRight : kLeft;
  for (float y : Spaced(kTop, kBottom)) {
    rows.emplace_back(Vec2(start, y), Vec2(end, y));
  }
  return rows;
}

std::vector<std::pair<Vec2, Vec2>> Columns(bool fromTheLeft) {
  std::vector<std::pair<Vec2, Vec2>> columns;
  for (float x : fromTheLeft ? Spaced(kLeft, kRight) : Spaced(kRight, kLeft)) {
    columns.emplace_back(Vec2(x, kTop), Vec2(x, kBottom));
  }
  return columns;
}

Strokes FreeEachBall(const LevelData& level) {
  constexpr int kRingPoints = 8;
  Strokes strokes;
  for (const auto& ball : level.ballItems) {
    LevelSource::Stroke ring{.wait = kLift};
    for (int i = 0; i <= kRingPoints; ++i) {
      const Vec2 point = ball->startPos + kAroundTheBall * Direction(360.0f * i / kRingPoints);
      ring.dig.push_back(glm::clamp(point, Vec2(kLeft, kBottom), Vec2(kRight, kTop)));
    }
    strokes.push_back(std::move(ring));
  }
  return strokes;
}

Strokes Joined(Strokes first, const Strokes& then) {
  first.insert(first.end(), then.begin(), then.end());
  return first;
}

}  // namespace

std::vector<Sweep> Sweeps(const LevelData& level) {
  return {
      {"rows from the top left", Zigzag(Rows(true)), kSteadyPace},
      {"rows from the top right", Zigzag(Rows(false)), kHastyPace},
      {"rows one at a time", OneByOne(Rows(true)), kSteadyPace},
      {"columns from the left", OneByOne(Columns(true)), kHastyPace},
      {"columns from the right", Zigzag(Columns(false)), kSteadyPace},
      {"each ball freed, then rows", Joined(FreeEachBall(level), OneByOne(Rows(false))),
       kSteadyPace},
  };
}

Attempt::Attempt(int level_id, int number)
    : random_(static_cast<std::uint32_t>(level_id) * 7919u + static_cast<std::uint32_t>(number)) {
  random_.discard(3);  // neighbouring seeds start alike
  const float pace = Fraction();
  pace_ = pace < 0.4f ? Pace::kHasty : pace < 0.7f ? Pace::kPatient : Pace::kWatchful;
  seesTheWay_ = Fraction() < kSeeingTheWay;
}

const std::vector<int>& Attempt::Order(int balls) {
  order_.resize(static_cast<std::size_t>(balls));
  std::iota(order_.begin(), order_.end(), 0);
  // By hand, because std::shuffle differs between libraries.
  for (std::size_t i = order_.size(); i > 1; --i) {
    std::swap(order_[i - 1], order_[random_() % i]);
  }
  return order_;
}

float Attempt::WaitBefore(int stroke) {
  if (stroke == 0) return Between(0.2f, 0.8f);
  switch (pace_) {
    case Pace::kHasty:
      return Between(0.0f, 0.3f);
    case Pace::kPatient:
      return Between(0.8f, 3.0f);
    case Pace::kWatchful:
      return Between(3.0f, 8.0f);  // water settling, wood burning through
  }
  return 0.0f;
}

std::vector<Vec2> Attempt::Stroke(Vec2 ball, Vec2 cup, const IsOpen& isOpen) {
  const Vec2 from = ball + Vec2(Between(-kAimSideways, kAimSideways), Between(-1.5f, 0.5f));
  const Vec2 to = cup + Vec2(Between(-kAimSideways, kAimSideways), Between(0.5f, 2.5f));
  std::vector<Vec2> path;
  if (Fraction() < kSteeredStrokes) path = Route(from, to, isOpen);
  if (path.empty()) path = {from, to};
  return Wavering(path);
}

Strokes Attempt::TheWaySeen(const Strokes& solution) {
  Strokes strokes;
  for (const LevelSource::Stroke& stroke : solution) {
    if (!stroke.dig.empty()) strokes.push_back({.dig = Wavering(stroke.dig)});
  }
  for (std::size_t i = strokes.size(); i > 1; --i) {
    std::swap(strokes[i - 1], strokes[random_() % i]);
  }
  for (std::size_t i = 0; i < strokes.size(); ++i)
    strokes[i].wait = WaitBefore(static_cast<int>(i));
  return strokes;
}

std::vector<Vec2> Attempt::Wavering(const std::vector<Vec2>& path) {
  std::vector<Vec2> wavering{path.front()};
  for (std::size_t i = 1; i < path.size(); ++i) {
    const Vec2 leg = path[i] - path[i - 1];
    const int pieces = std::max(1, static_cast<int>(glm::length(leg) / kWaverEvery));
    for (int piece = 1; piece < pieces; ++piece) {
      const Vec2 off(Between(-kWaver, kWaver), Between(-kWaver, kWaver));
      wavering.push_back(path[i - 1] + leg * (static_cast<float>(piece) / pieces) + off);
    }
    wavering.push_back(path[i]);
  }
  for (Vec2& point : wavering) point = glm::clamp(point, Vec2(kLeft, kBottom), Vec2(kRight, kTop));
  return wavering;
}

// The cheapest way on a grid through the open cells, each stretch of the field weighted at random
// so that the attempts take different ways round, and climbing dearer than falling. Nothing if the
// cup cannot be reached.
std::vector<Vec2> Attempt::Route(Vec2 from, Vec2 to, const IsOpen& isOpen) {
  constexpr int kColumns = static_cast<int>((kRight - kLeft) / kCell) + 1;
  constexpr int kRows = static_cast<int>((kTop - kBottom) / kCell) + 1;
  const auto cellOf = [](Vec2 point) {
    const glm::ivec2 cell(glm::round((point - Vec2(kLeft, kBottom)) / kCell));
    return glm::clamp(cell, glm::ivec2(0), glm::ivec2(kColumns - 1, kRows - 1));
  };
  const auto pointOf = [](glm::ivec2 cell) { return Vec2(kLeft, kBottom) + kCell * Vec2(cell); };
  const auto indexOf = [](glm::ivec2 cell) { return cell.y * kColumns + cell.x; };

  std::vector<float> weight(kColumns * kRows);
  std::vector<float> stretch(kColumns / kStretch + 1);
  for (float& each : stretch) each = Between(1.0f, kDearestStretch);
  const glm::ivec2 start = cellOf(from);
  const glm::ivec2 goal = cellOf(to);
  for (int y = 0; y < kRows; ++y) {
    for (int x = 0; x < kColumns; ++x) {
      const glm::ivec2 cell(x, y);
      const bool open = cell == start || cell == goal || isOpen(pointOf(cell));
      weight[indexOf(cell)] = open ? stretch[x / kStretch] : -1.0f;
    }
  }

  std::vector<float> cost(weight.size(), std::numeric_limits<float>::infinity());
  std::vector<int> cameFrom(weight.size(), -1);
  using Entry = std::pair<float, int>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> frontier;
  cost[indexOf(start)] = 0.0f;
  frontier.emplace(0.0f, indexOf(start));
  while (!frontier.empty()) {
    const auto [spent, index] = frontier.top();
    frontier.pop();
    if (index == indexOf(goal)) break;
    if (spent > cost[index]) continue;
    const glm::ivec2 cell(index % kColumns, index / kColumns);
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        const glm::ivec2 next = cell + glm::ivec2(dx, dy);
        if (next == cell || next.x < 0 || next.y < 0 || next.x >= kColumns || next.y >= kRows)
          continue;
        const int nextIndex = indexOf(next);
        if (weight[nextIndex] < 0) continue;
        const float step = (dx != 0 && dy != 0 ? std::numbers::sqrt2_v<float> : 1.0f) *
                           weight[nextIndex] * (dy > 0 ? kClimbing : 1.0f);
        if (spent + step >= cost[nextIndex]) continue;
        cost[nextIndex] = spent + step;
        cameFrom[nextIndex] = index;
        frontier.emplace(cost[nextIndex], nextIndex);
      }
    }
  }
  if (cameFrom[indexOf(goal)] < 0) return {};

  std::vector<Vec2> route{to};
  int steps = 0;
  for (int index = cameFrom[indexOf(goal)]; index != indexOf(start); index = cameFrom[index]) {
    if (++steps % kCellsPerPoint == 0)
      route.push_back(pointOf({index % kColumns, index / kColumns}));
  }
  route.push_back(from);
  std::ranges::reverse(route);
  return route;
}

float Attempt::Fraction() { return static_cast<float>(random_() % 10'001) / 10'000.0f; }

}  // namespace CarelessPlay
