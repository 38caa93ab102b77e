/*
 * Builds the main menu's logos and buttons and lays them over the bodies of the level behind. Show
 * sends the pictures to their resting places, settles which buttons appear and records the layout
 * that the level is built for. While the menu is up, OnFrame compares that layout with the current
 * one and has the game set the menu up again on a difference. The code that moves the bodies asks
 * for colours and visibility by button index, and passes each body to UpdateButton or UpdateLogo,
 * which lead to Follow.
 */
#include "ui/menu/MainView.h"

#include "core/CameraScript.h"
#include "core/Field.h"
#include "core/GameManager.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "platform/Platform.h"
#include "services/Cohort.h"
#include "services/Tessalune.h"
#include "ui/EnabledButton.h"
#include "ui/LocalizationManager.h"
#include "ui/PopupView.h"
#include "ui/UIManager.h"
#include "ui/effects/StarParty.h"
#include "ui/kit/Kit.h"
#include "ui/rewards/DailyRewardViewScript.h"
#include "ui/skins/SkinIcon.h"
#include "ui/skins/SkinsView.h"
#include "util/Log.h"

namespace {

// Canvas units for one world unit, with the field as wide as the narrowest canvas. Body sizes are
// multiplied by it to become picture sizes.
constexpr float kUnitsPerWorldUnit = Canvas::kLeastSize.x / Field::kWidth;
constexpr float kCornerInset = 35.0f;

// Where a picture rests while no body carries it, as behind a stage picker over another level.
struct Home {
  Place place() const { return Place::At(anchor, size, offset); }

  Vec2 size;
  Vec2 offset;
  Vec2 anchor = Anchor::kCenter;
};

constexpr Vec2 kPillSize{169, 52};
constexpr Vec2 kCornerSize{45, 45};
// Rows are in the order of ButtonIndex, which indexes them. The fifth, for example, belongs to
// kInsane and rests 250 below the centre.
constexpr Home kButtonHomes[MainView::kButtons] = {
    {{200, 69}, {0, -15}},    {kPillSize, {0, -100}},
    {{51, 51}, {-144, -254}}, {kCornerSize, {-kCornerInset, -kCornerInset}, Anchor::kTopRight},
    {kPillSize, {0, -250}},   {kCornerSize, {kCornerInset, -kCornerInset}, Anchor::kTopLeft},
    {kPillSize, {0, -175}},
};

constexpr std::string_view kLogoPictures[] = {"Title/Po", "Title/Brix", "Title/China"};
constexpr Home kLogoHomes[MainView::kLogos] = {
    {Vec2(12, 12) * kUnitsPerWorldUnit, {-86, 125}},
    {Vec2(19, 16) * kUnitsPerWorldUnit, {53, 125}},
    {Vec2(28, 16) * kUnitsPerWorldUnit, {0, 125}},
};

// The values of the remote setting "level_editor_available".
enum EditorAudience { kEveryone = 1, kWizards = 2 };

bool IsButton(int index) { return index >= 0 && index < MainView::kButtons; }

// Scale and angle are reset as well as the place, since Follow leaves all three as the body last
// had them.
void PutAt(UiRect& picture, const Home& home) {
  picture.SetPlace(home.place());
  picture.SetScale(1.0f);
  picture.object().SetLocalAngle(0.0f);
}

}  // namespace

