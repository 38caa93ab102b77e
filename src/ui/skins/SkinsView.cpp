/*
 * Shows the skins page by page, lets the player wear one they have, and gives out a random locked
 * one when there is an offer. The owned ids and the offer are kept in the preferences, and
 * SetupGrids and SetupOffer copy them to the boxes and buttons. A win goes from the free or video
 * button to UnlockRandomButtonTapped, through the roulette if several skins are locked, and on to
 * Unlock, which saves the skin and ends the offer. While the roulette runs, unlocking_ holds off
 * hiding, choosing a skin and a second draw.
 */
#include "ui/skins/SkinsView.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <sstream>

#include "core/GameManager.h"
#include "engine/Engine.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Animator.h"
#include "platform/Platform.h"
#include "records/GameGlobals.h"
#include "records/Parsing.h"
#include "services/Cohort.h"
#include "services/TQAnalyticsManager.h"
#include "services/Tessalune.h"
#include "ui/EnabledButton.h"
#include "ui/LocalizationManager.h"
#include "ui/UIManager.h"
#include "ui/hud/LevelCompleteView.h"
#include "ui/kit/Carousel.h"
#include "ui/kit/Kit.h"
#include "ui/menu/MainView.h"
#include "ui/skins/SkinGrid.h"
#include "ui/skins/SkinIcon.h"
#include "util/Log.h"
#include "util/TQLerp.h"
#include "util/TQRandom.h"

namespace {

// The order fixes the ids: Animals has 0 to 8, Sports 9 to 17 and Fruit 18 to 26. SelectGrid lists
// its titles in the same order, and its at() throws for a page without one.
constexpr std::array kPages{"Animals", "Sports", "Fruit"};
constexpr std::string_view kSkinsKey = "skins";
constexpr std::string_view kOfferKey = "skinsOffer";

constexpr int kRouletteHops = 8;
constexpr double kRouletteSlowing = 0.1;  // seconds that each hop takes longer than the last

constexpr float kBounceTime = 1.0f;  // seconds
constexpr float kOpeningScale = 0.25f;
constexpr float kHintScale = 1.3f;

// From the middle of the screen.
constexpr Color kBackdrop = Rgb(0x7d56d1);
constexpr float kPreviewY = 208.0f;
constexpr float kPageY = -4.0f;
constexpr float kOfferLabelY = -184.0f;
constexpr float kOfferButtonY = -234.0f;
constexpr Vec2 kOfferButton{170.0f, 54.0f};

}  // namespace

void SkinsView::Build(SceneObject& container) {
  Carousel::AddBackdrop(container, kBackdrop);
  scaleObject_ = AddRect(container, "Content");
  SceneObject& content = scaleObject_->object();
  Kit::AddPicture(content, "UI/Rays", Place::Centered(Vec2(260.0f), {0.0f, kPreviewY}),
                  WithAlpha(kWhite, 0.35f));
  AddWidget<SkinIcon>(content, "Worn", Place::Centered(Vec2(112.0f), {0.0f, kPreviewY}));
  titleLabel_ = Kit::AddTitle(content, "", Carousel::TitlePlace());

  picker_ = AddWidget<Carousel>(content, "SkinPicker", Place::Fill(),
                                {.pageSize = SkinGrid::kSize,
                                 .pageY = kPageY,
                                 .onClose = [this] { CloseButtonTapped(); },
                                 .onPageChanged = [this](int page) { SelectGrid(page); }});
  for (const char* name : kPages) {
    // The count is taken before the page is added, so it is the index of the new page, and the
    // first grid starts at skin 0.
    const int index = picker_->count();
    grids_.emplace_back(
        picker_->AddPage(name).Add<SkinGrid>(index, [this](SkinBox& box) { SkinBoxTapped(box); }));
  }
  BuildOffer(content);
  audioSource_ = object().Add<AudioSource>();
}

void SkinsView::BuildOffer(SceneObject& parent) {
  offerLabel_ = Kit::AddLabel(parent, "", Place::Centered({340.0f, 38.0f}, {0.0f, kOfferLabelY}),
                              TextStyles::kOverlay);
  const auto add = [&](std::string_view name, const PushButtonDef& def) {
    auto& button = AddWidget<EnabledButton>(
        parent, name, Place::Centered(kOfferButton, {0.0f, kOfferButtonY}), {.button = def});
    // The captured reference leads to the widget itself and not to a local variable, so the pose
    // still works after this function has returned.
    const auto bounce = [&button](float t) {
      button.rect().SetScale(TQLerp::EaseOutBounce(kHintScale, 1.0f, t, 1.0f));
    };
    button.object().Add<Animator>().AddState("BigBounce",
                                             {.duration = kBounceTime, .pose = bounce});
    return &button;
  };
  freeButton_ =
      add("Free skin", {.label = Localized("Unlock"), .icon = "Icons/Gift", .onClick = [this] {
                          UnlockRandomButtonTapped();
                        }});
  videoButton_ = add("Video skin", {.label = Localized("Unlock"),
                                    .icon = "Icons/Video",
                                    .color = Palette::kOrange,
                                    .onClick = [this] { VideoButtonTapped(); }});
}

