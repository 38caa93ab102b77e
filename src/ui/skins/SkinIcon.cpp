/*
 * Builds the picture name of a skin and keeps an enabled icon on the player's current one.
 */
#include "ui/skins/SkinIcon.h"

#include "core/GameManager.h"

std::string SkinPicture(int skinID) { return "Skins/" + NameOf(static_cast<Skin>(skinID)); }

void SkinIcon::OnEnable() {
  const auto update = [this] { SetPicture(SkinPicture(Game().playerData->skinID())); };
  subscription_ = Game().playerData->ChangeSkin.Subscribe(update);
  // Catches up with changes made while disabled.
  update();
}
