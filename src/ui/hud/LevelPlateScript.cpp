/*
 * Shows a plate with the level's name and difficulty for a moment at the start of a level. Show
 * fills in the texts and starts ShowPlate_CR, which fades the plate in and out through the alpha
 * of one canvas group. Hide cuts that short with a fade of its own under the same routine name.
 * The isShowing_ flag tells whether there is still something to cut short.
 */
#include "ui/hud/LevelPlateScript.h"

#include "ui/LocalizationManager.h"
#include "ui/kit/Kit.h"

namespace {

constexpr float kPictureSize = 34.0f;
constexpr Insets kTextInsets{.left = 58.0f, .right = 22.0f, .top = 7.0f, .bottom = 7.0f};
constexpr float kNameHeight = 28.0f;
constexpr float kDifficultyHeight = 16.0f;

// Seconds.
constexpr float kDelay = 0.5f;
constexpr float kFadeInTime = 0.3f;
constexpr float kStay = 0.9f;
constexpr float kFadeOutTime = 0.8f;
constexpr std::string_view kFadeRoutine = "Plate_CR";

}  // namespace

std::string NameOfDifficulty(int difficulty) {
  switch (difficulty) {
    case 1:
      return Localized("EASY");
    case 2:
      return Localized("MEDIUM");
    case 3:
      return Localized("HARD");
    case 4:
      return Localized("INSANE");
    default:
      // Show takes the empty text as a sign to leave out the difficulty line.
      return "";
  }
}

void LevelPlateScript::Show(std::string_view levelText, int difficulty) {
  levelLabel_->SetText(levelText);
  std::string line = NameOfDifficulty(difficulty);
  if (!line.empty()) {
    const std::string lead = Localized("DIFFICULTY: ");
    // A translation may have lost the space at its end, so one is added where it is missing: both
    // "LEVEL:" and "LEVEL: " would give "LEVEL: HARD".
    line = lead + (lead.ends_with(' ') ? "" : " ") + line;
    difficultyImage_->SetPicture("UI/Difficulty" + std::to_string(difficulty));
  }
  difficultyLabel_->SetText(line);
  // Alone, the name sits in the middle. Above a difficulty line it moves by 8, half that line's
  // height.
  levelLabel_->rect().SetY(line.empty() ? 0.0f : kDifficultyHeight / 2.0f);

  canvasGroup_->alpha = 0.0f;
  isShowing_ = true;
  StartRoutine(kFadeRoutine, ShowPlate_CR());
}

void LevelPlateScript::Hide(float duration) {
  // The flag is cleared as it is read, so a second touch does not start the fade again.
  if (std::exchange(isShowing_, false)) {
    StartRoutine(kFadeRoutine, Fade(1.0f, 0.0f, duration));
  }
}

void LevelPlateScript::OnCreate() {
  canvasGroup_ = object().Add<CanvasGroup>(CanvasGroupDef{.alpha = 0.0f, .blocksPointer = false});
  Kit::AddPlate(object(), "Plate", Place::Fill()).SetAlpha(0.7f);
  difficultyImage_ = Kit::AddPicture(
      object(), "UI/Difficulty1", Place::Inside(Anchor::kLeft, Vec2(kPictureSize), {18.0f, 0.0f}));
  UiRect& lines = AddRect(object(), "Lines", Place::Fill(kTextInsets));
  levelLabel_ = Kit::AddLabel(lines.object(), "", Place::Centered({lines.width(), kNameHeight}),
                              TextStyles::kButton.WithSize(22.0f));
  difficultyLabel_ = Kit::AddLabel(lines.object(), "", Place::BottomBar(kDifficultyHeight),
                                   {.size = 11.5f, .color = Palette::kBiscuit});
}

void LevelPlateScript::OnDisable() {
  isShowing_ = false;
  // The group does not exist until OnCreate has run, hence the check.
  if (canvasGroup_) canvasGroup_->alpha = 0.0f;
}

Routine LevelPlateScript::ShowPlate_CR() {
  // At normal game speed the plate is fully visible at 0.8 s, starts to go at 1.7 s and is gone at
  // 2.5 s. The stay alone is counted in real time.
  co_await Seconds(kDelay);
  co_await Fade(0.0f, 1.0f, kFadeInTime);
  co_await RealSeconds(kStay);
  // Cleared before the last fade, so that a Hide during it does not jump back to full alpha.
  isShowing_ = false;
  co_await Fade(1.0f, 0.0f, kFadeOutTime);
}

Routine LevelPlateScript::Fade(float from, float to, float duration) {
  // The values are captured by copy because the steps run after this call has returned. Halfway
  // through a fade from 0 to 1 in 0.3 s, t is 0.15 and alpha 0.5.
  return Over(duration,
              [=, this](float t) { canvasGroup_->alpha = glm::mix(from, to, t / duration); });
}
