/*
 * Brings up the screen for a solved level, in a standard or a daily form. Show(level_id) and
 * ShowDaily fill in their form and meet in Begin, which starts the DelayedShow routine; that one
 * shows the view, throws the confetti and plays the sounds. LeadOn works out what follows the
 * level and may bring up a stage picker or an unlock instead of the continue button. Hide stops
 * the routine and clears the confetti, which lives outside the view's container.
 */
#include "ui/hud/LevelCompleteView.h"

#include "core/GameManager.h"
#include "editor/AdminSettingsView.h"
#include "editor/LevelEditor.h"
#include "editor/publish/LevelRatingRequest.h"
#include "engine/Engine.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Animator.h"
#include "platform/Platform.h"
#include "services/Tessalune.h"
#include "ui/HideUI.h"
#include "ui/LocalizationManager.h"
#include "ui/UIManager.h"
#include "ui/effects/Confetti.h"
#include "ui/effects/Showcase.h"
#include "ui/effects/UiAnimations.h"
#include "ui/hud/DailyPanel.h"
#include "ui/hud/GameView.h"
#include "ui/kit/Kit.h"
#include "ui/settings/SettingsView.h"
#include "ui/stages/InsaneView.h"
#include "ui/stages/StageView.h"

namespace {

constexpr float kDimming = 0.6f;
constexpr Vec2 kContinueSize{240.0f, 68.0f};

// Seconds.
constexpr float kEntranceDelay = 0.8f;
constexpr float kFanfareDelay = 0.2f;
constexpr std::string_view kEntranceRoutine = "DelayedShow";

}  // namespace

void LevelCompleteView::Show(int level_id) {
  const bool onTrack =
      !LevelEditor::instance->levelEditorEnabled && level_id != Game().deepLinkLevelID;
  // LeadOn saves progress and can open other views, so the order matters: off the track, in the
  // editor or on a deep-linked level, it must not run at all.
  continueButton_->object().SetActive(onTrack && LeadOn(level_id));
  levelName_->SetText(Game().localDB->GetNameOfLevel(level_id));
  ratingRequest_->Setup(level_id);
  Begin(false);
}

void LevelCompleteView::ShowDaily(int level_id) {
  dailyView_->Prepare(level_id);
  Begin(true);
}

void LevelCompleteView::Hide() {
  // A view hidden within the first 0.8 s would otherwise come up after all.
  StopRoutine(kEntranceRoutine);
  levelParty_->Clear();
  ViewScript::Hide();
}

bool LevelCompleteView::CanContinue() const {
  // The running routine counts as up, so the answer can already be true during the entrance delay.
  // The button's own flag carries what LeadOn decided.
  return (active() || IsRoutineRunning(kEntranceRoutine)) && continueButton_->object().active();
}

void LevelCompleteView::Build(SceneObject& container) {
  container.Add<HideUI>();
  Kit::AddDimmer(container, kDimming);
  BuildStandardView(container);
  dailyView_ = AddRect(container, "DailyView").object().Add<DailyPanel>();
  // It hangs beside this view under the same parent, so that DelayedShow can move it in front of
  // other views.
  levelParty_ = AddRect(*object().parent(), "LevelParty").object().Add<Confetti>();
}

void LevelCompleteView::BuildStandardView(SceneObject& container) {
  SceneObject& column = Kit::AddColumn(container, Place::Centered({}, {0.0f, 10.0f}));
  standardView_ = column.SetName("StandardView");
  starAnim_ = AddUiAnimator(AddShowcase(column, "UI/Star", 130.0f, 2.6f));
  Kit::AddTitle(column, Localized("Level complete!"), Kit::Sized({340.0f, 50.0f}));
  levelName_ = Kit::AddLabel(column, "", Kit::Sized({300.0f, 44.0f}),
                             TextStyles::kOverlay.WithAlign(Anchor::kTop));
  ratingRequest_ =
      AddWidget<LevelRatingRequest>(column, "Rating", Kit::Sized(LevelRatingRequest::kSize));

  continueButton_ =
      Kit::AddButton(column, "Continue", Kit::Sized(kContinueSize),
                     {.label = Localized("Continue"), .icon = "Icons/Play", .onClick = [] {
                        UIManager::instance->NextLevelTapped();
                      }});
  AddUiAnimator(continueButton_->object()).Play("Reward");
  Kit::AddIconButton(column, "Home", Kit::Sized(Metrics::kRoundButton), "Icons/Home",
                     HomeButtonTapped);
}