void MainView::Build(SceneObject& container) {
  const bool china = GameManager::IsChinaApp();
  for (int logo = 0; logo < kLogos; ++logo) {
    Image& picture = Kit::AddPicture(container, kLogoPictures[logo], {});
    // The comparison is true when both sides agree: the China build shows just the third logo,
    // other builds just the first two.
    picture.object().SetName(kLogoPictures[logo]).SetActive(china == (logo == kLogoChina));
    logos_[logo] = picture.rect();
  }

  const auto add = [&](ButtonIndex index, std::string_view name, const PushButtonDef& def) {
    buttons_[index] = Kit::AddButton(container, name, {}, def);
  };
  add(kStages, "Stages",
      {.label = Localized("STAGES"),
       .icon = "Icons/Stages",
       .color = Palette::kBlue,
       .onClick = StageButtonTapped});
  add(kSkins, "Skins",
      {.label = Localized("SKINS"),
       .icon = "Icons/Skins",
       .color = Palette::kOrange,
       .onClick = [] { SkinsView::instance->SkinsButtonTapped(); }});
  // Negative insets let the skin spread beyond the icon's own rectangle.
  AddWidget<SkinIcon>(buttons_[kSkins]->icon().object(), "Skin",
                      Place::Fill({-11.0f, -6.0f, -9.0f, -9.0f}));
  add(kSettings, "Settings",
      {.icon = "Icons/Settings", .color = Palette::kCream, .onClick = SettingsButtonTapped});
  add(kEditor, "Editor",
      {.icon = "Icons/Editor", .color = Palette::kCream, .onClick = LevelEditorButtonTapped});
  add(kPlay, "Play", {.label = Localized("PLAY"), .icon = "Icons/Play", .onClick = [] {
                        Game().PlayButtonTapped();
                      }});

  // The China build has no hints to give away, whatever the reward's view says.
  SceneObject& rewards = AddRect(container, "Rewards").object().SetActive(!china);
  buttons_[kDailyReward] = Kit::AddIconButton(rewards, "DailyReward", {}, "Icons/Gift",
                                              DailyRewardbuttonTapped, Palette::kGold);
  dailyRewardButton = buttons_[kDailyReward]->object().SetActive(false);
  dailyRewardBadge =
      Kit::AddBadge(buttons_[kDailyReward]->face(), "1").disc.object().SetActive(false);

  insaneButton_ = AddWidget<EnabledButton>(
      container, "Insane", {},
      {.button = {.label = Localized("INSANE"),
                  .icon = "Icons/Insane",
                  .color = Palette::kRed,
                  .onClick = InsaneButtonTapped},
       .disabledIcon = "Icons/Lock",
       .toolTipText = Localized("InsaneLocked", "Solve 200 levels to unlock")});
  // The inner button joins the array, so that placing, colour and visibility treat it like the
  // others. Its active state is switched on the outer EnabledButton instead.
  buttons_[kInsane] = insaneButton_->button();
  insaneBadge_ = Kit::AddBadge(buttons_[kInsane]->face(), "!", Palette::kGold).disc.object();
  insaneParty_ = insaneButton_->object().Add<StarParty>();
}

void MainView::Show() {
  ViewScript::Show();
  SendPicturesHome();
  // Visibility has to be settled before layout_ is taken below. Otherwise OnFrame would find a
  // difference at once and build the menu a second time.
  ShowLevelEditorButtonForWizards();
  buttons_[kSkins]->object().SetActive(
      Tessalune::IsInCohort({Cohort::kFreeSkins, Cohort::kVideoSkins}));
  RefreshInsaneButton();
  ShowInsanePopup();
  // On its way here the game builds the level anyway.
  if (UIManager::state != GameState::mainView) layout_ = CurrentLayout();
}

// A window can change its shape and a button can appear at any time; the sand must then be redug.
void MainView::OnFrame() {
  if (UIManager::state != GameState::mainView) return;
  // The new layout is stored in the same step as it is compared, so one change leads to one
  // rebuild. The pictures go home first, which clears the scale and angle of those that no new
  // body picks up.
  if (const Layout now = CurrentLayout(); std::exchange(layout_, now) != now) {
    SendPicturesHome();
    Game().SetupMainMenu(true);
  }
}

void MainView::ShowLevelEditorButtonForWizards() {
  const LocalDB& db = *Game().localDB;
  // Without the setting the editor is for wizards. A value other than 1 or 2, such as 0, hides it
  // from everyone, wizards included.
  const int audience = db.GetAppConfigInt("level_editor_available", kWizards);
  const bool available = audience == kEveryone || (audience == kWizards && db.isWizard);
  Log::Debug("editor available:{}", available ? "True" : "False");
  buttons_[kEditor]->object().SetActive(available);
}

void MainView::RefreshInsaneButton() {
  const int score = Game().playerData->score;
  // Two limits apply. A score that has reached the show limit but not the unlock limit gives a
  // visible button that is locked; from the unlock limit on it can be pressed.
  const bool unlocked = score >= GameGlobals::unlockInsaneLimit;
  insaneButton_->object().SetActive(score >= GameGlobals::showInsaneLimit);
  insaneButton_->SetInteractable(unlocked);

  insaneBadge_->SetActive(false);
  // The badge is already off here, so leaving early keeps it off and saves counting the solved
  // levels. Once has_seen_insane2 is 1 it does not come back.
  if (!unlocked || platform().preferences.GetInt("has_seen_insane2") == 1) return;
  const int completed = Game().localDB->GetNumberOfSolvedLevels(Rows::kInsaneTrack);
  Log::Debug("completedInsaneLevels:{}", completed);
  insaneBadge_->SetActive(completed >= GameGlobals::insaneBadgeLevelLimit);
}

