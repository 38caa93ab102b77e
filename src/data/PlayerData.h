#pragma once

#include <vector>

#include "util/Event.h"

class LocalDB;
class Preferences;
namespace Rows {
struct Level;
}

// Where the player is and what they own. The operations store what they change at once; writing a
// field changes it for this run only.
class PlayerData {
 public:
  using ChangeEvent = Event<>;

  explicit PlayerData(Preferences& preferences);

  void Init();

  // Deletes every preference of the app, not only these.
  void ResetScoreAndClearPrefs();

  int coins() const { return coins_; }
  void SetCoins(int coins);
  int skinID() const { return skinID_; }  // always a member of Skin
  void SetSkinID(int skinID);

  void LevelSolved() { SetScore(score + 1); }
  void LevelLocked() { SetScore(score - 1); }
  void SetScore(int newScore);

  void AddSolutions(int amount);
  void SetSolutions(int total);

  void EnterNewLevel(const Rows::Level& level, const LocalDB& db);
  void EnterNewLevel(int id) { level_id = id; }
  void LevelCompleted(const Rows::Level& level, const LocalDB& db);
  void ProgressDownloaded(const LocalDB& db);

  // A coin counts once, however often it is picked up.
  void CollectCoin(int index, int value);

  ChangeEvent ChangeCoins;
  ChangeEvent ChangeSkin;

  int level_id = 0;       // being played, or entered last
  int score = 0;          // solved live levels
  int solutions = 0;      // hints in hand
  int next_level_id = 0;  // where the main track continues
  int recent_daily_level_id = 0;
  int recent_insane_level_id = 0;
  std::vector<int> collectedCoins;  // obstacle indexes, in this level
  int collectedValue = 0;

 private:
  void ContinueWith(int id);

  Preferences& preferences_;
  int coins_ = 0;
  int skinID_ = 0;
};
