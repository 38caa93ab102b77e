#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "util/Math.h"

// The editor's window: the mode toolbar and the mode's panel, or one of the Edit mode's further
// panels in their place.
class EditorWindow : public Component {
 public:
  // Back to the toolbar.
  void ClosePanel();

 private:
  enum class Panel { Modes, Sand, AddBall, AddObstacle, Misc };

  void OnGui() override;

  Vec2 Position(Vec2 screen) const;

  void OpenPanel(Panel panel);
  void SetupEditor();
  void SetupModePanel();
  void SetupBanner();
  void SetupEditMode();
  void SetupSandPanel();
  void SetupMiscPanel();
  void ClearPopup();
  void ClearConfirmed();

  Panel panel_ = Panel::Modes;
  bool browsing_ = false;  // an obstacle was selected in the last frame

  // Canvas units from the top left.
  std::optional<Vec2> draggedTo_;
  float height_ = 0.0f;  // that it keeps room for
};
