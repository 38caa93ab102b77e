/*
 * Counts good moments in the preferences and, once enough have gathered and the last prompt lies
 * far enough back, asks through the publisher's screens. The count, the prompts left and the last
 * date are all stored, so the limits hold across runs. Any answer but "later" sets the prompts
 * left to zero, which ends the asking for good.
 */
#include "services/standin/AppRater.h"

#include "platform/Platform.h"
#include "services/PublisherScreens.h"

namespace {

constexpr int kMomentsPerPrompt = 20;
constexpr std::chrono::days kRestAfterPrompt{3};
constexpr int kMostPrompts = 3;

constexpr std::string_view kMomentsKey = "Tessalune.AppRater.Moments";  // since the last prompt
constexpr std::string_view kPromptsLeftKey = "Tessalune.AppRater.PromptsLeft";
constexpr std::string_view kLastPromptKey = "Tessalune.AppRater.LastPrompt";

}  // namespace

AppRater::AppRater(Platform& platform, std::string storeUrl)
    : platform_(platform), storeUrl_(std::move(storeUrl)) {}

void AppRater::TryToShow() {
  Preferences& preferences = platform_.preferences;
  const int promptsLeft = preferences.GetInt(kPromptsLeftKey, kMostPrompts);
  if (storeUrl_.empty() || promptsLeft <= 0 || !PublisherScreens::instance) return;

  const int moments = preferences.GetInt(kMomentsKey) + 1;
  const WallTime now = platform_.clock.Now();
  const std::optional<WallTime> lastPrompt = Dates::Parse(preferences.GetString(kLastPromptKey));
  // The count goes on growing during the rest. If the 20th moment comes on the second day, it is
  // only stored, and the first moment after three full days prompts.
  if (moments < kMomentsPerPrompt || (lastPrompt && now < *lastPrompt + kRestAfterPrompt)) {
    return preferences.SetInt(kMomentsKey, moments);
  }

  // Stored before the answer, so that quitting at the prompt counts as "later".
  preferences.SetInt(kMomentsKey, 0);
  preferences.SetInt(kPromptsLeftKey, promptsLeft - 1);
  preferences.SetString(kLastPromptKey, Dates::Format(now));
  using enum PublisherScreens::RatingAnswer;
  PublisherScreens::instance->ShowRatingPrompt([this](PublisherScreens::RatingAnswer answer) {
    if (answer != Later) platform_.preferences.SetInt(kPromptsLeftKey, 0);
    if (answer == Rate) platform_.device.OpenUrl(storeUrl_);
  });
}
