/*
 * Runs the carousel of one track: Init makes the slots, Centre and the scrolling build cards where
 * they are needed, and PageChanged hides the card left behind and shows the new one. Init has to
 * run before Setup or Unlock, as it fills the slots and finds the current stage. Preloading and
 * the unlock animation are named routines; Centre stops the second and starts the first afresh.
 */
#include "ui/stages/StagePicker2.h"

#include <algorithm>

#include "core/GameManager.h"
#include "records/GameGlobals.h"
#include "ui/stages/StageScript.h"
#include "util/Log.h"

namespace {

constexpr float kBoostedSpeed = 20.0f;  // units per frame; a faster flick goes further still
constexpr double kUnlockPause = 0.5;    // seconds, before the scroll and before the burst
constexpr std::string_view kPreloadRoutine = "PreloadStage";
constexpr std::string_view kUnlockRoutine = "Unlock_CR";

}  // namespace

StagePicker2::StagePicker2(int picker_id, std::function<void()> onClose)
    : Carousel({.pageSize = StageCard::kSize, .onClose = std::move(onClose)}),
      picker_id_(picker_id) {}

void StagePicker2::Init() {
  Hide();
  RemovePages();
  stageSections_.clear();
  for (const Rows::Stage& stage : Game().localDB->GetStages(picker_id_)) {
    stageSections_.push_back({stage, AddPage(fmt::format("Placeholder{}", count()))});
    if (stage.SecondsTilRelease(true) > 0) break;  // what comes after it is a surprise
  }
  Log::Debug("stage picker stages:{}", count());
  currentStageID_ = FindCurrentStageID();
}

void StagePicker2::Setup(int stage_id) {
  Centre(SlotOf(stage_id == kCurrentStage ? currentStageID_ : stage_id));
}

void StagePicker2::ShowCurrent() {
  for (const StageSection& section : stageSections_) {
    if (section.stageScript) section.stageScript->Refresh();
  }
  Centre(index());
}

void StagePicker2::Hide() {
  for (const StageSection& section : stageSections_) {
    if (section.stageScript) section.stageScript->HideWhenLeaving();
  }
}

void StagePicker2::Centre(int slot) {
  StopRoutine(kUnlockRoutine);
  // An Unlock_CR stopped midway does not reach its own SetLocked(false), and the carousel would
  // stay locked.
  SetLocked(false);
  JumpTo(slot);
  if (count() == 0) return;
  for (const StageSection& section : stageSections_) {
    if (section.stageScript) section.stageScript->HideNow();
  }
  Card(index()).ShowNow();
  // From one slot before the index to one after it: at index 3 it visits 2, 3 and 4, and passes
  // over 3, which is already built.
  StartRoutine(kPreloadRoutine, PreloadStage(index(), index() + 2, 1));
}

void StagePicker2::Unlock(int stageID) {
  const int slot = SlotOf(stageID);
  Centre(std::max(slot - 1, 0));
  if (slot > 0) StartRoutine(kUnlockRoutine, Unlock_CR(slot));
}

Routine StagePicker2::Unlock_CR(int slot) {
  HideNav();
  SetLocked(true);
  // Building a card refreshes it from the data, where the stage may be open already, so the locked
  // look is put on afterwards.
  Card(slot).ShowLocked();
  co_await Seconds(kUnlockPause);
  ScrollToIndex(slot);
  co_await Seconds(kUnlockPause);
  Card(slot).Unlock();
  SetLocked(false);
}

// ---- Scrolling

void StagePicker2::ScrollToIndex(int toIndex) {
  Log::Debug("ScrollToIndex:{}", toIndex);
  // Runs from one beyond the target back towards the present page: going from 2 to 5, it visits 6,
  // 5, 4 and 3.
  StartRoutine(kPreloadRoutine, PreloadStage(toIndex, index(), 1));
  Carousel::ScrollToIndex(toIndex);
}

void StagePicker2::PageChanged(int lastIndex) {
  Card(lastIndex).Hide();
  // During the unlock, Show would refresh the card and could drop the lock before the burst;
  // Unlock_CR opens it instead.
  if (!IsRoutineRunning(kUnlockRoutine)) Card(index()).Show();
}

float StagePicker2::Flick(float speed) const {
  // A speed of 10 stays 10, and 40 is doubled to 80. The factor takes the absolute value, so the
  // direction is kept.
  return speed * std::max(std::abs(speed) / kBoostedSpeed, 1.0f);
}

// ---- The slots

// A stage that the data layer has just opened comes before the one last played.
int StagePicker2::FindCurrentStageID() const {
  LocalDB& db = *Game().localDB;
  PlayerData& player = *Game().playerData;
  if (picker_id_ == Rows::kInsaneTrack) {
    // Holds a level's id, not a stage's. Reading it clears it, so a newly opened stage takes
    // precedence once.
    int level_id = std::exchange(db.insaneStageWasUnlocked, 0);
    if (level_id <= 0) level_id = player.recent_insane_level_id;
    return db.GetStageIDforLevel(level_id != 0 ? level_id : GameGlobals::first_insane_level_id);
  }
  if (db.stageWasUnlocked > 0) player.level_id = std::exchange(db.stageWasUnlocked, 0);
  // After a level of the other track, or of none, the main track is where it will go on.
  const int stage_id = db.GetStageIDforLevel(player.level_id);
  const bool onTrack = stage_id > 0 && db.GetPickerIDforStageID(stage_id) == picker_id_;
  return onTrack ? stage_id : db.GetStageIDforLevel(player.next_level_id);
}

int StagePicker2::SlotOf(int stage_id) const {
  // An index below 0 becomes slot 0, and one past the end, as when Init stopped at an unreleased
  // stage, becomes the last slot. An empty carousel gives 0.
  const int slot = std::max(Game().localDB->GetStageIndex(stage_id), 0);
  if (slot < count()) return slot;
  Log::Debug("Stage index {} does not exist, for level id: {}", slot, Game().playerData->level_id);
  return std::max(count() - 1, 0);
}

StageScript& StagePicker2::Card(int slot) {
  StageSection& section = stageSections_.at(slot);
  if (!section.stageScript) {
    section.page->SetName(fmt::format("stage{}", slot));
    section.stageScript = section.page->Add<StageScript>(section.stage, slot);
  }
  return *section.stageScript;
}

// One card a step, from `extra` slots beyond the first index up to, but without, the last.
Routine StagePicker2::PreloadStage(int firstIndex, int lastIndex, int extra) {
  Log::Debug("Preload firstIndex:{} lastIndex:{} extra:{}", firstIndex, lastIndex, extra);
  const int direction = firstIndex >= lastIndex ? -1 : 1;
  for (int slot = firstIndex - direction * extra; slot != lastIndex; slot += direction) {
    if (slot < 0 || slot >= count() || stageSections_[slot].stageScript) continue;
    Card(slot);
    co_await NextStep();
  }
}
