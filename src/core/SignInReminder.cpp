// GameManager: reminding established players to sign in to the game services.

#include <charconv>

#include "core/GameManager.h"
#include "platform/Platform.h"
#include "services/Cohort.h"
#include "services/TQAnalyticsManager.h"
#include "services/Tessalune.h"
#include "ui/PopupView.h"

namespace Pobrix {
namespace {

constexpr int kLevelsWorthSaving = 40;
// Compared with <=, so a count of 3 still allows the popup; the fourth "Later" makes it 4 and ends
// the reminders.
constexpr int kMostPostponements = 3;
constexpr std::chrono::hours kPostponement{72};

constexpr std::string_view kPostponementsKey = "pgps-login-reminders";
constexpr std::string_view kNextReminderKey = "pgps-next-reminder";

// The stored form of a moment: tenths of a microsecond since 0001-01-01 on the device's clock.
std::int64_t TicksOf(WallTime time) {
  using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
  // Counted in local days to match a local time: on a device moved to a zone three hours ahead, a
  // postponement ends three hours sooner.
  constexpr std::chrono::local_days kEpoch{std::chrono::year(1) / 1 / 1};
  return Ticks(Dates::OnLocalClock(time) - kEpoch).count();
}

// Text that holds no number, or one too large, leaves zero, a moment long past, so the reminder is
// not held back.
bool IsPostponed(const Platform& platform) {
  const std::string stored = platform.preferences.GetString(kNextReminderKey);
  std::int64_t until = 0;  // also when it is missing or unreadable
  std::from_chars(stored.data(), stored.data() + stored.size(), until);
  return TicksOf(platform.clock.Now()) < until;
}

void GPGSLogin() { Game().localDB->GPGSLogin(SignInInteractivity::CanPromptAlways); }

void GPGSLater() {
  Preferences& preferences = Game().platform().preferences;
  // The count and the moment do separate jobs: one caps the reminders for good, the other holds
  // the next one back for 72 hours.
  const WallTime next = Game().platform().clock.Now() + kPostponement;
  preferences.SetInt(kPostponementsKey, preferences.GetInt(kPostponementsKey) + 1);
  preferences.SetString(kNextReminderKey, std::to_string(TicksOf(next)));
  TQAnalyticsManager::instance->LogCustomEvent("GPGS Later");
  TQAnalyticsManager::instance->LogToDB("GPGS Later");
}

}  // namespace

// True means that the popup was set up, not that the player agreed: the answer arrives through the
// two actions. It takes at least 41 solved levels, and a "gpgs" setting of 0 turns the reminder
// off. The cohort is asked about last, once all else holds.
bool GameManager::ShouldAskToAuthenticate() {
  const bool due = localDB->IsSignedIn() && localDB->googleplay_id.empty() &&
                   localDB->GetNumberOfSolvedLevels(Rows::kMainTrack) > kLevelsWorthSaving &&
                   localDB->GetAppConfigInt("gpgs", 1) != 0 && !localDB->googleplay_authenticated &&
                   platform().preferences.GetInt(kPostponementsKey) <= kMostPostponements &&
                   !IsPostponed(platform()) && Tessalune::IsInCohort({Cohort::kGpgsLater});
  if (!due) return false;
  PopupView::instance->Setup({
      .title = "SAVE YOUR PROGRESS",
      .body = "Log in to Google Play Games to make sure your level progress is saved.",
      .acceptText = "OK",
      .declineText = "Later",
      .acceptAction = GPGSLogin,
      .declineAction = GPGSLater,
  });
  return true;
}

}  // namespace Pobrix
