/*
 * Builds the widgets of a stage's card and keeps pointers to those that change later. The
 * constructor lays bands over a coloured outline: title, window, sand and footer, with the star
 * party over the window. The theme supplies the frame's colour, the picture and the sand. Labels
 * that depend on progress start empty and the sand's buttons start inactive; MakeRoomFor is for
 * later, once the number of cells is known.
 */
#include "ui/stages/StageCard.h"

#include "core/Theme.h"
#include "ui/LocalizationManager.h"
#include "ui/effects/StarParty.h"
#include "ui/kit/Kit.h"

namespace {

// From the top down.
constexpr float kBorder = 10.0f;
constexpr float kTitleHeight = 48.0f;
constexpr float kWindowHeight = 153.0f;
// 48 + 153 + 8 = 209; the footer then starts at 209 + 244 + 8 = 461 and ends at 491, inside the
// card's height of 506.
constexpr float kSandTop = kTitleHeight + kWindowHeight + 8.0f;
constexpr float kSandHeight = 244.0f;
constexpr float kFooterTop = kSandTop + kSandHeight + 8.0f;
constexpr float kFooterHeight = 30.0f;
constexpr float kRadius = 17.0f;

constexpr int kColumns = 5;
constexpr int kRows = 4;
constexpr Vec2 kCell{46.0f, 50.0f};
constexpr Vec2 kCellGap{5.5f, 7.0f};

constexpr float kLightFrame = 0.67f;  // grey value; a lighter frame needs a dark title
constexpr Color kDarkTitle{0.25f, 0.25f, 0.25f, 1.0f};

Place Band(float top, float height) { return Place::TopBar(height, {kBorder, kBorder, top}); }

float GreyValue(Color color) { return glm::dot(Vec3(color), {0.299f, 0.587f, 0.114f}); }

TextStyle TitleStyle(Color frame) {
  TextStyle style = TextStyles::kButton.WithWrap(false).With(&TextStyle::tags, false);
  // A frame of (0.9, 0.8, 0.6) has a grey value of about 0.81, above 0.67, so it gets the dark
  // title without a shadow. Darker frames keep the button style, with a shadow in a darker tone of
  // the frame.
  if (GreyValue(frame) > kLightFrame) return style.WithColor(kDarkTitle);
  style.shadow = {Palette::Darker(frame), {0.0f, -2.0f}};
  return style;
}

}  // namespace

StageCard::StageCard(SceneObject& card, const Theme& theme, std::string_view title) {
  Kit::AddPanel(card, "Outline", Place::Fill(), theme.frameColor);
  stageTitle = &Kit::AddLabel(card, title, Place::TopBar(kTitleHeight, {18.0f, 18.0f, 1.0f}),
                              TitleStyle(theme.frameColor));
  AddWindow(card, theme);
  AddSand(card, theme);
  AddFooter(card);
  party = &AddRect(card, "Party", Band(kTitleHeight, kWindowHeight)).object().Add<StarParty>();
}

void StageCard::MakeRoomFor(int cells) const {
  // Adds columns and keeps the 5:4 shape, with the rows rounded down: 5 columns hold 5 * 4 = 20
  // cells, 6 hold 6 * 4 = 24, 7 hold 7 * 5 = 35. The grid then shrinks by 5 / columns, so 30 cells
  // give 7 columns at a scale of about 0.71, in roughly the width of the full-size five.
  int columns = kColumns;
  while (columns * (columns * kRows / kColumns) < cells) ++columns;
  levelGrid->def.columns = columns;
  levelGrid->rect().SetScale(static_cast<float>(kColumns) / static_cast<float>(columns));
}