void MainView::ShowInsanePopup() {
  Preferences& preferences = platform().preferences;
  // Relies on RefreshInsaneButton having run first in Show, as that is what decides whether the
  // button is interactable.
  if (!insaneButton_->interactable() || preferences.GetInt("showedInsanePopup") == 1) return;
  // Noted before the popup is set up, so it appears once, whether or not the player accepts it.
  // The star party waits for the accept button.
  preferences.SetInt("showedInsanePopup", 1);
  PopupView::instance->Setup({
      .title = Localized("INSANE LEVELS"),
      .body = Localized(
          "InsanePopupBody",
          "Congratulations! You have unlocked the super hard 'insane levels'! Good Luck!"),
      .acceptText = Localized("OK"),
      .acceptAction = [this] { insaneParty_->Show(); },
      .illustration = "Insane",
  });
}

bool MainView::ShowsButton(int index) const {
  // activeInScene also takes the parents into account. The gift button thus counts as hidden in
  // the China build, where its parent is inactive, even if the button itself is switched on.
  return IsButton(index) && buttons_[index]->object().activeInScene();
}

Color MainView::GetButtonColor(int index) const {
  // The shown colour is used rather than the set one, so a body gets grey while its button is
  // greyed. An index that is no button's gives white.
  return IsButton(index) ? buttons_[index]->slab().shownColor() : kWhite;
}

Vec2 MainView::GetButtonPos(int index) const {
  const Vec2 screen = engine().screenSize();
  // The inset is turned from canvas units into pixels. At 2 pixels per unit it is 70, so on a
  // screen of 750 by 1334 the editor gets {70, 1264} and any other index {680, 1264}.
  const float inset = kCornerInset * Canvas::PixelsPerUnit(screen);
  return {index == kEditor ? inset : screen.x - inset, screen.y - inset};
}

void MainView::UpdateButton(const SceneObject& body, int index, Vec2 size) {
  if (!IsButton(index)) return;
  // The rectangle takes the body's unscaled size, because Follow applies the body's scale on top.
  // A size that already included the scale would count it twice.
  buttons_[index]->rect().SetSize(size * kUnitsPerWorldUnit);
  Follow(buttons_[index]->rect(), body);
}

void MainView::UpdateLogo(const SceneObject& body, Logo logo) { Follow(*logos_[logo], body); }

// Reads the body's matrix: column 3 is its origin and column 0 its x axis, with the scale still in
// it. That axis alone gives both scale and angle, so the body is taken to be scaled evenly.
void MainView::Follow(UiRect& picture, const SceneObject& body) const {
  const glm::mat4 drawn = body.DrawMatrix();
  const Vec2 origin = drawn[3];
  const Vec2 right = drawn[0];
  const Camera& camera = CameraScript::instance->camera();
  const Vec2 center = camera.WorldToScreen({origin, 0});
  // Subtracting the two projected points leaves one body unit as a vector in pixels, free of the
  // camera's position.
  const Vec2 unit = camera.WorldToScreen({origin + right, 0}) - center;

  picture.SetScreenPosition(center);
  // Pixels become canvas units and then a plain factor. If a body unit spans 40 pixels, at 2
  // pixels per canvas unit and 10 canvas units per world unit, the scale is 40 / 2 / 10 = 2.
  picture.SetScale(glm::length(unit) / Canvas::PixelsPerUnit(engine().screenSize()) /
                   kUnitsPerWorldUnit);
  picture.object().SetLocalAngle(Degrees(std::atan2(unit.y, unit.x)));
}

void MainView::SendPicturesHome() {
  for (int i = 0; i < kButtons; ++i) PutAt(buttons_[i]->rect(), kButtonHomes[i]);
  for (int i = 0; i < kLogos; ++i) PutAt(*logos_[i], kLogoHomes[i]);
}

MainView::Layout MainView::CurrentLayout() const {
  Layout layout{.screenSize = engine().screenSize()};
  // Goes through ShowsButton, so a button hidden by an inactive parent is left out of the level
  // too.
  for (int i = 0; i < kButtons; ++i) layout.shown[i] = ShowsButton(i);
  return layout;
}

void MainView::LevelEditorButtonTapped() {
  UIManager::StateDidChange(GameState::levelEditorMenuView);
}

void MainView::DailyRewardbuttonTapped() { DailyRewardViewScript::instance->Show(); }
