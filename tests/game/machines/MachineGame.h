#pragma once

#include "engine/physics/Body.h"
#include "engine/scene/Scene.h"
#include "game/TestGame.h"

// The game, for trying one machine at a time.
class MachineGame : public TestGame {
 public:
  // Out of every machine's way.
  static constexpr Vec2 kCorner{36, 6};

  ~MachineGame() { EXPECT_THAT(log.problems(), testing::IsEmpty()); }

  void InSand(Vec2 ball, const std::vector<Obstacle>& obstacles, Vec2 cup = kCorner) {
    LoadLevel(Level({{.startPos = ball, .basketPos = cup}}, obstacles));
  }

  // With sand only up to y = 16, and the ball buried in it unless it is given.
  void InTheOpen(const std::vector<Obstacle>& obstacles, Vec2 ball = {4, 6}) {
    LevelData level = Level({{.startPos = ball, .basketPos = kCorner}}, obstacles);
    std::fill(level.soilItems.begin() + 2 * GameGlobals::soilColumns, level.soilItems.end(), false);
    LoadLevel(level);
  }

  static SceneObject& part(int index) { return obstacle(index).body()->object(); }
  static Vec2 ballPos() { return ball().object().xy(); }

  template <class T>
  std::vector<T*> All() {
    return Game().scene().FindAll<T>();
  }

  LogCapture log;
};
