#pragma once

#include <functional>

#include "engine/widgets/Pointer.h"
#include "engine/widgets/Widget.h"

class LevelList;
class Text;
struct LevelInfo;

// The rows of the browser's pages, scrolled by dragging or by the wheel.
class LevelListView : public Widget, public DragListener {
 public:
  explicit LevelListView(std::function<void(int level_id)> onTapped)
      : onTapped_(std::move(onTapped)) {}

  void ShowLevels(const LevelList& list);
  void ScrollToTop() { ScrollTo(0.0f); }

  void OnDrag(const PointerEvent& event) override;

 private:
  void OnCreate() override;
  void OnFrame() override;

  void AddLevelRow(const LevelInfo& info, const Place& place);
  void ScrollTo(float offset);

  std::function<void(int)> onTapped_;
  UiRect* content_ = nullptr;
  UiRect* thumb_ = nullptr;
  Text* message_ = nullptr;
  float length_ = 0.0f;  // of all the rows
  float offset_ = 0.0f;
};