void SkinsView::OnFirstFrame() {
  // An offer that was not used in an earlier session is taken up again.
  offer_ = static_cast<SkinShopOffer>(platform().preferences.GetInt(kOfferKey));
  LoadSkins();
  SetupGrids();
  // Skin 13 is on page 1, since 13 / 9 rounds down. An id past the last page opens the first one.
  const int page = Game().playerData->skinID() / SkinGrid::kSkins;
  selectedIndex_ = page < picker_->count() ? page : 0;
}

// ---- Opening and closing

void SkinsView::Show() {
  ViewScript::Show();
  picker_->JumpTo(selectedIndex_);
  SetupGrids();
  SelectGrid(selectedIndex_);
  SetupOffer();
  coinChanges_ = Game().playerData->ChangeCoins.Subscribe([this] { UpdateOffer(); });
}

void SkinsView::Hide() {
  // During the roulette the view stays open and keeps its subscription to the coins.
  if (unlocking_) return;
  ViewScript::Hide();
  coinChanges_.reset();
}

void SkinsView::CloseButtonTapped() {
  Hide();
  if (MainView::instance->active()) Game().SetupMainMenu(true);  // so that its balls wear the skin
  if (LevelCompleteView::instance->CanContinue()) UIManager::instance->NextLevelTapped();
}

// ---- The skins that the player has

void SkinsView::LoadSkins() {
  std::istringstream stored(platform().preferences.GetString(kSkinsKey));
  // Pieces that are not numbers are dropped, and skin 0 is added if it is missing: "1,x,4" is
  // loaded as 1, 4 and 0 and saved back as "1,4,0".
  for (std::string piece; std::getline(stored, piece, ',');) {
    if (const auto id = Parsing::ToNumber<int>(piece)) skins_.push_back(*id);
  }
  if (std::ranges::count(skins_, 0) == 0) skins_.push_back(0);
  SaveSkins();
}

void SkinsView::SaveSkins() {
  platform().preferences.SetString(kSkinsKey, fmt::format("{}", fmt::join(skins_, ",")));
}

void SkinsView::ResetSkins() {
  skins_ = {0};
  SaveSkins();
  // The worn skin has to be set before SetupGrids, which reads it to mark the selected box.
  Game().playerData->SetSkinID(0);
  SetupGrids();
}

void SkinsView::SetupGrids() {
  for (const auto& grid : grids_) {
    for (SkinBox* box : grid->boxes()) {
      box->Init(box->id() == Game().playerData->skinID(),
                std::ranges::count(skins_, box->id()) == 0);
    }
  }
}

void SkinsView::SelectGrid(int index) {
  // Only the page of the worn skin is remembered, so leafing through the others does not change
  // where the view opens next.
  if (index == Game().playerData->skinID() / SkinGrid::kSkins) selectedIndex_ = index;
  const std::array titles{Localized("Animals"), Localized("Sports"), Localized("Fruit")};
  titleLabel_->SetText(titles.at(index));
  UpdateOffer();
}

void SkinsView::SkinBoxTapped(SkinBox& box) {
  if (unlocking_) return;
  if (!box.locked()) {
    Game().playerData->SetSkinID(box.id());
    selectedIndex_ = box.id() / SkinGrid::kSkins;
    SetupGrids();
  } else if (EnabledButton* button = unlockButton()) {
    button->object().Get<Animator>()->Play("BigBounce");
  }
}

// ---- The offer

void SkinsView::ShowOffer() {
  // The video offer needs both the cohort and a video that is ready; otherwise the skin is free.
  const bool video =
      Tessalune::IsInCohort({Cohort::kVideoSkins}) && Tessalune::IsRewardedVideoAvailable();
  SetOffer(video ? SkinShopOffer::video : SkinShopOffer::free);

  const auto hasPrize = [](const auto& grid) { return !grid->LockedBoxes().empty(); };
  const auto first = std::ranges::find_if(grids_, hasPrize);
  // If the remembered page has nothing left to win, the view opens at the first page that has.
  // When all the skins are owned, it stays where it was. This comes before Show, which jumps to
  // selectedIndex_.
  if (!hasPrize(grids_[selectedIndex_]) && first != grids_.end()) {
    selectedIndex_ = static_cast<int>(first - grids_.begin());
  }
  Show();
  StartRoutine("Bounce", Over(kBounceTime, [this](float t) {
                 scaleObject_->SetScale(TQLerp::EaseOutBounce(kOpeningScale, 1.0f, t, kBounceTime));
               }));
}

