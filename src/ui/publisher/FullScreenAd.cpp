#include "ui/publisher/FullScreenAd.h"

#include "ui/LocalizationManager.h"
#include "ui/SafeZone.h"
#include "ui/kit/Kit.h"

namespace {
constexpr float kTextWidth = 300.0f;
constexpr Color kQuiet = Rgb(0xcdbfe6);
}  // namespace

void FullScreenAd::Show(PublisherScreens::AdKind kind, std::function<void()> onCloseTapped) {
  const bool rewarded = kind == PublisherScreens::AdKind::RewardedVideo;
  // These handles are filled by Build, so it must have run before an ad is asked for.
  title_->SetText(rewarded ? Localized("Placeholder video") : Localized("Placeholder ad"));
  advice_->SetText(rewarded ? Localized("Ad.reward", "Watch to the end to get your reward.")
                            : Localized("Ad.interstitial", "The game goes on in a moment."));
  onCloseTapped_ = std::move(onCloseTapped);
  Show();
}

void FullScreenAd::SetProgress(float secondsPlayed, float secondsInAll) {
  // The total must be above zero. At 12.3 of 30 seconds the bar stands at 0.41 and the 17.7 left
  // are rounded up to 18, so 0 appears only when the time is up.
  progress_->progress = secondsPlayed / secondsInAll;
  secondsLeft_->SetText(std::to_string(static_cast<int>(std::ceil(secondsInAll - secondsPlayed))));
}

void FullScreenAd::Build(SceneObject& container) {
  Kit::AddDimmer(container, 1.0f);
  SceneObject& column = Kit::AddColumn(container, {}, 16.0f);
  Kit::AddPicture(column, "Icons/Video", Kit::Sized(Vec2(110.0f)), Palette::kPurple);
  title_ = Kit::AddLabel(column, "", Kit::Sized({kTextWidth, 36.0f}),
                         TextStyles::kButton.WithSize(26.0f));
  advice_ = Kit::AddParagraph(column, "", kTextWidth, TextStyles::kBody.WithColor(kQuiet));
  progress_ = Kit::AddProgressBar(column, Kit::Sized({240.0f, 16.0f}),
                                  {.color = Palette::kPurple, .track = Rgb(0x45325f)});
  secondsLeft_ = Kit::AddLabel(column, "", Kit::Sized({60.0f, 28.0f}), TextStyles::kButton);

  SceneObject& bar = AddWidget<SafeZone>(container, "SafeZone", Place::Fill()).AddTopPanel(0.0f);
  // The callback is looked up when tapped, so the button follows the latest Show. A tap just
  // reports; hiding the view is left to the receiver.
  Kit::AddIconButton(
      bar, "Close", Place::Inside(Anchor::kTopRight, Metrics::kRoundButton, Vec2(Metrics::kMargin)),
      "Icons/Close", [this] { onCloseTapped_(); });
}
