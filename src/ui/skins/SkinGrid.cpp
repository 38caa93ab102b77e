/*
 * Lays out a page of skins as a grid of buttons that show either a picture or a question mark. A
 * grid creates its boxes with consecutive ids and passes its callback on to them. Each box creates
 * its layers once, and Init then switches them on and off. Unlock only plays the celebration, so
 * the caller must open the box through Init.
 */
#include "ui/skins/SkinGrid.h"

#include <algorithm>
#include <array>

#include "records/Enums.h"
#include "ui/effects/StarParty.h"
#include "ui/kit/Kit.h"
#include "ui/skins/SkinIcon.h"
#include "util/TQLerp.h"

namespace {

constexpr Vec2 kBox{82.0f, 88.0f};
constexpr float kBoxGap = 9.0f;
constexpr float kBoxRadius = 18.0f;
constexpr float kMysterySize = 54.0f;
constexpr std::array kMysteryColors{Palette::kBlue, Palette::kOrange, Palette::kPurple,
                                    Palette::kGreen, Palette::kRed};
constexpr Color kSelectedColor = Rgb(0xffd35c);

constexpr float kBounceTime = 1.0f;  // seconds
constexpr float kBounceScale = 1.2f;

}  // namespace

void SkinBox::OnCreate() {
  button_ = Kit::AddButton(object(), NameOf(static_cast<Skin>(id_)), Place::Fill(),
                           {.radius = kBoxRadius, .onClick = [this] { onClick_(*this); }});
  SceneObject& face = button_->face();
  skinImage_ = Kit::AddPicture(face, SkinPicture(id_), Place::Fill(Insets::All(2.0f)));
  // The five colours repeat by id: skin 7 gets index 2, which is purple.
  lockedImage_ = AddWidget<RoundedRect>(face, "Locked", Place::Centered(Vec2(kMysterySize)),
                                        {.color = kMysteryColors[id_ % kMysteryColors.size()],
                                         .radius = kPill,
                                         .shade = Rgb(0xc8c0d0)})
                     .object();
  Kit::AddPicture(*lockedImage_, "Icons/Question", Place::Fill(Insets::All(12.0f)));
  selectedImage_ = Kit::AddBadge(face, "", Palette::kGreen).disc.object();
  Kit::AddPicture(*selectedImage_, "Icons/Check", Place::Fill(Insets::All(5.0f)));
  party_ = object().Add<StarParty>();
}

void SkinBox::Init(bool selected, bool locked) {
  locked_ = locked;
  // A selected box takes the selected colour even if it is locked, as that test comes first.
  button_->SetColor(selected ? kSelectedColor : locked ? Palette::kBiscuit : kWhite);
  skinImage_->object().SetActive(!locked);
  lockedImage_->SetActive(locked);
  selectedImage_->SetActive(selected);
}

void SkinBox::Bounce() {
  // The bounce starts at 1.2 times the present scale and settles at 1. One that begins during
  // another, at a scale of 1.1, starts from 1.32.
  const float from = kBounceScale * rect().scale();
  StartRoutine("Bounce_CR", Over(kBounceTime, [this, from](float t) {
                 rect().SetScale(TQLerp::EaseOutBounce(from, 1.0f, t, kBounceTime));
               }));
}

void SkinBox::Unlock() {
  party_->Show();
  Bounce();
}

// A bounce may be cut short.
void SkinBox::OnDisable() { object().SetLocalScale(1.0f); }

void SkinGrid::OnCreate() {
  SceneObject& panel = Kit::AddPanel(object(), "Panel", Place::Fill()).object();
  panel.Add<LayoutGroup>(LayoutDef{.flow = Flow::Grid,
                                   .spacing = Vec2(kBoxGap),
                                   .padding = {.bottom = 6.0f},
                                   .columns = 3,
                                   .cellSize = kBox});
  // Ids run on from page to page: the grid with index 1 holds 9 to 17. Dividing an id by kSkins
  // gives its page back, which SkinsView relies on.
  for (int i = 0; i < kSkins; ++i) {
    boxes_.push_back(
        &AddRect(panel, "Box", Place{}).object().Add<SkinBox>(kSkins * index_ + i, onClick_));
  }
}

// The result is a new list, so it keeps its boxes even when one of them is unlocked later.
std::vector<SkinBox*> SkinGrid::LockedBoxes() const {
  std::vector<SkinBox*> locked;
  std::ranges::copy_if(boxes_, std::back_inserter(locked), &SkinBox::locked);
  return locked;
}
