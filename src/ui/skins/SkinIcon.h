#pragma once

#include <string>

#include "engine/widgets/Image.h"
#include "util/Event.h"

// The picture of a skin on the screens.
std::string SkinPicture(int skinID);

// An image that always shows the player's skin.
class SkinIcon : public Image {
 public:
  using Image::Image;

 private:
  void OnEnable() override;
  void OnDisable() override { subscription_.reset(); }

  Subscription subscription_;
};
