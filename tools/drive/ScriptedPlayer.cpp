/*
 * Turns scripted steps into finger, key and text events and runs the app frame by frame. The class
 * moves its clock only in RunFrames, by a sixtieth of a second, so waits and limits are counted in
 * frames; Settle alone measures real time. FrameByFrame cuts a gesture into one position per
 * frame, and Stroke feeds these to the input. Dig maps world points to the screen in between,
 * while Drag starts with pixels.
 */
#include "drive/ScriptedPlayer.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/GameManager.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/UiSystem.h"
#include "platform/Window.h"
#include "ui/UIManager.h"

namespace {

constexpr glm::ivec2 kDefaultSize{540, 960};
constexpr float kDragSpeed = 900.0f;             // pixels/s
constexpr std::size_t kLongestStroke = 100'000;  // frames
constexpr double kLongestHint = 600.0;           // seconds
constexpr auto kLongestRequest = std::chrono::seconds(90);

// The editor's windows answer a press a frame or two after it.
constexpr int kFramesToReact = 3;

// Where a finger that follows the points at this speed is in each frame.
std::vector<Vec2> FrameByFrame(const std::vector<Vec2>& points, float speed) {
  if (points.empty()) throw ScriptError("a stroke needs a point");
  // At 900 pixels/s the stride is 15, so a drag from x = 0 to x = 40 passes 0, 15, 30 and 40.
  const auto stride = static_cast<float>(speed * ScriptedPlayer::kFrameTime);
  std::vector<Vec2> frames{points.front()};
  for (const Vec2& goal : points) {
    while (frames.back() != goal) {
      // Also ends a stroke that can never arrive, as at a speed of zero.
      if (frames.size() > kLongestStroke) throw ScriptError("the stroke is too long");
      const Vec2 rest = goal - frames.back();
      // The last step lands on the goal itself; the exact comparison above relies on it. A
      // repeated point adds no frame.
      frames.push_back(glm::length(rest) > stride ? frames.back() + stride * Unit(rest) : goal);
    }
  }
  return frames;
}

}  // namespace

// The clock is declared before def_, so def.start is read before def is moved from. The app is
// declared last and so destroyed first, while the window, the folder, the clock and the device it
// uses still exist.
ScriptedPlayer::ScriptedPlayer(PlayerDef def) : clock(def.start), def_(std::move(def)) {
  Options& options = def_.options;
  // Both defaults must be in place before Relaunch, which dereferences the size.
  options.dataDir = options.dataDir.value_or(temporaryFolder_.path());
  options.size = options.size.value_or(kDefaultSize);
  if (def_.canDraw) window_ = std::make_unique<Window>(WindowDef{options.size, true});
  Relaunch();
}

// Defined here because the header only declares Window, and unique_ptr needs the whole type to
// delete it.
ScriptedPlayer::~ScriptedPlayer() = default;

void ScriptedPlayer::Relaunch() {
  const EngineDef engine{
      .window = window_.get(), .screenSize = *def_.options.size, .drawEachFrame = false};
  // emplace destroys the old app before it builds the new one, so two never share the data folder.
  // The clock and framesRun_ carry on, but references into the old app dangle.
  app_.emplace(def_.options, clock, device, engine, def_.info, def_.resources);
  RunFrames(2);
}

void ScriptedPlayer::RunFrames(int count) {
  for (int i = 0; i < count; ++i) {
    // The clock moves first, so the frame sees its own time. The count goes up before the event,
    // so listeners find this frame included.
    clock.Advance(std::chrono::duration<double>(kFrameTime));
    app_->RunFrame();
    ++framesRun_;
    frameEnded.Raise();
  }
}

// Rounds to the nearest frame: 0.5 s is 30 frames, 0.01 s is one, and 0.005 s is none.
std::int64_t ScriptedPlayer::FramesIn(double seconds) { return std::llround(seconds / kFrameTime); }

void ScriptedPlayer::Wait(double seconds) { RunFrames(static_cast<int>(FramesIn(seconds))); }

bool ScriptedPlayer::WaitUntil(const std::function<bool()>& condition, double patience) {
  const std::int64_t limit = framesRun_ + FramesIn(patience);
  // A condition that already holds costs no frame, and it is tested once more after the last one.
  // The default patience is 1800 frames.
  while (!condition()) {
    if (framesRun_ >= limit) return false;
    RunFrames();
  }
  return true;
}

// Game time stands still while a reply is on its way, so a slow machine plays the same game.
void ScriptedPlayer::Settle() {
  HttpClient& http = app_->platform().http;
  // One limit for the whole call, not for each request.
  const auto limit = std::chrono::steady_clock::now() + kLongestRequest;
  // A reply may set off another request a frame or two later, and a sign-in's progress takes a
  // frame for each row.
  for (int quietFrames = 0; quietFrames <= kFramesToReact; ++quietFrames) {
    // The first pass runs no frame. After any reply the count starts again, so the loop ends only
    // after three frames in a row that set nothing off.
    if (quietFrames > 0) RunFrames();
    for (; http.inFlight() > 0; quietFrames = 0) {
      if (std::chrono::steady_clock::now() > limit) throw ScriptError("a request hangs");
      http.Poll(std::chrono::milliseconds(10));
    }
    if (Game().localDB->IsRestoringProgress()) quietFrames = 0;
  }
}