void LevelCompleteView::Begin(bool daily) {
  standardView_->SetActive(!daily);
  dailyView_->object().SetActive(daily);
  // The level is solved, so a skip button left from play has nothing more to offer.
  GameView::instance->HideSkipButton();
  StartRoutine(kEntranceRoutine, DelayedShow());
}

// True if the way on is simply the stage's next level. Otherwise a picker comes up.
bool LevelCompleteView::LeadOn(int level_id) {
  LocalDB& db = *Game().localDB;
  // A level that the database does not know is taken to belong to the stage of the level in play.
  const int stage_id = db.GetLevelForID(level_id).value_or(Game().level).stage_id;
  const std::optional<LocalDB::Stage> stage = db.GetStageForID(stage_id);
  const NextLevelInfo next = db.FindNextLevelInfo(level_id);
  if (stage && stage->picker_id == Rows::kMainTrack) {
    // Just the main track is remembered here, so a level from another track does not move the
    // player's saved place.
    platform().preferences.SetInt("level_id", next.level_id);
  }

  // This comes before the test for a plain next level, because a newly opened stage is shown by
  // its own view and the continue button must stay off.
  if (next.stageWillBeUnlocked) {
    if (db.GetPickerIDforStageID(next.stage_id) == Rows::kInsaneTrack) {
      InsaneView::instance->Unlock(next.stage_id);
    } else {
      StageView::instance->Unlock(next.stage_id);
    }
    return false;
  }
  // If level 12 is followed by 13 in the same stage, the button leads on. The same id means that
  // no level follows, and another stage_id that this stage is done; both go to a picker.
  if (next.level_id != level_id && next.stage_id == stage_id) return true;

  if (stage && stage->picker_id == Rows::kInsaneTrack) {
    // The next level is noted before the picker is shown, and the insane track has a field of its
    // own, which leaves level_id alone.
    Game().playerData->recent_insane_level_id = next.level_id;
    InsaneView::instance->Show();
  } else {
    Game().playerData->level_id = next.level_id;
    StageView::instance->Show();
  }
  return false;
}

Routine LevelCompleteView::DelayedShow() {
  co_await Seconds(kEntranceDelay);
  Show();
  starAnim_->Play("Bounce");

  const SettingsView& settings = *SettingsView::instance;
  // The daily panel may name a button for the confetti to start from. If it names none, or is not
  // in use, the continue button is taken.
  const UiRect* anchor = dailyView_->running() ? dailyView_->Enter() : nullptr;
  if (!anchor) anchor = &continueButton_->rect();
  if (AdminSettingsView::instance->UIOn) {
    // To the very front: a picker or a popup may have come up over this view.
    levelParty_->object().SetSiblingIndex(object().parent()->children().size() - 1);
    // An anchor that is not running gives way to the view's own rect.
    levelParty_->Play((anchor->running() ? *anchor : rect()).ScreenPosition());
    if (settings.soundOn()) engine().audio().PlayOnce("Confetti");
  }

  // The fanfare follows 1.0 s after Begin, behind the confetti's sound, and the music stops at the
  // same moment.
  co_await Seconds(kFanfareDelay);
  if (settings.soundOn()) engine().audio().PlayOnce("LevelComplete");
  if (settings.musicOn()) Game().musicSource->Stop();
  if (AdminSettingsView::instance->UIOn && crossPromoEnabled) Tessalune::ShowCrossPromo();
}
