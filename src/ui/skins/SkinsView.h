#pragma once

#include <vector>

#include "ui/ViewScript.h"
#include "util/Event.h"

class AudioSource;
class Carousel;
class EnabledButton;
class SkinBox;
class SkinGrid;
class Text;

// The preferences keep the offer as its number: never reorder these.
enum class SkinShopOffer { none, video, free };

// The ball's skins, and the ways to win them.
class SkinsView : public ViewScript, public Singleton<SkinsView> {
 public:
  void Show() override;
  void Hide() override;

  void SkinsButtonTapped() { Show(); }
  // Opens with a skin to be won.
  void ShowOffer();
  // For developers: back to the plain ball alone.
  void ResetSkins();

 private:
  void Build(SceneObject& container) override;
  void BuildOffer(SceneObject& parent);
  void OnFirstFrame() override;

  void LoadSkins();
  void SaveSkins();
  void SetupGrids();
  void SelectGrid(int index);
  void SkinBoxTapped(SkinBox& box);
  void CloseButtonTapped();

  void SetOffer(SkinShopOffer offer);
  void SetupOffer();
  void UpdateOffer();
  EnabledButton* unlockButton() const;

  void VideoButtonTapped();
  void UnlockRandomButtonTapped();
  Routine Random_CR(std::vector<SkinBox*> freeSkins);
  void Unlock(SkinBox& box);

  std::vector<int> skins_;  // owned
  SkinShopOffer offer_ = SkinShopOffer::none;
  int selectedIndex_ = 0;  // the page to open on
  bool unlocking_ = false;
  Subscription coinChanges_;

  Handle<UiRect> scaleObject_;
  Handle<Carousel> picker_;
  std::vector<Handle<SkinGrid>> grids_;
  Handle<Text> titleLabel_;
  Handle<Text> offerLabel_;
  Handle<EnabledButton> freeButton_;
  Handle<EnabledButton> videoButton_;
  Handle<AudioSource> audioSource_;
};
