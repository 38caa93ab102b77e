/*
 * Plays a level through a ScriptedPlayer and turns what happens into bitmaps. Plan and Film each
 * play the solution through a LevelTrial first, one to trace the balls and the other to learn how
 * long it takes, then start the level again to take pictures. Both go through Photograph, which
 * changes the camera and the views for one capture and then puts them back. Arrange knows nothing
 * of levels and lays out whatever bitmaps it is given.
 */
#include "levels/ContactSheet.h"

#include <fmt/core.h>

#include "core/CameraScript.h"
#include "core/GameManager.h"
#include "elements/ball/BallColors.h"
#include "elements/ball/BallScript.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Text.h"
#include "records/GameGlobals.h"
#include "ui/UIManager.h"
#include "ui/kit/Look.h"

namespace ContactSheet {
namespace {

constexpr int kGap = 6;  // pixels
constexpr Pixel kPaper{24, 24, 32, 255};
constexpr Color kStrokeColor = Rgb(0xff2040, 0.75f);
constexpr double kTimeToRest = 1.0;  // seconds
constexpr double kUnsolvedLength = 12.0;

// The level alone, all of it however tall, under a caption.
Bitmap Photograph(Engine& engine, const std::string& caption) {
  SceneObject& camera = CameraScript::instance->object();
  const Vec3 cameraPos = camera.position();
  const Vec3 rest = CameraScript::instance->startPos();
  // A level of soilRows rows gives 1, and one twice as tall gives 2, which doubles the camera's
  // height and distance. The cast keeps the fraction.
  const float zoom = static_cast<float>(Game().levelData->rows()) / GameGlobals::soilRows;
  camera.SetPosition({rest.x, rest.y * zoom, rest.z * zoom});

  SceneObject& overlay = engine.scene().Create("Caption");
  overlay.Add<Canvas>();
  AddWidget<Text>(overlay, "Text", Place::BottomBar(32),
                  {.text = caption, .style = TextStyles::kOverlay});
  std::vector<Handle<SceneObject>> views = UIManager::instance->object().ChildHandles();
  for (const auto& view : views) view->SetLocalScale(0.0f);
  Bitmap picture = engine.CaptureScreen().value();

  for (const auto& view : views) view->SetLocalScale(1.0f);
  overlay.DestroyNow();
  camera.SetPosition(cameraPos);
  return picture;
}

void DrawLine(SceneObject& parent, const std::vector<Vec2>& points, float width, Color color) {
  auto& line = parent.Add<LineRenderer>(LineDef{.width = width, .color = color});
  line.material().alwaysOnTop = true;
  for (const Vec2& point : points) line.points().emplace_back(point, 0.0f);
}

}  // namespace

Bitmap Plan(ScriptedPlayer& player, const LevelSource& level) {
  LevelTrial trial(player, level);
  std::vector<std::vector<Vec2>> ways(level.record.ballItems.size());
  Subscription tracking = player.frameEnded.Subscribe([&] {
    for (int i = 0; i < std::ssize(ways); ++i) ways[i].push_back(Game().FindBall(i)->object().xy());
  });
  const bool solved = trial.PlaySolution().has_value();
  // Tracking ends here, or the restart below would add its own positions to the ways.
  tracking.reset();

  trial.Start();
  player.Wait(kTimeToRest);
  SceneObject& marks = player.engine().scene().Create("Marks");
  for (const LevelSource::Stroke& stroke : level.strokes) {
    if (stroke.dig.empty()) continue;
    DrawLine(marks, stroke.dig, 0.7f, kStrokeColor);
    DrawLine(marks, {stroke.dig.front(), stroke.dig.front() + 0.05f}, 1.8f, kStrokeColor);
  }
  for (std::size_t i = 0; i < ways.size(); ++i) {
    DrawLine(marks, ways[i], 0.55f, kWhite);
    DrawLine(marks, ways[i], 0.3f, ColorOf(level.record.ballItems[i]->ballColor));
  }
  Bitmap picture =
      Photograph(player.engine(), fmt::format("{}{}", level.id(), solved ? "" : " unsolved"));
  marks.DestroyNow();
  return picture;
}

std::vector<Bitmap> Film(ScriptedPlayer& player, const LevelSource& level, int count) {
  LevelTrial trial(player, level);
  // Ten seconds in five pictures gives 2.5, so they fall at 0, 2.5, 5, 7.5 and 10 s. The max keeps
  // a count of 1 from dividing by zero.
  const double interval = trial.PlaySolution().value_or(kUnsolvedLength) / std::max(count - 1, 1);
  std::vector<Bitmap> frames;
  const std::int64_t start = player.framesRun();
  const Subscription shutter = player.frameEnded.Subscribe([&] {
    const double time = player.SecondsSince(start);
    if (std::ssize(frames) < count && time >= interval * static_cast<double>(frames.size())) {
      frames.push_back(
          Photograph(player.engine(), fmt::format("{} at {:.1f} s", level.id(), time)));
    }
  });
  trial.PlaySolution();
  return frames;
}

Bitmap Arrange(const std::vector<Bitmap>& pictures, int columns) {
  const int count = static_cast<int>(pictures.size());
  // The first picture sets the cell for the whole sheet, so all should share its size; an empty
  // list throws here.
  const glm::ivec2 cell = pictures.at(0).size() + kGap;
  // The rows are rounded up: 9 pictures in 7 columns take (9 + 6) / 7 = 2 rows.
  Bitmap sheet(cell * glm::ivec2(std::min(columns, count), (count + columns - 1) / columns),
               kPaper);
  for (int i = 0; i < count; ++i) {
    sheet.Paste(pictures[i], cell * glm::ivec2(i % columns, i / columns) + kGap / 2);
  }
  return sheet;
}

}  // namespace ContactSheet
