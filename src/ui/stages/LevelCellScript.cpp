/*
 * Draws one level as a button that pops in and out, and passes a tap on an unlocked level to the
 * UIManager. UpdateCell picks the look from the progress it is given, while showing and hiding
 * change the scale and the mark, so UpdateCell has to run before a cell is shown. Both pops run
 * under one routine name, which lets ShowNow and HideNow stop either before they set the scale
 * themselves.
 */
#include "ui/stages/LevelCellScript.h"

#include "core/GameManager.h"
#include "engine/Engine.h"
#include "platform/Input.h"
#include "records/GameGlobals.h"
#include "ui/UIManager.h"
#include "ui/kit/Kit.h"
#include "util/Log.h"
#include "util/TQLerp.h"

namespace {

// Seconds.
constexpr double kStagger = 0.02;
constexpr float kPopInTime = 0.5f;
constexpr float kPopOutTime = 0.25f;

// Both the scale of a hidden cell and the limit at which SetScale switches the content off.
constexpr float kHiddenScale = 0.0001f;
constexpr std::string_view kPopRoutine = "Pop_CR";

constexpr float kRadius = 12.0f;
constexpr float kMarkWidth = 3.0f;

struct CellLook {
  Color color;
  std::string_view status;
};

constexpr CellLook kLocked{Rgb(0xa89b8d), "Icons/Lock"};
constexpr CellLook kSolved{Palette::kGreen, "Icons/Check"};
constexpr CellLook kCurrent{Palette::kOrange, "Icons/Play"};
constexpr CellLook kSkipped{Palette::kBlue, "Icons/Play"};

}  // namespace

void LevelCellScript::OnCreate() {
  // All that is visible hangs under this child, so SetScale can switch it off while the cell's own
  // object stays active.
  content_ = AddRect(object(), "Content").object();
  // Reaches 3 units beyond the button on each side, with a radius of 12 + 3 = 15, so the ring
  // keeps an even width round the corners.
  currentMark_ = AddWidget<RoundedRect>(*content_, "Current", Place::Fill(Insets::All(-kMarkWidth)),
                                        {.radius = kRadius + kMarkWidth,
                                         .shadow = {kWhite, {}, 2.0f * kMarkWidth},
                                         .blocksPointer = false})
                     .object();
  button_ = Kit::AddButton(*content_, fmt::format("level {}", level_id_), Place::Fill(),
                           {.radius = kRadius, .onClick = [this] { LevelCellButtonTapped(); }});
  levelLabel_ = Kit::AddLabel(button_->face(), fmt::format("{}.", number_),
                              Place::Fill({5.0f, 2.0f, 3.0f, 18.0f}),
                              TextStyles::kButton.WithSize(18.0f).WithWrap(false));
  statusImage_ = Kit::AddPicture(button_->face(), "", {});
  HideNow();
}

void LevelCellScript::UpdateCell(bool unlocked, bool solved) {
  unlocked_ = unlocked || GameGlobals::developmentBuild;
  // The order decides: a solved level gets the check even when it is the current one, and kSkipped
  // is left for open levels that are neither.
  const CellLook& look = !unlocked_    ? kLocked
                         : solved      ? kSolved
                         : IsCurrent() ? kCurrent
                                       : kSkipped;
  button_->SetColor(look.color);
  levelLabel_->object().SetActive(unlocked_);
  statusImage_->SetPicture(look.status);
  statusImage_->SetAlpha(unlocked_ ? 1.0f : 0.75f);
  statusImage_->rect().SetPlace(unlocked_ ? Place::Inside(Anchor::kBottom, Vec2(14.0f), {0, 4.0f})
                                          : Place::Centered(Vec2(22.0f)));
}

void LevelCellScript::Show(int waitIndex) {
  currentMark_->SetActive(IsCurrent());
  StartRoutine(kPopRoutine, Pop_CR(waitIndex, 1.0f, kPopInTime));
}

void LevelCellScript::Hide(int waitIndex) {
  currentMark_->SetActive(false);
  StartRoutine(kPopRoutine, Pop_CR(waitIndex, kHiddenScale, kPopOutTime));
}

void LevelCellScript::ShowNow() {
  StopRoutine(kPopRoutine);
  currentMark_->SetActive(IsCurrent());
  SetScale(1.0f);
}

void LevelCellScript::HideNow() {
  StopRoutine(kPopRoutine);
  SetScale(kHiddenScale);
}

void LevelCellScript::LevelCellButtonTapped() {
  Log::Debug("LevelCellButtonTapped level_id:{}", level_id_);
  if (GameGlobals::developmentBuild && engine().input().IsHeld(Key::LeftAlt)) {
    CycleProgress();
  } else if (unlocked_) {
    UIManager::instance->LevelCellTapped(level_id_);
  } else {
    Log::Debug("Level was locked, hold down ALT to unlock it");
  }
}

// For developers: locked, open, solved, and locked again.
void LevelCellScript::CycleProgress() {
  LocalDB& db = *Game().localDB;
  const LevelStats stats = db.GetLevelStats(level_id_).value_or(LevelStats());
  if (!stats.unlocked) {
    db.UnlockLevel(level_id_);
    UpdateCell(true, false);
  } else if (!stats.solved) {
    db.DidSolveLevel(level_id_);
    UpdateCell(true, true);
  } else {
    db.LockLevel(level_id_);
    UpdateCell(false, false);
  }
}

bool LevelCellScript::IsCurrent() const { return Game().playerData->level_id == level_id_; }

Routine LevelCellScript::Pop_CR(int waitIndex, float to, float duration) {
  // At 0.02 s a step, a cell with waitIndex 10 starts 0.2 s late.
  co_await Seconds(waitIndex * kStagger);
  // Read after the wait, so a pop that cuts another short goes on from the scale reached.
  const float from = rect().scale();
  co_await Over(duration,
                [&](float t) { SetScale(TQLerp::EaseInOutCubic(from, to, t, duration)); });
  // Ends on the exact value: after a pop out, content_ goes inactive only once the scale is no
  // longer above kHiddenScale.
  SetScale(to);
}

void LevelCellScript::SetScale(float scale) {
  rect().SetScale(scale);
  content_->SetActive(scale > kHiddenScale);
}
