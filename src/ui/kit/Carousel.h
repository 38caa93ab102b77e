#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/widgets/Pointer.h"
#include "engine/widgets/Widget.h"

class PushButton;

struct CarouselDef {
  Vec2 pageSize;
  float pageY = 0.0f;  // of the pages' centres, from the middle of the screen
  std::function<void()> onClose;
  std::function<void(int page)> onPageChanged;  // by scrolling; `JumpTo` does not report
};

// A row of pages, one of them centred, that the player swipes or steps through with two arrows.
class Carousel : public Widget, public DragListener {
 public:
  using Def = CarouselDef;

  // Beside the close button, for the screen's title.
  static Place TitlePlace();
  // Hides all behind the screen: the colour at the top, deepening towards the bottom.
  static void AddBackdrop(SceneObject& screen, Color color);

  explicit Carousel(Def def) : def_(std::move(def)) {}

  int index() const { return index_; }  // the page that is shown, or being scrolled to
  int count() const { return static_cast<int>(pages_.size()); }

  SceneObject& AddPage(std::string_view name);
  void JumpTo(int page);

  // While it is locked, neither drags nor its buttons do anything.
  void SetLocked(bool locked);

  void OnDragBegin(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnDragEnd(const PointerEvent& event) override;

 protected:
  virtual void ScrollToIndex(int toIndex);
  virtual void PageChanged(int lastIndex);
  // The speed that a release throws the row with, for a finger of this speed.
  virtual float Flick(float speed) const { return speed; }

  void RemovePages();
  // Until the next scroll has ended.
  void HideNav();

 private:
  struct Scroll {
    float fromPosX = 0.0f;
    double fromTime = 0.0;
    float duration = 0.0f;
  };

  void OnCreate() override;
  void OnFrame() override;
  void OnResized() override;

  void Step(int direction);
  float RestPosition(int page) const;
  void UpdateScroll(float x);
  void UpdateButtons();
  void AddDot();

  Def def_;
  Handle<UiRect> strip_;
  Handle<SceneObject> dots_;
  Handle<PushButton> leftButton_;
  Handle<PushButton> rightButton_;
  Handle<PushButton> closeButton_;
  std::vector<Handle<UiRect>> pages_;

  int index_ = 0;
  int lastIndex_ = 0;
  float speedX_ = 0.0f;  // units per frame, smoothed
  std::optional<Scroll> scroll_;
  bool locked_ = false;
};
