/*
 * Draws the publisher's banner, promotion, consent, rating and cohort screens, and passes the
 * player's answers back through callbacks. Except for the full-screen ad, each is built afresh by
 * Open under a fixed name and destroyed by Close with that name. Buttons that carry an answer get
 * their handler from Answer, which closes the screen and then reports. The full-screen ad is a
 * lasting view made in OnCreate, and is shown and hidden instead.
 */
#include "ui/publisher/PublisherView.h"

#include "ui/LocalizationManager.h"
#include "ui/kit/Kit.h"
#include "ui/publisher/FullScreenAd.h"

namespace {

// Each name is the key by which Close finds the screen that Open made, so the names must differ
// from one another.
constexpr std::string_view kBanner = "AdBanner";
constexpr std::string_view kCrossPromo = "MoreGamesCard";
constexpr std::string_view kConsentBanner = "ConsentBanner";
constexpr std::string_view kConsentSettings = "ConsentSettings";
constexpr std::string_view kRatingPrompt = "RatingPrompt";
constexpr std::string_view kCohortMenu = "CohortMenu";

constexpr float kBannerHeight = 50.0f;
constexpr float kChoiceHeight = 52.0f;
constexpr float kCohortGap = 5.0f;
constexpr float kCohortHeight = 38.0f;

std::string ConsentQuestion() {
  return Localized("Consent.body",
                   "May Pobrix send statistics on how it is played, to help us improve it? You can "
                   "change your mind in the settings.");
}

}  // namespace

void PublisherView::OnCreate() {
  screens_ = AddRect(object(), "Screens").object();
  ad_ = AddRect(object(), "FullScreenAd").object().Add<FullScreenAd>();
}

SceneObject& PublisherView::Open(std::string_view name) {
  // Closing first means that asking for a screen twice replaces it rather than stacking two.
  // References into the earlier one are dead after this.
  Close(name);
  return AddRect(*screens_, name).object();
}

void PublisherView::Close(std::string_view name) {
  // Closing a screen that isn't open does nothing. An open one goes at once, so Open never has two
  // of the same name side by side.
  if (SceneObject* screen = screens_->Find(name)) screen->DestroyNow();
}

template <class Callback, class... Args>
std::function<void()> PublisherView::Answer(std::string_view name, Callback callback,
                                            Args... args) {
  // The values are copied, since the button is tapped long after the caller has returned. The name
  // is a view, so its characters must outlive the button, as those of the constants above do.
  return [=, this] {
    // Closing comes before the callback. The other way round, a callback that opened the same
    // screen again would have its new one destroyed.
    Close(name);
    callback(args...);
  };
}

// ---- Ads

void PublisherView::ShowFullScreenAd(AdKind kind, std::function<void()> onCloseTapped) {
  ad_->Show(kind, std::move(onCloseTapped));
}

void PublisherView::SetAdProgress(float secondsPlayed, float secondsInAll) {
  ad_->SetProgress(secondsPlayed, secondsInAll);
}

void PublisherView::HideFullScreenAd() { ad_->Hide(); }

float PublisherView::ShowBanner() {
  // The strip doesn't block the pointer, so touches on it are left to what lies beneath.
  auto& strip = AddWidget<RoundedRect>(Open(kBanner), "Strip", Place::BottomBar(kBannerHeight),
                                       {.color = Palette::kNight, .blocksPointer = false});
  Kit::AddLabel(strip.object(), Localized("Placeholder ad"), Place::Fill(),
                TextStyles::kBody.WithColor(Palette::kDisabled));
  // The height comes from the screen rectangle, so it includes the canvas's scale and need not
  // equal kBannerHeight.
  return strip.rect().ScreenRect().size().y;
}

void PublisherView::HideBanner() { Close(kBanner); }

void PublisherView::ShowCrossPromo(std::function<void()> onTapped) {
  // The banner's height is always left free, whether or not one is showing, so the button doesn't
  // jump when a banner comes or goes.
  const Place aboveBanner =
      Place::Inside(Anchor::kBottom, {170.0f, 44.0f}, {0.0f, kBannerHeight + Metrics::kGap});
  Kit::AddButton(Open(kCrossPromo), "MoreGames", aboveBanner,
                 {.label = Localized("More games"),
                  .icon = "Icons/Download",
                  .color = Palette::kOrange,
                  .radius = 14.0f,
                  .onClick = std::move(onTapped)});
}

void PublisherView::HideCrossPromo() { Close(kCrossPromo); }

// ---- Questions