// The offer is saved at once, so it outlasts a restart until Unlock sets it to none.
void SkinsView::SetOffer(SkinShopOffer offer) {
  offer_ = offer;
  platform().preferences.SetInt(kOfferKey, static_cast<int>(offer));
  SetupOffer();
}

void SkinsView::SetupOffer() {
  const bool free = offer_ == SkinShopOffer::free;
  const bool video = offer_ == SkinShopOffer::video;
  freeButton_->object().SetActive(free);
  videoButton_->object().SetActive(video);
  offerLabel_->SetText(free    ? Localized("skinsshop.free", "You have a received a free skin!")
                       : video ? Localized("skinsshop.video", "Watch a video for a free skin!")
                               : "");
  UpdateOffer();
}

void SkinsView::UpdateOffer() {
  EnabledButton* button = unlockButton();
  if (!button) return;
  const bool noVideo = offer_ == SkinShopOffer::video && !Tessalune::IsRewardedVideoAvailable();
  // Skins are won from the page in view, so the button depends on that page and is checked again
  // when the page changes. A complete page comes before a missing video in the tooltip.
  const bool pageOwned = grids_[picker_->index()]->LockedBoxes().empty();
  button->SetInteractable(!unlocking_ && !noVideo && !pageOwned);
  button->toolTipText = pageOwned ? Localized("You have all the skins on this page")
                        : noVideo ? Localized("No video available")
                                  : "";
}

EnabledButton* SkinsView::unlockButton() const {
  if (offer_ == SkinShopOffer::free) return freeButton_.get();
  return offer_ == SkinShopOffer::video ? videoButton_.get() : nullptr;
}

// ---- Winning a skin

void SkinsView::VideoButtonTapped() {
  Log::Debug("•••Unlock Skin button tapped");
  // The result arrives later, when the view may be gone, so the callback holds a handle and checks
  // it. A development build gives the skin even if the video failed.
  Tessalune::ShowRewardedVideo([self = Handle(*this)](bool success) {
    Log::Debug("RewardedVideoToUnlockStageCompleted success:{}", success ? "True" : "False");
    if (!self || !(success || GameGlobals::developmentBuild)) return;
    TQAnalyticsManager::instance->didShowRewardedVideo("skin");
    self->UnlockRandomButtonTapped();
  });
}

void SkinsView::UnlockRandomButtonTapped() {
  const std::vector<SkinBox*> freeSkins = grids_[picker_->index()]->LockedBoxes();
  if (unlocking_ || freeSkins.empty()) return;
  // A single locked skin is given without the roulette, in which each hop needs another box to go
  // to.
  if (freeSkins.size() == 1) return Unlock(*freeSkins.front());
  StartRoutine(Random_CR(freeSkins));
}

// The list is taken by value because the routine outlives the call that starts it; a reference
// would be left pointing at the caller's dead local.
Routine SkinsView::Random_CR(std::vector<SkinBox*> freeSkins) {
  unlocking_ = true;
  // The carousel is locked so that the page with the hopping boxes stays in view.
  picker_->SetLocked(true);
  UpdateOffer();

  std::size_t r = TQRandom::Index(freeSkins.size());
  // The waits grow from 0.1 to 0.8 seconds, 3.6 in all. The next box is drawn after each bounce,
  // so the winner is the ninth one drawn and gets its bounce from Unlock.
  for (int hop = 1; hop <= kRouletteHops; ++hop) {
    audioSource_->PlayAnother(engine().audio().LoadClipSet("Tick"));
    freeSkins[r]->Bounce();
    r = TQRandom::IndexOtherThan(r, freeSkins.size());
    co_await Seconds(hop * kRouletteSlowing);
  }
  unlocking_ = false;
  picker_->SetLocked(false);
  Unlock(*freeSkins[r]);
}

// The id must be in skins_ before SetupGrids, which opens the box by looking there; the
// celebration then plays over the picture. Setting the offer to none hides both buttons, so an
// offer gives one skin.
void SkinsView::Unlock(SkinBox& box) {
  skins_.push_back(box.id());
  SaveSkins();
  SetupGrids();
  box.Unlock();
  SetOffer(SkinShopOffer::none);
}
