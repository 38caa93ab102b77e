/*
 * Puts the credits together as one rich text and rolls it through a clipped window. Show composes
 * the text anew at each opening, so the invitation follows the player's current score, and then
 * hands it to Roll. Roll moves the text each frame by speedY_, which its methods share: a routine
 * eases it to the cruising speed, a drag overwrites it, and letting go starts the easing again
 * from the speed of the finger.
 */
#include "ui/settings/CreditsView.h"

#include <fmt/format.h>

#include "core/GameManager.h"
#include "engine/Engine.h"
#include "records/GameGlobals.h"
#include "ui/LocalizationManager.h"
#include "ui/kit/Kit.h"
#include "util/TQLerp.h"

namespace {

constexpr float kWindowHeight = 440.0f;
constexpr float kTextMargin = 14.0f;
constexpr float kStartY = -200.0f;
constexpr float kTicksPerSecond = 30.0f;  // a speed is in units a tick
constexpr float kCruisingSpeed = 1.0f;
constexpr float kEaseTime = 3.0f;  // seconds
constexpr std::string_view kSpeedRoutine = "Speed_CR";

constexpr std::string_view kTeamColor = "#6ED85F";
constexpr std::string_view kDesignerColor = "#FFD60C";
constexpr std::string_view kLibraryColor = "#8FD3FF";
constexpr std::string_view kNoticeColor = "#C0C0C0";

constexpr std::string_view kLibraries =
    "Box2D\nClipper\nSDL\nSDL_image\nFreeType\nHarfBuzz\nstb\nGLM\nDear ImGui\nOpenAL "
    "Soft\nSQLite\nSQLiteCpp\nlibcurl\nOpenSSL\nzlib\n"
    "JSON for Modern C++\nCLI11\nspdlog\nfmt\nFontconfig\nlibnotify";
constexpr std::string_view kFonts = "Comfortaa\nWenQuanYi Micro Hei";

std::string Paragraph(std::string_view color, std::string_view text) {
  return fmt::format("<color={}>{}</color>\n\n", color, text);
}

std::string Section(std::string_view heading, std::string_view color, std::string_view names) {
  return fmt::format("<b>{}</b>\n{}", heading, Paragraph(color, names));
}

std::string CreditsText() {
  const LocalDB& db = *Game().localDB;
  // The invitation is for a player who is not a wizard and whose score has reached the configured
  // limit; with the default, 100000 is enough and 99999 is not.
  const bool invited = !db.isWizard && Game().playerData->score >=
                                           db.GetAppConfigInt("level_designers_wanted", 100000);
  const std::string developers = Localized("CreditsDevelopers", "The Pobrix developers");

  std::string text = invited ? "" : "\n\n\n\n";
  text += Section(Localized("PRODUCTION TEAM"), kTeamColor, developers);
  text += Section(Localized("LEVEL DESIGNERS"), kDesignerColor, developers);
  if (invited) {
    text += Paragraph(kDesignerColor,
                      Localized("CreditsInvitation",
                                "You know your way through sand! Would you like to help us build "
                                "levels? Get in touch.") +
                          "\n" + GameGlobals::contactAddress);
  }
  text += Section(Localized("LIBRARIES"), kLibraryColor, kLibraries);
  text += Section(Localized("FONTS"), kLibraryColor, kFonts);
  return text + Paragraph(kNoticeColor,
                          Localized("CreditsNotice",
                                    "© The Pobrix developers. The libraries and fonts belong to "
                                    "their authors and are used under their own licences."));
}

}  // namespace

// A window in which the text rises, comes round again, and can be dragged.
class CreditsView::Roll : public Widget, public DragListener {
 public:
  void Start(std::string_view text) {
    textbody_->SetText(text);
    // Speed_CR takes its starting speed from this field, so it has to be cleared first, or a
    // reopened view would start with the speed left from last time.
    speedY_ = 0.0f;
    MoveTo(kStartY);
    StartRoutine(kSpeedRoutine, Speed_CR());
  }

  void OnDragBegin(const PointerEvent&) override {
    // The easing routine writes speedY_ too, so it has to stop before a drag can set the speed.
    StopRoutine(kSpeedRoutine);
    held_ = true;
  }

  void OnDrag(const PointerEvent& event) override {
    // The pointer moves in screen pixels and the text in canvas units: at 3 pixels a unit, a move
    // of 30 pixels shifts the text by 10. The value stays in speedY_ as the speed of a flick.
    speedY_ = event.delta.y / Canvas::PixelsPerUnit(engine().screenSize());
    MoveTo(y() + speedY_);
    lastDrag_ = time().real;
  }

  void OnDragEnd(const PointerEvent&) override {
    held_ = false;
    // A finger that rested for more than 0.1 seconds before it lifted did not flick, so the text
    // sets off from rest.
    if (time().real - lastDrag_ > kLongestFlickPause) speedY_ = 0.0f;
    StartRoutine(kSpeedRoutine, Speed_CR());
  }

 private:
  static constexpr double kLongestFlickPause = 0.1;  // seconds

  void OnCreate() override {
    object().Add<Clip>();
    const Place top = Place::TopBar(0.0f, Insets::Sides(kTextMargin)).WithPivot(Anchor::kTop);
    TextStyle style = TextStyles::kBody.WithColor(kWhite).WithSize(17.0f);
    style.weight = FontWeight::Regular;
    textbody_ = AddWidget<Text>(object(), "Text", top, {.style = style, .fitHeight = true});
  }

  // If the view goes away during a drag, the text is let go here; held_ left true would keep it
  // still at the next opening.
  void OnDisable() override { held_ = false; }

  void OnFrame() override {
    // The cruising speed of 1 unit a tick, at 30 ticks a second, gives 30 units a second at any
    // frame rate.
    if (!held_) MoveTo(y() + speedY_ * time().delta * kTicksPerSecond);
  }

  float y() const { return textbody_->rect().anchoredPosition().y; }

  // Wraps the text round in both directions. In a window 440 high with a text 900 high, rising
  // past 900 puts it at -440, just below the window, and dragging it down past -440 puts it at
  // 900, just above.
  void MoveTo(float y) {
    UiRect& content = textbody_->rect();
    if (y < -rect().height()) y = content.height();
    if (y > content.height()) y = -rect().height();
    content.SetY(y);
  }

  Routine Speed_CR() {
    // The starting speed needs its own copy, because the lambda overwrites speedY_ at each step.
    const float from = speedY_;
    co_await Over(kEaseTime, [&](float t) {
      speedY_ = TQLerp::EaseOutQuad(from, kCruisingSpeed, t, kEaseTime);
    });
  }

  Handle<Text> textbody_;
  float speedY_ = 0.0f;
  bool held_ = false;
  double lastDrag_ = 0.0;  // real time
};

void CreditsView::Build(SceneObject& container) {
  Kit::AddDimmer(container, 0.85f);
  const Kit::Dialog dialog = Kit::AddDialog(
      container,
      {.title = Localized("CREDITS"), .color = Palette::kBlue, .onClose = [this] { Hide(); }});
  RoundedRect& window =
      Kit::AddWell(dialog.panel, "Window", Kit::Sized({dialog.innerWidth, kWindowHeight}));
  window.SetColor(Palette::kNight);
  roll_ = AddRect(window.object(), "Roll").object().Add<Roll>();
}

void CreditsView::Show() {
  ViewScript::Show();
  roll_->Start(CreditsText());
}