void PublisherView::ShowConsentBanner(std::function<void(bool)> onAnswer) {
  // Unlike the other dialogs here, this one adds no dimmer. It has no close handler either, so the
  // two buttons below are what give an answer.
  const Kit::Dialog dialog = Kit::AddDialog(
      Open(kConsentBanner), {.title = Localized("Privacy"), .color = Palette::kBlue, .width = 345});
  // With its pivot at the bottom, the panel keeps its lower edge on the margin whatever height it
  // gets.
  dialog.panel.Get<UiRect>()->SetPlace(
      Place::Inside(Anchor::kBottom, {345.0f, 0.0f}, {0.0f, Metrics::kMargin})
          .WithPivot(Anchor::kBottom));
  Kit::AddParagraph(dialog.panel, ConsentQuestion(), dialog.innerWidth,
                    TextStyles::kBody.WithSize(14.0f));

  // Alike, so that neither answer is pressed on the player.
  SceneObject& row = Kit::AddRow(dialog.panel);
  // Two halves and one gap fill the row: an inner width of 305 with a gap of 5 would give 150
  // each.
  const Place half = Kit::Sized({(dialog.innerWidth - Metrics::kGap) / 2.0f, kChoiceHeight});
  Kit::AddSecondaryButton(
      row, "Refuse", half,
      {.label = Localized("No thanks"), .onClick = Answer(kConsentBanner, onAnswer, false)});
  Kit::AddSecondaryButton(
      row, "Allow", half,
      {.label = Localized("Allow"), .onClick = Answer(kConsentBanner, onAnswer, true)});
}

void PublisherView::ShowConsentSettings(bool allowed, std::function<void(bool)> onClosed) {
  SceneObject& screen = Open(kConsentSettings);
  Kit::AddDimmer(screen);
  const Kit::Dialog dialog =
      Kit::AddDialog(screen, {.title = Localized("Privacy"), .color = Palette::kBlue});
  Kit::AddParagraph(dialog.panel, ConsentQuestion(), dialog.innerWidth);
  const Toggle& toggle = Kit::AddSwitchRow(dialog, "Statistics", "Icons/Shield",
                                           Localized("Send statistics"), {allowed})
                             .toggle;
  // The toggle is captured by reference, so that its state is read at the tap and not while the
  // dialog is built. Answer takes toggle.on() as an argument, so the value is copied before the
  // call that closes the screen destroys the toggle. The callback gets the final state even if it
  // hasn't changed.
  const auto done = [=, this, &toggle] { Answer(kConsentSettings, onClosed, toggle.on())(); };
  Kit::AddButton(dialog.panel, "OK", Kit::Sized(Metrics::kButton),
                 {.label = Localized("OK"), .onClick = done});
}

void PublisherView::ShowRatingPrompt(std::function<void(RatingAnswer)> onAnswer) {
  SceneObject& screen = Open(kRatingPrompt);
  Kit::AddDimmer(screen);
  const Kit::Dialog dialog = Kit::AddDialog(screen, {.title = Localized("Enjoying Pobrix?")});
  SceneObject& stars = Kit::AddRow(dialog.panel, {}, 4.0f);
  // The stars are mere pictures; the answer comes from the choices below.
  for (int star = 0; star < 5; ++star) Kit::AddPicture(stars, "UI/Star", Kit::Sized(Vec2(42.0f)));
  Kit::AddParagraph(dialog.panel,
                    Localized("Rating.body", "A rating helps other players find the game."),
                    dialog.innerWidth);

  // Capturing by reference is enough here, as addChoice runs only within this call. What the
  // button keeps is the result of Answer, with its own copies of the callback and the answer.
  const auto addChoice = [&](std::string_view name, std::string label, Color color,
                             RatingAnswer answer) {
    Kit::AddButton(dialog.panel, name, Kit::Sized({Metrics::kButton.x, kChoiceHeight}),
                   {.label = std::move(label),
                    .color = color,
                    .onClick = Answer(kRatingPrompt, onAnswer, answer)});
  };
  addChoice("Rate", Localized("Rate it"), Palette::kGreen, RatingAnswer::Rate);
  addChoice("Later", Localized("Later"), Palette::kBlue, RatingAnswer::Later);
  addChoice("Never", Localized("No thanks"), Palette::kBiscuit, RatingAnswer::Never);
}

void PublisherView::ShowCohortMenu(std::span<const std::string_view> choices,
                                   std::string_view current,
                                   std::function<void(std::string_view)> onChosen) {
  SceneObject& screen = Open(kCohortMenu);
  Kit::AddDimmer(screen);
  // The close button goes straight to Close, so leaving this way reports no choice.
  const Kit::Dialog dialog = Kit::AddDialog(
      screen, {.title = "Cohort", .width = 340.0f, .onClose = [this] { Close(kCohortMenu); }});
  // Two cells and one gap make up the inner width, which has to agree with the two columns of the
  // grid below.
  const Vec2 cell((dialog.innerWidth - kCohortGap) / 2.0f, kCohortHeight);
  auto& grid = AddWidget<LayoutGroup>(
      dialog.panel, "Choices", Kit::Sized({dialog.innerWidth, 0.0f}),
      {.flow = Flow::Grid, .spacing = Vec2(kCohortGap), .fitHeight = true, .columns = 2});
  for (const std::string_view choice : choices) {
    // The label is a copy, but the handler keeps the choice as a view, so the characters behind
    // the choices must outlive the menu. If current matches none of them, no button is green.
    Kit::AddButton(grid.object(), choice, Kit::Sized(cell),
                   {.label = std::string(choice),
                    .color = choice == current ? Palette::kGreen : Palette::kBiscuit,
                    .radius = 12.0f,
                    .onClick = Answer(kCohortMenu, onChosen, choice)});
  }
}
