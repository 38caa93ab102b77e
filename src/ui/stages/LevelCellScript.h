#pragma once

#include "engine/widgets/Widget.h"

class Image;
class PushButton;
class Text;

// One level on a stage's card: locked, open or solved. It starts hidden.
class LevelCellScript : public Widget {
 public:
  LevelCellScript(int level_id, int number) : level_id_(level_id), number_(number) {}

  int level_id() const { return level_id_; }

  void UpdateCell(bool unlocked, bool solved);

  // Pop in and out, later by each `waitIndex`.
  void Show(int waitIndex);
  void Hide(int waitIndex);
  void ShowNow();
  void HideNow();

 private:
  void OnCreate() override;

  void LevelCellButtonTapped();
  void CycleProgress();
  bool IsCurrent() const;
  Routine Pop_CR(int waitIndex, float to, float duration);
  void SetScale(float scale);

  int level_id_;
  int number_;
  bool unlocked_ = false;

  Handle<SceneObject> content_;
  Handle<SceneObject> currentMark_;
  Handle<PushButton> button_;
  Handle<Text> levelLabel_;
  Handle<Image> statusImage_;
};
