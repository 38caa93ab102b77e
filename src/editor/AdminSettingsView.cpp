/*
 * Builds a dialog of debugging settings and keeps its widgets in step with the values behind them.
 * While Build adds switches, steppers and colour fields, it stores a function in refreshers_ for
 * each part whose look depends on a setting. Buttons run their action through ThenRefresh, which
 * then calls all of these functions, so one change can show up in several places. Typing in a
 * colour field changes its colour directly, without that full refresh.
 */
#include "editor/AdminSettingsView.h"

#include <fmt/core.h>

#include "core/GameManager.h"
#include "editor/TriggerCohortMenu.h"
#include "elements/ball/BallColors.h"
#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "services/Tessalune.h"
#include "ui/kit/Kit.h"
#include "util/HtmlColor.h"

namespace {

// The number of hand tools, which holds as long as shovel is the last enumerator and the numbering
// starts at 0 without gaps.
constexpr int kTools = static_cast<int>(TutHand::shovel) + 1;
constexpr std::size_t kLongestColor = 8;  // RRGGBBAA

constexpr float kDialogWidth = 344.0f;
constexpr float kSpacing = 8.0f;
constexpr Vec2 kCell{148.0f, 48.0f};  // two side by side fill the dialog
constexpr Vec2 kArrow{44.0f, 48.0f};
// Makes a stepper row as wide as two cells: 296 - 88 - 8 = 200 for the middle, and 44 + 8 + 200 +
// 8 + 44 = 304, the same as 148 + 8 + 148.
constexpr Vec2 kStepperMiddle{2.0f * kCell.x - 2.0f * kArrow.x - kSpacing, 48.0f};
constexpr float kButtonRadius = 14.0f;
constexpr float kSwatch = 32.0f;
constexpr float kCaptionHeight = 20.0f;

// In C++ the remainder of a negative number is negative or zero, hence the added count: index -1
// of 5 gives -1, then 4, and index 5 gives 0. The count must not be zero.
int Wrapped(int index, int count) { return (index % count + count) % count; }

SceneObject& AddGrid(SceneObject& panel) {
  const LayoutDef def{.flow = Flow::Grid,
                      .spacing = Vec2(kSpacing),
                      .fitWidth = true,
                      .fitHeight = true,
                      .columns = 2};
  return AddWidget<LayoutGroup>(panel, "Grid", {}, def).object();
}

Place SwatchPlace() { return Place::Inside(Anchor::kLeft, Vec2(kSwatch), {kSpacing, 0.0f}); }

// Holds references, so a copy still points to the same two widgets.
struct Sample {
  Image& image;
  Text& label;
};

Sample AddSample(SceneObject& parent) {
  return {AddWidget<Image>(parent, "Sample", SwatchPlace(), {.radius = kSpacing}),
          Kit::AddLabel(parent, "", Place::Fill({kSwatch + 2.0f * kSpacing, kSpacing}))};
}

}  // namespace

// Takes the starting colours from the current theme. The colour fields show them at the next
// Refresh.
void AdminSettingsView::OnFirstFrame() {
  const Theme& theme = Game().theme;
  topColor = theme.backgroundColor1;
  bottomColor = theme.backgroundColor2;
  frameColor = theme.frameColor;
  sandColor = theme.sandColor;
  ballColor = GetBallColor();
}

void AdminSettingsView::Show() {
  ViewScript::Show();
  // Settings can change without a button of this dialog, as in OnFirstFrame, so the widgets are
  // brought up to date whenever it is shown.
  Refresh();
}

std::shared_ptr<Texture> AdminSettingsView::GetSandTexture() const {
  return engine().renderer().LoadTexture(SandPicture());
}

void AdminSettingsView::HandButtonTapped() {
  tutHand = static_cast<TutHand>(Wrapped(static_cast<int>(tutHand) + 1, kTools));
}

void AdminSettingsView::StepSand(int step) {
  // Choosing a sand turns the override on even if it was off; a tap on the middle of the stepper
  // toggles it. The theme list must not be empty, since Wrapped divides by its size.
  overrideOn = true;
  sandIndex_ = Wrapped(sandIndex_ + step, static_cast<int>(Game().themePack.themeList.size()));
}

void AdminSettingsView::StepBall(int step) {
  skinIndex_ = Wrapped(skinIndex_ + step, kMemberCount<Skin>);
  // Sets the ball colour back to the one from GetBallColor, so a colour typed into the "Ball"
  // field lasts only until the next step.
  ballColor = GetBallColor();
}

Color AdminSettingsView::GetBallColor() const { return ColorOf(BallColor::Green); }

std::string AdminSettingsView::SandPicture() const {
  return "Sand/" + Game().themePack.At(sandIndex_).path;
}

// ---- The screen

