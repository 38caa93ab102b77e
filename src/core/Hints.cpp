// GameManager: recording a solution, and playing it back as a hint.

#include "core/CameraScript.h"
#include "core/GameManager.h"
#include "core/scenery/SolutionScript.h"
#include "core/scenery/TutorialHand.h"
#include "editor/AdminSettingsView.h"
#include "editor/LevelEditor.h"
#include "elements/ObstacleScript.h"
#include "elements/ball/BallScript.h"
#include "elements/ball/BasketScript.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "platform/Input.h"
#include "ui/UIManager.h"
#include "util/Log.h"

namespace Pobrix {
namespace {

// Whom an event in a hint happened to; null if the level has no such object.
Component* TargetOf(const GameManager& game, const SolutionPlayback& entry) {
  switch (entry.item) {
    case PlaybackItem::ball:
      return game.FindBall(entry.i);
    case PlaybackItem::obstacle:
      return game.FindObstacle(entry.i);
    case PlaybackItem::basket:
      return game.FindBasket(entry.i);
  }
  return nullptr;
}

}  // namespace

std::optional<Solution> GameManager::DecodeSolutionFromJsonString(std::string_view json) {
  return Solution::Decode(json);
}

void GameManager::LoadSolution(int level_id) {
  // While a recording runs, solution holds the take in progress. BuildLevel calls this on each
  // restart, and without this line the stored text would replace the take.
  if (isRecordingSolution) return;
  std::string text =
      localDB->GetLevelSolution(level_id).value_or(LocalDB::LevelSolution{}).solution;
  // An empty text never takes this way out, so a level without a stored solution always goes on to
  // the decoder.
  if (solution && !text.empty() && text == solutionText_) return;  // a restart need not unpack it
  solution = DecodeSolutionFromJsonString(text);
  solutionText_ = std::move(text);
}

// solutionText_ may keep the old text: with solution empty, LoadSolution cannot take its shortcut
// and decodes anew. During a recording the take stays in memory, because RecordStep and
// StrokeEnded use it unchecked.
void GameManager::DeleteSolution(int level_id) {
  localDB->UpdateSolution(level_id, "", LocalDB::kNeverSynced, 1);
  if (!isRecordingSolution) solution.reset();
}

// Null if there is no solution or the index is past the last section. The pointer leads into
// sectionList, so it must not be kept across an emplace_back or a new solution.
SolutionSection* GameManager::CurrentSection() {
  const bool exists = solution && solutionSectionIndex_ < solution->sectionList.size();
  return exists ? &solution->sectionList[solutionSectionIndex_] : nullptr;
}

// Both cursors count within one section, frames in one and points of the stroke in the other, so
// they go back to 0 together. The index is not checked here; the caller makes sure that the
// section exists.
void GameManager::GoToSection(std::size_t index) {
  solutionSectionIndex_ = index;
  solutionPlaybackIndex_ = 0;
  solutionDragIndex_ = 0;
  isShowingSolution = false;
  solutionArrow->CleanUp();
}

void GameManager::StrokeEnded() {
  const std::size_t next = solutionSectionIndex_ + 1;
  if (isRecordingSolution) {
    // The new section comes before the move to it, so that CurrentSection finds one in the next
    // RecordStep. The end of the first stroke, for example, makes the list 2 long and the index 1.
    solution->sectionList.emplace_back();
    GoToSection(next);
    ResumePhysics();
  } else if (isPlayingSolution && StrokeToTrace().empty()) {
    // Reached only with the stroke traced to its end; a finger lifted halfway leaves the section
    // and its cursors as they are. In the last section isShowingSolution must also be set, which
    // PlayStep does once the section's frames are used up.
    if (next < solution->sectionList.size()) {
      GoToSection(next);
      Log::Debug("section index:{} of {}", next, solution->sectionList.size());
    } else if (isShowingSolution) {
      Log::Debug("solution playback done?");
      EndPlayback();
    }
  }
}

// ---- Recording

void GameManager::BeginRecordSolution() {
  isPlayingSolution = false;
  // Set before RestartLevel, whose LoadSolution would otherwise put the stored solution in place
  // of the new, empty one.
  isRecordingSolution = true;
  solution = Solution{.sectionList = {SolutionSection{}}};
  // The old text no longer belongs to what is in solution. If it stayed, a later LoadSolution
  // could match it and take the recording for the stored solution.
  solutionText_.clear();
  GoToSection(0);
  RestartLevel();
  ResumePhysics();
}

void GameManager::EndRecordSolution(bool completed) {
  // Cleared first, so that the restart below loads the stored solution again instead of keeping
  // the broken-off take.
  isRecordingSolution = false;
  marker_->SetActive(false);
  if (completed) {
    localDB->UpdateSolution(playerData->level_id, solution->ToJson(),
                            localDB->GetVersion("solutions"), 0);
    if (LevelEditor::instance->levelEditorEnabled) LevelEditor::instance->FinishRecording();
  }
  ResumePhysics();
  if (!completed) RestartLevel();
}

void GameManager::RecordStep() {
  // Changes are gathered only while no finger is down, and a step in which nothing changed leaves
  // no frame. Idle time is therefore not played back.
  if (GetTouchCount() == 0) {
    SolutionPlaybackFrame frame;
    obstaclesParent->Broadcast(&Element::RecordChanges, frame);
    ballsParent->Broadcast(&Element::RecordChanges, frame);
    if (!frame.pList.empty()) CurrentSection()->playbackFrames.push_back(std::move(frame));
  }
  const Vec2 pointer = LimitPosInsideDiggableArea(engine().input().pointer());
  marker_->SetActive(true).SetXY(CameraScript::instance->camera().ScreenToWorld(pointer));
}

void GameManager::RecordEvent(const SolutionPlayback& entry) {
  // Each event gets a frame of its own, so it takes one PlayStep by itself. It is stored even with
  // a finger down, unlike the changes that RecordStep gathers.
  if (isRecordingSolution) CurrentSection()->playbackFrames.push_back({{entry}});
}

// ---- Playback

void GameManager::HintButtonTapped(bool free) {
  if (isRecordingSolution || LevelEditor::instance->IsEditing()) return;
  Log::Debug("Hint button tapped");
  const int level_id = playerData->level_id;
  LoadSolution(level_id);
  if (!solution || solution->sectionList.empty()) {
    Log::Debug("{}", solution ? "Solution has no sections" : "Level has no solution");
    // Leaves before the payment below, so no solution is taken from the player's count here.
    return localDB->GetSolutionCritical(level_id);
  }

  const bool unlocked = localDB->GetLevelStats(level_id).value_or(LevelStats{}).solution_unlocked;
  // Any one of the four reasons makes the hint free. A player with 0 solutions can thus still
  // replay a hint on a level unlocked earlier.
  const bool paid = !(free || unlocked || AdminSettingsView::instance->solutionsOn ||
                      LevelEditor::instance->levelEditorEnabled);
  if (paid && playerData->solutions < 1) return;

  // The restart must come first: CleanupLevel clears isPlayingSolution and would end the hint at
  // once.
  RestartLevel();
  isPlayingSolution = true;
  GoToSection(0);
  PausePhysics();
  if (paid) {
    playerData->AddSolutions(-1);
    // The unlock goes with the payment, so that the next hint on this level finds
    // solution_unlocked and costs nothing.
    localDB->UnlockSolution(level_id);
    localDB->consumeSolution(-1, playerData->solutions);
  }
  UIManager::instance->UpdateSolutions(playerData->solutions, true);
}

std::span<const DragPos> GameManager::StrokeToTrace() const {
  if (!isPlayingSolution || !solution) return {};
  // The rest of the current stroke, empty once it is traced. The index into the stroke may equal
  // its length but not exceed it, and the span is valid only as long as the section is.
  return std::span(solution->sectionList.at(solutionSectionIndex_).dragList)
      .subspan(solutionDragIndex_);
}

void GameManager::PlayStep() {
  const SolutionSection& section = *CurrentSection();
  // One recorded frame is played in each call. Only when all are used up does the section turn to
  // its stroke and wait for the player.
  if (solutionPlaybackIndex_ < section.playbackFrames.size()) {
    // A copy, because an entry may end the level and with it the hint.
    const SolutionPlaybackFrame frame = section.playbackFrames[solutionPlaybackIndex_++];
    for (const SolutionPlayback& entry : frame.pList) PlayEntry(entry);
    return;
  }
  // A last section without a stroke has nothing to wait for, so the hint ends by itself. Comparing
  // addresses tells whether this is the last section, which is why section is a reference and not
  // a copy.
  if (section.dragList.empty() && &section == &solution->sectionList.back()) {
    Log::Debug("solution playback done!");
    return EndPlayback();
  }

  solutionArrow->UpdateArrow1(section.dragList, solutionDragIndex_);
  if (GetTouchCount() > 0 && !StrokeToTrace().empty()) {
    tutHand_->ShowAt(StrokeToTrace().front().position());
  } else {
    tutHand_->Hide();
  }
  isShowingSolution = true;
}

void GameManager::PlayEntry(const SolutionPlayback& entry) {
  Component* target = TargetOf(*this, entry);
  // An index that the level does not have is passed over, and the rest of the frame still plays.
  if (!target) return;
  target->object().Broadcast(
      entry.action == PlaybackAction::Default ? &Element::Playback : &Element::Replay, entry);
}

void GameManager::EndPlayback() {
  // Cleared before ResumePhysics, so that whatever wakes up there no longer finds a hint running.
  isPlayingSolution = false;
  GoToSection(0);
  ResumePhysics();
}

}  // namespace Pobrix
