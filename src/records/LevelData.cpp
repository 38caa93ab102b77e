/*
 * Works out the values a level leaves implicit and brings stored ones into the ranges that can be
 * built. Sanitize passes the fields through a Mender, which replaces what is out of range and
 * collects the field names that Sanitize returns. Obstacle's accessors derive height and ball
 * radius from raw fields in which 0 means not given. RepairSoil matches soilItems to rows(), so it
 * has to run after extraRows changes.
 */
#include "records/LevelData.h"

#include <algorithm>

#include "records/GameGlobals.h"

namespace {

// Far beyond anything a designer makes, yet within what the sand and the physics can take.
constexpr int kMostExtraRows = 100;
constexpr std::size_t kMostBalls = 100;
constexpr std::size_t kMostObstacles = 1000;
constexpr float kFarthestPosition = 2000.0f;  // world units
constexpr float kLargestSize = 1000.0f;       // world units
constexpr float kLargestAmount = 100000.0f;   // masses, seconds, degrees

// A moving body meets every piece of sand that it overlaps, many times a step.
constexpr float kLargestMovingSize = 100.0f;
constexpr float kLargestBallRadius = kLargestMovingSize / 2;

// Whatever is not listed as fixed gets the smaller limit, including a type that is no member.
float LargestSize(const Obstacle& obstacle) {
  using enum ObstacleType;
  const ObstacleType type = obstacle.type;
  const bool fixed =
      obstacle.IsHole() || type == Wall || type == ArcWall || type == SpikeWall || type == Belt;
  return fixed ? kLargestSize : kLargestMovingSize;
}

// Mends values and notes which.
struct Mender {
  void Limit(const char* field, float& value, float largest, float fallback) {
    // Written as the test to pass because NaN fails it and so gets mended; asking whether the
    // value is greater would let NaN through. The sign does not matter: -500 passes a limit of
    // 1000.
    if (std::abs(value) <= largest) return;
    value = fallback;
    mended.emplace_back(field);
  }

  void Limit(const char* field, Vec2& position) {
    // Each coordinate is mended on its own, so a good y survives a bad x. The fallback is a new
    // obstacle's 20, for balls too.
    Limit(field, position.x, kFarthestPosition, Obstacle().pos.x);
    Limit(field, position.y, kFarthestPosition, Obstacle().pos.y);
  }

  template <class Record>
  void Limit(const char* field, SharedRecords<Record>& records, std::size_t most) {
    if (records.size() <= most) return;
    // Drops records from the end, so those that stay keep the index that hints use.
    records.resize(most);
    mended.emplace_back(field);
  }

  template <class Enum>
  void KeepToMembers(const char* field, Enum& value) {
    if (IsMember(value)) return;
    // This is the member numbered 0, such as Green for a ball's colour.
    value = Enum();
    mended.emplace_back(field);
  }

  std::vector<std::string> mended;
};

}  // namespace

// With a length of 6 and a _height of 0, a wall is 6 high but a hole 0, which is how IsCircular
// holes are marked.
float Obstacle::height() const { return _height != 0.0f || IsHole() ? _height : length; }

void Obstacle::SetHeight(float value) { (value == 0.0f && !IsHole() ? length : _height) = value; }

float Obstacle::ballRadius() const {
  if (_ballRadius != 0.0f) return _ballRadius;
  switch (type) {
    case ObstacleType::StoneBall:
    case ObstacleType::FireBall:
      return 2.1f;
    case ObstacleType::Bomb:
      return 2.5f;
    case ObstacleType::Balloon:
      return 1.8f;
    default:
      return 0.0f;
  }
}

int Obstacle::coinValue() const {
  switch (coinType) {
    case CoinType::c5:
      return 5;
    case CoinType::c10:
      return 10;
    case CoinType::c25:
      return 25;
    // Covers c1 and also numbers that are no member, which Sanitize leaves in coinType.
    default:
      return 1;
  }
}

Obstacle Obstacle::Duplicate() const {
  Obstacle copy = *this;
  // Once a height other than 0 is spelt out, it no longer follows the copy's length.
  copy._height = height();
  copy._ballRadius = ballRadius();
  return copy;
}

void LevelData::Reset() {
  ballItems.clear();
  obstacles.clear();
  extraRows = 0;
  // Emptied so that RepairSoil finds the wrong size and refills it. A list that already had the
  // standard 50 cells would otherwise keep its gaps.
  soilItems.clear();
  RepairSoil();
}

int LevelData::rows() const { return GameGlobals::soilRows + extraRows; }

void LevelData::RepairSoil() {
  const auto cells = static_cast<std::size_t>(GameGlobals::soilColumns * rows());
  // A list of the wrong size is replaced, not padded: with 2 extra rows it must hold 5 * 12 = 60
  // cells.
  if (soilItems.size() != cells) soilItems.assign(cells, true);
}

std::vector<std::string> LevelData::Sanitize() {
  Mender mender;
  // Must come before RepairSoil, which sizes the soil by it: -20 extra rows would make -50 cells,
  // a huge number once unsigned.
  if (extraRows < 0 || extraRows > kMostExtraRows) {
    extraRows = std::clamp(extraRows, 0, kMostExtraRows);
    mender.mended.emplace_back("extraRows");
  }
  RepairSoil();

  mender.Limit("ballItems", ballItems, kMostBalls);
  for (const auto& ball : ballItems) {
    mender.KeepToMembers("ballColor", ball->ballColor);
    mender.Limit("startPos", ball->startPos);
    mender.Limit("basketPos", ball->basketPos);
  }

  // An obstacle of an unknown type stays: hints count on its place in the list.
  mender.Limit("obstacles", obstacles, kMostObstacles);
  const Obstacle usual;
  for (const auto& obstacle : obstacles) {
    const float largest = LargestSize(*obstacle);
    mender.KeepToMembers("power", obstacle->power);
    mender.Limit("pos", obstacle->pos);
    mender.Limit("length", obstacle->length, largest, usual.length);
    mender.Limit("radius", obstacle->radius, largest, usual.radius);
    mender.Limit("offset", obstacle->offset, kLargestSize, usual.offset);
    mender.Limit("_ballRadius", obstacle->_ballRadius, kLargestBallRadius, usual._ballRadius);
    mender.Limit("_height", obstacle->_height, largest, usual._height);
    mender.Limit("mass", obstacle->mass, kLargestAmount, usual.mass);
    mender.Limit("time", obstacle->time, kLargestAmount, usual.time);
    mender.Limit("rotation", obstacle->rotation, kLargestAmount, usual.rotation);
  }
  // A plain return would copy the list, since it is a member of a local and not a local itself.
  return std::move(mender.mended);
}
