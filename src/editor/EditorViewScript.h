#pragma once

#include "ui/ViewScript.h"

// What lies over a level that is open in the editor: the place that a banner ad would cover, and
// the boxes that switch the sand's cells.
class EditorViewScript : public ViewScript, public Singleton<EditorViewScript> {
 public:
  void Show() override;
  void Hide() override;

  // One box for each cell of the open level, or none.
  void ShowSandGrid(bool shown);

 private:
  void Build(SceneObject& container) override;
  void OnLateFrame() override;

  void UpdateGUI(bool showAd);

  Handle<UiRect> bannerAd_;
  Handle<SceneObject> sandGrid_;
};
