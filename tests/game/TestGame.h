#pragma once

#include <gmock/gmock.h>

#include "core/GameManager.h"
#include "drive/ScriptedPlayer.h"
#include "elements/ObstacleScript.h"
#include "elements/ball/BallScript.h"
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

  bool WaitForSolve(double patience = 30.0) {
    return WaitUntil([] { return UIManager::state == GameState::levelCompletedView; }, patience);
  }

  // Stores the open level's hint. False unless the strokes solve it.
  bool RecordHint(const std::vector<LevelSource::Stroke>& strokes) {
    Game().BeginRecordSolution();
    Play(strokes);
    return WaitUntil([] { return !Game().isRecordingSolution; });
  }

  // False unless the open level's hint solves it.
  bool FollowHint() {
    Game().HintButtonTapped(true);
    TraceWholeHint();
    return WaitForSolve(1.0);
  }
};
