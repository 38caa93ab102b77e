#pragma once

#include <vector>

#include "data/Rows.h"
#include "ui/kit/Carousel.h"

class StageScript;

// The carousel of a track's stages. Cards are dear, so each is built only as it comes near.
class StagePicker2 : public Carousel {
 public:
  static constexpr int kCurrentStage = 0;

  StagePicker2(int picker_id, std::function<void()> onClose);

  // Makes a slot for every stage that the player may know of.
  void Init();
  // Centres a stage.
  void Setup(int stage_id);
  void ShowCurrent();
  void Hide();
  // Scrolls to the stage from the one before it, and bursts its lock.
  void Unlock(int stageID);

 private:
  struct StageSection {
    Rows::Stage stage;
    Handle<SceneObject> page;
    Handle<StageScript> stageScript;  // null while the page is only a placeholder
  };

  void ScrollToIndex(int toIndex) override;
  void PageChanged(int lastIndex) override;
  float Flick(float speed) const override;

  int FindCurrentStageID() const;
  int SlotOf(int stage_id) const;
  StageScript& Card(int slot);
  void Centre(int slot);
  Routine PreloadStage(int firstIndex, int lastIndex, int extra);
  Routine Unlock_CR(int slot);

  int picker_id_;
  int currentStageID_ = 0;
  std::vector<StageSection> stageSections_;
};
