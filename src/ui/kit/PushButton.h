#pragma once

#include <string>

#include "engine/widgets/Controls.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/kit/Slab.h"

struct PushButtonDef {
  std::string label;
  std::string icon;  // a picture, "Icons/Play"; alone it fills the face, else it leads the label
  Color color = Palette::kGreen;
  float radius = kPill;
  std::function<void()> onClick;
};

// The game's button: a slab that presses in, and greys while it is not interactable. Its label and
// icon are sized from its rectangle, and may be changed through label() and icon() at any time.
class PushButton : public Button {
 public:
  using Def = PushButtonDef;

  explicit PushButton(const Def& def = {}) : Button({def.onClick}), def_(def) {}

  // Also gives the label and the icon the colour that can be read on it.
  void SetColor(Color color);

  Slab& slab() const { return *slab_; }
  // The top of the slab. What is added to it goes down with a press.
  SceneObject& face() const { return face_->object(); }
  Text& label() const { return *label_; }
  Image& icon() const { return *icon_; }

 private:
  class EmbossedIcon;

  // What the label and the icon were last placed for.
  struct Contents {
    bool operator==(const Contents&) const = default;

    std::string label;
    bool hasIcon = false;
    Vec2 room;
  };

  void OnCreate() override;
  void OnEnable() override;
  void OnLateFrame() override;
  void OnResized() override;

  void Refresh();
  void PlaceContents();

  Def def_;
  Slab* slab_ = nullptr;
  UiRect* face_ = nullptr;
  Text* label_ = nullptr;
  EmbossedIcon* embossedIcon_ = nullptr;
  Image* icon_ = nullptr;
  Contents placed_;
  Color embossedOn_;
  float press_ = 0.0f;  // 0..1
};
