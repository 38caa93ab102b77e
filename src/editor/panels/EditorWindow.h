#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "util/Math.h"

// The editor's window: the mode toolbar and the mode's panel, or one of the Edit mode's further
// panels in their place. It lies over the foot of the level, and a drag on any spot that is not a
// control moves it.
class EditorWindow : public Component {
 public:
  // Back to the toolbar.
  void ClosePanel();

 private:
  enum class Panel { Modes, Sand, AddBall, AddObstacle, Misc };

  void OnGui() override;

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

  // Of its top left corner, in its own units; a screen of another size puts it home again.
  Vec2 position_;
  std::optional<Vec2> laidOutFor_;  // pixels
};
