#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/Enums.h"
#include "util/Math.h"

// A ball and its cup. Positions are world units.
struct BallItem {
  bool operator==(const BallItem&) const = default;

  BallColor ballColor = BallColor::Green;
  Vec2 startPos{0.0f, 0.0f};
  Vec2 basketPos{0.0f, 0.0f};
  bool isFull = false;  // while playing: the cup holds a ball
  bool noHole = false;  // the ball starts in a tight pocket
};

// What each number means depends on the type.
struct Obstacle {
  // The length stands in for a height of 0, except in holes.
  float height() const;
  void SetHeight(float value);

  // The type's own radius stands in for 0.
  float ballRadius() const;
  void SetBallRadius(float value) { _ballRadius = value; }

  int coinValue() const;

  // Only a gap in the sand, dry or wet.
  bool IsHole() const { return type == ObstacleType::CutHole || type == ObstacleType::WaterHole; }
  bool IsCircular() const { return IsHole() && length == 0.0f && _height == 0.0f; }

  // A copy that spells out its height and ball radius.
  Obstacle Duplicate() const;

  bool operator==(const Obstacle&) const = default;

  ObstacleType type = ObstacleType::Wall;  // need not be a member: see IsMember
  Vec2 pos{20.0f, 20.0f};
  PowerType power = PowerType::Bomb;
  float length = 6.0f;
  float mass = 5.0f;
  float time = 6.0f;      // seconds
  float rotation = 0.0f;  // degrees
  float radius = 3.0f;
  float offset = 0.0f;
  float _ballRadius = 0.0f;
  float _height = 0.0f;
  CoinType coinType = CoinType::c1;
  bool special = false;
  int version = 1;  // of the type's behaviour that the level was made for
};

// Records that scene objects share with their level and the editor changes in place. A copy of the
// list has records of its own.
template <class Record>
struct SharedRecords : std::vector<std::shared_ptr<Record>> {
  SharedRecords() = default;
  SharedRecords(SharedRecords&&) = default;
  SharedRecords(const SharedRecords& other) : std::vector<std::shared_ptr<Record>>() {
    for (const auto& record : other) Add(*record);
  }
  SharedRecords& operator=(SharedRecords other) {
    this->swap(other);
    return *this;
  }

  std::shared_ptr<Record> Add(const Record& record) {
    return this->emplace_back(std::make_shared<Record>(record));
  }
};

// One level. A ball's or an obstacle's place in its list is its index in hints.
struct LevelData {
  LevelData() { Reset(); }

  // Nothing unless the text is a JSON object. What it gives is always safe to build.
  static std::optional<LevelData> FromJson(std::string_view text);
  std::string ToJson() const;

  // No balls, no obstacles, and the standard field full of sand.
  void Reset();

  int rows() const;

  // Fills the whole field with sand if `soilItems` is not of its size.
  void RepairSoil();

  // Brings whatever cannot be built to a safe value, and returns the names of those fields.
  std::vector<std::string> Sanitize();

  SharedRecords<BallItem> ballItems;
  SharedRecords<Obstacle> obstacles;
  std::vector<bool> soilItems;  // true is sand; row by row from the bottom left
  int extraRows = 0;
  int level_id = 0;
  int difficulty = 0;
  bool bannerAd = false;       // a banner may stay on screen
  bool discreteBalls = false;  // no continuous collision detection
  std::string creator;
  bool halfTimeStep = false;
};
