#pragma once

#include <optional>
#include <string>

#include "data/Rows.h"
#include "studio/Accounts.h"

namespace Studio {

using Rows::LevelState;

// Where a level that is not live waits. The game's showroom lists only kReviewStage.
inline constexpr int kDraftStage = 0;
inline constexpr int kReviewStage = -1;

// What the rules need to know of a level.
struct Level {
  bool isDraft() const { return state == LevelState::New || state == LevelState::Ready; }
  bool IsOwnedBy(const Account& user) const {
    return user.isAdmin() || (user.id != 0 && user.id == creator);
  }
  bool IsVisibleTo(const Account& user) const { return shared || IsOwnedBy(user); }

  int id = 0;
  int creator = 0;
  LevelState state = LevelState::New;
  bool shared = false;  // it has been submitted at least once
};

std::optional<Level> FindLevel(Store& store, int id);

// Each of these counts as a change, so the next syncs bring it.

// An empty draft.
Level CreateLevel(Store& store, int creator, int stage_id);

// Refuses what is no JSON object. The stored record always carries the level's own id.
void SetLevelData(Store& store, int id, const std::string& leveldata);

// For every state but Live. It takes the level out of its stage, because the game would still
// count it as that stage's first level.
void SetLevelState(Store& store, int id, LevelState state);

void MakeLive(Store& store, int id, int stage_id);

// In the compressed text format; empty deletes the hint.
void SetHint(Store& store, int level_id, const std::string& solution);

}  // namespace Studio