void StageCard::AddWindow(SceneObject& card, const Theme& theme) {
  SceneObject& window =
      AddWidget<RoundedRect>(card, "Best level", Band(kTitleHeight, kWindowHeight),
                             {.color = Palette::kCream, .radius = kRadius})
          .object();
  bestButton = &window.Add<Button>();
  illustration = &AddWidget<Image>(
      window, "Illustration", Place::Fill(),
      {.picture = "Stage/" + theme.illPath, .fit = ImageFit::Cover, .radius = kRadius});
  lockImage = &Kit::AddPicture(window, "Icons/Lock", Place::Centered(Vec2(72.0f)));
  stageBody = &Kit::AddLabel(window, "", Place::Fill(Insets::Sides(16.0f, 18.0f)));

  // The offset is 9 - 209 = -200: tied to kSandTop, it follows the sand when the heights above
  // change.
  comingSoon = &AddWidget<Slab>(card, "Coming soon",
                                Place::At(Anchor::kTop, {170.0f, 34.0f}, {0.0f, 9.0f - kSandTop}),
                                {.color = Palette::kRed, .radius = kPill, .lip = 3.0f})
                    .object();
  comingSoonLabel = &Kit::AddLabel(*comingSoon, "", Place::Fill({12.0f, 12.0f, 2.0f, 5.0f}),
                                   TextStyles::kButton.WithSize(16.0f));
}

void StageCard::AddSand(SceneObject& card, const Theme& theme) {
  SceneObject& sand = AddWidget<Image>(card, "Sand", Band(kSandTop, kSandHeight),
                                       {.picture = "Sand/" + theme.path,
                                        .color = theme.sandColor,
                                        .fit = ImageFit::Cover,
                                        .radius = kRadius})
                          .object();
  // Index 0 is the outline, which stays beneath; at 1 the sand also comes before the title and the
  // window.
  sand.SetSiblingIndex(1);  // under the badge
  levelGrid = &AddWidget<LayoutGroup>(sand, "Levels", Place::Centered({}),
                                      {.flow = Flow::Grid,
                                       .spacing = kCellGap,
                                       .align = Anchor::kTopLeft,
                                       .fitWidth = true,
                                       .fitHeight = true,
                                       .cellSize = kCell});
  unLockLabel = &Kit::AddLabel(sand, "", Place::Centered({232.0f, 90.0f}, {0.0f, 42.0f}),
                               TextStyles::kOverlay.WithSize(22.0f));

  const Place middle = Place::Centered(Metrics::kButton);
  // Below the centre, as unLockLabel sits above it and both can be up at once.
  unlockButton =
      &Kit::AddVideoButton(sand, "Unlock", Place::Centered(Metrics::kButton, {0, -52.0f}),
                           {.label = Localized("Unlock now")});
  updateButton = &Kit::AddSecondaryButton(sand, "Update", middle,
                                          {.label = Localized("Update"), .icon = "Icons/Download"});
  nextLevelButton = &Kit::AddButton(sand, "Continue", middle,
                                    {.label = Localized("Next level"), .icon = "Icons/Play"});
  for (PushButton* button : {unlockButton, updateButton, nextLevelButton}) {
    button->object().SetActive(false);
  }
}

void StageCard::AddFooter(SceneObject& card) {
  SceneObject& plate = Kit::AddPlate(card, "Footer", Band(kFooterTop, kFooterHeight)).object();
  progressIcon = &Kit::AddPicture(plate, "", Place::Inside(Anchor::kLeft, Vec2(18.0f), {10.0f, 0}));
  // The insets clear the neighbours: the icon ends at 10 + 18 = 28 from the left, and the label
  // starts 8 + 66 = 74 from the right.
  progress = &Kit::AddProgressBar(plate, Place::Fill({36.0f, 80.0f, 9.0f, 9.0f}),
                                  {.track = WithAlpha(kWhite, 0.22f)});
  levelLimitLabel =
      &Kit::AddLabel(plate, "", Place::Inside(Anchor::kRight, {66.0f, 24.0f}, {8.0f, 0}),
                     TextStyles::kButton.WithSize(15.0f).WithWrap(false));
}