void AdminSettingsView::Build(SceneObject& container) {
  Kit::AddDimmer(container);
  const Kit::Dialog dialog = Kit::AddDialog(container, {.title = "Admin",
                                                        .color = Palette::kPurple,
                                                        .width = kDialogWidth,
                                                        .onClose = [this] { Hide(); }});
  dialog.title.object().Add<TriggerCohortMenu>();

  SceneObject& switches = AddGrid(dialog.panel);
  PushButton& hand = AddAction(switches, "Tutorial", kCell, [this] { HandButtonTapped(); });
  // The refreshers hold `this` and references to widgets made here, so those widgets must exist
  // for as long as Refresh can be called.
  refreshers_.push_back([this, &hand] {
    hand.label().SetText(fmt::format("Tutorial {}", NameOf(tutHand)));
    hand.SetColor(tutHand == TutHand::off ? Palette::kBiscuit : Palette::kGreen);
  });
  AddSwitch(switches, "∞ Solutions", solutionsOn);
  AddSwitch(switches, "Gravel", gravelOn);
  AddSwitch(switches, "Interface", UIOn);
  AddSwitch(switches, "Tilt Camera", camTiltOn);
  AddSwitch(switches, "Override Colors", overrideOn);

  const Sample sand = AddSample(AddStepper(
      dialog.panel, "Sand", [this](int step) { StepSand(step); },
      [this] { overrideOn = !overrideOn; }));
  // No tap action is given here, so the middle of this stepper gets no button.
  const Sample ball =
      AddSample(AddStepper(dialog.panel, "Ball", [this](int step) { StepBall(step); }));
  refreshers_.push_back([this, sand, ball] {
    sand.label.SetText(Game().themePack.At(sandIndex_).title);
    sand.image.SetPicture(SandPicture());
    // The enumerator's name is both the label and the picture's file name, so renaming a skin in
    // the enum means renaming its picture too.
    const std::string skin = NameOf(static_cast<Skin>(skinIndex_));
    ball.label.SetText(skin);
    ball.image.SetPicture("Skins/" + skin);
  });

  SceneObject& colors = AddGrid(dialog.panel);
  AddColorField(colors, "Top", topColor);
  AddColorField(colors, "Bottom", bottomColor);
  AddColorField(colors, "Sand", sandColor);
  AddColorField(colors, "Frame", frameColor);
  AddColorField(colors, "Ball", ballColor);
  PushButton& cohort = AddAction(colors, "Cohort", kCell, Tessalune::ShowCohortDebugMenu);
  cohort.label().SetText("Cohort...");
}

PushButton& AdminSettingsView::AddAction(SceneObject& parent, std::string_view name, Vec2 size,
                                         std::function<void()> action) {
  return Kit::AddSecondaryButton(
      parent, name, Kit::Sized(size),
      {.radius = kButtonRadius, .onClick = ThenRefresh(std::move(action))});
}

void AdminSettingsView::AddSwitch(SceneObject& grid, std::string_view name, bool& setting) {
  // The button and its refresher both refer to the caller's variable. It must outlive them, which
  // the members passed in by Build do.
  PushButton& button = AddAction(grid, name, kCell, [&setting] { setting = !setting; });
  // The name is captured as a view and read again at each refresh, so callers must pass text that
  // stays alive, such as a literal.
  refreshers_.push_back([name, &button, &setting] {
    button.label().SetText(fmt::format("{} {}", name, setting ? "ON" : "OFF"));
    button.SetColor(setting ? Palette::kGreen : Palette::kBiscuit);
  });
}

SceneObject& AdminSettingsView::AddStepper(SceneObject& panel, const std::string& name,
                                           const std::function<void(int)>& step,
                                           const std::function<void()>& onTap) {
  SceneObject& row = Kit::AddRow(panel, {}, kSpacing);
  AddAction(row, "Previous" + name, kArrow, [step] { step(-1); }).icon().SetPicture("Icons/Left");
  SceneObject& middle = Kit::AddWell(row, name, Kit::Sized(kStepperMiddle)).object();
  // An empty std::function throws when called, and ThenRefresh calls its action without a test, so
  // a missing onTap is sorted out here.
  if (onTap) middle.Add<Button>(ButtonDef{ThenRefresh(onTap)});
  AddAction(row, "Next" + name, kArrow, [step] { step(1); }).icon().SetPicture("Icons/Right");
  return middle;
}

void AdminSettingsView::AddColorField(SceneObject& grid, const std::string& name, Color& color) {
  SceneObject& cell = Kit::AddWell(grid, "Color", Kit::Sized(kCell)).object();
  auto& tip = AddWidget<RoundedRect>(cell, "Tip", SwatchPlace(),
                                     {.radius = kPill, .border = {2.0f, kWhite}});
  const float left = kSwatch + 2.0f * kSpacing;
  Kit::AddLabel(cell, name, Place::TopBar(kCaptionHeight, {.left = left, .top = 3.0f}),
                TextStyles::kCaption.WithSize(11.0f).WithAlign(Anchor::kLeft));

  const auto changed = [&color, &tip](const std::string& text) {
    // Half-typed text that doesn't parse leaves the colour as it was. No Refresh follows, as it
    // would rewrite the text of the field being edited.
    color = HtmlColor::Parse("#" + text).value_or(color);
    tip.SetColor(color);
  };
  auto& field =
      AddWidget<InputField>(cell, name + "Field", Place::Fill({.left = left, .top = 14.0f}),
                            {.style = TextStyles::kBody,
                             .maxLength = kLongestColor,
                             .padding = 0.0f,
                             .onChanged = changed});
  refreshers_.push_back([&color, &tip, &field] {
    // The digits are shown without "#", because the change handler puts one in front before
    // parsing.
    field.SetText(HtmlColor::Digits(color));
    tip.SetColor(color);
  });
}

std::function<void()> AdminSettingsView::ThenRefresh(std::function<void()> action) const {
  // The action runs first so that the refreshers see its result. The returned function keeps
  // `this`, so the view must outlive the buttons that hold it.
  return [this, action = std::move(action)] {
    action();
    Refresh();
  };
}

void AdminSettingsView::Refresh() const {
  for (const auto& refresh : refreshers_) refresh();
}
