#pragma once

#include <memory>

struct BallItem;
struct Obstacle;

// What a designer can select: an obstacle, a ball or a cup, so at most one of these is set. They
// are the level's own records, which outlast the objects that are built from them.
struct EditTarget {
  explicit operator bool() const { return obstacle || ball || basket; }
  bool operator==(const EditTarget&) const = default;

  std::shared_ptr<Obstacle> obstacle;
  std::shared_ptr<BallItem> ball;
  std::shared_ptr<BallItem> basket;
};