void ScriptedPlayer::StartLevel(int level_id) {
  if (!Game().localDB->GetLevelForID(level_id)) {
    throw ScriptError(fmt::format("there is no level {}", level_id));
  }
  UIManager::instance->LevelCellTapped(level_id);
  RunFrames();
}

void ScriptedPlayer::LoadLevel(LevelData record) {
  // The record and its row must carry the same id. The record is a copy, so the caller's keeps its
  // own.
  record.level_id = kScratchLevel;
  Game().localDB->UpdateLevel({.id = kScratchLevel, .leveldata = record.ToJson()});
  // A hint stored for the previous scratch level would not fit this one.
  Game().localDB->DeleteSolution(kScratchLevel);
  StartLevel(kScratchLevel);
}

void ScriptedPlayer::Dig(const std::vector<Vec2>& worldPoints, float speed) {
  // Cut into frames before the mapping, because the speed is in world units. All points are mapped
  // before the finger goes down, with the camera as it stands then.
  std::vector<Vec2> frames = FrameByFrame(worldPoints, speed);
  for (Vec2& point : frames) point = OnScreen(point);
  Stroke(frames);
}

void ScriptedPlayer::Play(const std::vector<LevelSource::Stroke>& strokes) {
  for (const LevelSource::Stroke& stroke : strokes) {
    Wait(stroke.wait);
    if (!stroke.dig.empty()) Dig(stroke.dig);
  }
}

void ScriptedPlayer::Trace() {
  // The wait also ends when the hint does, or after 600 s, so the next line looks at the arrow
  // itself and not at the result.
  WaitUntil([] { return Game().isShowingSolution || !Game().isPlayingSolution; }, kLongestHint);
  if (!Game().isShowingSolution) throw ScriptError("there is no arrow to trace");
  std::vector<Vec2> points;
  for (const DragPos& point : Game().StrokeToTrace()) points.push_back(point.position());
  // With no stroke to trace, a tap at the camera's position takes its place.
  if (points.empty()) points.push_back(engine().renderer().camera()->object().xy());
  Dig(points);
}

bool ScriptedPlayer::WaitForSolve(double patience) {
  return WaitUntil([] { return UIManager::state == GameState::levelCompletedView; }, patience);
}

bool ScriptedPlayer::RecordHint(const std::vector<LevelSource::Stroke>& strokes) {
  // Comes before the strokes so that the first wait is recorded as well.
  Game().BeginRecordSolution();
  Play(strokes);
  return WaitUntil([] { return !Game().isRecordingSolution; });
}

bool ScriptedPlayer::FollowHint() {
  Game().HintButtonTapped(true);
  return TraceWholeHint();
}

bool ScriptedPlayer::TraceWholeHint() {
  const std::int64_t limit = framesRun_ + FramesIn(kLongestHint);
  // A hint alternates between frames that play by themselves and arrows that wait for a finger.
  // The loop also ends when the screen changes, and the solve then gets one more second to show.
  while (Game().isPlayingSolution && UIManager::state == GameState::gameView) {
    if (framesRun_ > limit) return false;
    Game().isShowingSolution ? Trace() : RunFrames();
  }
  return WaitForSolve(1.0);
}

void ScriptedPlayer::Tap(std::string_view nameOrText) {
  const std::vector<VisibleControl> controls = engine().ui().VisibleControls();
  // Searches from the back, so the last of several controls with the same name or label is tapped.
  const auto match = std::find_if(controls.rbegin(), controls.rend(), [&](const auto& control) {
    return control.name == nameOrText || control.label == nameOrText;
  });
  if (match == controls.rend()) throw ScriptError(fmt::format("nothing shows \"{}\"", nameOrText));
  // A single point goes down and up in the same place: two frames in Stroke and three to react.
  Drag({match->point});
}

void ScriptedPlayer::Drag(const std::vector<Vec2>& screenPoints) {
  Stroke(FrameByFrame(screenPoints, kDragSpeed));
  RunFrames(kFramesToReact);
}

void ScriptedPlayer::Type(std::string_view text) {
  engine().input().TextTyped(text);
  RunFrames(kFramesToReact);
}

void ScriptedPlayer::Press(Key key) {
  engine().input().KeyDown(key);
  // The key stays down for a whole frame, so code that looks at held keys sees it.
  RunFrames();
  engine().input().KeyUp(key);
  RunFrames(kFramesToReact);
}

void ScriptedPlayer::OpenLink(std::string_view url) {
  app_->OpenLink(url);
  RunFrames();
}

void ScriptedPlayer::Shot(const std::filesystem::path& file) {
  const std::optional<Bitmap> picture = engine().CaptureScreen();
  if (!picture) throw ScriptError("this player cannot draw");
  if (!Files::Replace(file, picture->EncodePng()))
    throw ScriptError("cannot write " + file.string());
}

// Needs at least one point, which FrameByFrame guarantees. Each position gets a frame of its own,
// which is what makes the speed hold; n points take n + 1 frames.
void ScriptedPlayer::Stroke(const std::vector<Vec2>& screenPoints) {
  Input& input = engine().input();
  input.FingerDown(0, screenPoints.front());
  RunFrames();
  for (std::size_t i = 1; i < screenPoints.size(); ++i) {
    input.FingerMoved(0, screenPoints[i]);
    RunFrames();
  }
  input.FingerUp(0, screenPoints.back());
  RunFrames();
}

Vec2 ScriptedPlayer::OnScreen(Vec2 world) {
  // Takes the world point to lie in the plane z = 0.
  return engine().renderer().camera()->WorldToScreen({world, 0.0f});
}
