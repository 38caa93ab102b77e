#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "app/App.h"
#include "pack/LevelSource.h"
#include "platform/Files.h"
#include "platform/HeadlessDevice.h"
#include "platform/Input.h"
#include "util/Event.h"

class Window;

// Why a scripted step could not be taken.
struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct PlayerDef {
  Options options;       // without a data folder, a temporary one; without a size, 540 x 960
  bool canDraw = false;  // needed for Shot; costs an offscreen context
  DeviceInfo info = DeviceInfo::Detect();
  Resources resources = Resources();
  WallTime start = std::chrono::system_clock::now();
};

// Plays the real game on a virtual clock, through the input path of a real player. It starts at the
// main menu. A step that cannot be taken throws ScriptError.
class ScriptedPlayer {
 public:
  static constexpr double kFrameTime = 1.0 / 60.0;
  static constexpr int kScratchLevel = 9000;
  static constexpr float kDigSpeed = 40.0f;  // world units/s

  explicit ScriptedPlayer(PlayerDef def = {});
  ~ScriptedPlayer();

  App& app() { return *app_; }
  Engine& engine() { return app_->engine(); }

  // Quits, and starts again on the same data folder.
  void Relaunch();

  void RunFrames(int count = 1);
  // Time is counted in whole frames, so that a wait of the same length always takes as many of them
  // however long the player has run: differences of the clock's seconds round one way or the other.
  static std::int64_t FramesIn(double seconds);
  std::int64_t framesRun() const { return framesRun_; }
  double SecondsSince(std::int64_t frame) const {
    return static_cast<double>(framesRun_ - frame) * kFrameTime;
  }
  void Wait(double seconds);
  bool WaitUntil(const std::function<bool()>& condition, double patience = 30.0);
  void Settle();  // until no request is in flight, and a sign-in's progress is in

  void StartLevel(int level_id);
  void LoadLevel(LevelData record);  // stores it as kScratchLevel, and starts it

  void Dig(const std::vector<Vec2>& worldPoints, float speed = kDigSpeed);
  void Play(const std::vector<LevelSource::Stroke>& strokes);
  void Trace();  // the hint's arrow, waiting for it while the hint's frames play

  // Each is false unless the open level is solved in the end.
  bool WaitForSolve(double patience = 30.0);
  bool RecordHint(const std::vector<LevelSource::Stroke>& strokes);  // and stores it
  bool FollowHint();                                                 // for free, from its start
  bool TraceWholeHint();                                             // one that is playing already

  void Tap(std::string_view nameOrText);
  void Drag(const std::vector<Vec2>& screenPoints);  // pixels from the bottom left; one is a tap
  void Type(std::string_view text);
  void Press(Key key);
  void OpenLink(std::string_view url);

  void Shot(const std::filesystem::path& file);

  VirtualClock clock;
  HeadlessDevice device;
  Event<> frameEnded;

 private:
  void Stroke(const std::vector<Vec2>& screenPoints);
  Vec2 OnScreen(Vec2 world);

  PlayerDef def_;
  std::int64_t framesRun_ = 0;
  Files::TemporaryFolder temporaryFolder_;
  std::unique_ptr<Window> window_;
  std::optional<App> app_;
};
