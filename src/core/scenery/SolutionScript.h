#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "records/Solution.h"

class LineRenderer;

// Where the dots of a stroke's arrow go.
struct ArrowDots {
  ArrowDots(std::span<const DragPos> dragList, std::size_t fromIndex);

  std::vector<Vec2> dots;  // evenly spaced, and the stroke's end
  std::size_t traced = 0;  // how many of them the finger has passed
};

// The hint arrow: the stroke that the player is to trace.
class SolutionScript : public Component {
 public:
  // Shows the stroke from `fromIndex` on.
  void UpdateArrow1(std::span<const DragPos> dragList, std::size_t fromIndex);
  void CleanUp();

 private:
  void OnCreate() override;
  void OnFrame() override;
  void PlaceDots(const ArrowDots& arrow);

  Handle<SceneObject> arrow_;
  Handle<SceneObject> dots_;
  Handle<SceneObject> start_;
  Handle<SceneObject> head_;
  Handle<LineRenderer> line_;
  std::optional<std::size_t> lastDragIndex_;
};
