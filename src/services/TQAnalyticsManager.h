#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "services/EventProperties.h"
#include "util/Singleton.h"

class LocalDB;

// Tells the publisher and the studio's server what the player does, and paces the interstitials.
// Every call is fire-and-forget.
class TQAnalyticsManager : public Component, public Singleton<TQAnalyticsManager> {
 public:
  // `freeSolutionsRV` reads the game manager's flag of that name.
  TQAnalyticsManager(LocalDB& localDB, std::function<bool()> freeSolutionsRV);

  int day() const { return day_; }  // since install
  bool HasADefaultSkipButton() const;

  // Both run on the first frame; the second is due again whenever the remote settings change.
  void UpdateCurrentDay();
  void SetupABTesting();

  // A started level ends with one of the next three. Calls out of order are only logged.
  void LevelStart(int levelNumber);
  void LevelCompleted(int levelNumber);
  void LevelSkipped();
  void LevelSkippedToMenu();
  void LevelRestart(float timeSpent);

  void AllLevelsCompleted(int levels, int totalTimeSpent);
  void IncrementGamePlayedAndLogEvent();
  void didShowInterstitialAd();
  void didShowRewardedVideo(std::string rvType);  // "reward", "skin", "unlock", "solution", "skip"

  // To the publisher.
  void LogCustomEvent(std::string_view name, const EventProperties& properties = {});
  // To the studio's server.
  void LogToDB(std::string eventName, const EventProperties& properties = {});
  void LogException(std::string msg);
  // To the attribution service, which knows the event by its token alone.
  void LogAttributionEvent(std::string_view name, std::string_view token);

 private:
  void OnFirstFrame() override;

  bool IsLevelStarted(std::string_view caller) const;
  bool AbandonLevel(std::string_view caller);  // false if none was started
  void ReportNewDay();
  void Increment(std::string_view counter);
  int PlayerLevel() const;

  LocalDB& localDB_;
  std::function<bool()> freeSolutionsRV_;
  int day_ = 0;
  bool levelStarted_ = false;
};
