/*
 * Puts a button together from a slab, a face and the icon and label on that face, and keeps them
 * in step with the press. OnCreate makes the parts that the later calls reach through pointers.
 * Each late frame then works out the press amount and runs Refresh, which hands it to the slab and
 * the face. Refresh also compares the colour and contents with what it last saw, so restyling and
 * placing happen only on a change.
 */
#include "ui/kit/PushButton.h"

#include <algorithm>

#include "engine/widgets/Painter.h"

namespace {

constexpr float kLip = 5.0f;
constexpr float kTravel = 3.5f;
constexpr float kReleaseTime = 0.1f;  // seconds; going down takes none
constexpr Vec2 kEmbossOffset{0.0f, -1.6f};

// Of the face's height.
constexpr float kLoneIconSize = 0.58f;
constexpr float kIconSize = 0.48f;
constexpr float kIconGap = 0.17f;
constexpr float kLabelSize = 0.41f;
constexpr float kSidePadding = 0.3f;
constexpr float kEndPadding = 0.12f;

}  // namespace

class PushButton::EmbossedIcon : public Image {
 public:
  using Image::Image;

  void Paint(Painter& painter) const override {
    // The shade goes down before the picture, so it shows where the shifted copy sticks out. Its
    // alpha is multiplied by the icon's, so both fade together.
    if (texture() && shade.a > 0.0f) {
      painter.Quad(Rect::Around(bounds().center() + kEmbossOffset, bounds().size()),
                   WithAlpha(shade, shade.a * color().a), texture());
    }
    Image::Paint(painter);
  }

  Color shade = kClear;
};

void PushButton::SetColor(Color color) {
  slab_->SetColor(color);
  label_->SetColor(Palette::TextOn(color));
  icon_->SetColor(Palette::TextOn(color));
}

void PushButton::OnCreate() {
  slab_ = &object().Add<Slab>(SlabDef{.radius = def_.radius, .lip = kLip, .glossy = true});
  face_ = &AddRect(object(), "Face", Place::Fill({.bottom = kLip}));
  icon_ = embossedIcon_ = &AddWidget<EmbossedIcon>(face(), "Icon", {}, {.picture = def_.icon});
  label_ = &AddWidget<Text>(face(), "Label", {}, {def_.label, TextStyles::kButton});
  // Comes last, as SetColor writes to the slab, the label and the icon.
  SetColor(def_.color);
}

void PushButton::OnEnable() {
  press_ = 0.0f;
  Refresh();
}

void PushButton::OnLateFrame() {
  // A press is full at once. A release loses realDelta / 0.1 per frame, so frames of 0.02 s take
  // off 0.2 each and the button is up after about five.
  press_ = pressed() ? 1.0f : std::max(press_ - time().realDelta / kReleaseTime, 0.0f);
  Refresh();
}

void PushButton::OnResized() {
  if (running()) Refresh();
}

void PushButton::Refresh() {
  slab_->SetGreyed(!interactable());
  slab_->SetSunk(press_ * kTravel);
  // At rest the face's middle is half the lip, 2.5, above the button's; a full press takes it 3.5
  // down to -1, as far as the slab sinks.
  face_->SetY(kLip / 2.0f - press_ * kTravel);

  // With alpha forced to 1, a fade alone doesn't count as a new colour and restyle the label.
  const Color base = WithAlpha(slab_->shownColor(), 1.0f);
  if (std::exchange(embossedOn_, base) != base) {
    embossedIcon_->shade = Palette::TextOn(base) == kWhite ? Palette::Darker(base) : kClear;
    TextStyle style = label_->style();
    style.shadow = {embossedIcon_->shade, kEmbossOffset};
    label_->SetStyle(style);
  }

  const bool hasIcon = icon_->object().active() && !icon_->picture().empty();
  // This comparison is what picks up changes made through label() and icon(), which send no notice
  // here.
  if (Contents now{label_->text(), hasIcon, bounds().size() - Vec2(0.0f, kLip)}; now != placed_) {
    placed_ = std::move(now);
    PlaceContents();
  }
}

// The icon and the label side by side, centred as one.
void PushButton::PlaceContents() {
  const float height = std::min(placed_.room.x, placed_.room.y);
  if (placed_.label.empty()) {
    icon_->rect().SetPlace(Place::Centered(Vec2(height * kLoneIconSize)));
    return;
  }
  // The size must be set before PreferredSize is read, or the width would be that of the old
  // lettering.
  label_->SetStyle(label_->style().WithSize(std::max(height * kLabelSize, 1.0f)));
  const float icon = height * kIconSize;
  const float lead = placed_.hasIcon ? icon + height * kIconGap : 0.0f;
  // In a room of 200 by 64 the icon is 30.72 and the lead 41.6, which leaves 120 for the label.
  // One 80 wide is centred at 20.8 and the icon at -45.44, so the pair spans -60.8 to 60.8.
  const float room = std::max(placed_.room.x - 2.0f * height * kSidePadding - lead, 0.0f);
  const float width = std::min(label_->PreferredSize().x, room);
  icon_->rect().SetPlace(Place::Centered(Vec2(icon), {(icon - lead - width) / 2.0f, 0.0f}));
  label_->rect().SetPlace(
      Place::Centered({width, height * (1.0f - 2.0f * kEndPadding)}, {lead / 2.0f, 0.0f}));
}
