#pragma once

#include <gmock/gmock.h>

#include "core/GameManager.h"
#include "drive/ScriptedPlayer.h"
#include "elements/ObstacleScript.h"
#include "elements/ball/BallScript.h"
#include "records/GameGlobals.h"
#include "support/LogCapture.h"
#include "support/TestPlatform.h"
#include "ui/UIManager.h"

// The whole game, the same on every machine: in English, in the United States, on 12 June 2024.
class TestGame : public ScriptedPlayer {
 public:
  explicit TestGame(Options options = {}, bool canDraw = false)
      : ScriptedPlayer({.options = std::move(options),
                        .canDraw = canDraw,
                        .info = TestPlatform::DefaultInfo(),
                        .start = *Dates::Parse("2024-06-12 12:00:00", Dates::Zone::Utc)}) {}

  // A field full of sand, with these in it.
  static LevelData Level(const std::vector<BallItem>& balls,
                         const std::vector<Obstacle>& obstacles = {}) {
    LevelData level;
    for (const BallItem& ball : balls) level.ballItems.Add(ball);
    for (const Obstacle& obstacle : obstacles) level.obstacles.Add(obstacle);
    return level;
  }

  static BallScript& ball(int index = 0) { return *Game().FindBall(index); }
  static ObstacleScript& obstacle(int index = 0) { return *Game().FindObstacle(index); }
  Preferences& preferences() { return app().platform().preferences; }
};
